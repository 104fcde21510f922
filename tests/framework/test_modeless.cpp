// Modeless dialogs: a top-level window that another one owns, which takes
// its input while its owner's modal loop runs, hides when closed without
// ending its owner, and goes when its owner goes; and the action lines that
// reach its controls, type into fields, choose rows and answer file dialogs.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/action_lines.h"
#include "framework/dialog.h"
#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "tests/support/recording_backend.h"

namespace {

constexpr int kOwnerDialog = 530;
constexpr int kSave = 531;
constexpr int kOwnerField = 532;
constexpr int kToolDialog = 540;
constexpr int kDaysField = 541;
constexpr int kDisks = 542;
constexpr UINT kOpenTool = 0x0030;

constexpr DWORD kField = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;

// The owner's Cancel is hidden, as the program's main window's is; the
// tool's is its Close button, with the same number.
constexpr ControlTemplate kOwnerControls[] = {
    {ControlKind::PushButton, IDOK, "Close", 10, 10, 40, 14, BS_DEFPUSHBUTTON | WS_VISIBLE},
    {ControlKind::PushButton, IDCANCEL, "Cancel", 60, 10, 40, 14, WS_DISABLED},
    {ControlKind::PushButton, kSave, "Save", 10, 30, 40, 14, WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Edit, kOwnerField, nullptr, 10, 50, 60, 12, kField},
};
constexpr ControlTemplate kToolControls[] = {
    {ControlKind::PushButton, IDCANCEL, "Close", 10, 80, 40, 14, WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Edit, kDaysField, nullptr, 10, 10, 30, 12, kField | ES_NUMBER},
    {ControlKind::ListView, kDisks, nullptr, 10, 26, 100, 50,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP | WS_VISIBLE},
};
constexpr DialogTemplate kTemplates[] = {
    {kOwnerDialog, 120, 80, "Owner", "MS Shell Dlg", 8, WS_POPUP | WS_VISIBLE | WS_CAPTION, 0,
     kOwnerControls},
    {kToolDialog, 120, 100, "Tool", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
     kToolControls},
};
const ResourceModule kModelessResources{kTemplates};

class CToolDlg : public CDialogEx {
 public:
  CToolDlg() : CDialogEx(kToolDialog, kModelessResources) {}

  std::vector<std::string>* log = nullptr;
  bool destroyOnClose = false;
  CEdit m_days;
  CListCtrl m_disks;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, kDaysField, m_days);
    DDX_Control(pDX, kDisks, m_disks);
  }
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    m_disks.InsertColumn(0, "Disk");
    for (const char* disk : {"1 TB", "2 TB", "4 TB"})
      m_disks.InsertItem(m_disks.GetItemCount(), disk);
    return TRUE;
  }
  void OnCancel() override {
    if (destroyOnClose) {
      DestroyWindow();
    } else {
      CDialogEx::OnCancel();
    }
  }
  void OnDays() { log->push_back("days " + m_days.GetWindowText()); }
  void OnDisk(NMHDR* header, LRESULT*) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    if ((change->uNewState & LVIS_SELECTED) != 0) {
      log->push_back("disk " + m_disks.GetItemText(change->iItem, 0));
    }
  }

  DECLARE_MESSAGE_MAP()
};

const MessageMap* CToolDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CToolDlg::OnDays>(EN_CHANGE, kDaysField),
      MapNotify<&CToolDlg::OnDisk>(LVN_ITEMCHANGED, kDisks),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}
const MessageMap* CToolDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

// Opens the tool from its window menu and saves through a file dialog.
class COwnerDlg : public CDialogEx {
 public:
  COwnerDlg() : CDialogEx(kOwnerDialog, kModelessResources) { m_tool.log = &log; }

  std::vector<std::string> log;
  CToolDlg m_tool;

