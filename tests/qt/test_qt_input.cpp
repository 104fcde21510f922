// The user's input on the real widgets (the mouse, the keyboard, and what
// assistive tools do through the accessibility interfaces) reaches the dialogs'
// handlers only through the layer's user actions, once per action, and the
// widgets then show what the layer holds; the program's own changes reach the
// widgets without notifying.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/dialog.h"
#include "framework/qt/qt_widgets.h"
#include "res/resource.h"
#include "res/resources.h"
#include "tests/qt/qt_fixture.h"
#include "tests/support/resource_language.h"
#include "ui/main/brindle_dlg.h"
#include "ui/main/recorders.h"

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

// An accessible action, as an assistive tool runs it: only one the widget
// offers.
void DoAction(QAccessibleInterface* accessible, const QString& action) {
  ASSERT_NE(accessible, nullptr);
  QAccessibleActionInterface* actions = accessible->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(action))
      << action.toStdString() << " is not offered by "
      << accessible->text(QAccessible::Name).toStdString();
  actions->doAction(action);
}

// An entry of a drop-down list as an assistive tool reaches it: through the
// list to its popup, then the entry's cell, whether the popup is open or not.
QAccessibleInterface* Entry(QComboBox* list, int row) {
  QAccessibleInterface* popup = Accessible(list)->child(0);
  if (popup == nullptr || popup->tableInterface() == nullptr) return nullptr;
  return popup->tableInterface()->cellAt(row, 0);
}

// The rows of a list's popup that an assistive tool sees selected.
std::vector<int> SelectedEntries(QComboBox* list) {
  std::vector<int> rows;
  for (const QModelIndex& index : list->view()->selectionModel()->selectedIndexes()) {
    rows.push_back(index.row());
  }
  return rows;
}

// How a user or an assistive tool acts on a button or a check box. The
// accessible Press clicks after a short animation, so every way waits until
// the events it caused are handled.
struct Press {
  const char* name;
  std::function<void(QAbstractButton* button)> act;
};

void PrintTo(const Press& press, std::ostream* out) {
  *out << press.name;
}

std::string PressName(const ::testing::TestParamInfo<Press>& info) {
  return info.param.name;
}

void Settle() {
  QTest::qWait(250);
}

const Press kMouse{"MouseClick",
                   [](QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }};
const Press kSpace{"SpaceKey",
                   [](QAbstractButton* button) { QTest::keyClick(button, Qt::Key_Space); }};
const Press kSetFocusThenSpace{"AccessibleSetFocusThenSpace", [](QAbstractButton* button) {
                                 DoAction(Accessible(button),
                                          QAccessibleActionInterface::setFocusAction());
                                 ASSERT_TRUE(button->hasFocus());
                                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                               }};
const Press kToggle{"AccessibleToggle", [](QAbstractButton* button) {
                      DoAction(Accessible(button), QAccessibleActionInterface::toggleAction());
                    }};
const Press kPress{"AccessiblePress", [](QAbstractButton* button) {
                     DoAction(Accessible(button), QAccessibleActionInterface::pressAction());
                     Settle();
                   }};

constexpr int kChannelCheck = 1102;  // "CH1" of the TRV8010 page's template
constexpr int kUndoneCheck = 1103;   // "CH2": its handler clears it again
constexpr int kQuietCheck = 1104;    // "CH3": set by the program only
constexpr int kResolutionList = 1026;

// A dialog on a device page's template that records the notifications it gets.
class CRecordingDlg : public CDialogEx {
 public:
  CRecordingDlg() : CDialogEx(IDD_DLG_TRV8010, BrindleResources()) {}

