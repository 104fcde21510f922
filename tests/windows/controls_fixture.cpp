// brindle-controls.exe: the window layer's edit fields, list views and a
// modeless dialog in the Win32 backend, without the program around them. A
// main dialog's window menu (and its shortcut, Ctrl+Shift+F) opens a
// modeless "Fields" dialog; every notification that a dialog's message map
// receives is written into the main window's log (control 901), one line
// each, so that a test driving the window from outside (check_controls.py)
// sees that each of its user actions became exactly one notification, and a
// change the program made itself none.

#include <string>

#include "framework/app.h"
#include "framework/dialog.h"
#include "framework/win32/win32_backend.h"

namespace {

constexpr int kMainDialog = 900;
constexpr int kLog = 901;
constexpr int kFieldsDialog = 910;
constexpr int kNumber = 911;    // digits only, two at most
constexpr int kName = 912;      // any text
constexpr int kReadOnly = 913;  // shown, never typed into
constexpr int kDisks = 914;     // a list view of two columns
constexpr int kRefill = 915;    // changes the fields and the list from the program
constexpr int kCopy = 916;      // puts the name on the clipboard
constexpr int kSave = 917;      // asks for a file to save to
constexpr int kDone = 918;      // closes the dialog for good: its window goes
constexpr UINT kOpenFields = 0x0020;

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT |
                               DS_FIXEDSYS;
constexpr DWORD kField = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kButton = WS_TABSTOP | WS_VISIBLE;

constexpr ControlTemplate kMainControls[] = {
    {ControlKind::PushButton, IDOK, "Close", 160, 130, 50, 14, BS_DEFPUSHBUTTON | kButton},
    {ControlKind::Static, kLog, "", 10, 10, 200, 115, SS_LEFT | SS_NOPREFIX | WS_VISIBLE},
};
constexpr ControlTemplate kFieldsControls[] = {
    {ControlKind::Static, IDC_STATIC, "&Days:", 10, 12, 38, 8, SS_LEFT | WS_VISIBLE},
    {ControlKind::Edit, kNumber, "", 50, 10, 40, 12, kField | ES_NUMBER},
    {ControlKind::Static, IDC_STATIC, "&Name:", 10, 28, 38, 8, SS_LEFT | WS_VISIBLE},
    {ControlKind::Edit, kName, "", 50, 26, 120, 12, kField},
    {ControlKind::Edit, kReadOnly, "", 50, 42, 120, 12, kField | ES_READONLY},
    {ControlKind::ListView, kDisks, nullptr, 10, 58, 160, 48,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::PushButton, kRefill, "&Refill", 10, 110, 30, 14, kButton},
    {ControlKind::PushButton, kCopy, "&Copy", 43, 110, 30, 14, kButton},
    {ControlKind::PushButton, kSave, "&Save...", 76, 110, 30, 14, kButton},
    {ControlKind::PushButton, kDone, "&Done", 109, 110, 30, 14, kButton},
    {ControlKind::PushButton, IDCANCEL, "Close", 142, 110, 30, 14, kButton},
};
constexpr DialogTemplate kTemplates[] = {
    {kMainDialog, 220, 150, "Controls", "MS Shell Dlg", 9,
     kDialogStyle | WS_VISIBLE | WS_MINIMIZEBOX, WS_EX_APPWINDOW, kMainControls},
    {kFieldsDialog, 180, 130, "Fields", "MS Shell Dlg", 9, kDialogStyle, 0, kFieldsControls},
};
const ResourceModule kResources{kTemplates};

// The lines every notification adds, shown in the main window.
class Log {
 public:
  void Attach(CWnd* label) { m_label = label; }
  void Add(const std::string& line) {
    m_text += (m_text.empty() ? "" : "\n") + line;
    if (m_label != nullptr) m_label->SetWindowText(m_text);
  }

