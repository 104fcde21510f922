// The main window: hosting and switching of the device pages, the Disk Size
// list and the result label.

#include <gtest/gtest.h>

#include "estimate/disk_size.h"
#include "framework/action_lines.h"
#include "res/resources.h"
#include "tests/support/main_window_fixture.h"

namespace {

using MainWindow = MainWindowFixture;

// The main window is created with its five device pages and driven as a user would, and its tab
// strip, Disk Size list, result label and visible page are compared with the expected state. A tab
// change is the centre of it: it shows one page, refills the list and clears the label. A window
// with a single page is then run beside a full one, action by action, and both must agree. The
// last cases attach a follower before the window is created and check what the window tells it.
const std::vector<std::string> kEightChannelSizes = {"128 GB", "256 GB", "512 GB",
                                                     "1 TB",   "2 TB",   "3 TB"};
// Entry i here is the item data behind text i of the list above, in gigabytes, so 3 TB is 3072;
// the two lists must keep the same length and order.
const std::vector<DWORD_PTR> kEightChannelGigabytes = {128, 256, 512, 1024, 2048, 3072};
const std::vector<std::string> kSmallModelSizes = {"16GB", "32GB", "64GB", "128GB", "256GB"};
const std::vector<DWORD_PTR> kSmallModelGigabytes = {16, 32, 64, 128, 256};

// Returns the tab whose page has its visible flag set, -1 when none has and -2 when more than one
// has, so a switch that forgets to hide the old page fails too. It dereferences the window of all
// five pages and so needs a dialog that has built them.
int VisiblePage(const CBrindleDlg& dlg) {
  int visible = -1;
  for (int tab = 0; tab < 5; ++tab) {
    if (dlg.PageOfTab(tab)->GetSafeHwnd()->IsVisibleFlag()) {
      if (visible >= 0) return -2;  // more than one
      visible = tab;
    }
  }
  return visible;
}

TEST_F(MainWindow, StartsOnTheFirstTabWithAnEmptyLabel) {
  Window& window = *dlg.GetSafeHwnd();
  EXPECT_EQ(window.Text(), "Brindle");
  EXPECT_TRUE(window.IsShown());
  EXPECT_EQ(window.Icon(true), HICON{IDR_MAINFRAME});
  EXPECT_EQ(window.Icon(false), HICON{IDR_MAINFRAME});
  EXPECT_EQ(Control(IDC_TAB_MODELS).TabItems(),
            (std::vector<std::string>{"TRV8010", "TRV8110", "MQ4/MQ4X", "MQ2", "LQ2"}));
  EXPECT_EQ(Control(IDC_TAB_MODELS).TabSelection(), 0);
  EXPECT_EQ(dlg.ActiveTab(), 0);
  EXPECT_EQ(VisiblePage(dlg), 0);
  EXPECT_EQ(Texts(IDC_COMBO_DISK_SIZE), kEightChannelSizes);
  EXPECT_EQ(Data(IDC_COMBO_DISK_SIZE), kEightChannelGigabytes);
  EXPECT_EQ(SelectedText(IDC_COMBO_DISK_SIZE), "512 GB");
  EXPECT_EQ(Label(), "");
  EXPECT_FALSE(Control(IDCANCEL).IsShown());
}

TEST_F(MainWindow, PagesAreSiblingsOfTheTabStripSizedFromItsClientArea) {
  const Rect strip = Control(IDC_TAB_MODELS).Geometry();
  for (int tab = 0; tab < 5; ++tab) {
    Window& page = *dlg.PageOfTab(tab)->GetSafeHwnd();
    EXPECT_EQ(page.Parent(), dlg.GetSafeHwnd()) << "tab " << tab;
    // The rectangle holds edges, so with a strip 200 wide the page is 196 wide and its right edge
    // lies at 8 + 196 = 204.
    EXPECT_EQ(page.Geometry(), (Rect{8, 27, 8 + strip.Width() - 4, 27 + strip.Height() - 24}))
        << "tab " << tab;
  }
}

TEST_F(MainWindow, EveryTabChangeShowsOnePageAndRefillsTheDiskSizeList) {
  for (int from = 0; from < 5; ++from) {
    for (int to = 0; to < 5; ++to) {
      if (from == to) continue;
      SCOPED_TRACE("from tab " + std::to_string(from) + " to tab " + std::to_string(to));
      Tab(from);
      // Picks the first entry and puts text in the label, so that the checks after the switch can
      // tell a reset from a state left alone.
      Select(IDC_COMBO_DISK_SIZE, 0);
      Control(IDC_STATIC_RESULT).SetText("old result");

      Tab(to);
      EXPECT_EQ(dlg.ActiveTab(), to);
      EXPECT_EQ(Control(IDC_TAB_MODELS).TabSelection(), to);
      EXPECT_EQ(VisiblePage(dlg), to);
      const bool small = to >= 2;
      EXPECT_EQ(Texts(IDC_COMBO_DISK_SIZE), small ? kSmallModelSizes : kEightChannelSizes);
      EXPECT_EQ(Data(IDC_COMBO_DISK_SIZE), small ? kSmallModelGigabytes : kEightChannelGigabytes);
      EXPECT_EQ(Control(IDC_COMBO_DISK_SIZE).Selection(), kDefaultDiskSizePosition);
      EXPECT_EQ(Label(), "");
    }
  }
}

TEST_F(MainWindow, SelectingTheSelectedTabChangesNothing) {
  Tab(3);
  // Entry 4 and the text "kept" would be lost if the second click on tab 3 counted as a change,
  // since a change refills the list and clears the label.
  Select(IDC_COMBO_DISK_SIZE, 4);
  Control(IDC_STATIC_RESULT).SetText("kept");
  Tab(3);
  EXPECT_EQ(Control(IDC_COMBO_DISK_SIZE).Selection(), 4);
  EXPECT_EQ(Label(), "kept");
  EXPECT_EQ(VisiblePage(dlg), 3);
}

TEST_F(MainWindow, HiddenPagesCannotBeReached) {
  Window& otherPageWindow = *dlg.PageOfTab(4)->GetSafeHwnd();
  // On a page without controls the loop would pass having checked nothing.
  ASSERT_FALSE(otherPageWindow.Children().empty());
  for (const auto& control : otherPageWindow.Children()) {
    if (control->Kind() == WindowKind::CheckBox) {
      EXPECT_NE(ClickButton(*control), std::nullopt);
    }
  }
}

TEST_F(MainWindow, CloseButtonAndCloseBoxEndTheDialogWithOk) {
  Click(IDOK);
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(dlg.GetModalResult(), IDOK);

  // A second window is needed because the first has ended. The close box gives IDOK here too,
  // although the window has a hidden Cancel button.
  CBrindleDlg second;
  ASSERT_TRUE(second.Create(IDD_BRINDLE_DIALOG));
  EXPECT_EQ(CloseDialog(*second.GetSafeHwnd()), std::nullopt);
  EXPECT_TRUE(second.IsEnded());
  EXPECT_EQ(second.GetModalResult(), IDOK);
}

TEST_F(MainWindow, AboutCommandRunsTheAboutBox) {
  // The window menu offers the command; a backend shows the menu its own way.
  const auto& commands = dlg.GetSafeHwnd()->MenuCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, IDM_ABOUTBOX);
  EXPECT_EQ(commands[0].text, LoadResourceString(IDS_ABOUTBOX));

