// The window as a keyboard user and a screen reader meet it: Tab walks every
// page in template order, every control says what it is, a list changed by a
// key runs the page's rule as a click does, Enter and Escape end dialogs.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/dialog.h"
#include "framework/qt/qt_widgets.h"
#include "res/resource.h"
#include "res/resources.h"
#include "tests/qt/qt_fixture.h"
#include "ui/main/about_dlg.h"
#include "ui/main/brindle_dlg.h"

namespace {

std::string Std(const QString& text) {
  return text.toStdString();
}

// What a screen reader learns of a widget: its role, its name and, where the
// layout adds one, its description and the label it points to. Qt names a
// drop-down list by its current entry on this desktop, so for a list it is the
// description (and the label) that says which list it is.
std::string Spoken(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  if (accessible == nullptr) return "nothing";
  const std::string name = Std(accessible->text(QAccessible::Name));
  const std::string description = Std(accessible->text(QAccessible::Description));
  switch (accessible->role()) {
    case QAccessible::ComboBox: {
      std::string spoken = "list " + description;
      if (widget->accessibleName() != accessible->text(QAccessible::Description)) {
        spoken += " named \"" + Std(widget->accessibleName()) + "\"";
      }
      for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
        spoken += " [label " + Std(label->text(QAccessible::Name)) + "]";
      }
      return spoken;
    }
    case QAccessible::CheckBox:
      return "check box " + name + (description.empty() ? "" : " (" + description + ")");
    case QAccessible::Button: return "button " + name;
    case QAccessible::PageTabList: {
      for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* tab = accessible->child(i);
        if (tab->state().selected || tab->state().focused) {
          return "tabs at " + Std(tab->text(QAccessible::Name));
        }
      }
      return "tabs";
    }
    case QAccessible::StaticText: return "text " + name;
    case QAccessible::Grouping: return "group " + name;
    default: return "role " + std::to_string(accessible->role()) + " " + name;
  }
}

// What a screen reader says for each tab stop of a page, in template order.
std::vector<std::string> EightChannelRows(bool schema) {
  std::vector<std::string> spoken;
  for (int n = 1; n <= 8; ++n) {
    const std::string row = "CH" + std::to_string(n);
    for (const char* column : {" Resolution", " FPS", " Quality"}) {
      spoken.push_back("list " + row + column);
    }
    spoken.push_back("check box Audio (" + row + " Audio)");
  }
  for (int n = 1; n <= 8; ++n) spoken.push_back("check box CH" + std::to_string(n));
  if (schema) spoken.push_back("list Schema [label Schema]");
  return spoken;
}

std::vector<std::string> SmallModelRows(int channels, std::vector<std::string> tail) {
  std::vector<std::string> spoken;
  for (int n = 1; n <= channels; ++n) {
    const std::string row = "CH" + std::to_string(n);
    for (const char* column : {" Resolution", " FPS", " Quality"}) {
      spoken.push_back("list " + row + column);
    }
    if (n == 1) spoken.push_back("check box Audio");  // one for the recorder, not per channel
  }
  for (int n = 1; n <= channels; ++n) spoken.push_back("check box CH" + std::to_string(n));
  spoken.insert(spoken.end(), tail.begin(), tail.end());
  return spoken;
}

struct PageCase {
  const char* name;
  int tab;
  const char* tabText;
  std::vector<std::string> spoken;
};

void PrintTo(const PageCase& page, std::ostream* out) {
  *out << page.name;
}

const PageCase kPages[] = {
    {"TRV8010", 0, "TRV8010", EightChannelRows(true)},
    {"TRV8110", 1, "TRV8110", EightChannelRows(false)},
    {"MQ4", 2, "MQ4/MQ4X",
     SmallModelRows(4, {"list Video Type [label Video Type]", "list Model [label Model]"})},
    {"MQ2", 3, "MQ2", SmallModelRows(2, {"list Video Type [label Video Type]"})},
    {"LQ2", 4, "LQ2", SmallModelRows(2, {})},
};

