// The main window: hosting and switching of the device pages, the Disk Size
// list and the result label.

#include <gtest/gtest.h>

#include "estimate/disk_size.h"
#include "res/resources.h"
#include "tests/support/main_window_fixture.h"

namespace {

using MainWindow = MainWindowFixture;

const std::vector<std::string> kEightChannelSizes = {"128 GB", "256 GB", "512 GB",
                                                     "1 TB",   "2 TB",   "3 TB"};
const std::vector<DWORD_PTR> kEightChannelGigabytes = {128, 256, 512, 1024, 2048, 3072};
const std::vector<std::string> kSmallModelSizes = {"16GB", "32GB", "64GB", "128GB", "256GB"};
const std::vector<DWORD_PTR> kSmallModelGigabytes = {16, 32, 64, 128, 256};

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
  Select(IDC_COMBO_DISK_SIZE, 4);
  Control(IDC_STATIC_RESULT).SetText("kept");
  Tab(3);
  EXPECT_EQ(Control(IDC_COMBO_DISK_SIZE).Selection(), 4);
  EXPECT_EQ(Label(), "kept");
  EXPECT_EQ(VisiblePage(dlg), 3);
}

TEST_F(MainWindow, HiddenPagesCannotBeReached) {
  Window& otherPageWindow = *dlg.PageOfTab(4)->GetSafeHwnd();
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
  EXPECT_EQ(headless.backend.m_drawnIcons[0].x, (client.Width() - 32 + 1) / 2);
  EXPECT_EQ(headless.backend.m_drawnIcons[0].y, (client.Height() - 32 + 1) / 2);
  EXPECT_EQ(dlg.SendMessage(WM_QUERYDRAGICON), IDR_MAINFRAME);
}

}  // namespace
