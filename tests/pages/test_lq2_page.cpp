// The LQ2 page: fixed lists, chosen frame rates kept across refills, and the
// row states.

#include <gtest/gtest.h>

#include <array>
#include <regex>

#include "tests/pages/small_page_fixture.h"

namespace {

using lq2::kRows;

// References to the rows, so scripts can name a channel while loops still go over kRows by index.
const ChannelRowIds& kCh1 = kRows[0];
const ChannelRowIds& kCh2 = kRows[1];

class Lq2Page : public SmallPageFixture {
 protected:
  // The base class sets up first, because the tab can be picked only in an existing main window.
  void SetUp() override {
    SmallPageFixture::SetUp();
    Tab(lq2::kTab);
  }
};

// The item data follows the order of the texts: 0 belongs to "720p" and 6 to "1080p", while a
// quality's data equals its position.
TEST_F(Lq2Page, StartsAsTheRecorderShipsWithFixedChoiceLists) {
  for (const ChannelRowIds& row : kRows) {
    EXPECT_EQ(Data(row.resolution), (std::vector<DWORD_PTR>{0, 6}));
    EXPECT_EQ(Data(row.quality), (std::vector<DWORD_PTR>{0, 1, 2}));
  }
  EXPECT_FALSE(Checked(lq2::kAudio));
}

// Rows are given in channel order in the notation of Row, so a case pins the marks, the entries
// and the selections at once.
struct Script {
  const char* name;
  std::vector<Action> actions;
  std::array<std::string, 2> rows;
};

// Names the case in test listings, in place of its bytes.
void PrintTo(const Script& c, std::ostream* out) {
  *out << c.name;
}

class Lq2Script : public Lq2Page, public ::testing::WithParamInterface<Script> {};

TEST_P(Lq2Script, LeavesThePageAsTheRulesSay) {
  Run(GetParam().actions);
  const auto rows = Rows(kRows);
  // Comparing row by row makes a failure name its channel; index 0 is reported as CH1.
  for (size_t k = 0; k < 2; ++k) EXPECT_EQ(rows[k], GetParam().rows[k]) << "CH" << k + 1;
}

const std::string kAtTen = "x 720p [1080p] | 0 1 2 3 4 5 [10] 15 30 | Standard [High] Super";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, Lq2Script, ::testing::Values(
    Script{"Start", {}, {kAtTen, kAtTen}},
    Script{"ResolutionChangeKeepsTen", {Pick(kCh1.resolution, "720p")}, {
        "x [720p] 1080p | 0 1 2 3 4 5 [10] 15 30 | Standard [High] Super",
        kAtTen}},
    // A chosen rate is what the next refill selects, not the rate at start.
    Script{"ChosenRateSurvivesARefill", {
        Pick(kCh1.fps, "30"), Pick(kCh2.resolution, "720p")}, {
        "x 720p [1080p] | 0 1 2 3 4 5 10 15 [30] | Standard [High] Super",
        "x [720p] 1080p | 0 1 2 3 4 5 [10] 15 30 | Standard [High] Super"}},
    Script{"ChosenRateSurvivesTheOtherChannelsClick", {
        Pick(kCh2.fps, "2"), Toggle(kCh1.check)}, {
        "- 720p [1080p] | [0] 1 2 3 4 5 10 15 30 | Standard [High] Super",
        "x 720p [1080p] | 0 1 [2] 3 4 5 10 15 30 | Standard [High] Super"}},
    Script{"ClearedChannelShowsZero", {Toggle(kCh2.check)}, {
        kAtTen,
        "- 720p [1080p] | [0] 1 2 3 4 5 10 15 30 | Standard [High] Super"}},
    Script{"RecheckedChannelStartsAtZero", {Toggle(kCh2.check), Toggle(kCh2.check)}, {
        kAtTen,
        "x 720p [1080p] | [0] 1 2 3 4 5 10 15 30 | Standard [High] Super"}},
    Script{"UncheckedChannelKeepsItsChoices", {
        Pick(kCh1.resolution, "720p"), Pick(kCh1.quality, "Super"), Toggle(kCh1.check)}, {
        "- [720p] 1080p | [0] 1 2 3 4 5 10 15 30 | Standard High [Super]",
        kAtTen}}),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });
// clang-format on