// The main window, shown and active, and a keyboard user in front of it.
// Its helpers are public so that a table of cases can act through them.
class KeyboardUser : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
    QWidget* window = WidgetOf(Main());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }

  Window& Main() { return *dlg.GetSafeHwnd(); }
  Window& Control(int id) { return *Main().FindDescendant(id); }
  QWidget* Widget(int id) { return WidgetOf(Control(id)); }
  QTabBar* Tabs() { return static_cast<TabStrip*>(Widget(IDC_TAB_MODELS))->Bar(); }
  const Window& Page(int tab) { return *dlg.PageOfTab(tab)->GetSafeHwnd(); }

  // A click on a tab's label: the page changes and the tab strip has the focus.
  void ClickTab(int tab) {
    QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(tab).center());
    ASSERT_EQ(QApplication::focusWidget(), Tabs());
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // Moves the focus with Tab until it reaches this control.
  void TabTo(int id) {
    for (int step = 0; step < 100 && FocusedControl() != id; ++step) Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedControl(), id) << "Tab never reaches control " << id;
  }

  // The control whose widget has the focus.
  int FocusedControl() {
    QWidget* focused = QApplication::focusWidget();
    if (focused == Tabs()) return IDC_TAB_MODELS;
    std::vector<const Window*> pending{&Main()};
    while (!pending.empty()) {
      const Window* window = pending.back();
      pending.pop_back();
      if (WidgetOf(*window) == focused && window->Kind() != WindowKind::Dialog) return window->Id();
      for (const auto& child : window->Children()) pending.push_back(child.get());
    }
    return -1;
  }

  std::string Selected(int id) {
    const Window& list = Control(id);
    return list.Selection() < 0 ? "" : list.Entries()[static_cast<size_t>(list.Selection())].text;
  }
  std::vector<std::string> Entries(int id) {
    std::vector<std::string> texts;
    for (const ListEntry& entry : Control(id).Entries()) texts.push_back(entry.text);
    return texts;
  }

  ScopedQtBackend qt;
  CBrindleDlg dlg;
};

class KeyboardUserOnAPage : public KeyboardUser, public ::testing::WithParamInterface<PageCase> {};

TEST_P(KeyboardUserOnAPage, TabWalksThePageInTemplateOrderBetweenTheTabsAndTheMainControls) {
  const PageCase& page = GetParam();
  ClickTab(page.tab);
  ASSERT_EQ(dlg.ActiveTab(), page.tab);

  // The tab strip, the page's tab stops that take input, then the main
  // window's controls that follow the tab strip in its template, and round.
  std::vector<int> expected{IDC_TAB_MODELS};
  const DialogTemplate& tmpl = *BrindleResources().FindDialog(Page(page.tab).Id());
  for (const ControlTemplate& control : tmpl.controls) {
    if ((control.style & WS_TABSTOP) != 0 && Page(page.tab).FindChild(control.id)->AcceptsInput()) {
      expected.push_back(control.id);
    }
  }
  expected.insert(expected.end(), {IDC_BUTTON_CALCULATION, IDC_COMBO_DISK_SIZE, IDOK});

  std::vector<int> walked{FocusedControl()};
  for (std::size_t step = 0; step < expected.size(); ++step) {
    Press(Qt::Key_Tab);
    walked.push_back(FocusedControl());
  }
  expected.push_back(IDC_TAB_MODELS);
  EXPECT_EQ(walked, expected);

  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(FocusedControl(), IDOK) << "Shift+Tab goes back round";
}

TEST_P(KeyboardUserOnAPage, EveryControlTellsAScreenReaderWhatItIs) {
  const PageCase& page = GetParam();
  ClickTab(page.tab);
  EXPECT_EQ(Spoken(Tabs()), "tabs at " + std::string(page.tabText));
  std::vector<std::string> spoken;
  for (const auto& control : Page(page.tab).Children()) {
    if ((control->Style() & WS_TABSTOP) != 0) spoken.push_back(Spoken(WidgetOf(*control)));
  }
  EXPECT_EQ(spoken, page.spoken);
}