  std::vector<std::string> notifications;
  CComboBox m_comboResolution;
  CButton m_checkChannel;
  CButton m_checkUndone;
  CButton m_checkQuiet;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, kResolutionList, m_comboResolution);
    DDX_Control(pDX, kChannelCheck, m_checkChannel);
    DDX_Control(pDX, kUndoneCheck, m_checkUndone);
    DDX_Control(pDX, kQuietCheck, m_checkQuiet);
  }
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    for (const char* text : {"720p", "VGA", "D1"}) m_comboResolution.AddString(text);
    m_comboResolution.SetCurSel(0);
    return TRUE;
  }
  void OnResolutionChange() {
    notifications.push_back("resolution " + std::to_string(m_comboResolution.GetCurSel()));
  }
  void OnChannelCheck() {
    notifications.push_back("channel " + std::to_string(m_checkChannel.GetCheck()));
  }
  void OnUndoneCheck() {
    notifications.push_back("undone " + std::to_string(m_checkUndone.GetCheck()));
    m_checkUndone.SetCheck(BST_UNCHECKED);
  }
  void OnQuietCheck() { notifications.push_back("quiet"); }

  DECLARE_MESSAGE_MAP()
};

const MessageMap* CRecordingDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CRecordingDlg::OnResolutionChange>(CBN_SELCHANGE, kResolutionList),
      MapCommand<&CRecordingDlg::OnChannelCheck>(BN_CLICKED, kChannelCheck),
      MapCommand<&CRecordingDlg::OnUndoneCheck>(BN_CLICKED, kUndoneCheck),
      MapCommand<&CRecordingDlg::OnQuietCheck>(BN_CLICKED, kQuietCheck),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CRecordingDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

class QtControls : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dlg.Create(IDD_DLG_TRV8010));
    dlg.ShowWindow(SW_SHOW);
    QWidget* window = WidgetOf(*dlg.GetSafeHwnd());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // A screen reader starts: the offscreen platform has no accessibility
    // bridge to say so, so the test tells Qt's observers itself.
    QAccessible::setActive(true);
  }

  Window& Control(int id) { return *dlg.GetSafeHwnd()->FindChild(id); }
  QCheckBox* Box(int id) { return static_cast<QCheckBox*>(WidgetOf(Control(id))); }
  QComboBox* List(int id) { return static_cast<QComboBox*>(WidgetOf(Control(id))); }

  ScopedQtBackend qt;
  CRecordingDlg dlg;
};

TEST_F(QtControls, AClickOnACheckBoxTogglesItOnceAndNotifiesOnce) {
  QTest::mouseClick(Box(kChannelCheck), Qt::LeftButton);
  EXPECT_EQ(Control(kChannelCheck).CheckState(), BST_CHECKED);
  EXPECT_TRUE(Box(kChannelCheck)->isChecked());
  QTest::mouseClick(Box(kChannelCheck), Qt::LeftButton);
  EXPECT_EQ(Control(kChannelCheck).CheckState(), BST_UNCHECKED);
  EXPECT_FALSE(Box(kChannelCheck)->isChecked());
  EXPECT_EQ(dlg.notifications, (std::vector<std::string>{"channel 1", "channel 0"}));
}

class QtCheckBoxPresses : public QtControls, public ::testing::WithParamInterface<Press> {};

// The accessible Toggle sets the box without a click; it must still run the
// dialog's rule, once, as every other way does.
TEST_P(QtCheckBoxPresses, ToggleTheBoxOnceAndNotifyOnce) {
  GetParam().act(Box(kChannelCheck));
  EXPECT_EQ(Control(kChannelCheck).CheckState(), BST_CHECKED);
  EXPECT_TRUE(Box(kChannelCheck)->isChecked());
  GetParam().act(Box(kChannelCheck));
  Settle();
  EXPECT_EQ(Control(kChannelCheck).CheckState(), BST_UNCHECKED);
  EXPECT_FALSE(Box(kChannelCheck)->isChecked());
  EXPECT_EQ(dlg.notifications, (std::vector<std::string>{"channel 1", "channel 0"}));
}

