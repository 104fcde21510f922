// The MQ2 page: CH1 loses 30 frames per second at 1080p while CH2 records,
// CH2's rates are named by the video type, and the row states.

#include <gtest/gtest.h>

#include <array>
#include <regex>

#include "tests/pages/small_page_fixture.h"

namespace {

using mq2::kRows;

// CH1 and CH2 follow different rules on this page, so the checks below name them more often than
// they loop.
const ChannelRowIds& kCh1 = kRows[0];
const ChannelRowIds& kCh2 = kRows[1];

class Mq2Page : public SmallPageFixture {
 protected:
  // The page is brought to the front after the window is set up, so that each test acts on it as a
  // user would.
  void SetUp() override {
    SmallPageFixture::SetUp();
    Tab(mq2::kTab);
  }
};

TEST_F(Mq2Page, StartsAsTheRecorderShipsWithFixedChoiceLists) {
  // The data are codes, not positions: "VGA" is 1, "720p" is 0 and "1080p" is 6, while CH2's
  // single "D1" is 3.
  EXPECT_EQ(Data(kCh1.resolution), (std::vector<DWORD_PTR>{1, 0, 6}));
  EXPECT_EQ(Data(kCh2.resolution), (std::vector<DWORD_PTR>{3}));
  EXPECT_EQ(Texts(mq2::kVideoType), (std::vector<std::string>{"NTSC", "PAL"}));
  EXPECT_EQ(Data(mq2::kVideoType), (std::vector<DWORD_PTR>{0, 1}));
  EXPECT_EQ(SelectedText(mq2::kVideoType), "NTSC");
  EXPECT_FALSE(Checked(mq2::kAudio));
  for (const ChannelRowIds& row : kRows)
    EXPECT_EQ(Data(row.quality), (std::vector<DWORD_PTR>{0, 1, 2}));
}

// A case that ends under NTSC can leave the header out; one that ends under PAL has to give it.
struct Script {
  const char* name;
  std::vector<Action> actions;
  std::array<std::string, 2> rows;
  std::string header = "NTSC\nFPS";
};

// Names the case in test listings, in place of its bytes.
void PrintTo(const Script& c, std::ostream* out) {
  *out << c.name;
}

class Mq2Script : public Mq2Page, public ::testing::WithParamInterface<Script> {};

TEST_P(Mq2Script, LeavesThePageAsTheRulesSay) {
  Run(GetParam().actions);
  const auto rows = Rows(kRows);
  for (size_t k = 0; k < 2; ++k) EXPECT_EQ(rows[k], GetParam().rows[k]) << "CH" << k + 1;
  // The header is checked in every case, so a script that never touches the video type also shows
  // that it stayed put.
  EXPECT_EQ(Control(mq2::kHeader).Text(), GetParam().header);
}

// It begins with the separator, so it can be added straight after the last entry of an FPS list.
const std::string kStd = " | [Standard] High Super";
// CH2 as it is at start: box clear, lists disabled, rate 0. Cases that leave CH2 alone, or clear
// it again under NTSC, expect this row.
const std::string kCh2Off = "- [D1] | [0] 1 2 3 4 5 10 15 30" + kStd;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, Mq2Script, ::testing::Values(
    Script{"Start", {}, {
        "x VGA [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        kCh2Off}},
    Script{"Ch1At1080pLosesThirtyOnceCh2Records", {
        Pick(kCh1.fps, "30"), Toggle(kCh2.check), Pick(kCh1.resolution, "1080p")}, {
        "x VGA 720p [1080p] | [0] 1 2 3 4 5 10 15" + kStd,
        "x [D1] | [0] 1 2 3 4 5 10 15 30" + kStd}},
    Script{"Ch1Back720pShowsThirtyAgain", {
        Pick(kCh1.fps, "30"), Toggle(kCh2.check), Pick(kCh1.resolution, "1080p"),
        Pick(kCh1.resolution, "720p")}, {
        "x VGA [720p] 1080p | 0 1 2 3 4 5 10 15 [30]" + kStd,
        "x [D1] | [0] 1 2 3 4 5 10 15 30" + kStd}},
    Script{"ChoiceWhileThirtyIsMissingReplacesIt", {
        Pick(kCh1.fps, "30"), Toggle(kCh2.check), Pick(kCh1.resolution, "1080p"),
        Pick(kCh1.fps, "5"), Pick(kCh1.resolution, "720p")}, {
        "x VGA [720p] 1080p | 0 1 2 3 4 [5] 10 15 30" + kStd,
        "x [D1] | [0] 1 2 3 4 5 10 15 30" + kStd}},
    Script{"Ch1At1080pKeepsThirtyWhileCh2IsClear", {
        Pick(kCh1.resolution, "1080p"), Pick(kCh1.fps, "30")}, {
        "x VGA 720p [1080p] | 0 1 2 3 4 5 10 15 [30]" + kStd,
        kCh2Off}},
    Script{"CheckingCh2DropsCh1ToZero", {
        Pick(kCh1.resolution, "1080p"), Pick(kCh1.fps, "30"), Toggle(kCh2.check)}, {
        "x VGA 720p [1080p] | [0] 1 2 3 4 5 10 15" + kStd,
        "x [D1] | [0] 1 2 3 4 5 10 15 30" + kStd}},
    Script{"ClearingCh2RestoresThirty", {
        Pick(kCh1.resolution, "1080p"), Pick(kCh1.fps, "30"), Toggle(kCh2.check),
        Toggle(kCh2.check)}, {
        "x VGA 720p [1080p] | 0 1 2 3 4 5 10 15 [30]" + kStd,
        kCh2Off}},
    Script{"PalRenamesOnlyCh2sTopRates", {Pick(mq2::kVideoType, "PAL")}, {
        "x VGA [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "- [D1] | [0] 1 2 3 4 5 10 12=15 25=30" + kStd},
        "PAL\nFPS"},
    Script{"Ch2AtTwentyFiveUnderPal", {
        Pick(mq2::kVideoType, "PAL"), Toggle(kCh2.check), Pick(kCh2.fps, "25")}, {
        "x VGA [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x [D1] | 0 1 2 3 4 5 10 12=15 [25=30]" + kStd},
        "PAL\nFPS"},
    Script{"Ch2AtTwentyFiveReadsThirtyUnderNtsc", {
        Pick(mq2::kVideoType, "PAL"), Toggle(kCh2.check), Pick(kCh2.fps, "25"),
        Pick(mq2::kVideoType, "NTSC")}, {
        "x VGA [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x [D1] | 0 1 2 3 4 5 10 15 [30]" + kStd}},
    Script{"RecheckedCh1StaysAtZero", {Toggle(kCh1.check), Toggle(kCh1.check)}, {
        "x VGA [720p] 1080p | [0] 1 2 3 4 5 10 15 30" + kStd,
        kCh2Off}},
    Script{"UncheckedChannelKeepsItsChoices", {
        Pick(kCh1.resolution, "VGA"), Pick(kCh1.quality, "High"), Toggle(kCh1.check)}, {
        "- [VGA] 720p 1080p | [0] 1 2 3 4 5 10 15 30 | Standard [High] Super",
        kCh2Off}}),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });
// clang-format on

const std::vector<DWORD_PTR> kRates = {0, 1, 2, 3, 4, 5, 10, 15, 30};

class Mq2Random : public Mq2Page, public ::testing::WithParamInterface<unsigned> {
 protected:
  // The header and the video type belong to the state here, because picking the video type already
  // selected must leave both untouched.
  std::string PageState() {
    return Row(kCh1) + "\n" + Row(kCh2) + "\n" + Control(mq2::kHeader).Text() +
           List(mq2::kVideoType) + (Checked(mq2::kAudio) ? "audio" : "");
  }

  // These rules depend only on what the controls show now, not on how the page got there, so they
  // can be checked after any action, including one that changes nothing.
  void CheckAlways() {
    const bool pal = SelectedText(mq2::kVideoType) == "PAL";
    for (const ChannelRowIds& row : kRows) {
      EXPECT_EQ(Row(row).find('?'), std::string::npos) << Row(row);
      for (int id : {row.resolution, row.fps, row.quality}) EXPECT_GE(Control(id).Selection(), 0);
      EXPECT_EQ(Texts(row.quality), (std::vector<std::string>{"Standard", "High", "Super"}));
    }
    EXPECT_EQ(Texts(kCh1.resolution), (std::vector<std::string>{"VGA", "720p", "1080p"}));
    EXPECT_EQ(Texts(kCh2.resolution), (std::vector<std::string>{"D1"}));
    EXPECT_EQ(Control(mq2::kHeader).Text(), pal ? "PAL\nFPS" : "NTSC\nFPS");

    // CH1 at 1080p leaves out 30 while CH2 records.
    const bool withoutTop = SelectedText(kCh1.resolution) == "1080p" && Checked(kCh2.check);
    // The rates are in rising order with 30 last, so taking eight of the nine drops exactly 30 and
    // the list ends at 15. Both conditions are needed: CH1 at 720p, or CH2 clear, keeps all nine.
    EXPECT_EQ(Data(kCh1.fps),
              std::vector<DWORD_PTR>(kRates.begin(), kRates.begin() + (withoutTop ? 8 : 9)));
    EXPECT_EQ(List(kCh1.fps).find('='), std::string::npos) << "CH1's texts are its rates";
    // CH2's item data stay the same under both video types; only the texts change. Under PAL "12"
    // carries 15 and "25" carries 30, which is why a rate survives a switch of the video type.
    EXPECT_EQ(Data(kCh2.fps), kRates);
    const std::vector<std::string> ch2Texts = {
        "0", "1", "2", "3", "4", "5", "10", pal ? "12" : "15", pal ? "25" : "30"};
    EXPECT_EQ(Texts(kCh2.fps), ch2Texts);
    // The boxes, audio and video type accept input in every state, so a user can always get back
    // from a cleared channel.
    for (int id : {kCh1.check, kCh2.check, mq2::kAudio, mq2::kVideoType}) {
      EXPECT_TRUE(Control(id).AcceptsInput()) << "control " << id;
    }
  }
};

// Besides the lists' rules, the page remembers each channel's chosen rate: it
// is selected whenever the list offers it, "0" otherwise, and a clear box
// forgets it at the next refill.
TEST_P(Mq2Random, EveryUserActionKeepsThePageConsistent) {
  SCOPED_TRACE("seed " + std::to_string(GetParam()));
  std::mt19937 random(GetParam());
  std::vector<int> controls = {mq2::kAudio, mq2::kVideoType, IDC_COMBO_DISK_SIZE};
  for (const ChannelRowIds& row : kRows) {
    controls.insert(controls.end(), {row.check, row.resolution, row.fps, row.quality});
  }
  // The starting rates in channel order: CH1 records at 10, while CH2's box is clear and so stands
  // at 0.
  std::array<DWORD_PTR, 2> remembered = {10, 0};
  const std::regex result(R"(About \d+\.\d hours)");

  for (int step = 0; step < kRandomSteps && !HasFailure(); ++step) {
    const Action action = RandomAction(random, controls);
    std::ostringstream what;
    what << "step " << step << ": " << action;
    SCOPED_TRACE(what.str());
    const std::string before = PageState();
    // Taken before Run, while the old selection can still be seen. Such a pick notifies nothing,
    // so the model must not take it as a new choice.
    const bool unchanged = !action.entry.empty() && SelectedText(action.id) == action.entry;
    const bool quiet = action.id == mq2::kAudio || action.id == IDC_COMBO_DISK_SIZE ||
                       action.id == kCh1.quality || action.id == kCh2.quality;
    for (size_t k = 0; k < 2; ++k) {
      // The entry is turned into its item data, not read as a number: picking "25" for CH2 under
      // PAL stores 30. The lookup comes before Run, in the list the user picked from.
      if (action.id == kRows[k].fps && !unchanged) remembered[k] = DataOf(action.id, action.entry);
    }
    Run({action});

    CheckAlways();
    if (unchanged) {
      EXPECT_EQ(PageState(), before) << "picking the selected entry changes nothing";
    }
    // This follows the page's own moment of forgetting: a clear box loses its rate at a step that
    // refills, not at one that only touches audio, quality or disk size.
    if (!unchanged && !quiet) {
      for (size_t k = 0; k < 2; ++k) {
        if (!Checked(kRows[k].check)) remembered[k] = 0;
      }
    }
    for (size_t k = 0; k < 2; ++k) {
      const auto data = Data(kRows[k].fps);
      // A missing rate shows as "0" but is not forgotten. With 30 remembered, CH1 at 1080p shows 0
      // once CH2 is checked, and 30 again when CH2 is cleared. Picking the "0" already shown in
      // between changes nothing, so 30 still returns; picking "5" replaces it.
      const bool offered = std::find(data.begin(), data.end(), remembered[k]) != data.end();
      EXPECT_EQ(SelectedData(kRows[k].fps), offered ? remembered[k] : 0) << "CH" << k + 1;
    }

    const std::string label = Calculate();
    EXPECT_TRUE(std::regex_match(label, result)) << label;
    // ExpectedResult takes the frame rate from the item data, so CH2 at "25" under PAL is expected
    // to count as 30 frames.
    EXPECT_EQ(label, ExpectedResult(kRows, mq2::kAudio));
  }
}

// A seed gives the same walk again with the same standard library, so a failure can be replayed up
// to its reported step.
INSTANTIATE_TEST_SUITE_P(Seeds, Mq2Random, ::testing::ValuesIn(kRandomSeeds));

}  // namespace
