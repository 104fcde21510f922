// The Plan's panel: the answers it gets for the main window as it stands, and
// for a configuration kept for comparison, rebuilt from actions.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/action_lines.h"
#include "framework/headless/headless_backend.h"
#include "plan/answer_json.h"
#include "plan/plan.h"
#include "tests/support/main_window_fixture.h"

namespace {

using nlohmann::json;

class PlanPanelTest : public MainWindowFixture {
 protected:
  json Ask(const PlanSettings& inputs) {
    plan.Open(inputs);
    return json::parse(PanelJson(plan.Answer(dlg).panel));
  }
  Plan plan;
};

// The same figures as brindle-calc's golden cases for --need-days.
struct DiskNeededCase {
  int tab;
  PlanSettings inputs;
  const char* disk;
  const char* text;
};

TEST_F(PlanPanelTest, NamesTheFirstDiskThatKeepsTheDays) {
  const DiskNeededCase cases[] = {
      {kTabLQ2,
       {.hours = "12", .keep = "2"},
       "64GB",
       "64GB keeps 2 days at 12 hours a day: about 2.4 days."},
      {kTabTRV8110,
       {.hours = "24", .keep = "5"},
       "1 TB",
       "1 TB keeps 5 days at 24 hours a day: about 6.9 (5.8) days."},
      {kTabLQ2,
       {.keep = "30"},
       "",
       "No Disk Size keeps 30 days at 24 hours a day; the largest, 256GB, keeps about 4.8 days."},
  };
  for (const DiskNeededCase& c : cases) {
    Tab(c.tab);
    const json answer = Ask(c.inputs);
    EXPECT_EQ(answer["now"]["needed"]["disk"], c.disk) << c.text;
    EXPECT_EQ(answer["now"]["needed"]["text"], c.text) << c.text;
    EXPECT_EQ(answer["notes"], json::array()) << c.text;
  }
}

TEST_F(PlanPanelTest, ShowsDaysForEveryDiskWithoutTouchingTheWindow) {
  Tab(kTabLQ2);
  const json answer = Ask({.hours = "12"});
  EXPECT_EQ(answer["hours_per_day"], 12);
  EXPECT_EQ(answer["now"]["model"], "LQ2");
  EXPECT_EQ(answer["now"]["disk"], "64GB");
  EXPECT_EQ(answer["now"]["result"], "About 28.5 hours");
  EXPECT_EQ(answer["now"]["days"], "About 2.4 days");
  EXPECT_EQ(answer["now"]["disks"].size(), 5u);
  EXPECT_EQ(answer["now"]["disks"][2]["days"], "About 2.4 days");
  EXPECT_FALSE(answer["now"].contains("needed"));
  // Only "Calculation" writes the result label.
  EXPECT_EQ(Label(), "");
  EXPECT_EQ(SelectedText(IDC_COMBO_DISK_SIZE), "64GB");
}

TEST_F(PlanPanelTest, PartsOfTheDataRateAddUpToTheTotal) {
  Tab(kTabMQ4);
  Click(IDC_MQ4_AUDIO);
  const json now = Ask({.hours = "12"})["now"];
  ASSERT_EQ(now["channels"].size(), 2u);  // CH1 and CH2 record at the start
  EXPECT_EQ(now["channels"][0]["channel"], "CH1");
  EXPECT_EQ(now["channels"][0]["audio"], "on");
  double share = std::stod(now["overhead"]["share"].get<std::string>());
  for (const json& channel : now["channels"])
    share += std::stod(channel["share"].get<std::string>());
  EXPECT_NEAR(share, 100.0, 0.11);
  EXPECT_EQ(now["total"]["mbps"], now["mbps"]);
  EXPECT_EQ(now["total"]["share"], "100.0%");
}

TEST_F(PlanPanelTest, ComparesWithAKeptConfigurationAsShown) {
  Tab(kTabLQ2);
  Click(IDC_LQ2_AUDIO);
  const json answer = Ask({.hours = "12", .pin = "tab.4"});
  EXPECT_EQ(answer["kept"]["result"], "About 28.5 hours");
  EXPECT_EQ(answer["now"]["result"], "About 28.1 hours");
  // 28.1 - 28.5 hours; 2.3 - 2.4 days; 5.35 - 5.27 Mbit/s.
  EXPECT_EQ(answer["difference"], json::parse(R"({"hours":"-0.4","days":"-0.1","mbps":"+0.08"})"));

  Click(IDC_LQ2_AUDIO);
  EXPECT_EQ(Ask({.pin = "tab.4"})["difference"],
            json::parse(R"({"hours":"0.0","days":"0.0","mbps":"0.00"})"));
  // No actions: the window as it starts, on the first tab.
  Tab(kTabTRV8010);
  EXPECT_EQ(Ask({.pin = ""})["difference"],
            json::parse(R"j({"hours":"0 (0)","days":"0.0 (0.0)","mbps":"0.00 (0.00)"})j"));
}

TEST_F(PlanPanelTest, EightChannelDifferencesGiveNtscAndPal) {
  const json answer = Ask({.pin = "tab.1"});
  EXPECT_EQ(answer["now"]["model"], "TRV8010");
  EXPECT_EQ(answer["kept"]["model"], "TRV8110");
  const std::string hours = answer["difference"]["hours"];
  EXPECT_NE(hours.find(" ("), std::string::npos) << hours;
  EXPECT_EQ(hours.find('.'), std::string::npos) << "whole hours: " << hours;
}

TEST_F(PlanPanelTest, NamesWhatItCannotTake) {
  Tab(kTabLQ2);
  const json answer = Ask({.hours = "25", .keep = "-3", .pin = "tab.4,click.999,select.1004.1"});
  EXPECT_EQ(answer["hours_per_day"], 24);
  EXPECT_FALSE(answer["now"].contains("needed"));
  ASSERT_EQ(answer["notes"].size(), 3u) << answer["notes"];
  EXPECT_EQ(answer["notes"][0],
            "Hours per day \"25\" is not taken: a whole number of hours from 1 to 24.");
  EXPECT_EQ(answer["notes"][1],
            "Days to keep \"-3\" is not taken: a number of days above 0 and up to 100000, in plain digits such as 30, 7.5 or 7,5.");
  EXPECT_EQ(answer["notes"][2],
            "Not taken into the kept configuration: the link clicks a control that is not on the "
            "LQ2 page.");
  // The actions after a refused one still count.
  EXPECT_EQ(answer["kept"]["disk"], "32GB");
}

// A fresh main window taken through action lines, and the panel's answer for
// it.
json AnswerAfter(const std::vector<std::string>& steps) {
  ScopedHeadlessBackend headless;
  CBrindleDlg dlg;
  EXPECT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
  for (const std::string& step : steps) {
    EXPECT_EQ(PerformAction(*dlg.GetSafeHwnd(), ActionWords(step)), std::nullopt) << step;
  }
  Plan plan;
  plan.Open({});
  return json::parse(PanelJson(plan.Answer(dlg).panel));
}

// The window's label changes on Calculation only; the panel's figures follow
// every change. The answer says whether the label shows what a Calculation
// would write now.
TEST(PlanPanelLabel, SaysWhetherTheWindowsLabelIsFromBeforeTheLastChange) {
  const struct {
    const char* what;
    std::vector<std::string> steps;
    const char* shown;
    bool current;
  } cases[] = {
      {"no Calculation yet", {}, "", false},
      {"just calculated", {"click 1005"}, "NTSC (PAL) About 83 (70) hours", true},
      {"CH1 at 1080p after it", {"click 1005", "select 1026 5"}, "NTSC (PAL) About 83 (70) hours",
       false},
      {"and calculated again", {"click 1005", "select 1026 5", "click 1005"},
       "NTSC (PAL) About 88 (75) hours", true},
      {"another Disk Size after it", {"click 1005", "select 1004 3"},
       "NTSC (PAL) About 83 (70) hours", false},
      {"a change undone", {"click 1005", "click 1034", "click 1034"},
       "NTSC (PAL) About 83 (70) hours", true},
      {"another tab, whose Disk Size list empties the label", {"click 1005", "tab 2"}, "", false},
      {"MQ4 with Audio turned on after it", {"tab 2", "click 1005", "click 1086"},
       "About 69.5 hours", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const json label = AnswerAfter(c.steps)["label"];
    EXPECT_EQ(label["shown"], c.shown);
    EXPECT_EQ(label["current"], c.current);
  }
}

// What the page's rules keep from recording, named after the page's labels
// with the page's own reason, and a recorder on which nothing records.
TEST(PlanPanelChannels, NamesWhatThePagesRulesKeepFromRecording) {
  const struct {
    const char* what;
    std::vector<std::string> steps;
    std::vector<std::string> notes;
    bool nothingRecords;
  } cases[] = {
      {"every channel records", {}, {}, false},
      {"CH1 at 1080p takes CH2's encoder",
       {"select 1026 5"},
       {"CH2 does not record while channel 1 is at 1080p"},
       false},
      {"two channels at 1080p",
       {"select 1026 5", "select 1028 5"},
       {"CH2 does not record while channel 1 is at 1080p",
        "CH4 does not record while channel 3 is at 1080p"},
       false},
      {"channels kept for one reason are named together",
       {"select 1116 1"},
       {"CH5, CH6, CH7 and CH8 do not record in 4ch RealTime Mode"},
       false},
      {"a channel the user turned off is the user's, not the rules'", {"tab 4", "click 1121"}, {},
       false},
      {"every channel turned off", {"tab 2", "click 1110", "click 1111"}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const json now = AnswerAfter(c.steps)["now"];
    EXPECT_EQ(now["channel_notes"], json(c.notes));
    EXPECT_EQ(now.contains("nothing_records"), c.nothingRecords);
    if (c.nothingRecords) {
      EXPECT_EQ(now["nothing_records"], "No channel records");
    }
  }
}

TEST_F(PlanPanelTest, RebuildingAKeptConfigurationLeavesTheBackendInstalled) {
  Backend* installed = &CurrentBackend();
  Ask({.pin = "tab.3,click.1005"});
  EXPECT_EQ(&CurrentBackend(), installed);
  // The window still answers through it.
  Tab(kTabMQ2);
  EXPECT_EQ(&CurrentBackend(), installed);
  // A link can hold what the address never records, such as Close.
  EXPECT_TRUE(Ask({.pin = "click.1,tab.4"}).contains("kept"));
  EXPECT_EQ(&CurrentBackend(), installed);
}

}  // namespace