 private:
  CWnd* m_label = nullptr;
  std::string m_text;
};

class CFieldsDlg : public CDialogEx {
 public:
  explicit CFieldsDlg(Log& log) : CDialogEx(kFieldsDialog, kResources), m_log(log) {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, kNumber, m_number);
    DDX_Control(pDX, kName, m_name);
    DDX_Control(pDX, kReadOnly, m_readOnly);
    DDX_Control(pDX, kDisks, m_disks);
  }

  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    m_number.SetLimitText(2);
    m_readOnly.SetWindowText("read only");
    m_disks.InsertColumn(0, "Disk");
    m_disks.InsertColumn(1, "Days", LVCFMT_RIGHT, 60);
    constexpr const char* kRows[][2] = {{"1 TB", "10"}, {"2 TB", "20"}, {"4 TB", "40"}};
    for (const auto& texts : kRows) {
      const int row = m_disks.InsertItem(m_disks.GetItemCount(), texts[0]);
      m_disks.SetItemText(row, 1, texts[1]);
    }
    m_disks.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    return TRUE;
  }

  void OnTextChange(int id) {
    const CWnd& field = id == kNumber ? static_cast<CWnd&>(m_number)
                        : id == kName ? static_cast<CWnd&>(m_name)
                                      : static_cast<CWnd&>(m_readOnly);
    m_log.Add("EN_CHANGE " + std::to_string(id) + " " + field.GetWindowText());
  }

  void OnDiskChange(NMHDR* header, LRESULT*) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    m_log.Add("LVN_ITEMCHANGED " + std::to_string(change->hdr.idFrom) + " row " +
              std::to_string(change->iItem) +
              ((change->uNewState & LVIS_SELECTED) != 0 ? " chosen" : " left"));
  }

  // Every kind of change a list view and a field take from the program, of
  // which none may come back as a notification.
  void OnRefill() {
    m_log.Add("BN_CLICKED " + std::to_string(kRefill));
    m_name.SetWindowText("set by the program");
    m_disks.InsertItem(0, "512 GB");
    m_disks.SetItemText(0, 1, "5");
    m_disks.DeleteItem(m_disks.GetItemCount() - 1);
    m_disks.SetItemText(1, 1, "11");
    m_disks.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  }

  void OnCopy() {
    m_log.Add(CopyTextToClipboard(m_name.GetWindowText()) ? "copied" : "not copied");
  }

  void OnSave() {
    CFileDialog dialog(FALSE, "csv", "fields", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "CSV files (*.csv)|*.csv||", this);
    m_log.Add(dialog.DoModal() == IDOK ? "saved " + dialog.GetPathName() : "cancelled");
  }

  void OnCancel() override {
    m_log.Add("closed");
    CDialogEx::OnCancel();
  }

  // The window goes under the button's click that asked for it.
  void OnDone() {
    m_log.Add("destroyed");
    DestroyWindow();
  }

  DECLARE_MESSAGE_MAP()

 private:
  Log& m_log;
  CEdit m_number;
  CEdit m_name;
  CEdit m_readOnly;
  CListCtrl m_disks;
};

const MessageMap* CFieldsDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommandRange<&CFieldsDlg::OnTextChange>(EN_CHANGE, kNumber, kReadOnly),
      MapNotify<&CFieldsDlg::OnDiskChange>(LVN_ITEMCHANGED, kDisks),
      MapCommand<&CFieldsDlg::OnRefill>(BN_CLICKED, kRefill),
      MapCommand<&CFieldsDlg::OnCopy>(BN_CLICKED, kCopy),
      MapCommand<&CFieldsDlg::OnSave>(BN_CLICKED, kSave),
      MapCommand<&CFieldsDlg::OnDone>(BN_CLICKED, kDone),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CFieldsDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

class CControlsDlg : public CDialogEx {
 public:
  CControlsDlg() : CDialogEx(kMainDialog, kResources), m_fields(m_log) {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, kLog, m_label);
  }

  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    m_log.Attach(&m_label);
    AddWindowMenuCommand(kOpenFields, "&Fields...", MenuShortcut{FCONTROL | FSHIFT, 'F'});
    return TRUE;
  }

  void OnSysCommand(UINT id, LPARAM lParam) {
    if (id != kOpenFields) {
      CDialogEx::OnSysCommand(id, lParam);
      return;
    }
    m_log.Add("menu " + std::to_string(id));
    if (m_fields.GetSafeHwnd() == nullptr) m_fields.Create(kFieldsDialog, this);
    m_fields.ShowWindow(SW_SHOW);
  }

  DECLARE_MESSAGE_MAP()

 private:
  Log m_log;
  CStatic m_label;
  CFieldsDlg m_fields;
};

const MessageMap* CControlsDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapMessage<&CControlsDlg::OnSysCommand>(WM_SYSCOMMAND),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CControlsDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

class CControlsApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    CControlsDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
  }
};

CControlsApp theApp;

}  // namespace

int main() {
  return RunWithWin32();
}
