#pragma once

// A form and the modeless tool it opens, made of the layer's edit fields and
// list views, for the tests of the layer and of its backends (headless, Qt,
// the accessibility bus). Every notification the two dialogs get is heard as
// one line ("hours 12", "disk 4 TB", "tool closed"): kept in the form's log,
// and told to `echo` if it is set. A row of the form's list that loses the
// choice is heard too ("left 1 TB").
//
// The form: "Hours a day" (digits only, 24 at start), "Note", "Link" (read
// only), the list view "Disk sizes" (Disk and Days; 1, 2, 4 and 8 TB keeping
// 7, 14, 28 and 56 days, item data 100 to 103, the first row chosen), Save
// (a file dialog), Open tool, and Close; its Cancel is hidden, as the main
// window's is. Its window menu opens the tool too (Ctrl+Shift+T).
// The tool: "Name", "Days" (digits only), a list view of three disks, and
// Close, whose number is the form's Cancel's.

#include <functional>
#include <string>
#include <vector>

#include "framework/dialog.h"

inline constexpr int IDD_TEST_FORM = 560;
inline constexpr int IDC_FORM_HOURS = 562;
inline constexpr int IDC_FORM_NOTE = 564;
inline constexpr int IDC_FORM_LINK = 566;
inline constexpr int IDC_FORM_DISKS = 568;
inline constexpr int IDC_FORM_SAVE = 569;
inline constexpr int IDC_FORM_OPEN_TOOL = 570;
inline constexpr int IDC_FORM_HOURS_LABEL = 561;
inline constexpr int IDC_FORM_DISKS_LABEL = 567;
inline constexpr int IDD_TEST_TOOL = 580;
inline constexpr int IDC_TOOL_NAME = 582;
inline constexpr int IDC_TOOL_DAYS = 584;
inline constexpr int IDC_TOOL_DISKS = 585;
inline constexpr UINT IDM_TEST_TOOL = 0x0040;  // "&Tool..." on the form's window menu

namespace tool_dialogs {

constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kField = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kReport =
    LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;

constexpr ControlTemplate kFormControls[] = {
    {ControlKind::Static, IDC_FORM_HOURS_LABEL, "&Hours a day", 7, 9, 50, 8, kLabel},
    {ControlKind::Edit, IDC_FORM_HOURS, nullptr, 60, 7, 30, 12, kField | ES_NUMBER},
    {ControlKind::Static, 563, "Note", 7, 25, 50, 8, kLabel},
    {ControlKind::Edit, IDC_FORM_NOTE, nullptr, 60, 23, 97, 12, kField},
    {ControlKind::Static, 565, "Link", 7, 41, 50, 8, kLabel},
    {ControlKind::Edit, IDC_FORM_LINK, nullptr, 60, 39, 97, 12, kField | ES_READONLY},
    {ControlKind::Static, IDC_FORM_DISKS_LABEL, "Disk sizes", 7, 56, 60, 8, kLabel},
    {ControlKind::ListView, IDC_FORM_DISKS, nullptr, 7, 66, 150, 60, kReport},
    {ControlKind::PushButton, IDC_FORM_SAVE, "Save...", 7, 132, 45, 14, kButton},
    {ControlKind::PushButton, IDC_FORM_OPEN_TOOL, "Open tool", 57, 132, 45, 14, kButton},
    {ControlKind::PushButton, IDOK, "Close", 112, 132, 45, 14, kButton | BS_DEFPUSHBUTTON},
    {ControlKind::PushButton, IDCANCEL, "Cancel", 112, 114, 45, 14, WS_DISABLED},
};
constexpr ControlTemplate kToolControls[] = {
    {ControlKind::Static, 581, "Name", 7, 9, 30, 8, kLabel},
    {ControlKind::Edit, IDC_TOOL_NAME, nullptr, 40, 7, 73, 12, kField},
    {ControlKind::Static, 583, "Days", 7, 25, 30, 8, kLabel},
    {ControlKind::Edit, IDC_TOOL_DAYS, nullptr, 40, 23, 30, 12, kField | ES_NUMBER},
    {ControlKind::ListView, IDC_TOOL_DISKS, nullptr, 7, 40, 106, 36, kReport},
    {ControlKind::PushButton, IDCANCEL, "Close", 63, 80, 50, 14, kButton},
};
constexpr DialogTemplate kTemplates[] = {
    {IDD_TEST_FORM, 164, 152, "Form", "MS Shell Dlg", 8, kPopup | WS_VISIBLE, 0, kFormControls},
    {IDD_TEST_TOOL, 120, 100, "Tool", "MS Shell Dlg", 8, kPopup, 0, kToolControls},
};
const ResourceModule kResources{kTemplates};

// The disks of a list view, and what each row keeps.
inline void FillDisks(CListCtrl& list, int count) {
  list.InsertColumn(0, "Disk", LVCFMT_LEFT, 80);
  list.InsertColumn(1, "Days", LVCFMT_RIGHT);
  const char* const disks[] = {"1 TB", "2 TB", "4 TB", "8 TB"};
  for (int row = 0; row < count; ++row) {
    list.InsertItem(row, disks[row]);
    list.SetItemText(row, 1, std::to_string(7 << row));
    list.SetItemData(row, 100 + static_cast<DWORD_PTR>(row));
  }
}

// The chosen row of a list view that gained the choice, as its handler hears it.
inline std::string ChosenRow(const CListCtrl& list, const NMHDR* header) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  if ((change->uNewState & LVIS_SELECTED) == 0) return {};
  return list.GetItemText(change->iItem, 0);
}

}  // namespace tool_dialogs

