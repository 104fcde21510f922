#include "ui/pages/dlg_trv8110.h"

#include "res/resource.h"

const MessageMap* CDlgTRV8110::GetThisMessageMap() {
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, {}};
  return &map;
}

const MessageMap* CDlgTRV8110::GetMessageMap() const { return GetThisMessageMap(); }

CDlgTRV8110::CDlgTRV8110() : CDialogEx(IDD_DLG_TRV8110) {}

void CDlgTRV8110::DoDataExchange(CDataExchange* pDX) { CDialogEx::DoDataExchange(pDX); }

BOOL CDlgTRV8110::OnInitDialog() {
  CDialogEx::OnInitDialog();
  return TRUE;
}