class Lq2Random : public Lq2Page, public ::testing::WithParamInterface<unsigned> {
 protected:
  // Two of these strings are compared to show that a step changed nothing. The disk size is not
  // part of it.
  std::string PageState() {
    return Row(kCh1) + "\n" + Row(kCh2) + "\n" + (Checked(lq2::kAudio) ? "audio" : "");
  }
};

// The lists never change; each channel shows the rate last chosen, or "0"
// once its box has been found clear.
TEST_P(Lq2Random, EveryUserActionKeepsThePageConsistent) {
  SCOPED_TRACE("seed " + std::to_string(GetParam()));
  std::mt19937 random(GetParam());
  // The disk size joins the walk because it changes the calculated hours, though it must leave the
  // rows alone.
  std::vector<int> controls = {lq2::kAudio, IDC_COMBO_DISK_SIZE};
  for (const ChannelRowIds& row : kRows) {
    controls.insert(controls.end(), {row.check, row.resolution, row.fps, row.quality});
  }
  // The test's own model of the page: the rate each channel should show. Both start at 10, as in
  // kAtTen. Picking "30" in CH1 makes its value 30, clearing CH1 makes it 0, and checking the box
  // again leaves it at 0.
  std::array<DWORD_PTR, 2> remembered = {10, 10};
  const std::regex result(R"(About \d+\.\d hours)");

  // The walk stops at the first failure, since later steps would compare against a model that no
  // longer matches the page.
  for (int step = 0; step < kRandomSteps && !HasFailure(); ++step) {
    const Action action = RandomAction(random, controls);
    std::ostringstream what;
    what << "step " << step << ": " << action;
    SCOPED_TRACE(what.str());
    const std::string before = PageState();
    // This must be read before Run, because afterwards a picked entry is the selected one in any
    // case. A click has an empty entry and so never counts as unchanged.
    const bool unchanged = !action.entry.empty() && SelectedText(action.id) == action.entry;
    // These controls do not make the page look at the check boxes again, so the remembered rates
    // stay as they are.
    const bool quiet = action.id == lq2::kAudio || action.id == IDC_COMBO_DISK_SIZE ||
                       action.id == kCh1.quality || action.id == kCh2.quality;
    for (size_t k = 0; k < 2; ++k) {
      if (action.id == kRows[k].fps && !unchanged) remembered[k] = DataOf(action.id, action.entry);
    }
    Run({action});

    if (unchanged) {
      EXPECT_EQ(PageState(), before) << "picking the selected entry changes nothing";
    }
    // The boxes are read after Run, so a click that clears one already counts in this step and
    // sets that channel's rate to 0.
    if (!unchanged && !quiet) {
      for (size_t k = 0; k < 2; ++k) {
        if (!Checked(kRows[k].check)) remembered[k] = 0;
      }
    }
    for (size_t k = 0; k < 2; ++k) {
      const ChannelRowIds& row = kRows[k];
      // Row writes "?" when the lists' enabled state disagrees with the box, so its absence checks
      // all three lists of the channel.
      EXPECT_EQ(Row(row).find('?'), std::string::npos) << Row(row);
      EXPECT_EQ(Texts(row.resolution), (std::vector<std::string>{"720p", "1080p"}));
      EXPECT_EQ(Texts(row.fps),
                (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "10", "15", "30"}));
      // List adds "=" when a numeric text differs from its item data; here the two must agree.
      EXPECT_EQ(List(row.fps).find('='), std::string::npos);
      EXPECT_EQ(Texts(row.quality), (std::vector<std::string>{"Standard", "High", "Super"}));
      for (int id : {row.resolution, row.quality}) EXPECT_GE(Control(id).Selection(), 0);
      EXPECT_EQ(SelectedData(row.fps), remembered[k]) << "CH" << k + 1;
    }

    const std::string label = Calculate();
    EXPECT_TRUE(std::regex_match(label, result)) << label;
    // The pattern alone would accept any number of hours; this compares the label with hours
    // computed separately from the state of the controls.
    EXPECT_EQ(label, ExpectedResult(kRows, lq2::kAudio));
  }
}

// Each seed becomes a test of its own with a fresh page, so one failing walk does not hide the
// others.
INSTANTIATE_TEST_SUITE_P(Seeds, Lq2Random, ::testing::ValuesIn(kRandomSeeds));

}  // namespace