class CTestToolDlg : public CDialogEx {
 public:
  CTestToolDlg() : CDialogEx(IDD_TEST_TOOL, tool_dialogs::kResources) {}

  std::function<void(const std::string&)> heard;
  // Close, Escape and the close box destroy the tool rather than hide it.
  bool destroyOnClose = false;
  CEdit m_name;
  CEdit m_days;
  CListCtrl m_disks;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TOOL_NAME, m_name);
    DDX_Control(pDX, IDC_TOOL_DAYS, m_days);
    DDX_Control(pDX, IDC_TOOL_DISKS, m_disks);
  }
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    tool_dialogs::FillDisks(m_disks, 3);
    return TRUE;
  }
  void OnCancel() override {
    heard("tool closed");
    if (destroyOnClose) {
      DestroyWindow();
    } else {
      CDialogEx::OnCancel();
    }
  }
  void OnName() { heard("name " + m_name.GetWindowText()); }
  void OnDays() { heard("days " + m_days.GetWindowText()); }
  void OnDisk(NMHDR* header, LRESULT*) {
    const std::string chosen = tool_dialogs::ChosenRow(m_disks, header);
    if (!chosen.empty()) heard("tool disk " + chosen);
  }

  DECLARE_MESSAGE_MAP()
};

inline const MessageMap* CTestToolDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CTestToolDlg::OnName>(EN_CHANGE, IDC_TOOL_NAME),
      MapCommand<&CTestToolDlg::OnDays>(EN_CHANGE, IDC_TOOL_DAYS),
      MapNotify<&CTestToolDlg::OnDisk>(LVN_ITEMCHANGED, IDC_TOOL_DISKS),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}
inline const MessageMap* CTestToolDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

class CTestFormDlg : public CDialogEx {
 public:
  CTestFormDlg() : CDialogEx(IDD_TEST_FORM, tool_dialogs::kResources) {
    m_tool.heard = [this](const std::string& line) { Heard(line); };
  }

  std::vector<std::string> log;
  std::function<void(const std::string&)> echo;
  // Of each change of the form's list: what it said, and the row chosen then.
  std::vector<NMLISTVIEW> rowChanges;
  std::vector<int> chosenWhenHeard;
  CEdit m_hours;
  CEdit m_note;
  CListCtrl m_disks;
  CTestToolDlg m_tool;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORM_HOURS, m_hours);
    DDX_Control(pDX, IDC_FORM_NOTE, m_note);
    DDX_Control(pDX, IDC_FORM_DISKS, m_disks);
  }
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    m_hours.SetWindowText("24");  // from code: no notification
    tool_dialogs::FillDisks(m_disks, 4);
    m_disks.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    AddWindowMenuCommand(IDM_TEST_TOOL, "&Tool...", MenuShortcut{FCONTROL | FSHIFT, 'T'});
    return TRUE;
  }
  void OnHours() { Heard("hours " + m_hours.GetWindowText()); }
  void OnNote() { Heard("note " + m_note.GetWindowText()); }
  void OnDisk(NMHDR* header, LRESULT*) {
    const NMLISTVIEW& change = *reinterpret_cast<const NMLISTVIEW*>(header);
    rowChanges.push_back(change);
    chosenWhenHeard.push_back(m_disks.GetNextItem(-1, LVNI_SELECTED));
    const bool gained = (change.uNewState & LVIS_SELECTED) != 0;
    Heard((gained ? "disk " : "left ") + m_disks.GetItemText(change.iItem, 0));
  }
  void OnSysCommand(UINT id, LPARAM lParam) {
    if (id == IDM_TEST_TOOL) {
      OpenTool();
    } else {
      CDialogEx::OnSysCommand(id, lParam);
    }
  }
  void OpenTool() {
    if (m_tool.GetSafeHwnd() == nullptr) m_tool.Create(IDD_TEST_TOOL, this);
    m_tool.ShowWindow(SW_SHOW);
    Heard("tool opened");
  }
  void OnSave() {
    CFileDialog save(FALSE, "csv", "plan.csv", OFN_OVERWRITEPROMPT, "CSV files (*.csv)|*.csv||",
                     this);
    Heard(save.DoModal() == IDOK ? "saved " + save.GetPathName() : "cancelled");
  }

  DECLARE_MESSAGE_MAP()

 private:
  void Heard(const std::string& line) {
    log.push_back(line);
    if (echo) echo(line);
  }
};

inline const MessageMap* CTestFormDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CTestFormDlg::OnHours>(EN_CHANGE, IDC_FORM_HOURS),
      MapCommand<&CTestFormDlg::OnNote>(EN_CHANGE, IDC_FORM_NOTE),
      MapNotify<&CTestFormDlg::OnDisk>(LVN_ITEMCHANGED, IDC_FORM_DISKS),
      MapMessage<&CTestFormDlg::OnSysCommand>(WM_SYSCOMMAND),
      MapCommand<&CTestFormDlg::OnSave>(BN_CLICKED, IDC_FORM_SAVE),
      MapCommand<&CTestFormDlg::OpenTool>(BN_CLICKED, IDC_FORM_OPEN_TOOL),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}
inline const MessageMap* CTestFormDlg::GetMessageMap() const {
  return GetThisMessageMap();
}