TEST_P(QtCheckBoxPresses, ShowWhatTheHandlerLeft) {
  GetParam().act(Box(kUndoneCheck));
  Settle();
  EXPECT_EQ(dlg.notifications, (std::vector<std::string>{"undone 1"}));
  EXPECT_EQ(Control(kUndoneCheck).CheckState(), BST_UNCHECKED);
  EXPECT_FALSE(Box(kUndoneCheck)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Ways, QtCheckBoxPresses,
                         ::testing::Values(kMouse, kSpace, kSetFocusThenSpace, kToggle), PressName);

// Qt lets an assistive tool toggle a hidden box, which no user can reach: the
// layer refuses, and the box shows its old mark again.
TEST_F(QtControls, ARefusedToggleLeavesTheBoxAsItWas) {
  dlg.m_checkQuiet.ShowWindow(SW_HIDE);
  DoAction(Accessible(Box(kQuietCheck)), QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(Box(kQuietCheck)->isChecked());
  EXPECT_EQ(Control(kQuietCheck).CheckState(), BST_UNCHECKED);
  EXPECT_TRUE(dlg.notifications.empty());
}

TEST_F(QtControls, ARefusedPickLeavesTheListAsItWas) {
  dlg.m_comboResolution.ShowWindow(SW_HIDE);
  DoAction(Entry(List(kResolutionList), 2), QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(List(kResolutionList)->currentIndex(), 0);
  EXPECT_EQ(SelectedEntries(List(kResolutionList)), std::vector<int>{0});
  EXPECT_EQ(Control(kResolutionList).Selection(), 0);
  EXPECT_TRUE(dlg.notifications.empty());
}

// Every way a user picks an entry, with the keyboard or the mouse, is one
// user action and one notification.
struct Pick {
  const char* name;
  std::function<void(QComboBox* list)> act;
};

void PrintTo(const Pick& pick, std::ostream* out) {
  *out << pick.name;
}

class QtListPicks : public QtControls, public ::testing::WithParamInterface<Pick> {};

TEST_P(QtListPicks, NotifyOnceThroughTheLayer) {
  QComboBox* list = List(kResolutionList);
  GetParam().act(list);
  EXPECT_FALSE(list->view()->isVisible());
  EXPECT_EQ(Control(kResolutionList).Selection(), 1);
  EXPECT_EQ(list->currentText(), QStringLiteral("VGA"));
  EXPECT_EQ(dlg.notifications, (std::vector<std::string>{"resolution 1"}));
  EXPECT_EQ(SelectedEntries(list), std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, QtListPicks,
    ::testing::Values(
        Pick{"DownKey", [](QComboBox* list) { QTest::keyClick(list, Qt::Key_Down); }},
        Pick{"FirstLetter", [](QComboBox* list) { QTest::keyClick(list, Qt::Key_V); }},
        Pick{"OpenedByAltDownThenEnter",
             [](QComboBox* list) {
               QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
               ASSERT_TRUE(list->view()->isVisible());
               QTest::keyClick(list->view(), Qt::Key_Down);
               QTest::keyClick(list->view(), Qt::Key_Return);
             }},
        Pick{"OpenedByF4ThenEnter",
             [](QComboBox* list) {
               QTest::keyClick(list, Qt::Key_F4);
               ASSERT_TRUE(list->view()->isVisible());
               QTest::keyClick(list->view(), Qt::Key_Down);
               QTest::keyClick(list->view(), Qt::Key_Enter);
             }},
        Pick{"ClickOnTheOpenList",
             [](QComboBox* list) {
               QTest::mouseClick(list, Qt::LeftButton);
               ASSERT_TRUE(list->view()->isVisible());
               // The list ignores a release that comes too soon after it opened,
               // and on a loaded machine it opens late: the wait leaves a wide
               // margin (with 50 ms to spare, 8 of 40 runs failed while four
               // busy loops shared two cores; with 300, none).
               QTest::qWait(QApplication::doubleClickInterval() + 300);
               QWidget* entries = list->view()->viewport();
               const QPoint entry = list->view()->visualRect(list->model()->index(1, 0)).center();
               QTest::mouseClick(entries, Qt::LeftButton, {}, entry);
             }},
        // What a screen reader's user does to a list: select the
        // entry, with the popup closed or open.
        Pick{"AccessibleToggleOnTheEntry",
             [](QComboBox* list) {
               DoAction(Entry(list, 1), QAccessibleActionInterface::toggleAction());
             }},
        Pick{"AccessibleShowMenuThenEnter",
             [](QComboBox* list) {
               DoAction(Accessible(list), QAccessibleActionInterface::showMenuAction());
               ASSERT_TRUE(list->view()->isVisible());
               QTest::keyClick(list->view(), Qt::Key_Down);
               QTest::keyClick(list->view(), Qt::Key_Return);
             }}),
    [](const ::testing::TestParamInfo<Pick>& info) { return std::string(info.param.name); });

TEST_F(QtControls, TheProgramsOwnChangesShowWithoutNotifying) {
  dlg.m_comboResolution.SetCurSel(2);
  EXPECT_EQ(SelectedEntries(List(kResolutionList)), std::vector<int>{2});
  dlg.m_checkQuiet.SetCheck(BST_CHECKED);
  dlg.m_comboResolution.EnableWindow(FALSE);
  dlg.m_checkChannel.ShowWindow(SW_HIDE);
  EXPECT_EQ(List(kResolutionList)->currentText(), QStringLiteral("D1"));
  EXPECT_TRUE(Box(kQuietCheck)->isChecked());
  EXPECT_FALSE(List(kResolutionList)->isEnabled());
  EXPECT_TRUE(Box(kChannelCheck)->isHidden());

  dlg.m_comboResolution.ResetContent();
  dlg.m_comboResolution.AddString("CIF");
  EXPECT_EQ(List(kResolutionList)->count(), 1);
  EXPECT_EQ(List(kResolutionList)->currentIndex(), -1);
  EXPECT_TRUE(dlg.notifications.empty());
}

class QtMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(Main())));
  }

  Window& Main() { return *dlg.GetSafeHwnd(); }
  Window& Control(int id) { return *Main().FindDescendant(id); }
  QTabBar* Tabs() { return static_cast<TabStrip*>(WidgetOf(Control(IDC_TAB_MODELS)))->Bar(); }
  QWidget* Page(int tab) { return WidgetOf(*dlg.PageOfTab(tab)->GetSafeHwnd()); }
  QString Label() { return static_cast<QLabel*>(WidgetOf(Control(IDC_STATIC_RESULT)))->text(); }
  void ClickTab(int tab) {
    QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(tab).center());
  }

  ScopedQtBackend qt;
  CBrindleDlg dlg;
};

