#include "ui/pages/dlg_mq2.h"

#include "res/resource.h"

const MessageMap* CDlgMQ2::GetThisMessageMap() {
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, {}};
  return &map;
}

const MessageMap* CDlgMQ2::GetMessageMap() const { return GetThisMessageMap(); }

CDlgMQ2::CDlgMQ2() : CDialogEx(IDD_DLG_MQ2) {}

void CDlgMQ2::DoDataExchange(CDataExchange* pDX) { CDialogEx::DoDataExchange(pDX); }

BOOL CDlgMQ2::OnInitDialog() {
  CDialogEx::OnInitDialog();
  return TRUE;
}
