// What the device pages answer through CDevicePage, the one way brindle-calc
// and the site ask a page: each page asked by its tab alone, after a user's
// actions on it.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/main_window_fixture.h"

namespace {

// A click on a box, or the entry of a list picked by its text.
struct Step {
  int id;
  const char* entry = nullptr;  // nullptr: a click
};

class PageAnswers : public MainWindowFixture {
 protected:
  CDevicePage& Page(int tab) { return RecorderOfTab(tab)->page(dlg.Pages()); }

  void Run(int tab, const std::vector<Step>& steps) {
    Tab(tab);
    for (const Step& step : steps) {
      if (step.entry == nullptr) {
        Click(step.id);
      } else {
        Choose(step.id, step.entry);
      }
    }
  }
};

const auto& kTRV8010 = IDC_TRV8010_ROWS;
const auto& kTRV8110 = IDC_TRV8110_ROWS;
const auto& kMQ4 = IDC_MQ4_ROWS;
const auto& kMQ2 = IDC_MQ2_ROWS;

// A question to a page, and its answer after the steps.
using Question = std::function<std::string(const CDevicePage&)>;

Question Why(int channel) {
  return [channel](const CDevicePage& page) { return page.WhyChannelCannotRecord(channel); };
}
Question Condition(int channel) {
  return [channel](const CDevicePage& page) { return page.FpsListCondition(channel); };
}
Question Refusal(int channel, std::uint32_t rate) {
  return [=](const CDevicePage& page) { return page.FrameBudgetRefusal(channel, rate); };
}

// Each cut the other channels make in the channel's lists, joined by " / ".
Question Cut(int channel) {
  return [channel](const CDevicePage& page) {
    std::string joined;
    for (const std::string& cut : page.ListsCutByOtherChannels(channel)) {
      joined += (joined.empty() ? "" : " / ") + cut;
    }
    return joined;
  };
}

struct AnswerCase {
  const char* name;
  int tab;
  std::vector<Step> steps;
  Question question;
  std::string answer;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << c.name;
}

class Answer : public PageAnswers, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answer, TellsTheUserWhatThePageDecides) {
  const AnswerCase& c = GetParam();
  Run(c.tab, c.steps);
  EXPECT_EQ(c.question(Page(c.tab)), c.answer);
}