 protected:
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    AddWindowMenuCommand(kOpenTool, "&Tool...", MenuShortcut{FCONTROL | FSHIFT, 'T'});
    return TRUE;
  }
  void OnSysCommand(UINT id, LPARAM lParam) {
    if (id != kOpenTool) {
      CDialogEx::OnSysCommand(id, lParam);
      return;
    }
    if (m_tool.GetSafeHwnd() == nullptr) m_tool.Create(kToolDialog, this);
    m_tool.ShowWindow(SW_SHOW);
  }
  void OnSave() {
    CFileDialog save(FALSE, "csv", "plan.csv", OFN_OVERWRITEPROMPT, "CSV files (*.csv)|*.csv||",
                     this);
    log.push_back(save.DoModal() == IDOK ? "saved " + save.GetPathName() : "cancelled");
  }

  DECLARE_MESSAGE_MAP()
};

const MessageMap* COwnerDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapMessage<&COwnerDlg::OnSysCommand>(WM_SYSCOMMAND),
      MapCommand<&COwnerDlg::OnSave>(BN_CLICKED, kSave),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}
const MessageMap* COwnerDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

class Modeless : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(owner.Create(kOwnerDialog)); }
  Window& Owner() { return *owner.GetSafeHwnd(); }
  Window* Tool() { return owner.m_tool.GetSafeHwnd(); }
  void OpenTool() { ASSERT_EQ(ChooseMenuCommand(Owner(), kOpenTool), std::nullopt); }
  ActionRefusal Perform(const std::string& line) {
    return PerformAction(Owner(), ActionWords(line));
  }

  ScopedHeadlessBackend headless;
  COwnerDlg owner;
};

TEST_F(Modeless, IsATopLevelWindowThatItsOwnerOwns) {
  OpenTool();
  ASSERT_NE(Tool(), nullptr);
  EXPECT_EQ(Tool()->Parent(), nullptr);
  EXPECT_EQ(Tool()->Owner(), &Owner());
  EXPECT_EQ(Owner().OwnedWindows(), (std::vector<Window*>{Tool()}));
  EXPECT_EQ(Owner().FindDescendant(kDaysField), nullptr);
  EXPECT_TRUE(IsTopLevelDialog(*Tool()));
  EXPECT_TRUE(owner.m_tool.IsModeless());
  EXPECT_FALSE(owner.IsModeless());
  EXPECT_TRUE(Tool()->IsShown());
  EXPECT_EQ(owner.m_tool.Create(kToolDialog, &owner), FALSE);  // it exists already
}

TEST(ModelessBackend, IsShownByItsOwnersBackend) {
  RecordingBackend installed;
  InstalledBackend scope(installed);
  RecordingBackend own;
  COwnerDlg owner;
  owner.SetBackend(own);
  ASSERT_TRUE(owner.Create(kOwnerDialog));
  ASSERT_EQ(ChooseMenuCommand(*owner.GetSafeHwnd(), kOpenTool), std::nullopt);
  ASSERT_NE(owner.m_tool.GetSafeHwnd(), nullptr);
  EXPECT_EQ(&owner.m_tool.GetSafeHwnd()->ShownBy(), &own);
  EXPECT_TRUE(own.Heard("Created", owner.m_tool.GetSafeHwnd()));
  EXPECT_TRUE(installed.calls.empty()) << installed.calls.front().what;
}

TEST(ModelessLoop, TakesInputWhileItsOwnersModalLoopRuns) {
  ScopedHeadlessBackend headless;
  COwnerDlg owner;
  headless.backend.modalDriver = [&owner](Window& window) {
    ASSERT_EQ(ChooseMenuCommand(window, kOpenTool), std::nullopt);
    Window& tool = *owner.m_tool.GetSafeHwnd();
    EXPECT_EQ(TypeText(*tool.FindChild(kDaysField), "30"), std::nullopt);
    EXPECT_EQ(ChooseListRow(*tool.FindChild(kDisks), 1), std::nullopt);
    EXPECT_EQ(CloseDialog(tool), std::nullopt);
    EXPECT_FALSE(owner.IsEnded());
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(ClickButton(*window.FindChild(IDOK)), std::nullopt);
  };
  EXPECT_EQ(owner.DoModal(), IDOK);
  EXPECT_EQ(owner.log, (std::vector<std::string>{"days 30", "disk 2 TB"}));
  // The owner's window went, and its tool with it.
  EXPECT_EQ(owner.m_tool.GetSafeHwnd(), nullptr);
}