TEST_F(QtMainWindow, AClickOnATabSwitchesThePage) {
  Control(IDC_STATIC_RESULT).SetText("About 50.2 hours");
  ClickTab(2);
  EXPECT_EQ(Control(IDC_TAB_MODELS).TabSelection(), 2);
  EXPECT_EQ(dlg.ActiveTab(), 2);
  for (int tab = 0; tab < 5; ++tab) {
    EXPECT_EQ(Page(tab)->isVisible(), tab == 2) << "tab " << tab;
  }
  EXPECT_EQ(Label(), QString());
  auto* diskSize = static_cast<QComboBox*>(WidgetOf(Control(IDC_COMBO_DISK_SIZE)));
  EXPECT_EQ(diskSize->count(), 5);
  EXPECT_EQ(diskSize->currentText(), QStringLiteral("64GB"));
}

TEST_F(QtMainWindow, TheDiskSizeListAndCalculationActThroughTheLayer) {
  auto* diskSize = static_cast<QComboBox*>(WidgetOf(Control(IDC_COMBO_DISK_SIZE)));
  QTest::keyClick(diskSize, Qt::Key_Down);
  EXPECT_EQ(Control(IDC_COMBO_DISK_SIZE).Selection(), 3);
  EXPECT_EQ(diskSize->currentText(), QStringLiteral("1 TB"));
  QTest::mouseClick(static_cast<QPushButton*>(WidgetOf(Control(IDC_BUTTON_CALCULATION))),
                    Qt::LeftButton);
  EXPECT_EQ(Label().toStdString(), Control(IDC_STATIC_RESULT).Text());
}

