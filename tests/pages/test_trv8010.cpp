// The TRV8010 page: its layout, its lists, the frame-rate and next-channel
// rules and the Schema, all driven by user actions on the main window.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <regex>

#include "tests/support/eight_channel_page_fixture.h"

namespace {

// Drives a page of eight recorder rows through user-level actions and compares what the controls
// then show. Fixed tests check the layout and the start state, scripts check the exact rows left
// by short action sequences, and seeded random runs check rules that must hold in whatever state
// is reached. The tests read a row through Summary: check state, resolution, chosen rate, number
// of rates offered, and whether the row is live or dim. GoogleTest builds a new fixture object for
// each test, so no page state carries over.
class TRV8010Page : public EightChannelPageFixture {
 protected:
  TRV8010Page() : EightChannelPageFixture(kTRV8010Ids) {}
  // Asks the page itself rather than remembering the last Schema step, so the answer also holds
  // after a random action has changed the mode.
  bool RealTime() { return SelectedText(IDC_TRV8010_SCHEMA) == "4ch RealTime Mode"; }
};

// Entry i here belongs to entry i of kFpsData. The 30 comes last so that the shorter list of HD
// rows in 8ch mode is simply the first eight entries.
const std::vector<std::string> kFpsTexts = {"1", "2",  "3",       "4",      "5",
                                            "6", "10", "15 (12)", "30 (25)"};
const std::vector<DWORD_PTR> kFpsData = {1, 2, 3, 4, 5, 6, 10, 15, 30};

template <class T>
std::vector<T> FirstOf(const std::vector<T>& all, size_t count) {
  // count must not exceed all.size(), or the end iterator would lie beyond the vector.
  // FirstOf(kFpsData, 8) stops after 15.
  return std::vector<T>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
}

TEST_F(TRV8010Page, ControlsFollowTheTemplateInTabOrder) {
  // The Schema label and list are appended last because the order of this vector is the expected
  // tab order.
  std::vector<TemplateControl> layout = EightChannelLayout(m_ids);
  layout.push_back({WindowKind::Static, IDC_STATIC, "Schema", {37, 159, 37 + 49, 159 + 8}});
  layout.push_back({WindowKind::ComboBox, IDC_TRV8010_SCHEMA, "", {90, 157, 90 + 86, 157 + 30}});
  ExpectLayout(dlg.Pages().trv8010, layout);
}

TEST_F(TRV8010Page, StartsWithEveryChannelAt720pTenFramesHigh) {
  const std::vector<std::string> resolutions = {"CIF", "HD1", "D1", "WD1", "720p", "1080p"};
  // Paired by position with the names above: 720p carries 0 and 1080p carries 6. The codes do not
  // rise with the resolution, so texts and data are compared separately.
  const std::vector<DWORD_PTR> codes = {5, 4, 3, 7, 0, 6};
  for (int channel = 1; channel <= 8; ++channel) {
    SCOPED_TRACE("CH" + std::to_string(channel));
    // 1080p only on CH1, CH3, CH5 and CH7.
    const size_t count = channel % 2 == 1 ? 6 : 5;
    EXPECT_EQ(Texts(ResolutionId(channel)), FirstOf(resolutions, count));
    EXPECT_EQ(Data(ResolutionId(channel)), FirstOf(codes, count));
    EXPECT_EQ(SelectedText(ResolutionId(channel)), "720p");
    // Eight rates, because 720p in 8ch mode leaves out 30.
    EXPECT_EQ(Texts(FpsId(channel)), FirstOf(kFpsTexts, 8));
    EXPECT_EQ(Data(FpsId(channel)), FirstOf(kFpsData, 8));
    EXPECT_EQ(SelectedText(FpsId(channel)), "10");
    EXPECT_EQ(Texts(QualityId(channel)), (std::vector<std::string>{"Normal", "High", "Super"}));
    EXPECT_EQ(Data(QualityId(channel)), (std::vector<DWORD_PTR>{0, 1, 2}));
    EXPECT_EQ(SelectedText(QualityId(channel)), "High");
    EXPECT_FALSE(Checked(AudioId(channel)));
    EXPECT_EQ(Summary(channel), "on 720p 10/8 live");
  }
  EXPECT_EQ(Texts(IDC_TRV8010_SCHEMA), (std::vector<std::string>{"8ch Mode", "4ch RealTime Mode"}));
  EXPECT_EQ(Data(IDC_TRV8010_SCHEMA), (std::vector<DWORD_PTR>{0, 1}));
  EXPECT_EQ(SelectedText(IDC_TRV8010_SCHEMA), "8ch Mode");
}

TEST_F(TRV8010Page, ResolutionsBelow720pOfferThirtyFrames) {
  for (const char* resolution : {"CIF", "HD1", "D1", "WD1"}) {
    SCOPED_TRACE(resolution);
    // The page is not reset between choices: only CIF starts from the eight rates of 720p, the
    // later ones start from a list that already has nine.
    Choose(ResolutionId(2), resolution);
    EXPECT_EQ(Texts(FpsId(2)), kFpsTexts);
    EXPECT_EQ(Data(FpsId(2)), kFpsData);
  }
}

// A script of user actions from the start state and the summary of every row
// it must leave (see EightChannelPageFixture::Summary).
struct ScriptCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  std::vector<Step> script;
  // Exactly eight summaries, CH1 first, as the whole vector is compared.
  std::vector<std::string> rows;
};