// Each way a user closes the tool hides it; its owner goes on, and the menu
// opens the same window again.
TEST(ModelessClose, HidesTheDialogAndLeavesItsOwnerRunning) {
  const struct {
    const char* name;
    ActionRefusal (*close)(Window& tool);
  } ways[] = {
      {"CloseBox", [](Window& tool) { return CloseDialog(tool); }},
      {"Escape", [](Window& tool) { return PressEscape(tool); }},
      {"CloseButton", [](Window& tool) { return ClickButton(*tool.FindChild(IDCANCEL)); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    ScopedHeadlessBackend headless;
    COwnerDlg owner;
    ASSERT_TRUE(owner.Create(kOwnerDialog));
    ASSERT_EQ(ChooseMenuCommand(*owner.GetSafeHwnd(), kOpenTool), std::nullopt);
    Window* tool = owner.m_tool.GetSafeHwnd();
    EXPECT_EQ(way.close(*tool), std::nullopt);
    EXPECT_FALSE(tool->IsShown());
    EXPECT_FALSE(owner.IsEnded());
    EXPECT_FALSE(owner.m_tool.IsEnded());
    EXPECT_TRUE(owner.GetSafeHwnd()->IsShown());
    EXPECT_EQ(owner.m_tool.GetModalResult(), IDCANCEL);

    ASSERT_EQ(ChooseMenuCommand(*owner.GetSafeHwnd(), kOpenTool), std::nullopt);
    EXPECT_EQ(owner.m_tool.GetSafeHwnd(), tool);
    EXPECT_EQ(TypeText(*tool->FindChild(kDaysField), "7"), std::nullopt);
    EXPECT_EQ(way.close(*tool), std::nullopt);
    EXPECT_FALSE(tool->IsShown());
  }
}

TEST_F(Modeless, ADialogThatDestroysItselfWhenClosedIsGone) {
  owner.m_tool.destroyOnClose = true;
  OpenTool();
  EXPECT_EQ(PressEscape(*Tool()), std::nullopt);
  EXPECT_EQ(Tool(), nullptr);
  EXPECT_TRUE(Owner().OwnedWindows().empty());
  EXPECT_TRUE(Owner().IsShown());
  OpenTool();  // made anew
  ASSERT_NE(Tool(), nullptr);
  EXPECT_EQ(TypeText(*Tool()->FindChild(kDaysField), "5"), std::nullopt);
  EXPECT_EQ(owner.log, (std::vector<std::string>{"days 5"}));
}

TEST_F(Modeless, GoesWithItsOwner) {
  OpenTool();
  EXPECT_TRUE(owner.DestroyWindow());
  EXPECT_EQ(Tool(), nullptr);
  EXPECT_FALSE(owner.DestroyWindow());
}

TEST_F(Modeless, AnOwnerOutlivesTheDialogsItOwned) {
  {
    CToolDlg tool;
    ASSERT_TRUE(tool.Create(kToolDialog, &owner));
    EXPECT_EQ(Owner().OwnedWindows().size(), 1u);
  }
  EXPECT_TRUE(Owner().OwnedWindows().empty());
}

// One story of lines, each with the refusal it meets (none: taken), and what
// the dialogs then hold.
TEST_F(Modeless, ActionLinesReachTheDialogsOfTheMainWindow) {
  const struct {
    const char* line;
    std::optional<std::string> refusal;
  } steps[] = {
      {"type 540:541 24", "dialog 540 is not open"},
      {"menu 48", std::nullopt},
      {"type 540:541 24", std::nullopt},
      {"type 540:541 2x", "control 541 takes digits only"},
      {"row 540:542 1", std::nullopt},
      {"row 540:542 5", "control 542 has no row 5 (it has 3)"},
      {"type 540:9 1", "control 9 is not on dialog 540 or the page it shows"},
      {"type 541 1", "control 541 is not on the main window or the visible page"},
      // The main window's Cancel has the number of the tool's Close.
      {"click 2", "control 2 is not visible"},
      {"click 540:2", std::nullopt},
      {"type 540:541 3", "control 541 is not visible"},
      {"close 540", "dialog 540 is not open"},
      {"menu 48", std::nullopt},
      {"close 540", std::nullopt},
      {"menu 99", "the window menu has no command 99"},
      {"type 532 a%20b", std::nullopt},
      {"type 532", std::nullopt},
      {"type 532 50%", "\"50%\" is not a text (\"%\" goes before two hex digits)"},
      {"type", "type takes a control and a text"},
      {"type 532 a b", "type takes a control and a text"},
      {"row 540:542", "row takes 2 numbers"},
      {"row x:1 0", "\"x:1\" is not a number"},
      {"click 540:", "\"540:\" is not a number"},
      {"close", "close takes 1 number"},
      {"file a b", "file takes a path or nothing"},
      {"file /tmp/plan", std::nullopt},
      {"click 531", std::nullopt},
      {"file", std::nullopt},
      {"click 531", std::nullopt},
      {"click 531", std::nullopt},
      {"file /tmp/my%20plan.csv", std::nullopt},
      {"click 531", std::nullopt},
  };
  for (const auto& step : steps) EXPECT_EQ(Perform(step.line), step.refusal) << step.line;
  EXPECT_EQ(owner.log,
            (std::vector<std::string>{"days 24", "disk 2 TB", "saved /tmp/plan.csv", "cancelled",
                                      "cancelled", "saved /tmp/my plan.csv"}));
  EXPECT_EQ(owner.m_tool.m_days.GetWindowText(), "24");
  EXPECT_FALSE(Tool()->IsShown());
  EXPECT_EQ(Owner().FindChild(kOwnerField)->Text(), "");
}

// What a backend records is what the reader takes back, in a line and in the
// address's fragment.
TEST_F(Modeless, RecordedLinesNameTheDialogAndKeepTheText) {
  OpenTool();
  Window& days = *Tool()->FindChild(kDaysField);
  Window& field = *Owner().FindChild(kOwnerField);
  const std::string text = "a b.c,d%\t\u00e9";
  const struct {
    std::string line;
    const char* expected;
  } cases[] = {
      {TypeActionLine(days, "12"), "type 540:541 12"},
      {TypeActionLine(days, ""), "type 540:541"},
      {TypeActionLine(field, text), "type 532 a%20b.c,d%25%09\u00e9"},
      {RowActionLine(*Tool()->FindChild(kDisks), 2), "row 540:542 2"},
      {ClickActionLine(*Tool()->FindChild(IDCANCEL)), "click 540:2"},
      {ClickActionLine(*Owner().FindChild(kSave)), "click 531"},
      {MenuActionLine(kOpenTool), "menu 48"},
      {CloseActionLine(*Tool()), "close 540"},
      {FileActionLine("/tmp/my plan.csv"), "file /tmp/my%20plan.csv"},
      {FileActionLine(std::nullopt), "file"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.line, c.expected);

  EXPECT_EQ(Perform(TypeActionLine(field, text)), std::nullopt);
  EXPECT_EQ(field.Text(), text);

  const std::vector<std::string> lines = {TypeActionLine(field, text), "file /tmp/x.csv",
                                          "row 540:542 1"};
  const std::string fragment = ActionsToFragment(lines);
  EXPECT_EQ(fragment, "type.532.a%20b%2Ec%2Cd%25%09\u00e9,file./tmp/x%2Ecsv,row.540:542.1");
  EXPECT_EQ(ActionsFromFragment(fragment), lines);
}

}  // namespace