TEST_F(QtMainWindow, SelectingATabFromTheProgramRunsNoHandler) {
  Control(IDC_STATIC_RESULT).SetText("About 50.2 hours");
  CTabCtrl tabs;
  tabs.Attach(&Control(IDC_TAB_MODELS));
  tabs.SetCurSel(3);
  EXPECT_EQ(Tabs()->currentIndex(), 3);
  EXPECT_EQ(dlg.ActiveTab(), 0);
  EXPECT_TRUE(Page(0)->isVisible());
  EXPECT_EQ(Label(), QStringLiteral("About 50.2 hours"));
}

// The rules run for an assistive tool's Toggle as for a click: CH1 off takes
// its row out of use, and the next click puts the mark back and runs the rule.
TEST_F(QtMainWindow, AToggledChannelRunsThePagesRule) {
  const ChannelRowIds& ch1Row = IDC_TRV8010_ROWS[0];
  const int row[] = {ch1Row.resolution, ch1Row.fps, ch1Row.quality, ch1Row.audio};
  auto* ch1 = static_cast<QCheckBox*>(WidgetOf(Control(ch1Row.check)));
  ASSERT_TRUE(ch1->isChecked());
  DoAction(Accessible(ch1), QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(ch1->isChecked());
  for (int id : row) {
    EXPECT_FALSE(Control(id).IsEnabled()) << id;
    EXPECT_FALSE(WidgetOf(Control(id))->isEnabled()) << id;
  }
  QTest::mouseClick(ch1, Qt::LeftButton);
  EXPECT_TRUE(ch1->isChecked());
  EXPECT_EQ(Control(ch1Row.check).CheckState(), BST_CHECKED);
  for (int id : row) EXPECT_TRUE(WidgetOf(Control(id))->isEnabled()) << id;
}

// LQ2 at 64GB: 28.5 hours without audio, 28.1 with it (brindle-calc agrees).
TEST_F(QtMainWindow, AToggledAudioCountsInTheEstimate) {
  DoAction(Accessible(Tabs())->child(kTabLQ2), QAccessibleActionInterface::pressAction());
  ASSERT_EQ(dlg.ActiveTab(), kTabLQ2);
  ASSERT_TRUE(Page(kTabLQ2)->isVisible());
  auto* calculation = static_cast<QPushButton*>(WidgetOf(Control(IDC_BUTTON_CALCULATION)));
  auto* audio = static_cast<QCheckBox*>(WidgetOf(Control(IDC_LQ2_AUDIO)));
  DoAction(Accessible(audio), QAccessibleActionInterface::toggleAction());
  DoAction(Accessible(calculation), QAccessibleActionInterface::pressAction());
  Settle();
  EXPECT_EQ(Label(), QStringLiteral("About 28.1 hours"));
  QTest::mouseClick(audio, Qt::LeftButton);
  QTest::mouseClick(calculation, Qt::LeftButton);
  EXPECT_FALSE(audio->isChecked());
  EXPECT_EQ(Label(), QStringLiteral("About 28.5 hours"));
}

// The main window while no assistive tool runs: a hidden page has no widgets
// until it is first shown.
class QtHiddenPages : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG)); }
  void TearDown() override { QAccessible::setActive(false); }

  Window& Control(int id) { return *dlg.GetSafeHwnd()->FindDescendant(id); }
  Window& PageWindow(int tab) { return *dlg.PageOfTab(tab)->GetSafeHwnd(); }
  bool HasWidgets(int tab) {
    return !WidgetOf(PageWindow(tab))->findChildren<QWidget*>().isEmpty();
  }

  // The program changes the hidden LQ2 page: its second row and its Audio box.
  void ChangeLq2() {
    const ChannelRowIds& row = IDC_LQ2_ROWS[1];
    Control(row.check).SetCheckState(Control(row.check).CheckState() == BST_CHECKED ? BST_UNCHECKED
                                                                                    : BST_CHECKED);
    Control(row.resolution).SetEnabled(!Control(row.resolution).IsEnabled());
    Control(row.fps).SetSelection(0);
    Window& quality = Control(row.quality);
    quality.ClearEntries();
    quality.AppendEntry("only");
    quality.SetSelection(0);
    Control(IDC_LQ2_AUDIO).SetText("Audio too");
    Control(IDC_LQ2_AUDIO).SetVisible(false);
  }

  // Every control of the page shows what the layer holds for it.
  void ExpectPageMirrorsTheLayer(int tab) {
    for (const auto& control : PageWindow(tab).Children()) {
      const QWidget* widget = WidgetOf(*control);
      SCOPED_TRACE("control " + std::to_string(control->Id()));
      ASSERT_NE(widget, nullptr);
      EXPECT_EQ(widget->isEnabled(), control->IsEnabled());
      EXPECT_EQ(widget->isHidden(), !control->IsVisibleFlag());
      if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        EXPECT_EQ(box->isChecked(), control->CheckState() == BST_CHECKED);
        EXPECT_EQ(box->text().toStdString(), control->Text());
      } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
        QStringList expected;
        for (const ListEntry& entry : control->Entries())
          expected << QString::fromStdString(entry.text);
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(list->currentIndex(), control->Selection());
      } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        EXPECT_EQ(label->text().toStdString(), control->Text());
      }
    }
  }

  // Before the backend: it starts with no tool running.
  struct NoAssistiveTool {
    NoAssistiveTool() { QAccessible::setActive(false); }
  } noTool;
  ScopedQtBackend qt;
  CBrindleDlg dlg;
};