const Step kRealTime{IDC_TRV8010_SCHEMA, "4ch RealTime Mode"};
const std::string kExceeded = "the frame budget of 120 D1 frames per second is exceeded ";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pages, Answer, ::testing::Values(
    // Why a channel cannot record: empty where nothing on the page keeps it off.
    AnswerCase{"WhyTrv8010AtStart", kTabTRV8010, {}, Why(5), ""},
    AnswerCase{"WhyTrv8010RealTimeModeKeepsCh5Off", kTabTRV8010, {kRealTime}, Why(5),
               "in 4ch RealTime Mode"},
    AnswerCase{"WhyTrv8010RealTimeModeKeepsCh8Off", kTabTRV8010, {kRealTime}, Why(8),
               "in 4ch RealTime Mode"},
    AnswerCase{"WhyTrv8010RealTimeModeLeavesCh4On", kTabTRV8010, {kRealTime}, Why(4), ""},
    AnswerCase{"WhyTrv8010Ch1At1080pTakesCh2", kTabTRV8010, {{kTRV8010[0].resolution, "1080p"}},
               Why(2), "while channel 1 is at 1080p"},
    AnswerCase{"WhyTrv8010Ch1At1080pLeavesCh3", kTabTRV8010, {{kTRV8010[0].resolution, "1080p"}},
               Why(3), ""},
    AnswerCase{"WhyTrv8010Ch7At1080pTakesCh8", kTabTRV8010, {{kTRV8010[6].resolution, "1080p"}},
               Why(8), "while channel 7 is at 1080p"},
    AnswerCase{"WhyTrv8110HasNoSuchRule", kTabTRV8110, {{kTRV8110[0].resolution, "1080p"}},
               Why(2), ""},
    AnswerCase{"WhyMq4ClearChannel", kTabMQ4, {}, Why(3), ""},
    AnswerCase{"WhyMq2ClearChannel", kTabMQ2, {}, Why(2), ""},
    AnswerCase{"WhyLq2Channel", kTabLQ2, {}, Why(2), ""},

    // What, besides the resolution, decides a channel's frame rates.
    AnswerCase{"ConditionTrv8010EightChannelMode", kTabTRV8010, {}, Condition(3), "in 8ch Mode"},
    AnswerCase{"ConditionTrv8010RealTimeMode", kTabTRV8010, {kRealTime}, Condition(1),
               "in 4ch RealTime Mode"},
    AnswerCase{"ConditionTrv8110TheChannel", kTabTRV8110, {}, Condition(3), "on channel 3"},
    AnswerCase{"ConditionMq4Ntsc", kTabMQ4, {}, Condition(2), "on channel 2 under NTSC"},
    AnswerCase{"ConditionMq4Pal", kTabMQ4, {{IDC_MQ4_VIDEO_TYPE, "PAL"}}, Condition(4),
               "on channel 4 under PAL"},
    AnswerCase{"ConditionMq2Ch1AloneUnderTheVideoType", kTabMQ2, {}, Condition(1),
               "on channel 1 under NTSC"},
    AnswerCase{"ConditionMq2Ch1WhileCh2Records", kTabMQ2, {{kMQ2[1].check}}, Condition(1),
               "on channel 1 while channel 2 records"},
    AnswerCase{"ConditionMq2Ch2UnderPal", kTabMQ2, {{kMQ2[1].check}, {IDC_MQ2_VIDEO_TYPE, "PAL"}},
               Condition(2), "on channel 2 under PAL"},
    AnswerCase{"ConditionLq2TheChannel", kTabLQ2, {}, Condition(2), "on channel 2"},

    // The budget's refusal of a rate. The load counts every channel that
    // records at the rate its list shows, and the rate asked for at the weight
    // of the channel's resolution: a 720p frame costs two D1 frames, a 1080p
    // frame four. The MQ4 starts with CH1 and CH2 at 720p and 10 frames per
    // second.
    AnswerCase{"RefusalMq4ThirtyAt1080pBesideThirtyAt720p", kTabMQ4,
               {{kMQ4[0].resolution, "1080p"}, {kMQ4[1].fps, "30"}}, Refusal(1, 30),
               kExceeded + "(load 220)"},
    AnswerCase{"RefusalMq4ThirdChannelCountsOnceItRecords", kTabMQ4,
               {{kMQ4[2].check}, {kMQ4[2].fps, "30"}}, Refusal(1, 30), kExceeded + "(load 160)"},
    AnswerCase{"RefusalMq4PalRateUnderPal", kTabMQ4,
               {{IDC_MQ4_VIDEO_TYPE, "PAL"}, {kMQ4[0].resolution, "1080p"}, {kMQ4[1].fps, "25"}},
               Refusal(1, 25), kExceeded + "(load 190)"},
    // A rate the Video Type never offers is not kept off the list by the budget.
    AnswerCase{"RefusalMq4NtscRateUnderPal", kTabMQ4, {{IDC_MQ4_VIDEO_TYPE, "PAL"}},
               Refusal(2, 30), ""},
    AnswerCase{"RefusalMq4PalRateUnderNtsc", kTabMQ4, {}, Refusal(1, 25), ""},
    AnswerCase{"RefusalMq4RateNeverOffered", kTabMQ4, {}, Refusal(1, 7), ""},
    AnswerCase{"RefusalTrv8010HasNoBudget", kTabTRV8010, {}, Refusal(1, 30), ""},
    AnswerCase{"RefusalMq2HasNoBudget", kTabMQ2, {}, Refusal(1, 30), ""},
    AnswerCase{"RefusalLq2HasNoBudget", kTabLQ2, {}, Refusal(1, 30), ""},

    // What the other channels take from a channel's lists. On the MQ4 the
    // budget is shared: at the start CH1 and CH2 use 20 frames each, which
    // leaves either one room for all nine rates.
    AnswerCase{"CutMq4NothingAtStart", kTabMQ4, {}, Cut(1), ""},
    AnswerCase{"CutMq4BudgetStopsA1080pChannel", kTabMQ4, {{kMQ4[0].resolution, "1080p"}},
               Cut(1), "goes up to 15 fps: the other channels use 20 of the frame budget of "
                       "120 D1 frames per second"},
    AnswerCase{"CutMq4BudgetUnderPal", kTabMQ4,
               {{IDC_MQ4_VIDEO_TYPE, "PAL"}, {kMQ4[1].fps, "25"}, {kMQ4[0].resolution, "1080p"}},
               Cut(1),
               "goes up to 12 fps: the other channels use 50 of the frame budget of "
               "120 D1 frames per second"},
    AnswerCase{"CutMq4BudgetFullLeavesOnlyZero", kTabMQ4,
               {{kMQ4[0].fps, "30"}, {kMQ4[1].fps, "30"}, {kMQ4[3].check}}, Cut(4),
               "is offered only 0 fps: the other channels use 120 of the frame budget of "
               "120 D1 frames per second"},
    AnswerCase{"CutMq4Ch3TakesCh2s1080p", kTabMQ4, {{kMQ4[2].check}}, Cut(2),
               "is offered no 1080p while channel 3 records"},
    AnswerCase{"CutMq4XHasNo1080pOnCh2ToTake", kTabMQ4,
               {{IDC_MQ4_MODEL, "MQ4X"}, {kMQ4[2].check}}, Cut(2), ""},
    AnswerCase{"CutMq2Ch1At1080pWhileCh2Records", kTabMQ2,
               {{kMQ2[1].check}, {kMQ2[0].resolution, "1080p"}}, Cut(1),
               "goes up to 15 fps at 1080p while channel 2 records"},
    AnswerCase{"CutMq2Ch1At1080pAlone", kTabMQ2, {{kMQ2[0].resolution, "1080p"}}, Cut(1), ""},
    AnswerCase{"CutMq2Ch2", kTabMQ2, {{kMQ2[1].check}, {kMQ2[0].resolution, "1080p"}}, Cut(2), ""},
    AnswerCase{"CutTrv8010HasNone", kTabTRV8010, {{kTRV8010[0].resolution, "1080p"}}, Cut(1),
               ""}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });
// clang-format on

TEST_F(PageAnswers, OnlyTheMq4SharesAFrameBudget) {
  const bool shares[kRecorderCount] = {false, false, true, false, false};
  for (const Recorder& recorder : Recorders()) {
    EXPECT_EQ(Page(recorder.tab).SharesFrameBudget(), shares[recorder.tab]) << recorder.tabText;
  }
}

// The state a page keeps beyond its controls, at start, and a rate chosen
// since that the restored state takes back.
struct HiddenStateCase {
  const char* name;
  int tab;
  CDevicePage::HiddenState atStart;
  int fps;     // a list whose choice the page stores
  int refill;  // a list whose change refills the FPS lists
  const char* refillEntry;
};

void PrintTo(const HiddenStateCase& c, std::ostream* out) {
  *out << c.name;
}

class PageHiddenState : public PageAnswers,
                        public ::testing::WithParamInterface<HiddenStateCase> {};

TEST_P(PageHiddenState, StartsAsThePageStarts) {
  EXPECT_EQ(Page(GetParam().tab).SaveHiddenState(), GetParam().atStart);
}

// What brindle-calc --batch relies on: with the state of the start restored,
// a refill selects the start rate, not the one chosen since.
TEST_P(PageHiddenState, RestoredStateDecidesTheNextRefill) {
  const HiddenStateCase& c = GetParam();
  Tab(c.tab);
  CDevicePage& page = Page(c.tab);
  const CDevicePage::HiddenState start = page.SaveHiddenState();
  Choose(c.fps, "2");
  ASSERT_NE(page.SaveHiddenState(), start);
  page.RestoreHiddenState(start);
  EXPECT_EQ(page.SaveHiddenState(), start);
  Choose(c.refill, c.refillEntry);
  EXPECT_EQ(SelectedText(c.fps), "10");
}

INSTANTIATE_TEST_SUITE_P(
    SmallModels, PageHiddenState,
    ::testing::Values(
        HiddenStateCase{
            "Lq2", kTabLQ2, {10, 10}, IDC_LQ2_ROWS[1].fps, IDC_LQ2_ROWS[0].resolution, "720p"},
        HiddenStateCase{"Mq2", kTabMQ2, {10, 0}, kMQ2[0].fps, IDC_MQ2_VIDEO_TYPE, "PAL"}),
    [](const ::testing::TestParamInfo<HiddenStateCase>& info) { return info.param.name; });

TEST_F(PageAnswers, Mq4KeepsTheRatesItShows) {
  EXPECT_EQ(Page(kTabMQ4).SaveHiddenState(), (CDevicePage::HiddenState{10, 10, 0, 0}));
  Tab(kTabMQ4);
  Choose(kMQ4[1].fps, "30");
  EXPECT_EQ(Page(kTabMQ4).SaveHiddenState(), (CDevicePage::HiddenState{10, 30, 0, 0}));
}

TEST_F(PageAnswers, EightChannelPagesKeepNothingBeyondTheirControls) {
  for (const int tab : {kTabTRV8010, kTabTRV8110}) {
    EXPECT_TRUE(Page(tab).SaveHiddenState().empty()) << tab;
  }
}

}  // namespace