INSTANTIATE_TEST_SUITE_P(Pages, KeyboardUserOnAPage, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(KeyboardUser, TheMainControlsAndTheResultTellAScreenReaderWhatTheyAre) {
  EXPECT_EQ(Spoken(Widget(IDOK)), "button Close");
  EXPECT_EQ(Spoken(Widget(IDC_BUTTON_CALCULATION)), "button Calculation");
  EXPECT_EQ(Spoken(Widget(IDC_COMBO_DISK_SIZE)), "list Disk Size [label Disk Size]");
  EXPECT_EQ(Spoken(Widget(IDC_GROUP_CALCULATION)), "group Data Usage Calculation");

  // The result is read as it is shown, also after it changes.
  EXPECT_EQ(Spoken(Widget(IDC_STATIC_RESULT)), "text ");
  ClickTab(4);
  TabTo(IDC_BUTTON_CALCULATION);
  Press(Qt::Key_Space);
  const std::string result = Control(IDC_STATIC_RESULT).Text();
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(Spoken(Widget(IDC_STATIC_RESULT)), "text " + result);
  ClickTab(3);
  EXPECT_EQ(Spoken(Widget(IDC_STATIC_RESULT)), "text ");
}

// One change of each kind of list, made with a key on the focused list, and
// what the page's rule did with it.
struct KeyCase {
  const char* name;
  int tab;
  int list;
  Qt::Key key;
  std::string picked;  // the entry the key selects
  std::function<void(KeyboardUser&)> before;
  std::function<void(KeyboardUser&)> check;
};

void PrintTo(const KeyCase& key, std::ostream* out) {
  *out << key.name;
}

class KeyboardUserChangesAList : public KeyboardUser,
                                 public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardUserChangesAList, AndThePageRuleRuns) {
  const KeyCase& change = GetParam();
  ClickTab(change.tab);
  if (change.before) change.before(*this);
  TabTo(change.list);
  Press(change.key);
  EXPECT_EQ(Selected(change.list), change.picked);
  EXPECT_EQ(Std(static_cast<QComboBox*>(Widget(change.list))->currentText()), change.picked);
  change.check(*this);
}

constexpr int kTrv8010Ch1Resolution = 1026;
constexpr int kTrv8010Schema = 1116;
constexpr int kMq4Ch1Resolution = 1082;
constexpr int kMq4FpsHeader = 1117;
constexpr int kMq4VideoType = 1118;
constexpr int kMq4Model = 1130;
constexpr int kLq2Ch1Resolution = 1122;
constexpr int kLq2Ch1Fps = 1123;
constexpr int kLq2Ch1Quality = 1124;