  bool aboutShown = false;
  headless.backend.modalDriver = [&aboutShown](Window& about) {
    aboutShown = true;
    EXPECT_EQ(about.Text(), "About Brindle");
    // Ends the about box, and with it the modal loop that the command runs in; the flag checked
    // afterwards proves that the driver was called at all.
    EXPECT_EQ(ClickButton(*about.FindChild(IDOK)), std::nullopt);
  };
  EXPECT_EQ(SendSystemCommand(*dlg.GetSafeHwnd(), IDM_ABOUTBOX), std::nullopt);
  EXPECT_TRUE(aboutShown);
  EXPECT_FALSE(dlg.IsEnded());
}

TEST_F(MainWindow, MinimizedWindowDrawsItsIconCentred) {
  dlg.GetSafeHwnd()->SetIconic(true);
  dlg.SendMessage(WM_PAINT);
  ASSERT_EQ(headless.backend.m_drawnIcons.size(), 1u);
  const Rect client = dlg.GetSafeHwnd()->Geometry();
  // A 32 pixel icon in a client area 101 wide starts at (101 - 32 + 1) / 2 = 35.
  EXPECT_EQ(headless.backend.m_drawnIcons[0].x, (client.Width() - 32 + 1) / 2);
  EXPECT_EQ(headless.backend.m_drawnIcons[0].y, (client.Height() - 32 + 1) / 2);
  EXPECT_EQ(dlg.SendMessage(WM_QUERYDRAGICON), IDR_MAINFRAME);
}

