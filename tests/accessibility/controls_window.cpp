// A window of the layer's edit fields, list view and modeless dialog on the
// Qt backend, for atspi_controls.py to drive through the accessibility bus:
// each notification its dialogs get is one line on stdout, so that the
// script sees every user action that reached the layer, and only those.

#include <cstdio>
#include <string>

#include "framework/app.h"
#include "framework/dialog.h"
#include "framework/qt/qt_main.h"

namespace {

constexpr int kFormDialog = 700;
constexpr int kHours = 702;
constexpr int kDisks = 704;
constexpr int kOpenTool = 705;
constexpr int kToolDialog = 710;
constexpr int kName = 712;

constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kField = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;

constexpr ControlTemplate kFormControls[] = {
    {ControlKind::Static, 701, "&Hours a day", 7, 9, 50, 8, kLabel},
    {ControlKind::Edit, kHours, nullptr, 60, 7, 30, 12, kField | ES_NUMBER},
    {ControlKind::Static, 703, "Disk sizes", 7, 26, 60, 8, kLabel},
    {ControlKind::ListView, kDisks, nullptr, 7, 36, 150, 70,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::PushButton, kOpenTool, "Open tool", 7, 112, 50, 14, kButton},
    {ControlKind::PushButton, IDOK, "Close", 107, 112, 50, 14, kButton | BS_DEFPUSHBUTTON},
};
constexpr ControlTemplate kToolControls[] = {
    {ControlKind::Static, 711, "Name", 7, 9, 30, 8, kLabel},
    {ControlKind::Edit, kName, nullptr, 40, 7, 60, 12, kField},
    {ControlKind::PushButton, IDCANCEL, "Close", 50, 26, 50, 14, kButton},
};
constexpr DialogTemplate kTemplates[] = {
    {kFormDialog, 164, 132, "Form", "MS Shell Dlg", 8, kPopup | WS_VISIBLE, 0, kFormControls},
    {kToolDialog, 108, 46, "Tool", "MS Shell Dlg", 8, kPopup, 0, kToolControls},
};
const ResourceModule kResources{kTemplates};

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

class CToolDlg : public CDialogEx {
 public:
  CToolDlg() : CDialogEx(kToolDialog, kResources) {}

 protected:
  void OnCancel() override {
    Say("tool closed");
    CDialogEx::OnCancel();
  }
  void OnName() { Say("name " + GetSafeHwnd()->FindChild(kName)->Text()); }
  DECLARE_MESSAGE_MAP()
};

const MessageMap* CToolDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CToolDlg::OnName>(EN_CHANGE, kName),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}
const MessageMap* CToolDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

class CFormDlg : public CDialogEx {
 public:
  CFormDlg() : CDialogEx(kFormDialog, kResources) {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, kHours, m_hours);
    DDX_Control(pDX, kDisks, m_disks);
  }
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    m_hours.SetWindowText("24");
    m_disks.InsertColumn(0, "Disk", LVCFMT_LEFT, 80);
    m_disks.InsertColumn(1, "Days", LVCFMT_RIGHT);
    for (const char* disk : {"1 TB", "2 TB", "4 TB", "8 TB"}) {
      const int row = m_disks.InsertItem(m_disks.GetItemCount(), disk);
      m_disks.SetItemText(row, 1, std::to_string(7 << row));
    }
    m_disks.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    return TRUE;
  }
  void OnHours() { Say("hours " + m_hours.GetWindowText()); }
  void OnDisk(NMHDR* header, LRESULT*) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    if ((change->uNewState & LVIS_SELECTED) != 0) {
      Say("disk " + m_disks.GetItemText(change->iItem, 0));
    }
  }
  void OnOpenTool() {
    if (m_tool.GetSafeHwnd() == nullptr) m_tool.Create(kToolDialog, this);
    m_tool.ShowWindow(SW_SHOW);
    Say("tool opened");
  }

  DECLARE_MESSAGE_MAP()

 private:
  CEdit m_hours;
  CListCtrl m_disks;
  CToolDlg m_tool;
};

const MessageMap* CFormDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CFormDlg::OnHours>(EN_CHANGE, kHours),
      MapNotify<&CFormDlg::OnDisk>(LVN_ITEMCHANGED, kDisks),
      MapCommand<&CFormDlg::OnOpenTool>(BN_CLICKED, kOpenTool),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}
const MessageMap* CFormDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

class CControlsApp : public CWinApp {
 public:
  CControlsApp() : CWinApp("brindle-controls") {}
  BOOL InitInstance() override {
    CFormDlg dlg;
    Say(dlg.DoModal() == IDOK ? "closed" : "cancelled");
    return FALSE;
  }
};

CControlsApp theApp;

}  // namespace

int main(int argc, char** argv) {
  return RunWithQt(argc, argv);
}
