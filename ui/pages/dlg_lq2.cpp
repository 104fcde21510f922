#include "ui/pages/dlg_lq2.h"

#include "res/resource.h"

const MessageMap* CDlgLQ2::GetThisMessageMap() {
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, {}};
  return &map;
}

const MessageMap* CDlgLQ2::GetMessageMap() const { return GetThisMessageMap(); }

CDlgLQ2::CDlgLQ2() : CDialogEx(IDD_DLG_LQ2) {}

void CDlgLQ2::DoDataExchange(CDataExchange* pDX) { CDialogEx::DoDataExchange(pDX); }

BOOL CDlgLQ2::OnInitDialog() {
  CDialogEx::OnInitDialog();
  return TRUE;
}