// A page's controls as a user sees them, one line each.
std::string PageState(const Window& page) {
  std::string state;
  for (const auto& control : page.Children()) {
    state += std::to_string(control->Id()) + " \"" + control->Text() + "\" " +
             (control->IsShown() ? "shown" : "hidden") + (control->IsEnabled() ? "" : " disabled") +
             " check " + std::to_string(control->CheckState()) + " selection " +
             std::to_string(control->Selection()) + " [";
    // The item data is written as well, so two lists with equal texts but different values behind
    // them do not pass as equal.
    for (const ListEntry& entry : control->Entries()) {
      state += entry.text + "=" + std::to_string(entry.data) + " ";
    }
    state += "]\n";
  }
  return state;
}

// brindle-calc's window builds only the page of the recorder it answers for.
// After the same actions that page, the Disk Size list and every result must
// be the full window's.
TEST(OnePageWindow, AnswersAsTheFullWindowForItsRecorder) {
  ScopedHeadlessBackend headless;
  for (const Recorder& recorder : Recorders()) {
    SCOPED_TRACE(recorder.tabText);
    CBrindleDlg full;
    CBrindleDlg one;
    // Must come before Create, which builds the pages; the pages left out keep a null window.
    one.BuildOnlyPageOf(recorder.tab);
    ASSERT_TRUE(full.Create(IDD_BRINDLE_DIALOG));
    ASSERT_TRUE(one.Create(IDD_BRINDLE_DIALOG));
    for (int tab = 0; tab < kRecorderCount; ++tab) {
      EXPECT_EQ(one.PageOfTab(tab)->GetSafeHwnd() != nullptr, tab == recorder.tab) << tab;
    }
    // Runs one action on the full window, then on the other, and compares the refusal as well as
    // the page and the list. An action refused by both in the same words therefore counts as
    // agreement, as for a list that is hidden or disabled at the time.
    const auto both = [&](const auto& act) {
      const ActionRefusal a = act(full);
      EXPECT_EQ(act(one), a);
      EXPECT_EQ(PageState(*one.PageOfTab(recorder.tab)->GetSafeHwnd()),
                PageState(*full.PageOfTab(recorder.tab)->GetSafeHwnd()));
      EXPECT_EQ(EntryTexts(*one.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE)),
                EntryTexts(*full.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE)));
    };
    const auto calculate = [&] {
      both([](CBrindleDlg& d) {
        return ClickButton(*d.GetSafeHwnd()->FindChild(IDC_BUTTON_CALCULATION));
      });
      EXPECT_EQ(one.GetSafeHwnd()->FindChild(IDC_STATIC_RESULT)->Text(),
                full.GetSafeHwnd()->FindChild(IDC_STATIC_RESULT)->Text());
    };
    both([&](CBrindleDlg& d) {
      return SelectTab(*d.GetSafeHwnd()->FindChild(IDC_TAB_MODELS), recorder.tab);
    });
    calculate();
    // Every list of the page set to its last entry in turn, each followed by
    // an answer, so that the page's own rules run in both windows.
    for (const auto& control : full.PageOfTab(recorder.tab)->GetSafeHwnd()->Children()) {
      if (control->Kind() != WindowKind::ComboBox) continue;
      // The loop walks the full window's controls but passes on just the id, because each window
      // has controls of its own.
      const int id = control->Id();
      both([&](CBrindleDlg& d) {
        Window& list = *d.PageOfTab(recorder.tab)->GetSafeHwnd()->FindChild(id);
        return SelectListEntry(list, static_cast<int>(list.Entries().size()) - 1);
      });
      calculate();
    }
    // A tab whose page was not built shows nothing, and coming back works.
    const int other = (recorder.tab + 1) % kRecorderCount;
    EXPECT_EQ(SelectTab(*one.GetSafeHwnd()->FindChild(IDC_TAB_MODELS), other), std::nullopt);
    EXPECT_EQ(SelectTab(*one.GetSafeHwnd()->FindChild(IDC_TAB_MODELS), recorder.tab), std::nullopt);
    EXPECT_TRUE(one.PageOfTab(recorder.tab)->GetSafeHwnd()->IsShown());
  }
}

