/*
 * Sets up the About box from its dialog template; its own message map is empty, so lookups go on
 * to CDialogEx's.
 */
#include "ui/main/about_dlg.h"

#include "res/resource.h"
#include "res/resources.h"

const MessageMap* CAboutDlg::GetThisMessageMap() {
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, {}};
  return &map;
}

const MessageMap* CAboutDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX, BrindleResources()) {
  EnableActiveAccessibility();
}