// Test names carry the case; no need to print its bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << c.name;
}

// Eight rows in the same state except the ones listed.
std::vector<std::string> Rows(const std::string& low, const std::string& high,
                              std::map<int, std::string> changed = {}) {
  std::vector<std::string> rows;
  for (int channel = 1; channel <= 8; ++channel) {
    const auto it = changed.find(channel);
    // A listed channel wins over its half of the page; otherwise CH1 to CH4 take low and CH5 to
    // CH8 take high. Keys outside 1 to 8 are never looked up, so a mistyped one would go
    // unnoticed.
    rows.push_back(it != changed.end() ? it->second : channel <= 4 ? low : high);
  }
  return rows;
}

const std::string kStart = "on 720p 10/8 live";
// Nine rates instead of eight: RealTime mode offers 30 at 720p too.
const std::string kStartRealTime = "on 720p 10/9 live";
// The idled rows also get the longer list, although nobody can use them in this mode.
const std::string kOffRealTime = "locked 720p 10/9 dim";

// Must stay below the strings and Rows' inputs, since constants in one source file are initialised
// from top to bottom. Two results are easy to misread. Leaving 1080p unlocks the next channel but
// does not check it again. Unchecking a 1080p channel moves it to 720p yet keeps the next one
// locked until a resolution changes somewhere. In Back8chCapsHdRowsAtFifteen, CH2 falls from 30 to
// 15 because it is at 720p, while CH3 at CIF keeps 30.
const ScriptCase kScripts[] = {
    {"Ch3At1080pTakesCh4",
     {Res(3, "1080p")},
     Rows(kStart, kStart, {{3, "on 1080p 10/8 live"}, {4, "locked 720p 10/8 dim"}})},
    {"Ch7At1080pTakesCh8",
     {Res(7, "1080p")},
     Rows(kStart, kStart, {{7, "on 1080p 10/8 live"}, {8, "locked 720p 10/8 dim"}})},
    {"Ch3BackTo720pFreesCh4ButLeavesItOff",
     {Res(3, "1080p"), Res(3, "720p")},
     Rows(kStart, kStart, {{4, "off 720p 10/8 dim"}})},
    {"FreedChannelRecordsAgainOnceChecked",
     {Res(3, "1080p"), Res(3, "D1"), ClickCh(4)},
     Rows(kStart, kStart, {{3, "on D1 10/9 live"}})},
    {"CifOffersThirty",
     {Res(1, "CIF"), Fps(1, "30 (25)")},
     Rows(kStart, kStart, {{1, "on CIF 30 (25)/9 live"}})},
    {"720pFallsFromThirtyToFifteen",
     {Res(1, "CIF"), Fps(1, "30 (25)"), Res(1, "720p")},
     Rows(kStart, kStart, {{1, "on 720p 15 (12)/8 live"}})},
    {"RebuildKeepsEveryRowsPosition",
     {Fps(4, "2"), Res(6, "WD1"), Fps(6, "6"), Res(1, "HD1")},
     Rows(kStart, kStart,
          {{1, "on HD1 10/9 live"}, {4, "on 720p 2/8 live"}, {6, "on WD1 6/9 live"}})},
    {"Unchecking1080pFallsBackTo720pAndKeepsCh2Locked",
     {Res(1, "1080p"), ClickCh(1)},
     Rows(kStart, kStart, {{1, "off 720p 10/8 dim"}, {2, "locked 720p 10/8 dim"}})},
    {"AnyResolutionChangeThenFreesCh2",
     {Res(1, "1080p"), ClickCh(1), Res(3, "CIF")},
     Rows(kStart, kStart,
          {{1, "off 720p 10/8 dim"}, {2, "off 720p 10/8 dim"}, {3, "on CIF 10/9 live"}})},
    {"UncheckedChannelKeepsItsSettings",
     {Res(2, "CIF"), Fps(2, "3"), ClickCh(2)},
     Rows(kStart, kStart, {{2, "off CIF 3/9 dim"}})},
    {"RecheckedChannelComesBackAsItWas",
     {Res(2, "CIF"), Fps(2, "3"), ClickCh(2), ClickCh(2)},
     Rows(kStart, kStart, {{2, "on CIF 3/9 live"}})},
    {"RealTimeSwitchesOffCh5ToCh8",
     {Schema("4ch RealTime Mode")},
     Rows(kStartRealTime, kOffRealTime)},
    {"RealTimeMovesCh5From1080pTo720p",
     {Res(5, "1080p"), Schema("4ch RealTime Mode")},
     Rows(kStartRealTime, kOffRealTime)},
    {"RealTime720pOffersThirty",
     {Schema("4ch RealTime Mode"), Fps(1, "30 (25)")},
     Rows(kStartRealTime, kOffRealTime, {{1, "on 720p 30 (25)/9 live"}})},
    {"RealTime1080pStillTakesTheNextChannel",
     {Schema("4ch RealTime Mode"), Res(1, "1080p")},
     Rows(kStartRealTime, kOffRealTime, {{1, "on 1080p 10/9 live"}, {2, "locked 720p 10/9 dim"}})},
    {"RealTimeFreesCh4WhenCh3Leaves1080p",
     {Schema("4ch RealTime Mode"), Res(3, "1080p"), Res(3, "CIF")},
     Rows(kStartRealTime, kOffRealTime, {{3, "on CIF 10/9 live"}, {4, "off 720p 10/9 dim"}})},
    {"Back8chLeavesCh5ToCh8OffButFree",
     {Schema("4ch RealTime Mode"), Schema("8ch Mode")},
     Rows(kStart, "off 720p 10/8 dim")},
    {"Back8chCapsHdRowsAtFifteen",
     {Schema("4ch RealTime Mode"), Fps(2, "30 (25)"), Res(3, "CIF"), Fps(3, "30 (25)"),
      Schema("8ch Mode")},
     Rows(kStart, "off 720p 10/8 dim",
          {{2, "on 720p 15 (12)/8 live"}, {3, "on CIF 30 (25)/9 live"}})},
    {"Back8chKeepsCh2LockedBehind1080p",
     {Schema("4ch RealTime Mode"), Res(1, "1080p"), Schema("8ch Mode")},
     Rows(kStart, "off 720p 10/8 dim", {{1, "on 1080p 10/8 live"}, {2, "locked 720p 10/8 dim"}})},
    {"Back8chThenCh5CanBeSwitchedOn",
     {Schema("4ch RealTime Mode"), Schema("8ch Mode"), ClickCh(5), Res(5, "1080p")},
     Rows(kStart, "off 720p 10/8 dim", {{5, "on 1080p 10/8 live"}, {6, "locked 720p 10/8 dim"}})},
};

