// The TRV8110 page: its layout, its lists and the frame-rate rule, driven by
// user actions on the main window.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <regex>

#include "tests/support/eight_channel_page_fixture.h"

namespace {

// Checks a page of eight rows whose offered frame rates depend on the row's resolution and, at
// 1080p, on its channel. ExpectedFps states that rule once, and both the fixed test and the random
// runs compare the page with it. Scripts check which rate a row shows after its list has changed,
// and the random runs check the same carry-over for all rows. No row ever locks another here, so a
// row is live whenever its own box is checked.
class TRV8110Page : public EightChannelPageFixture {
 protected:
  TRV8110Page() : EightChannelPageFixture(kTRV8110Ids) {}
};

// The order matters: each channel offers a leading part of this list, so the larger formats must
// stay at the end.
const std::vector<std::string> kResolutions = {"CIF",   "HD1", "D1", "WD1", "720p",
                                               "1080p", "3M",  "4M", "5M"};
// Same positions as the names above, so both can be cut at the same count.
const std::vector<DWORD_PTR> kResolutionCodes = {5, 4, 3, 7, 0, 6, 8, 9, 10};

// What a row offers at each resolution: texts and item data.
struct FpsList {
  std::vector<std::string> texts;
  // Same length and order as texts, and rising, because the random test takes the last rate that
  // is not too high.
  std::vector<DWORD_PTR> rates;
};

const FpsList kUpTo30 = {{"1", "2", "3", "4", "5", "6", "10", "15 (12)", "30 (25)"},
                         {1, 2, 3, 4, 5, 6, 10, 15, 30}};
const FpsList kUpTo15 = {{"1", "2", "3", "4", "5", "6", "10", "15 (12)"},
                         {1, 2, 3, 4, 5, 6, 10, 15}};
// Has neither 10 nor 15, so a row at 10 drops to 9 and a row at 15 also drops to 9.
const FpsList k3M = {{"1", "2", "3", "4", "5", "6", "9", "18"}, {1, 2, 3, 4, 5, 6, 9, 18}};
// The same rates as kUpTo15, but the last text is a plain "15". Texts alone would make them look
// like different rates.
const FpsList k4M = {{"1", "2", "3", "4", "5", "6", "10", "15"}, {1, 2, 3, 4, 5, 6, 10, 15}};
const FpsList k5M = {{"1", "2", "3", "4", "5", "6", "12"}, {1, 2, 3, 4, 5, 6, 12}};

// Returns a reference to one of the constants above, so callers can keep it. It does not check
// that the channel offers the resolution.
const FpsList& ExpectedFps(const std::string& resolution, int channel) {
  if (resolution == "5M") return k5M;
  if (resolution == "4M") return k4M;
  if (resolution == "3M") return k3M;
  // The one case where the channel counts: 1080p on CH4 has nine rates, on CH5 eight.
  if (resolution == "1080p" && channel >= 5) return kUpTo15;
  return kUpTo30;
}

TEST_F(TRV8110Page, ControlsFollowTheTemplateInTabOrder) {
  ExpectLayout(dlg.Pages().trv8110, EightChannelLayout(m_ids));
}

TEST_F(TRV8110Page, StartsWithEveryChannelAt720pTenFramesHigh) {
  for (int channel = 1; channel <= 8; ++channel) {
    SCOPED_TRACE("CH" + std::to_string(channel));
    // 3M and 4M on CH1 to CH4, 5M on CH1 and CH2.
    const size_t count = channel <= 2 ? 9 : channel <= 4 ? 8 : 6;
    EXPECT_EQ(Texts(ResolutionId(channel)),
              (std::vector<std::string>(kResolutions.begin(), kResolutions.begin() + count)));
    EXPECT_EQ(Data(ResolutionId(channel)),
              (std::vector<DWORD_PTR>(kResolutionCodes.begin(), kResolutionCodes.begin() + count)));
    EXPECT_EQ(Texts(FpsId(channel)), kUpTo30.texts);
    EXPECT_EQ(Data(FpsId(channel)), kUpTo30.rates);
    EXPECT_EQ(Texts(QualityId(channel)), (std::vector<std::string>{"Normal", "High", "Super"}));
    EXPECT_EQ(Data(QualityId(channel)), (std::vector<DWORD_PTR>{0, 1, 2}));
    EXPECT_EQ(SelectedText(QualityId(channel)), "High");
    EXPECT_FALSE(Checked(AudioId(channel)));
    EXPECT_EQ(Summary(channel), "on 720p 10/9 live");
  }
}

TEST_F(TRV8110Page, EachResolutionOffersItsOwnFrameRates) {
  // The cases share one page and run in order, so some rows change twice: CH1 goes from the seven
  // rates of 5M to nine at 1080p. CH4 and CH5 stand on either side of the 1080p limit.
  const struct {
    int channel;
    const char* resolution;
  } cases[] = {{1, "5M"},    {2, "3M"},    {3, "4M"},    {4, "3M"},  {1, "1080p"},
               {4, "1080p"}, {5, "1080p"}, {8, "1080p"}, {6, "CIF"}, {2, "WD1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("CH" + std::to_string(c.channel) + " " + c.resolution);
    Choose(ResolutionId(c.channel), c.resolution);
    const FpsList& expected = ExpectedFps(c.resolution, c.channel);
    EXPECT_EQ(Texts(FpsId(c.channel)), expected.texts);
    EXPECT_EQ(Data(FpsId(c.channel)), expected.rates);
  }
}

struct ScriptCase {
  // Used as the test's name, so it must be unique here and made of letters, digits and
  // underscores.
  const char* name;
  std::vector<Step> script;
  std::map<int, std::string> changedRows;  // every other row stays as it started
};

// Test names carry the case; no need to print its bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << c.name;
}

// A row takes the highest offered rate that is not above its current one, and the earlier choice
// is forgotten. So 30 becomes 18 at 3M, 12 at 5M and then 10 at 720p. Starting from 10, 3M gives
// 9, and back at 720p the 10 is above 9, so the row shows 6.
const ScriptCase kScripts[] = {
    {"1080pOnCh1KeepsThirty",
     {Fps(1, "30 (25)"), Res(1, "1080p")},
     {{1, "on 1080p 30 (25)/9 live"}}},
    {"1080pOnCh5StopsAtFifteen",
     {Fps(5, "30 (25)"), Res(5, "1080p")},
     {{5, "on 1080p 15 (12)/8 live"}}},
    {"ThirtyTo3MShowsEighteen", {Fps(1, "30 (25)"), Res(1, "3M")}, {{1, "on 3M 18/8 live"}}},
    {"EighteenTo5MShowsTwelve",
     {Fps(1, "30 (25)"), Res(1, "3M"), Res(1, "5M")},
     {{1, "on 5M 12/7 live"}}},
    {"TwelveBackTo720pShowsTen",
     {Fps(1, "30 (25)"), Res(1, "3M"), Res(1, "5M"), Res(1, "720p")},
     {{1, "on 720p 10/9 live"}}},
    {"TenTo3MShowsNine", {Res(1, "3M")}, {{1, "on 3M 9/8 live"}}},
    {"NineBackTo720pShowsSixNotTen", {Res(1, "3M"), Res(1, "720p")}, {{1, "on 720p 6/9 live"}}},
    {"FifteenTo4MKeepsFifteenInPlainText",
     {Fps(2, "15 (12)"), Res(2, "4M")},
     {{2, "on 4M 15/8 live"}}},
    {"OtherRowsKeepTheirRates",
     {Fps(2, "3"), Fps(8, "30 (25)"), Res(1, "CIF")},
     {{1, "on CIF 10/9 live"}, {2, "on 720p 3/9 live"}, {8, "on 720p 30 (25)/9 live"}}},
    {"UncheckingDimsTheRowAndKeepsItsValues",
     {Res(4, "3M"), Fps(4, "18"), ClickCh(4)},
     {{4, "off 3M 18/8 dim"}}},
    {"RecheckingBringsTheSameValuesBack",
     {Res(4, "3M"), Fps(4, "18"), ClickCh(4), ClickCh(4)},
     {{4, "on 3M 18/8 live"}}},
    {"UncheckedRowsFollowOtherRowsChanges",
     {Fps(6, "30 (25)"), ClickCh(6), ClickCh(7), Res(1, "D1")},
     {{1, "on D1 10/9 live"}, {6, "off 720p 30 (25)/9 dim"}, {7, "off 720p 10/9 dim"}}},
};

class TRV8110Script : public TRV8110Page, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(TRV8110Script, LeavesTheRowsAsTheRulesSay) {
  Run(GetParam().script);
  std::vector<std::string> expected(8, "on 720p 10/9 live");
  // Channels count from 1 and the vector from 0. The index is not checked, so keys must be 1 to 8.
  for (const auto& [channel, summary] : GetParam().changedRows) expected[channel - 1] = summary;
  EXPECT_EQ(Summaries(), expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, TRV8110Script, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// Long random runs of what a user can do, checking after every action what
// the rules guarantee whatever came before.
class TRV8110RandomUse : public TRV8110Page, public ::testing::WithParamInterface<unsigned> {};

// Besides comparing snapshots, each round notes the rates chosen before the action, to work out
// which rate each row must show after a resolution change.
TEST_P(TRV8110RandomUse, KeepsThePageConsistent) {
  const unsigned seed = GetParam();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  const std::regex resultText(R"(NTSC \(PAL\)\nAbout \d+ \(\d+\) hours)");
  Window& page = PageWindow();

  for (int action = 0; action < 400; ++action) {
    const PageSnapshot before(page);
    std::vector<DWORD_PTR> ratesBefore;
    for (int channel = 1; channel <= 8; ++channel) {
      const Window& fps = Control(FpsId(channel));
      // Keeps the item data, since position and text may change with the list: 15 reads "15 (12)"
      // at 720p and "15" at 4M. The cast needs a selection, which the assertions of the previous
      // round have ensured.
      ratesBefore.push_back(fps.Entries()[static_cast<size_t>(fps.Selection())].data);
    }
    std::string what;
    Window& target = ActRandomly(random, what);
    SCOPED_TRACE("action " + std::to_string(action) + ": " + what);
    // Failures inside ActRandomly do not end this test by themselves.
    if (HasFailure()) return;

    if (IsChannelBox(target)) {
      // A channel box only enables or disables its own row.
      before.ExpectSameEntriesAndChecksExcept(page, target);
    } else if (!IsResolutionList(target)) {
      before.ExpectSameExcept(page, target);
    }

    for (int channel = 1; channel <= 8; ++channel) {
      SCOPED_TRACE("CH" + std::to_string(channel));
      for (int id : {ResolutionId(channel), FpsId(channel), QualityId(channel)}) {
        ASSERT_GE(Control(id).Selection(), 0) << "control " << id;
      }
      const FpsList& offered = ExpectedFps(SelectedText(ResolutionId(channel)), channel);
      EXPECT_EQ(Texts(FpsId(channel)), offered.texts);
      EXPECT_EQ(Data(FpsId(channel)), offered.rates);

      // Applied to all eight rows, not just the changed one, so a row that loses its rate when
      // another changes is caught.
      if (IsResolutionList(target)) {
        // Every row keeps its rate, or takes the fastest one below it.
        const DWORD_PTR was = ratesBefore[static_cast<size_t>(channel - 1)];
        // A sure starting value: each list begins with 1, and no rate is lower.
        DWORD_PTR kept = offered.rates.front();
        for (DWORD_PTR rate : offered.rates) {
          // The last match wins. With 15 before and 3M now, 1 to 6 and 9 pass and 18 does not, so
          // 9 is kept.
          if (rate <= was) kept = rate;
        }
        const Window& fps = Control(FpsId(channel));
        EXPECT_EQ(fps.Entries()[static_cast<size_t>(fps.Selection())].data, kept);
      }

      const std::string summary = Summary(channel);
      EXPECT_TRUE(summary.ends_with(Checked(CheckId(channel)) ? " live" : " dim")) << summary;
      // Rows do not depend on each other, so no box may ever be disabled.
      EXPECT_FALSE(summary.starts_with("locked") || summary.starts_with("on-locked")) << summary;
    }

    const std::string text = Calculate();
    EXPECT_TRUE(std::regex_match(text, resultText)) << text;
    if (HasFailure()) return;
  }
}

// Seeds 1 to 20, as the end of the range is excluded; each is a test of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, TRV8110RandomUse, ::testing::Range(1u, 21u));

}  // namespace
