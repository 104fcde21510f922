// The window layer on its own, with templates of the test's own: how dialogs
// are built from templates, that only user actions notify, and which backend
// the layer turns to for a window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "tests/support/recording_backend.h"

namespace {

// Two small dialog templates feed a dialog whose handlers write what they hear into a log, and
// helpers that act as a user drive its controls. Creating the dialog binds its wrappers and fills
// its list and tabs; after that the log shows which notifications an action caused, in order, and
// what the controls held then. The later cases run one table of uses twice, with a backend of the
// dialog's own and with the installed one. Backends are declared ahead of the dialogs they show,
// so they outlive them.
constexpr int kTestDialog = 500;
constexpr int kTestPage = 501;

constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;

// The order of the rows is the order of the window's children. Cancel is both hidden and disabled,
// while 704 is visible but disabled, which gives refusals two separate reasons to report. 702 and
// 703 must stay neighbours, because one message map entry covers them as a range.
constexpr ControlTemplate kDialogControls[] = {
    {ControlKind::PushButton, IDOK, "OK", 10, 10, 40, 14, BS_DEFPUSHBUTTON | WS_VISIBLE},
    {ControlKind::PushButton, IDCANCEL, "Cancel", 60, 10, 40, 14, WS_DISABLED},
    {ControlKind::TabControl, 700, nullptr, 4, 30, 100, 80, WS_VISIBLE},
    {ControlKind::ComboBox, 701, nullptr, 10, 120, 40, 30, kList},
    {ControlKind::CheckBox, 702, "Box", 60, 120, 40, 9, kCheck},
    {ControlKind::CheckBox, 703, "Other", 60, 130, 40, 9, kCheck},
    {ControlKind::PushButton, 704, "Off", 60, 140, 40, 9, WS_VISIBLE | WS_DISABLED},
};
constexpr ControlTemplate kPageControls[] = {
    {ControlKind::ComboBox, 801, nullptr, 2, 2, 40, 30, kList},
};
// The font size sets the scale: the dialog's 120 x 160 units at 9 points make 210 x 280 pixels,
// the page's 60 x 40 at 8 points make 90 x 65. The page has no WS_VISIBLE, so it stays hidden
// until it is shown from code.
constexpr DialogTemplate kTemplates[] = {
    {kTestDialog, 120, 160, "Test", "MS Shell Dlg", 9, WS_POPUP | WS_VISIBLE | WS_CAPTION, 0,
     kDialogControls},
    {kTestPage, 60, 40, nullptr, "MS Shell Dlg", 8, WS_CHILD, 0, kPageControls},
};

}  // namespace

// The test's own resources.
const ResourceModule kResources{kTemplates};

namespace {

// Records every notification it receives, and what the controls held then.
class CTestDlg : public CDialogEx {
 public:
  CTestDlg() : CDialogEx(kTestDialog, kResources) {}

  std::vector<std::string> log;
  CComboBox m_list;
  CButton m_box;
  CTabCtrl m_tabs;
  // Copied into the result of TCN_SELCHANGING: 0 lets the tab change, 1 keeps the old tab.
  LRESULT refuseTabChange = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, 701, m_list);
    DDX_Control(pDX, 702, m_box);
    DDX_Control(pDX, 700, m_tabs);
  }
  BOOL OnInitDialog() override {
    // Must run first: the wrappers filled below get their windows through DoDataExchange, which
    // the base class runs here.
    CDialogEx::OnInitDialog();
    m_tabs.InsertItem(TCIF_TEXT, 0, "zero");
    m_tabs.InsertItem(TCIF_TEXT, 1, "one");
    for (const char* text : {"a", "b", "c"}) m_list.SetItemData(m_list.AddString(text), 10);
    m_list.SetCurSel(0);
    m_box.SetCheck(BST_CHECKED);  // from code: no notification
    return TRUE;
  }
  void OnListChange() { log.push_back("list " + std::to_string(m_list.GetCurSel())); }
  // Serves both boxes but reads the state of 702 alone. With 702 just cleared, a click on 703 is
  // logged as "box 703 0" although 703 itself is then checked.
  void OnBoxes(int id) {
    log.push_back("box " + std::to_string(id) + " " + std::to_string(m_box.GetCheck()));
  }
  // Runs while the old tab is still selected, so a move from 0 to 1 logs tab 0 here and tab 1 in
  // OnChange. The value written to the result decides whether OnChange follows at all.
  void OnChanging(NMHDR* header, LRESULT* result) {
    log.push_back("changing " + std::to_string(m_tabs.GetCurSel()) + " from " +
                  std::to_string(header->idFrom));
    *result = refuseTabChange;
  }
  void OnChange(NMHDR*, LRESULT*) { log.push_back("change " + std::to_string(m_tabs.GetCurSel())); }
  void OnOK() override {
    log.push_back("ok");
    CDialogEx::OnOK();
  }

  DECLARE_MESSAGE_MAP()
};