class TRV8010Script : public TRV8010Page, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(TRV8010Script, LeavesTheRowsAsTheRulesSay) {
  Run(GetParam().script);
  // All eight rows are compared, so a side effect on a row the case does not list fails as well.
  EXPECT_EQ(Summaries(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Scripts, TRV8010Script, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// Long random runs of what a user can do, checking after every action what
// the rules guarantee whatever came before.
class TRV8010RandomUse : public TRV8010Page, public ::testing::WithParamInterface<unsigned> {};

// Each round takes a snapshot, acts once, checks what that kind of action may change, then checks
// the rules for all eight rows and the calculated result.
TEST_P(TRV8010RandomUse, KeepsThePageConsistent) {
  const unsigned seed = GetParam();
  SCOPED_TRACE("seed " + std::to_string(seed));
  // The engine yields the same numbers for the same seed, so the seed in the trace is what is
  // needed to repeat a failing run.
  std::mt19937 random(seed);
  // regex_match needs the whole text to fit, so a minus sign, a decimal point or trailing text
  // fails. "NTSC (PAL)", a newline and "About 120 (144) hours" would pass.
  const std::regex resultText(R"(NTSC \(PAL\)\nAbout \d+ \(\d+\) hours)");
  Window& page = PageWindow();

  for (int action = 0; action < 400; ++action) {
    // Has to be taken before the action, as the comparisons below set it against the page
    // afterwards.
    const PageSnapshot before(page);
    std::string what;
    Window& target = ActRandomly(random, what);
    SCOPED_TRACE("action " + std::to_string(action) + ": " + what);
    // A fatal assertion inside a helper leaves only that helper, so the test has to stop itself
    // here.
    if (HasFailure()) return;

    // Resolution and Schema actions match neither branch: they may rightly change other rows, and
    // only the general rules below judge them.
    if (IsChannelBox(target)) {
      // A channel box changes no list's entries and no other channel's check.
      before.ExpectSameEntriesAndChecksExcept(page, target);
    } else if (!IsResolutionList(target) && target.Id() != IDC_TRV8010_SCHEMA) {
      // Frame rate, quality, audio and disk size have no rules of their own.
      before.ExpectSameExcept(page, target);
    }

    // Read after the action, which may itself have switched the mode.
    const bool realTime = RealTime();
    ASSERT_GE(Control(IDC_TRV8010_SCHEMA).Selection(), 0);
    for (int channel = 1; channel <= 8; ++channel) {
      SCOPED_TRACE("CH" + std::to_string(channel));
      for (int id : {ResolutionId(channel), FpsId(channel), QualityId(channel)}) {
        // ASSERT rather than EXPECT, because the selected texts read below mean nothing without a
        // selection.
        ASSERT_GE(Control(id).Selection(), 0) << "control " << id;
      }
      const std::string resolutionText = SelectedText(ResolutionId(channel));
      const bool hd = resolutionText == "720p" || resolutionText == "1080p";
      // Only HD in 8ch mode loses the 30. In RealTime mode CH5 to CH8 show nine rates as well,
      // though they are idle.
      const size_t rates = hd && !realTime ? 8 : 9;
      EXPECT_EQ(Texts(FpsId(channel)), FirstOf(kFpsTexts, rates));
      EXPECT_EQ(Data(FpsId(channel)), FirstOf(kFpsData, rates));

      // The row must be live exactly when this is true: a checked CH4 stays live in RealTime mode,
      // CH5 does not.
      const bool records = Checked(CheckId(channel)) && !(realTime && channel >= 5);
      const std::string summary = Summary(channel);
      EXPECT_TRUE(summary.ends_with(records ? " live" : " dim")) << summary;
      // A disabled check box always stands unchecked.
      EXPECT_FALSE(summary.starts_with("on-locked")) << summary;
      if (realTime && channel >= 5) {
        EXPECT_TRUE(summary.starts_with("locked")) << summary;
      }
      // Only a channel that can follow a 1080p one, or one that RealTime mode
      // idles, is ever locked.
      const bool lockable = channel % 2 == 0 || (channel >= 5 && realTime);
      if (!lockable) {
        EXPECT_FALSE(summary.starts_with("locked")) << summary;
      }
      if (resolutionText == "1080p") {
        // Holds because unchecking a 1080p channel, or idling it through RealTime mode, moves it
        // back to 720p.
        EXPECT_TRUE(records) << "a 1080p channel that does not record";
        // Keeps channel + 1 within the eight rows.
        if (channel < 8) {
          EXPECT_TRUE(Summary(channel + 1).starts_with("locked")) << Summary(channel + 1);
        }
      }
    }

    // Run after each action, so the calculation meets every mix of settings the run passes
    // through.
    const std::string text = Calculate();
    EXPECT_TRUE(std::regex_match(text, resultText)) << text;
    // Stops at the first bad action; later failures would mostly be its consequences.
    if (HasFailure()) return;
  }
}

// The upper bound is excluded: seeds 1 to 20, so 20 tests of 400 actions each.
INSTANTIATE_TEST_SUITE_P(Seeds, TRV8010RandomUse, ::testing::Range(1u, 21u));

}  // namespace
