// A site keeps each recorder as its settings in a short form. Whatever a user
// has done to the window, the form read back reaches the same settings and
// the same result, and so do the actions the reading took, replayed on a
// window as it starts (what opening a recorder of the site does).

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "framework/action_lines.h"
#include "site/configuration.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/opened_session.h"
#include "tests/support/recording_backend.h"
#include "ui/main/recorders.h"

namespace {

class ConfigurationTest : public MainWindowFixture {
 protected:
  // What a user might do next on the page shown: a list's entry, a box, the
  // Disk Size, now and then another tab. Refused actions are simply not taken.
  void RandomAction(std::mt19937& random) {
    const auto draw = [&](int count) {
      return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    if (draw(20) == 0) {
      SelectTab(Control(IDC_TAB_MODELS), draw(static_cast<int>(Recorders().size())));
      return;
    }
    const Recorder& recorder = *RecorderOfTab(dlg.ActiveTab());
    const PageControlIds& ids = recorder.controls;
    std::vector<int> lists = {IDC_COMBO_DISK_SIZE, ids.schema, ids.videoType, ids.model};
    std::vector<int> boxes = {ids.audio};
    for (const ChannelRowIds& row : ids.rows) {
      lists.insert(lists.end(), {row.resolution, row.fps, row.quality});
      boxes.insert(boxes.end(), {row.check, row.audio});
    }
    std::erase(lists, 0);
    std::erase(boxes, 0);
    if (draw(3) == 0) {
      ClickButton(Control(boxes[static_cast<size_t>(draw(static_cast<int>(boxes.size())))]));
      return;
    }
    Window& list = Control(lists[static_cast<size_t>(draw(static_cast<int>(lists.size())))]);
    if (!list.Entries().empty())
      SelectListEntry(list, draw(static_cast<int>(list.Entries().size())));
  }
};

TEST_F(ConfigurationTest, ReachesTheSameSettingsAndResultFromAnyWindow) {
  std::mt19937 random(2026);
  for (int round = 0; round < 300; ++round) {
    for (int step = 0; step < 1 + round % 12; ++step) RandomAction(random);
    const std::string configuration = ConfigurationOf(dlg);
    ASSERT_FALSE(configuration.empty());
    const std::string label = Calculate();
    SCOPED_TRACE(configuration);

    const std::unique_ptr<Session> session =
        OpenedSession(configuration, Session::Recording::Actions);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->Calculate().label, label);
    EXPECT_EQ(ConfigurationOf(session->Dialog()), configuration);

    // Replayed on a window as it starts, the actions show the same.
    CBrindleDlg fresh;
    ASSERT_TRUE(fresh.Create(IDD_BRINDLE_DIALOG));
    for (const std::string& line : session->Actions()) {
      ASSERT_EQ(PerformAction(*fresh.GetSafeHwnd(), ActionWords(line)), std::nullopt) << line;
    }
    EXPECT_EQ(ConfigurationOf(fresh), configuration);
    EXPECT_EQ(fresh.GetSafeHwnd()->FindChild(IDC_STATIC_RESULT)->Text(), label);
  }
}

TEST(ConfigurationForm, ReadsAnyCaseTheLongQualityNamesAndBlanksAroundAField) {
  ScopedHeadlessBackend headless;
  const auto short_ = OpenedSession("trv8010.512gb.8ch.720p,10,h.720p,10,H.720p,10,High.-.-.-.-.-");
  const auto long_ = OpenedSession("TRV8010.512GB.8ch.720p,10,H.720p,10,H.720p,10,H.-.-.-.-.-");
  const auto spaced =
      OpenedSession("TRV8010.512GB.8ch. 720p ,10 ,H.720p,10,H.720p,\t10,H.-.-.-.-.-");
  ASSERT_TRUE(short_ && long_ && spaced);
  EXPECT_EQ(ConfigurationOf(short_->Dialog()), ConfigurationOf(long_->Dialog()));
  EXPECT_EQ(ConfigurationOf(spaced->Dialog()), ConfigurationOf(long_->Dialog()));
  EXPECT_EQ(short_->Calculate().label, long_->Calculate().label);
}

// The web face opens every recorder of a site while the browser's backend
// shows the program's window: that backend hears of the program's window
// only, and of all of it, also while a recorder is open.
TEST(ConfigurationForm, OpensARecorderBesideTheProgramsWindow) {
  RecordingBackend browser;
  InstalledBackend installed(browser);
  CBrindleDlg main;
  ASSERT_TRUE(main.Create(IDD_BRINDLE_DIALOG));
  Window& tabs = *main.GetSafeHwnd()->FindChild(IDC_TAB_MODELS);
  browser.calls.clear();
  {
    const OpenedConfiguration opened =
        OpenConfiguration("LQ2.64GB.audio.720p,15,H.-", Session::Recording::Actions);
    ASSERT_TRUE(opened.session);
    EXPECT_EQ(&CurrentBackend(), &browser);
    EXPECT_TRUE(browser.calls.empty());
    EXPECT_EQ(SelectTab(tabs, kTabMQ2), std::nullopt);
    EXPECT_TRUE(browser.Heard("Changed", &tabs));
    browser.calls.clear();
    opened.session->Calculate();
  }
  EXPECT_TRUE(browser.calls.empty());
}

}  // namespace