// The table and the map are static because the caller gets a pointer to them that must outlive the
// call. The link to the base class's map hands on what no entry here matches.
const MessageMap* CTestDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CTestDlg::OnListChange>(CBN_SELCHANGE, 701),
      MapCommandRange<&CTestDlg::OnBoxes>(BN_CLICKED, 702, 703),
      MapNotify<&CTestDlg::OnChanging>(TCN_SELCHANGING, 700),
      MapNotify<&CTestDlg::OnChange>(TCN_SELCHANGE, 700),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}
const MessageMap* CTestDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

class CTestPage : public CDialogEx {
 public:
  CTestPage() : CDialogEx(kTestPage, kResources) {}
};

// The backend is declared before the dialog, so it is in place before SetUp creates a window and
// still there when the dialog is destroyed. Control dereferences what FindChild returns, so it
// takes only ids that the dialog's template has.
class WindowLayer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dlg.Create(kTestDialog)); }
  Window& Control(int id) { return *dlg.GetSafeHwnd()->FindChild(id); }

  ScopedHeadlessBackend headless;
  CTestDlg dlg;
};

TEST_F(WindowLayer, BuildsTheTemplateInPixelsAndInTemplateOrder) {
  Window& window = *dlg.GetSafeHwnd();
  EXPECT_EQ(window.Text(), "Test");
  EXPECT_TRUE(window.IsShown());
  // 9-point base units are 7 x 14: x * 7 / 4 and y * 14 / 8, rounded.
  EXPECT_EQ(window.Geometry(), (Rect{0, 0, 210, 280}));
  // Top 30 gives 30 * 14 / 8 = 52.5, rounded to 53; left 4 gives 7. The size 100 x 80 becomes 175
  // x 140, which puts the right edge at 182 and the bottom at 193.
  EXPECT_EQ(Control(700).Geometry(), (Rect{7, 53, 182, 193}));
  std::vector<int> ids;
  for (const auto& child : window.Children()) ids.push_back(child->Id());
  EXPECT_EQ(ids, (std::vector<int>{IDOK, IDCANCEL, 700, 701, 702, 703, 704}));
  EXPECT_FALSE(Control(IDCANCEL).IsShown());
  EXPECT_FALSE(Control(IDCANCEL).IsEnabled());
  EXPECT_TRUE(Control(IDOK).IsDefaultButton());
}

TEST_F(WindowLayer, StateSetFromCodeNotifiesNothing) {
  EXPECT_TRUE(dlg.log.empty());
  EXPECT_EQ(Control(702).CheckState(), BST_CHECKED);
  EXPECT_EQ(Control(701).Selection(), 0);
}

TEST_F(WindowLayer, UserActionsNotifyThroughTheMessageMap) {
  // An empty result means the action was taken; a refusal holds its reason as text.
  EXPECT_FALSE(SelectListEntry(Control(701), 2));
  EXPECT_FALSE(ClickButton(Control(702)));  // toggles before the handler runs
  EXPECT_FALSE(ClickButton(Control(703)));  // second control of the range
  EXPECT_FALSE(SelectTab(Control(700), 1));
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"list 2", "box 702 0", "box 703 0",
                                               "changing 0 from 700", "change 1"}));
}