INSTANTIATE_TEST_SUITE_P(
    Lists, KeyboardUserChangesAList,
    ::testing::Values(
        KeyCase{"Trv8010ResolutionTo1080pTakesTheNextChannel", 0, kTrv8010Ch1Resolution,
                Qt::Key_Down, "1080p", nullptr,
                [](KeyboardUser& u) {
                  EXPECT_EQ(u.Control(1103).CheckState(), BST_UNCHECKED) << "CH2";
                  EXPECT_FALSE(u.Widget(1103)->isEnabled()) << "CH2";
                }},
        KeyCase{"Trv8010SchemaRealTimeStopsChannels5To8", 0, kTrv8010Schema, Qt::Key_Down,
                "4ch RealTime Mode", nullptr,
                [](KeyboardUser& u) {
                  for (int id = 1106; id <= 1109; ++id) {
                    EXPECT_FALSE(static_cast<QAbstractButton*>(u.Widget(id))->isChecked()) << id;
                    EXPECT_FALSE(u.Widget(id)->isEnabled()) << id;
                  }
                  // Up brings "8ch Mode" back: the channels may be switched on again.
                  u.Press(Qt::Key_Up);
                  EXPECT_EQ(u.Selected(kTrv8010Schema), "8ch Mode");
                  EXPECT_TRUE(u.Widget(1106)->isEnabled());
                }},
        KeyCase{"Mq4VideoTypePalRelabelsTheFrameRates", 2, kMq4VideoType, Qt::Key_Down, "PAL",
                nullptr,
                [](KeyboardUser& u) {
                  EXPECT_EQ(Std(static_cast<QLabel*>(u.Widget(kMq4FpsHeader))->text()), "PAL\nFPS");
                  EXPECT_EQ(u.Entries(1074).back(), "25");
                }},
        KeyCase{
            "Mq4ModelMq4xDropsD1FromChannel1", 2, kMq4Model, Qt::Key_Down, "MQ4X", nullptr,
            [](KeyboardUser& u) {
              EXPECT_EQ(u.Entries(kMq4Ch1Resolution), (std::vector<std::string>{"720p", "1080p"}));
            }},
        KeyCase{"Lq2FrameRateIsKeptThroughAResolutionChange", 4, kLq2Ch1Fps, Qt::Key_Down, "15",
                nullptr,
                [](KeyboardUser& u) {
                  // The page stores a chosen rate only when told of the choice;
                  // the refill after a resolution change selects it again.
                  u.TabTo(kLq2Ch1Resolution);
                  u.Press(Qt::Key_Up);
                  EXPECT_EQ(u.Selected(kLq2Ch1Resolution), "720p");
                  EXPECT_EQ(u.Selected(kLq2Ch1Fps), "15");
                }},
        KeyCase{"Lq2QualityAndDiskSizeChangeTheEstimate", 4, kLq2Ch1Quality, Qt::Key_Down, "Super",
                [](KeyboardUser& u) {
                  u.TabTo(IDC_BUTTON_CALCULATION);
                  u.Press(Qt::Key_Space);
                },
                [](KeyboardUser& u) {
                  const std::string before = u.Control(IDC_STATIC_RESULT).Text();
                  u.TabTo(IDC_BUTTON_CALCULATION);
                  u.Press(Qt::Key_Space);
                  const std::string superQuality = u.Control(IDC_STATIC_RESULT).Text();
                  EXPECT_NE(superQuality, before);
                  u.TabTo(IDC_COMBO_DISK_SIZE);
                  u.Press(Qt::Key_Up);
                  EXPECT_EQ(u.Selected(IDC_COMBO_DISK_SIZE), "32GB");
                  u.TabTo(IDC_BUTTON_CALCULATION);
                  u.Press(Qt::Key_Space);
                  EXPECT_NE(u.Control(IDC_STATIC_RESULT).Text(), superQuality);
                }}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Enter presses the default button "Close", wherever the focus is, except on
// another push button, which Enter presses instead.
struct EnterCase {
  const char* name;
  int focused;
  bool ends;
};

void PrintTo(const EnterCase& enter, std::ostream* out) {
  *out << enter.name;
}

class EnterInTheMainWindow : public KeyboardUser,
                             public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterInTheMainWindow, PressesCloseUnlessAnotherButtonHasTheFocus) {
  ClickTab(4);
  TabTo(GetParam().focused);
  Press(Qt::Key_Return);
  EXPECT_EQ(dlg.IsEnded(), GetParam().ends);
  if (GetParam().ends) {
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
  } else {
    EXPECT_FALSE(Control(IDC_STATIC_RESULT).Text().empty()) << "Enter did not press Calculation";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Focus, EnterInTheMainWindow,
    ::testing::Values(EnterCase{"OnTheTabs", IDC_TAB_MODELS, true},
                      EnterCase{"OnAPageList", kLq2Ch1Resolution, true},
                      EnterCase{"OnACheckBox", 1121, true},
                      EnterCase{"OnTheDiskSize", IDC_COMBO_DISK_SIZE, true},
                      EnterCase{"OnClose", IDOK, true},
                      EnterCase{"OnCalculation", IDC_BUTTON_CALCULATION, false}),
    [](const ::testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.name); });

TEST_F(KeyboardUser, AListOpensWithTheKeyboardAndAnEntryPickedThereRunsTheRule) {
  ClickTab(0);
  TabTo(kTrv8010Ch1Resolution);
  auto* list = static_cast<QComboBox*>(Widget(kTrv8010Ch1Resolution));
  Press(Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(list->view()->isVisible()) << "Alt+Down did not open the list";
  QTest::keyClick(list->view(), Qt::Key_Down);
  QTest::keyClick(list->view(), Qt::Key_Return);
  EXPECT_FALSE(list->view()->isVisible());
  EXPECT_EQ(Selected(kTrv8010Ch1Resolution), "1080p");
  EXPECT_EQ(Control(1103).CheckState(), BST_UNCHECKED) << "CH2 still records beside 1080p";
  EXPECT_FALSE(dlg.IsEnded()) << "the Enter that picked the entry also pressed Close";
}

// The window's menu from the keyboard, on whatever control has the focus: a
// list, a check box, the tab strip, a push button. Qt passes a keyboard context
// menu to the focused widget first, and a drop-down list takes it without
// showing anything; the menu must still open, at that control (not at the
// mouse pointer), with its entry highlighted, so that one Enter chooses it.
struct FocusedControl {
  const char* name;
  int tab;
  int id;
};

void PrintTo(const FocusedControl& control, std::ostream* out) {
  *out << control.name;
}

// A key that asks for the context menu. On X11 the Menu key arrives twice:
// first as a keyboard context-menu event for the window, which Qt hands to
// the focused widget, then as the key itself.
struct MenuKey {
  const char* name;
  std::function<void(QWidget* focused)> press;
};

void PrintTo(const MenuKey& key, std::ostream* out) {
  *out << key.name;
}

class KeyboardMenu : public KeyboardUser,
                     public ::testing::WithParamInterface<std::tuple<FocusedControl, MenuKey>> {};

// Where the control the keyboard is on lies on the screen: for the tab strip,
// its chosen tab.
QRect OnScreen(QWidget* focused) {
  QRect rect = focused->rect();
  if (auto* bar = qobject_cast<QTabBar*>(focused)) rect = bar->tabRect(bar->currentIndex());
  return QRect(focused->mapToGlobal(rect.topLeft()), rect.size());
}

TEST_P(KeyboardMenu, OpensAtTheFocusedControlAndOneEnterChoosesAbout) {
  const auto& [control, key] = GetParam();
  ClickTab(control.tab);
  TabTo(control.id);
  QWidget* focused = QApplication::focusWidget();
  const QRect controlRect = OnScreen(focused);
  const std::string selectedBefore = control.id == IDC_TAB_MODELS ? "" : Selected(control.id);
  const UINT checkBefore = Control(control.id).CheckState();
  // The pointer rests far from the control: the menu is not to open there.
  QWidget* window = WidgetOf(Main());
  QCursor::setPos(window->mapToGlobal(QPoint(window->width() - 2, window->height() - 2)));

  QString highlighted;
  QRect menuRect;
  bool aboutShown = false;
  UserScript user({
      [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) return false;
        highlighted = menu->activeAction() != nullptr ? menu->activeAction()->text() : "";
        menuRect = menu->geometry();
        QTest::keyClick(menu, Qt::Key_Return);
        return true;
      },
      [&] {
        QWidget* about = TopLevelTitled(QStringLiteral("About Brindle"));
        if (about == nullptr) return false;
        aboutShown = true;
        QTest::keyClick(about, Qt::Key_Escape);
        return true;
      },
  });
  key.press(focused);  // returns once the menu, and the About box it opens, have closed

  EXPECT_TRUE(user.Finished()) << "the menu, or the About box, never opened";
  EXPECT_EQ(highlighted, QStringLiteral("&About Brindle..."));
  EXPECT_TRUE(aboutShown) << "one Enter did not choose the highlighted entry";
  // Just below the control's left end, or moved to fit on the screen but
  // still against the control. (The offscreen screen at scale 2 is smaller
  // than the window, and a control off it has nowhere for a menu to be.)
  if (focused->screen()->geometry().contains(controlRect)) {
    EXPECT_TRUE(menuRect.adjusted(-1, -1, 1, 1).intersects(controlRect))
        << "the menu opened at (" << menuRect.x() << ", " << menuRect.y()
        << "), away from the control at (" << controlRect.x() << ", " << controlRect.y() << ") "
        << controlRect.width() << " x " << controlRect.height();
  }
  EXPECT_FALSE(dlg.IsEnded()) << "the Enter also pressed Close";
  if (control.id != IDC_TAB_MODELS) {
    EXPECT_EQ(Selected(control.id), selectedBefore) << "the keys changed the list";
  }
  EXPECT_EQ(Control(control.id).CheckState(), checkBefore) << "the keys toggled the box";
  EXPECT_EQ(dlg.ActiveTab(), control.tab);
}

constexpr int kLq2Ch1Box = 1121;

INSTANTIATE_TEST_SUITE_P(
    Controls, KeyboardMenu,
    ::testing::Combine(
        ::testing::Values(FocusedControl{"PageList", 4, kLq2Ch1Resolution},
                          FocusedControl{"DiskSize", 4, IDC_COMBO_DISK_SIZE},
                          FocusedControl{"CheckBox", 4, kLq2Ch1Box},
                          FocusedControl{"TabStrip", 2, IDC_TAB_MODELS},
                          FocusedControl{"Button", 4, IDC_BUTTON_CALCULATION}),
        ::testing::Values(MenuKey{"ShiftF10",
                                  [](QWidget* focused) {
                                    QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
                                  }},
                          MenuKey{"MenuKey",
                                  [](QWidget* focused) { QTest::keyClick(focused, Qt::Key_Menu); }},
                          MenuKey{"MenuKeyAsX11ReportsIt",
                                  [](QWidget* focused) {
                                    // The event the X11 plugin reports before the key: for the
                                    // window, at the mouse pointer; Qt passes it on to the focus.
                                    QWindow* window = focused->window()->windowHandle();
                                    QContextMenuEvent event(QContextMenuEvent::Keyboard,
                                                            window->mapFromGlobal(QCursor::pos()),
                                                            QCursor::pos());
                                    QApplication::sendEvent(window, &event);
                                  }})),
    [](const ::testing::TestParamInfo<std::tuple<FocusedControl, MenuKey>>& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// The About box, run as the main window runs it, ended by a key on whatever
// has the focus.
struct AboutKey {
  const char* name;
  Qt::Key key;
  INT_PTR result;
};

void PrintTo(const AboutKey& key, std::ostream* out) {
  *out << key.name;
}

class AboutBoxKeys : public ::testing::TestWithParam<AboutKey> {
 protected:
  ScopedQtBackend qt;
};

TEST_P(AboutBoxKeys, CloseIt) {
  CAboutDlg about;
  std::string focused;
  UserScript user({[&] {
    QWidget* window = TopLevelTitled(QStringLiteral("About Brindle"));
    if (window == nullptr || QApplication::focusWidget() == nullptr) return false;
    focused = Spoken(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), GetParam().key);
    return true;
  }});
  EXPECT_EQ(about.DoModal(), GetParam().result);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(focused, "button OK");
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutBoxKeys,
                         ::testing::Values(AboutKey{"Enter", Qt::Key_Return, IDOK},
                                           AboutKey{"Escape", Qt::Key_Escape, IDCANCEL}),
                         [](const ::testing::TestParamInfo<AboutKey>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
