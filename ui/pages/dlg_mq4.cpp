#include "ui/pages/dlg_mq4.h"

#include "res/resource.h"

const MessageMap* CDlgMQ4::GetThisMessageMap() {
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, {}};
  return &map;
}

const MessageMap* CDlgMQ4::GetMessageMap() const { return GetThisMessageMap(); }

CDlgMQ4::CDlgMQ4() : CDialogEx(IDD_DLG_MQ4) {}

void CDlgMQ4::DoDataExchange(CDataExchange* pDX) { CDialogEx::DoDataExchange(pDX); }

BOOL CDlgMQ4::OnInitDialog() {
  CDialogEx::OnInitDialog();
  return TRUE;
}