TEST_F(WindowLayer, PickingTheSelectedEntryOrTabChangesNothing) {
  EXPECT_FALSE(SelectListEntry(Control(701), 0));
  EXPECT_FALSE(SelectTab(Control(700), 0));
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(WindowLayer, TabChangeRefusedByItsHandlerKeepsTheTab) {
  dlg.refuseTabChange = 1;
  // The handler's veto is no refusal of the action: a user could click the tab, so the result is
  // empty, and the missing "change" entry shows that TCN_SELCHANGE was held back.
  EXPECT_FALSE(SelectTab(Control(700), 1));
  EXPECT_EQ(Control(700).TabSelection(), 0);
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"changing 0 from 700"}));
}

TEST_F(WindowLayer, ActionsAUserCouldNotTakeAreRefusedAndChangeNothing) {
  EXPECT_EQ(SelectListEntry(Control(701), 3), "control 701 has no entry 3 (it has 3)");
  EXPECT_EQ(SelectListEntry(Control(701), -1), "control 701 has no entry -1 (it has 3)");
  EXPECT_EQ(ClickButton(Control(704)), "control 704 is disabled");
  // IDCANCEL is 2. The button is both hidden and disabled, and the hidden state is the one
  // reported.
  EXPECT_EQ(ClickButton(Control(IDCANCEL)), "control 2 is not visible");
  EXPECT_EQ(SelectTab(Control(700), 2), "there is no tab 2 (tabs 0 to 1)");
  EXPECT_EQ(ClickButton(Control(701)), "control 701 is not a button or check box");
  EXPECT_EQ(SelectListEntry(Control(702), 0), "control 702 is not a list");

  Control(702).SetEnabled(false);
  EXPECT_EQ(ClickButton(Control(702)), "control 702 is disabled");
  // The refusal comes before the toggle, so the box keeps the check set in OnInitDialog.
  EXPECT_EQ(Control(702).CheckState(), BST_CHECKED);
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(WindowLayer, ControlsOfAHiddenChildDialogCannotBeReached) {
  CTestPage page;
  ASSERT_TRUE(page.Create(kTestPage, &dlg));
  Window& list = *page.GetSafeHwnd()->FindChild(801);
  list.AppendEntry("x");
  list.AppendEntry("y");
  // The list itself has WS_VISIBLE; it is the hidden page around it that causes the refusal.
  EXPECT_EQ(SelectListEntry(list, 1), "control 801 is not visible");  // the page is hidden
  page.ShowWindow(SW_SHOW);
  EXPECT_FALSE(SelectListEntry(list, 1));
  // 8-point base units are 6 x 13.
  EXPECT_EQ(page.GetSafeHwnd()->Geometry(), (Rect{0, 0, 90, 65}));
}

TEST_F(WindowLayer, ReparentingKeepsTheWindowAndItsHandler) {
  CTestPage page;
  ASSERT_TRUE(page.Create(kTestPage, &dlg.m_tabs));
  page.SetParent(&dlg);
  Window* window = page.GetSafeHwnd();
  EXPECT_EQ(window->Parent(), dlg.GetSafeHwnd());
  EXPECT_EQ(window->Handler(), &page);
  page.SetWindowPos(&wndTop, 8, 27, 50, 40, SWP_HIDEWINDOW);
  // SetWindowPos takes a width and a height, the rectangle holds edges: 8 + 50 = 58 and 27 + 40 =
  // 67.
  EXPECT_EQ(window->Geometry(), (Rect{8, 27, 58, 67}));
  EXPECT_FALSE(window->IsVisibleFlag());
}

// A wrapper is asked by the same names as its window; with nothing selected a
// list's wrapper answers as the class library does, so that its answer is no
// entry's item data.
TEST_F(WindowLayer, AWrapperIsAskedWhatItsWindowIsAsked) {
  EXPECT_TRUE(IsChecked(dlg.m_box));
  EXPECT_TRUE(IsChecked(&Control(702)));
  dlg.m_box.SetCheck(BST_UNCHECKED);
  EXPECT_FALSE(IsChecked(dlg.m_box));
  EXPECT_FALSE(IsChecked(&Control(702)));

  dlg.m_list.SetItemData(2, 42);
  dlg.m_list.SetCurSel(2);
  EXPECT_EQ(SelectedData(dlg.m_list), 42u);
  EXPECT_EQ(SelectedData(Control(701)), 42u);
  // -1 clears the selection. The wrapper then answers CB_ERR, which is -1 and becomes the largest
  // DWORD, while the window answers 0.
  dlg.m_list.SetCurSel(-1);
  EXPECT_EQ(SelectedData(dlg.m_list), static_cast<DWORD>(CB_ERR));
  EXPECT_EQ(SelectedData(Control(701)), 0u);

  const CButton unbound;
  EXPECT_FALSE(IsChecked(unbound));
  EXPECT_FALSE(IsChecked(nullptr));
}

TEST(ModalDialog, RunsUntilEndDialogAndDestroysItsWindow) {
  ScopedHeadlessBackend headless;
  CTestDlg dlg;
  headless.backend.modalDriver = [](Window& window) {
    EXPECT_TRUE(window.IsShown());
    EXPECT_FALSE(ClickButton(*window.FindChild(IDOK)));
  };
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"ok"}));
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