TEST_F(QtHiddenPages, APageFirstShownShowsWhatItsControlsGotWhileHidden) {
  ASSERT_FALSE(HasWidgets(kTabLQ2));
  ChangeLq2();
  QTabBar* tabs = static_cast<TabStrip*>(WidgetOf(Control(IDC_TAB_MODELS)))->Bar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(kTabLQ2).center());
  ASSERT_EQ(dlg.ActiveTab(), kTabLQ2);
  EXPECT_TRUE(HasWidgets(kTabLQ2));
  EXPECT_TRUE(WidgetOf(PageWindow(kTabLQ2))->isVisible());
  ExpectPageMirrorsTheLayer(kTabLQ2);
}

// Assistive tools reach hidden pages too: once one starts, every page has its
// widgets, showing the layer's state.
TEST_F(QtHiddenPages, AnAssistiveToolGetsEveryPagesWidgetsAtOnce) {
  ChangeLq2();
  QAccessible::setActive(true);
  for (int tab = 0; tab < 5; ++tab) EXPECT_TRUE(HasWidgets(tab)) << "tab " << tab;
  ExpectPageMirrorsTheLayer(kTabLQ2);
}

// A main window that counts the clicks on Calculation.
class CCountingDlg : public CBrindleDlg {
 public:
  int calculations = 0;

 protected:
  void OnCalculation() { ++calculations; }
  DECLARE_MESSAGE_MAP()
};