// What follows the main window (the desktop's Plan window) as a test sees
// it: the window's start, every action taken in it, and "Plan...".
class FollowerLog : public MainWindowFollower {
 public:
  void MainWindowStarted(CBrindleDlg& main) override {
    started = &main;
    // The window has its pages and its lists when it tells.
    disks = main.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE)->Entries().size();
  }
  void MainWindowActed(const std::string& line) override { lines.push_back(line); }
  void Show() override { ++shown; }
  bool TakeReopening() override { return false; }

  CBrindleDlg* started = nullptr;
  std::size_t disks = 0;
  std::vector<std::string> lines;
  int shown = 0;
};

TEST(MainWindowFollower, HearsEveryActionTakenInTheWindowAsItsLine) {
  ScopedHeadlessBackend headless;
  FollowerLog follower;
  CBrindleDlg dlg;
  // Attached before Create, since the follower is told of the start while the window is being
  // created; it is declared before the window and so outlives it.
  dlg.FollowedBy(follower);
  ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
  EXPECT_EQ(follower.started, &dlg);
  EXPECT_EQ(follower.disks, kEightChannelSizes.size());

  // The window's own controls and its page's, as their action lines; an
  // action a user could not take is not heard, and one that changes nothing
  // is heard as the web face records it.
  const std::vector<std::string> taken = {"tab 2", "select 1082 2", "click 1086", "select 1004 1",
                                          "select 1004 1", "click 1005"};
  for (const std::string& line : taken) {
    EXPECT_EQ(PerformAction(*dlg.GetSafeHwnd(), ActionWords(line)), std::nullopt) << line;
  }
  // Both are refused, so neither may reach the follower: its lines must equal the accepted ones,
  // with the repeated "select 1004 1" kept twice.
  EXPECT_NE(PerformAction(*dlg.GetSafeHwnd(), ActionWords("select 1026 0")), std::nullopt);
  EXPECT_NE(PerformAction(*dlg.GetSafeHwnd(), ActionWords("click 2")), std::nullopt);
  EXPECT_EQ(follower.lines, taken);
}

TEST(MainWindowFollower, IsShownByTheWindowMenusPlanCommandAndItsShortcut) {
  ScopedHeadlessBackend headless;
  FollowerLog follower;
  CBrindleDlg dlg;
  dlg.FollowedBy(follower);
  ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
  const auto& commands = dlg.GetSafeHwnd()->MenuCommands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].id, IDM_ABOUTBOX);
  EXPECT_EQ(commands[1].id, IDM_PLAN);
  EXPECT_EQ(commands[1].text, "&Plan...");
  EXPECT_EQ(commands[1].shortcut, (MenuShortcut{FCONTROL | FSHIFT, 'P'}));
  EXPECT_EQ(ChooseMenuCommand(*dlg.GetSafeHwnd(), IDM_PLAN), std::nullopt);
  EXPECT_EQ(follower.shown, 1);
  // Choosing the command shows the follower and is also heard as a menu line, as clicks and
  // selections are.
  EXPECT_EQ(follower.lines, std::vector<std::string>{MenuActionLine(IDM_PLAN)});
  EXPECT_FALSE(dlg.IsEnded());
}

}  // namespace