TEST(ModalDialog, CloseBoxDoesNothingWhileCancelIsDisabled) {
  ScopedHeadlessBackend headless;
  CTestDlg dlg;
  headless.backend.modalDriver = [&dlg](Window& window) {
    // Closing acts as Cancel, so with that button disabled the call is accepted but the dialog
    // goes on. Once Cancel is enabled the same call ends it, and DoModal returns IDCANCEL.
    EXPECT_FALSE(CloseDialog(window));
    EXPECT_FALSE(dlg.IsEnded());
    window.FindChild(IDCANCEL)->SetEnabled(true);
    EXPECT_FALSE(CloseDialog(window));
  };
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// What the layer does with a dialog, and the call to a backend it makes for it.
struct DialogUse {
  const char* name;
  const char* call;
  void (*act)(CTestDlg& dlg, HeadlessBackend& shownBy);
};

const DialogUse kDialogUses[] = {
    {"Create", "Created", [](CTestDlg& dlg, HeadlessBackend&) { dlg.Create(kTestDialog); }},
    {"UserAction", "Changed",
     [](CTestDlg& dlg, HeadlessBackend&) {
       dlg.Create(kTestDialog);
       SelectListEntry(*dlg.GetSafeHwnd()->FindChild(701), 2);
     }},
    {"ChildDialog", "Created",
     [](CTestDlg& dlg, HeadlessBackend&) {
       dlg.Create(kTestDialog);
       CTestPage page;
       page.Create(kTestPage, &dlg.m_tabs);
       page.SetParent(&dlg);
     }},
    {"DrawIcon", "DrawIcon",
     [](CTestDlg& dlg, HeadlessBackend&) {
       dlg.Create(kTestDialog);
       CPaintDC(&dlg).DrawIcon(1, 2, HICON{7});
     }},
    {"DestroyWindow", "Destroying",
     [](CTestDlg& dlg, HeadlessBackend&) {
       dlg.Create(kTestDialog);
       dlg.DestroyWindow();
     }},
    {"DoModal", "EndModalLoop",
     [](CTestDlg& dlg, HeadlessBackend& shownBy) {
       // Must be set before DoModal, and on the backend that will show the dialog, because the
       // click in it is what ends the loop.
       shownBy.modalDriver = [](Window& window) { ClickButton(*window.FindChild(IDOK)); };
       EXPECT_EQ(dlg.DoModal(), IDOK);
     }},
};

// The web face builds a headless window for every recorder of a site while the
// browser's backend shows its own window: a dialog given a backend of its own
// must not reach the process's one, whatever the layer does with it.
TEST(DialogBackend, ADialogGivenABackendLeavesTheInstalledOneUntouched) {
  for (const DialogUse& use : kDialogUses) {
    SCOPED_TRACE(use.name);
    RecordingBackend installed;
    InstalledBackend scope(installed);
    RecordingBackend own;
    {
      // The dialog's scope ends before the checks, so that the destruction of its window has been
      // recorded too, even for uses that do not destroy it themselves.
      CTestDlg dlg;
      dlg.SetBackend(own);
      use.act(dlg, own);
    }
    EXPECT_TRUE(own.Heard(use.call));
    EXPECT_TRUE(own.Heard("Destroying"));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(installed.calls.empty()) << installed.calls.front().what;
    EXPECT_TRUE(installed.m_drawnIcons.empty());
  }
}

// The program's start-up gives its window no backend: the one it installed
// shows it.
TEST(DialogBackend, ADialogGivenNoneIsShownByTheInstalledOne) {
  for (const DialogUse& use : kDialogUses) {
    SCOPED_TRACE(use.name);
    RecordingBackend installed;
    InstalledBackend scope(installed);
    {
      CTestDlg dlg;
      use.act(dlg, installed);
    }
    EXPECT_TRUE(installed.Heard(use.call));
    EXPECT_TRUE(installed.Heard("Destroying"));
  }
}

TEST(DialogBackend, ChildrenAreShownByTheirTopLevelsBackend) {
  RecordingBackend installed;
  InstalledBackend scope(installed);
  RecordingBackend own;
  CTestDlg dlg;
  dlg.SetBackend(own);
  ASSERT_TRUE(dlg.Create(kTestDialog));
  CTestPage page;
  page.SetBackend(installed);  // a child goes with its parent, whatever it was given
  ASSERT_TRUE(page.Create(kTestPage, &dlg.m_tabs));
  page.SetParent(&dlg);
  page.ShowWindow(SW_SHOW);
  Window& list = *page.GetSafeHwnd()->FindChild(801);
  list.AppendEntry("x");
  list.AppendEntry("y");
  EXPECT_FALSE(SelectListEntry(list, 1));

  // A lambda cannot name itself, so it takes itself as its first argument and walks down through
  // the children of each window.
  const auto shownByOwn = [&](const auto& self, const Window& window) -> void {
    EXPECT_EQ(&window.ShownBy(), &own) << "window " << window.Id();
    for (const auto& child : window.Children()) self(self, *child);
  };
  shownByOwn(shownByOwn, *dlg.GetSafeHwnd());
  EXPECT_TRUE(installed.calls.empty()) << installed.calls.front().what;
  EXPECT_TRUE(own.Heard("Created", page.GetSafeHwnd()));
  EXPECT_TRUE(own.Heard("Changed", page.GetSafeHwnd()));
  EXPECT_TRUE(own.Heard("Changed", &list));
}

// A window shown by one backend has no place among the windows of another.
TEST(DialogBackend, AWindowMovesOnlyAmongTheWindowsOfItsBackend) {
  HeadlessBackend own;
  CTestDlg shown;
  ASSERT_TRUE(shown.Create(kTestDialog));
  CTestDlg twin;
  twin.SetBackend(own);
  ASSERT_TRUE(twin.Create(kTestDialog));
  CTestPage page;
  ASSERT_TRUE(page.Create(kTestPage, &twin.m_tabs));
  // This move is not made: the parent stays the twin's tab strip. Moving within the twin then
  // works, which shows that the backend made the difference.
  page.SetParent(&shown);
  EXPECT_EQ(page.GetSafeHwnd()->Parent(), twin.m_tabs.GetSafeHwnd());
  page.SetParent(&twin);
  EXPECT_EQ(page.GetSafeHwnd()->Parent(), twin.GetSafeHwnd());
}

}  // namespace