const MessageMap* CCountingDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CCountingDlg::OnCalculation>(BN_CLICKED, IDC_BUTTON_CALCULATION),
  };
  static constexpr MessageMap map{&CBrindleDlg::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CCountingDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

class QtPushButtonPresses : public ::testing::TestWithParam<Press> {
 protected:
  ScopedQtBackend qt;
  CCountingDlg dlg;
};

TEST_P(QtPushButtonPresses, ClickOnce) {
  ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
  QWidget* window = WidgetOf(*dlg.GetSafeHwnd());
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* button = static_cast<QAbstractButton*>(
      WidgetOf(*dlg.GetSafeHwnd()->FindChild(IDC_BUTTON_CALCULATION)));
  GetParam().act(button);
  Settle();
  EXPECT_EQ(dlg.calculations, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, QtPushButtonPresses,
                         ::testing::Values(kMouse, kSpace, kSetFocusThenSpace, kPress), PressName);

// A main window whose tab strip keeps its tab: the strip must snap back.
class CKeepTabDlg : public CBrindleDlg {
 protected:
  void OnKeepTab(NMHDR*, LRESULT* result) { *result = 1; }
  DECLARE_MESSAGE_MAP()
};

const MessageMap* CKeepTabDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapNotify<&CKeepTabDlg::OnKeepTab>(TCN_SELCHANGING, IDC_TAB_MODELS),
  };
  static constexpr MessageMap map{&CBrindleDlg::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CKeepTabDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

TEST(QtTabStrip, ARefusedTabChangeLeavesTheOldTabSelected) {
  ScopedQtBackend qt;
  CKeepTabDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
  QTabBar* bar =
      static_cast<TabStrip*>(WidgetOf(*dlg.GetSafeHwnd()->FindChild(IDC_TAB_MODELS)))->Bar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
  EXPECT_EQ(bar->currentIndex(), 0);
  EXPECT_EQ(dlg.GetSafeHwnd()->FindChild(IDC_TAB_MODELS)->TabSelection(), 0);
  EXPECT_TRUE(WidgetOf(*dlg.PageOfTab(0)->GetSafeHwnd())->isVisible());
  EXPECT_FALSE(WidgetOf(*dlg.PageOfTab(3)->GetSafeHwnd())->isVisible());
  DoAction(Accessible(bar)->child(2), QAccessibleActionInterface::pressAction());
  EXPECT_EQ(bar->currentIndex(), 0);
  EXPECT_EQ(dlg.GetSafeHwnd()->FindChild(IDC_TAB_MODELS)->TabSelection(), 0);
}

// The main window run modally, as brindle runs it, and ended by the user.
struct Ending {
  const char* name;
  std::function<void(QWidget* window, Window& dialog)> act;
};

void PrintTo(const Ending& ending, std::ostream* out) {
  *out << ending.name;
}

class QtModalMainWindow : public ::testing::TestWithParam<Ending> {
 protected:
  ScopedQtBackend qt;
};

TEST_P(QtModalMainWindow, EndsWithIdok) {
  CBrindleDlg dlg;
  UserScript user({[&] {
    QWidget* window = TopLevelTitled(QStringLiteral("Brindle"));
    if (window == nullptr) return false;
    GetParam().act(window, *dlg.GetSafeHwnd());
    return true;
  }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(TopLevelTitled(QStringLiteral("Brindle")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, QtModalMainWindow,
    ::testing::Values(
        Ending{"CloseBox", [](QWidget* window, Window&) { window->close(); }},
        Ending{"CloseButton",
               [](QWidget*, Window& dialog) {
                 QTest::mouseClick(static_cast<QPushButton*>(WidgetOf(*dialog.FindChild(IDOK))),
                                   Qt::LeftButton);
               }},
        Ending{"EnterOnTheWindow",
               [](QWidget* window, Window&) { QTest::keyClick(window, Qt::Key_Return); }},
        Ending{"EnterOnAList",
               [](QWidget*, Window& dialog) {
                 QTest::keyClick(WidgetOf(*dialog.FindChild(IDC_COMBO_DISK_SIZE)), Qt::Key_Enter);
               }},
        Ending{"EscapeDoesNothingThenCloseBox",
               [](QWidget* window, Window& dialog) {
                 // Cancel is disabled, so Escape leaves the window open.
                 QTest::keyClick(window, Qt::Key_Escape);
                 if (DialogEnded(dialog)) ADD_FAILURE() << "Escape ended the main window";
                 window->close();
               }}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// A way to open the main window's context menu: the mouse's right button or
// Shift+F10 on the control that has the focus. (Each key on each kind of
// control, and Enter on the menu: test_qt_keyboard.cpp.)
struct MenuOpening {
  const char* name;
  std::function<void(QWidget* window)> open;
};

void PrintTo(const MenuOpening& opening, std::ostream* out) {
  *out << opening.name;
}

// The menu entry and the About box's title in each language.
struct AboutLanguage {
  Language language;
  const char* menuEntry;
  const char* title;
};

void PrintTo(const AboutLanguage& language, std::ostream* out) {
  *out << language.title;
}

class QtAboutBox : public ::testing::TestWithParam<std::tuple<MenuOpening, AboutLanguage>> {
 protected:
  ScopedQtBackend qt;
};

TEST_P(QtAboutBox, TheContextMenuOffersItAndEscapeClosesIt) {
  const auto& [opening, texts] = GetParam();
  const ScopedResourceLanguage language(texts.language);
  const QString title = QString::fromUtf8(texts.title);
  CBrindleDlg dlg;
  bool aboutShown = false;
  QString menuText;
  UserScript user({
      [&] {
        QWidget* window = TopLevelTitled(QStringLiteral("Brindle"));
        if (window == nullptr || !window->isActiveWindow()) return false;
        opening.open(window);  // runs the menu, then the About box
        return true;
      },
      [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return false;
        menuText = menu->actions().value(0)->text();
        QTest::keyClick(menu, Qt::Key_A);  // the entry's mnemonic
        return true;
      },
      [&] {
        QWidget* about = TopLevelTitled(title);
        if (about == nullptr) return false;
        aboutShown = true;
        QTest::keyClick(about, Qt::Key_Escape);
        return true;
      },
      [&] {
        if (TopLevelTitled(title) != nullptr) return false;
        TopLevelTitled(QStringLiteral("Brindle"))->close();
        return true;
      },
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(menuText, QString::fromUtf8(texts.menuEntry));
  EXPECT_TRUE(aboutShown);
}

QWidget* Focused(QWidget* window) {
  return window->focusWidget() != nullptr ? window->focusWidget() : window;
}

INSTANTIATE_TEST_SUITE_P(
    Openings, QtAboutBox,
    ::testing::Combine(
        ::testing::Values(MenuOpening{"RightClick",
                                      [](QWidget* window) {
                                        QContextMenuEvent event(
                                            QContextMenuEvent::Mouse, QPoint(400, 200),
                                            window->mapToGlobal(QPoint(400, 200)));
                                        QApplication::sendEvent(window, &event);
                                      }},
                          MenuOpening{"ShiftF10",
                                      [](QWidget* window) {
                                        QTest::keyClick(Focused(window), Qt::Key_F10,
                                                        Qt::ShiftModifier);
                                      }}),
        ::testing::Values(AboutLanguage{Language::English, "&About Brindle...", "About Brindle"},
                          AboutLanguage{Language::Korean, "Brindle 정보(&A)...", "Brindle 정보"})),
    [](const ::testing::TestParamInfo<std::tuple<MenuOpening, AboutLanguage>>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param).language == Language::Korean ? "Korean" : "English");
    });

TEST(QtAboutBoxKeys, EnterClosesIt) {
  ScopedQtBackend qt;
  CDialogEx about(IDD_ABOUTBOX, BrindleResources());
  UserScript user({[&] {
    QWidget* window = TopLevelTitled(QStringLiteral("About Brindle"));
    if (window == nullptr) return false;
    QTest::keyClick(window, Qt::Key_Return);
    return true;
  }});
  EXPECT_EQ(about.DoModal(), IDOK);
  EXPECT_TRUE(user.Finished());
}

TEST(QtMessageBox, HasOneOkButton) {
  ScopedQtBackend qt;
  QString text;
  int buttons = 0;
  UserScript user({[&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return false;
    text = box->text();
    buttons = static_cast<int>(box->buttons().size());
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    return true;
  }});
  qt.backend.ShowMessageBox("brindle", "The services are not available.");
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(text, QStringLiteral("The services are not available."));
  EXPECT_EQ(buttons, 1);
}

}  // namespace
