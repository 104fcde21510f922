#include "ui/pages/dlg_trv8010.h"

#include "res/resource.h"

const MessageMap* CDlgTRV8010::GetThisMessageMap() {
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, {}};
  return &map;
}

const MessageMap* CDlgTRV8010::GetMessageMap() const { return GetThisMessageMap(); }

CDlgTRV8010::CDlgTRV8010() : CDialogEx(IDD_DLG_TRV8010) {}

void CDlgTRV8010::DoDataExchange(CDataExchange* pDX) { CDialogEx::DoDataExchange(pDX); }

BOOL CDlgTRV8010::OnInitDialog() {
  CDialogEx::OnInitDialog();
  return TRUE;
}
