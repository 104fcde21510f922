// The MQ4/MQ4X page: resolutions by Model and by CH3, the shared frame budget,
// the video type's frame rates and the row states.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>

#include "tests/pages/small_page_fixture.h"

namespace {

using mq4::kRows;

const ChannelRowIds& kCh1 = kRows[0];
const ChannelRowIds& kCh2 = kRows[1];
// CH3 has a name of its own because its box decides whether CH2 may use 1080p on the MQ4.
const ChannelRowIds& kCh3 = kRows[2];

class Mq4Page : public SmallPageFixture {
 protected:
  // The base class creates the window before the tab is picked; each test therefore starts from
  // the page's initial choices.
  void SetUp() override {
    SmallPageFixture::SetUp();
    Tab(mq4::kTab);
  }
};

TEST_F(Mq4Page, StartsAsTheRecorderShipsWithFixedChoiceLists) {
  EXPECT_EQ(Texts(mq4::kVideoType), (std::vector<std::string>{"NTSC", "PAL"}));
  EXPECT_EQ(Data(mq4::kVideoType), (std::vector<DWORD_PTR>{0, 1}));
  EXPECT_EQ(SelectedText(mq4::kVideoType), "NTSC");
  EXPECT_EQ(Texts(mq4::kModel), (std::vector<std::string>{"MQ4", "MQ4X"}));
  EXPECT_EQ(Data(mq4::kModel), (std::vector<DWORD_PTR>{0, 1}));
  EXPECT_EQ(SelectedText(mq4::kModel), "MQ4");
  EXPECT_FALSE(Checked(mq4::kAudio));
  EXPECT_EQ(Control(mq4::kHeader).Text(), "NTSC\nFPS");
  for (const ChannelRowIds& row : kRows) {
    EXPECT_EQ(Data(row.quality), (std::vector<DWORD_PTR>{0, 1, 2}));
    // All nine rates fit at start. CH1 and CH2 use 10 * 2 each, so either one has room for (120 -
    // 20) / 2 = 50, and the clear channels have room for 120 - 40 = 80.
    EXPECT_EQ(Data(row.fps), (std::vector<DWORD_PTR>{0, 1, 2, 3, 4, 5, 10, 15, 30}));
  }
  // The codes stand for "D1", "720p" and "1080p" in that order, and CodeOf below uses the same
  // pairs.
  EXPECT_EQ(Data(kCh1.resolution), (std::vector<DWORD_PTR>{3, 0, 6}));
}

// All four rows are given even when a case acts on one channel, since the shared budget lets one
// channel's choice alter the lists and rates of the others.
struct Script {
  const char* name;
  std::vector<Action> actions;
  std::array<std::string, 4> rows;
  std::string header = "NTSC\nFPS";
};

// Names the case in test listings, in place of its bytes.
void PrintTo(const Script& c, std::ostream* out) {
  *out << c.name;
}

class Mq4Script : public Mq4Page, public ::testing::WithParamInterface<Script> {};

// The actions run in order on a fresh page, and only the final state is compared; the states
// between them are left to the randomised walk.
TEST_P(Mq4Script, LeavesThePageAsTheRulesSay) {
  Run(GetParam().actions);
  const auto rows = Rows(kRows);
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(rows[k], GetParam().rows[k]) << "CH" << k + 1;
  EXPECT_EQ(Control(mq4::kHeader).Text(), GetParam().header);
}

// The FPS list of a clear channel under NTSC. It still offers 30 in these cases because the
// checked channels leave enough of the budget free.
const std::string kOffNtsc = "[0] 1 2 3 4 5 10 15 30";
const std::string kStd = " | [Standard] High Super";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, Mq4Script, ::testing::Values(
    Script{"Start", {}, {
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "- D1 [720p] | " + kOffNtsc + kStd,
        "- [D1] | " + kOffNtsc + kStd}},
    // 1080p weighs four D1 frames: CH1's room is (120 - 20) / 4 = 25.
    Script{"Ch1At1080pHasNoRoomForThirty", {Pick(kCh1.resolution, "1080p")}, {
        "x D1 720p [1080p] | 0 1 2 3 4 5 [10] 15" + kStd,
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "- D1 [720p] | " + kOffNtsc + kStd,
        "- [D1] | " + kOffNtsc + kStd}},
    // 30 D1 + 30 720p is 90; CH1 at 1080p makes it 180, so both fall back.
    Script{"OverdrawnBudgetResetsCheckedChannelsToTen", {
        Pick(kCh1.resolution, "D1"), Pick(kCh1.fps, "30"), Pick(kCh2.fps, "30"),
        Pick(kCh1.resolution, "1080p")}, {
        "x D1 720p [1080p] | 0 1 2 3 4 5 [10] 15" + kStd,
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "- D1 [720p] | " + kOffNtsc + kStd,
        "- [D1] | " + kOffNtsc + kStd}},
    Script{"OverdrawnBudgetOnMq4xResetsToFive", {
        Pick(mq4::kModel, "MQ4X"), Pick(kCh1.fps, "30"), Pick(kCh2.fps, "30"),
        Pick(kCh1.resolution, "1080p")}, {
        "x 720p [1080p] | 0 1 2 3 4 [5] 10 15" + kStd,
        "x [720p] | 0 1 2 3 4 [5] 10 15 30" + kStd,
        "- [720p] | " + kOffNtsc + kStd,
        "- [D1] 720p | " + kOffNtsc + kStd}},
    // 25 + 25 at 720p and 10 at D1 is 110 under PAL, 130 once 25 becomes 30.
    Script{"SwitchingToNtscOverdrawsAndResets", {
        Pick(mq4::kVideoType, "PAL"), Toggle(kCh3.check), Pick(kCh3.resolution, "D1"),
        Pick(kCh3.fps, "10"), Pick(kCh1.fps, "25"), Pick(kCh2.fps, "25"),
        Pick(mq4::kVideoType, "NTSC")}, {
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x D1 [720p] | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x [D1] 720p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "- [D1] | " + kOffNtsc + kStd}},
    Script{"PalShowsThirtyAsTwentyFive", {Pick(kCh1.fps, "30"), Pick(mq4::kVideoType, "PAL")}, {
        "x D1 [720p] 1080p | 0 1 2 3 4 5 10 12 [25]" + kStd,
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 12 25" + kStd,
        "- D1 [720p] | [0] 1 2 3 4 5 10 12 25" + kStd,
        "- [D1] | [0] 1 2 3 4 5 10 12 25" + kStd},
        "PAL\nFPS"},
    Script{"BackToNtscShowsThirtyAgain", {
        Pick(kCh1.fps, "30"), Pick(mq4::kVideoType, "PAL"), Pick(mq4::kVideoType, "NTSC")}, {
        "x D1 [720p] 1080p | 0 1 2 3 4 5 10 15 [30]" + kStd,
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "- D1 [720p] | " + kOffNtsc + kStd,
        "- [D1] | " + kOffNtsc + kStd}},
    Script{"CheckingCh3TakesCh2s1080pAndResetsIt", {
        Pick(kCh2.resolution, "D1"), Toggle(kCh3.check)}, {
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x D1 [720p] | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x D1 [720p] | " + kOffNtsc + kStd,
        "- [D1] | " + kOffNtsc + kStd}},
    Script{"ClearingCh3GivesCh2s1080pBack", {
        Toggle(kCh3.check), Pick(kCh2.resolution, "D1"), Toggle(kCh3.check)}, {
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "- D1 [720p] | " + kOffNtsc + kStd,
        "- [D1] | " + kOffNtsc + kStd}},
    // CH1's FPS list still has the room of 1080p: a Model change refills
    // nothing but the Resolution lists.
    Script{"ModelChangeRefillsResolutionListsOnly", {
        Pick(kCh1.resolution, "1080p"), Pick(mq4::kModel, "MQ4X")}, {
        "x [720p] 1080p | 0 1 2 3 4 5 [10] 15" + kStd,
        "x [720p] | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "- [720p] | " + kOffNtsc + kStd,
        "- [D1] 720p | " + kOffNtsc + kStd}},
    Script{"OnMq4xCh3LeavesCh2Alone", {
        Pick(kCh1.resolution, "1080p"), Pick(mq4::kModel, "MQ4X"), Toggle(kCh3.check)}, {
        "x [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x [720p] | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x [720p] | " + kOffNtsc + kStd,
        "- [D1] 720p | " + kOffNtsc + kStd}},
    Script{"BackOnMq4Ch2DependsOnCh3Again", {
        Pick(mq4::kModel, "MQ4X"), Toggle(kCh3.check), Pick(mq4::kModel, "MQ4")}, {
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x D1 [720p] | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x D1 [720p] | " + kOffNtsc + kStd,
        "- [D1] | " + kOffNtsc + kStd}},
    Script{"UncheckedChannelKeepsItsChoicesAtZero", {
        Pick(kCh2.resolution, "1080p"), Pick(kCh2.quality, "Super"), Toggle(kCh2.check)}, {
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "- D1 720p [1080p] | " + kOffNtsc + " | Standard High [Super]",
        "- D1 [720p] | " + kOffNtsc + kStd,
        "- [D1] | " + kOffNtsc + kStd}},
    Script{"RecheckedChannelStartsAtZero", {
        Pick(kCh2.resolution, "1080p"), Pick(kCh2.quality, "Super"), Toggle(kCh2.check),
        Toggle(kCh2.check)}, {
        "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30" + kStd,
        "x D1 720p [1080p] | [0] 1 2 3 4 5 10 15 | Standard High [Super]",
        "- D1 [720p] | " + kOffNtsc + kStd,
        "- [D1] | " + kOffNtsc + kStd}}),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });
// clang-format on

// The randomised walk: any action a user could take, and after each what the
// rules guarantee.

constexpr DWORD kBudget = 120;
// Both tables rise and pair up by position: 15 with 12 and 30 with 25. The lower rates are common
// to both video types.
constexpr DWORD kNtscRates[] = {0, 1, 2, 3, 4, 5, 10, 15, 30};
constexpr DWORD kPalRates[] = {0, 1, 2, 3, 4, 5, 10, 12, 25};

// The cost of one frame, counted in D1 frames. 30 frames at 720p therefore use 60 of the 120, and
// at 1080p they would use all of it.
DWORD Weight(const std::string& resolution) {
  return resolution == "1080p" ? 4 : resolution == "720p" ? 2 : 1;
}

// Only the two top rates have a partner, and a rate already in the wanted family passes through.
// So 30 becomes 25 under PAL and 30 again under NTSC, while 10 never changes.
DWORD InFamily(DWORD fps, bool pal) {
  if (pal) return fps == 30 ? 25 : fps == 15 ? 12 : fps;
  return fps == 25 ? 30 : fps == 12 ? 15 : fps;
}

// The channel counts from 0. CH3's box matters only on the MQ4, where it takes 1080p away from CH2
// (channel 1); on the MQ4X the lists are fixed.
std::vector<std::string> ExpectedResolutions(bool mq4x, size_t channel, bool ch3Checked) {
  if (mq4x) {
    const std::vector<std::string> lists[] = {
        {"720p", "1080p"}, {"720p"}, {"720p"}, {"D1", "720p"}};
    return lists[channel];
  }
  if (channel == 1 && ch3Checked) return {"D1", "720p"};
  const std::vector<std::string> lists[] = {
      {"D1", "720p", "1080p"}, {"D1", "720p", "1080p"}, {"D1", "720p"}, {"D1"}};
  return lists[channel];
}

DWORD_PTR CodeOf(const std::string& resolution) {
  // 99 is none of the three codes, so an unexpected text fails the comparison instead of passing
  // as a known resolution.
  return resolution == "D1" ? 3 : resolution == "720p" ? 0 : resolution == "1080p" ? 6 : 99;
}

class Mq4Random : public Mq4Page, public ::testing::WithParamInterface<unsigned> {
 protected:
  // A snapshot for three uses: page shows that nothing changed, fpsLists and header show that no
  // refill took place, and fps holds the old rates from which CheckRefill works out the new ones.
  struct Before {
    std::string page;  // everything on the page
    std::array<std::string, 4> fpsLists;
    std::array<DWORD, 4> fps{};
    std::string header;
  };

  // It only reads the controls, so it can be called on either side of an action without disturbing
  // the walk.
  Before Capture() {
    Before b;
    for (size_t k = 0; k < 4; ++k) {
      b.page += Row(kRows[k]) + "\n";
      b.fpsLists[k] = List(kRows[k].fps);
      b.fps[k] = static_cast<DWORD>(SelectedData(kRows[k].fps));
    }
    b.header = Control(mq4::kHeader).Text();
    b.page += b.header + List(mq4::kVideoType) + List(mq4::kModel) +
              (Checked(mq4::kAudio) ? "audio" : "");
    return b;
  }

  // Rules that hold in any state, even between a Model change and the next refill. The budget is
  // left out for that reason: the Model change alters resolutions but leaves the FPS lists alone.
  void CheckAlways() {
    const bool mq4x = SelectedText(mq4::kModel) == "MQ4X";
    const bool ch3Checked = Checked(kCh3.check);
    for (size_t k = 0; k < 4; ++k) {
      const ChannelRowIds& row = kRows[k];
      SCOPED_TRACE("CH" + std::to_string(k + 1) + ": " + Row(row));
      EXPECT_EQ(Row(row).find('?'), std::string::npos) << "lists enabled exactly when checked";
      EXPECT_EQ(Texts(row.resolution), ExpectedResolutions(mq4x, k, ch3Checked));
      for (const ListEntry& e : Control(row.resolution).Entries()) {
        EXPECT_EQ(e.data, CodeOf(e.text));
      }
      for (const ListEntry& e : Control(row.fps).Entries()) {
        // On this page the data change with the video type, so the PAL entry "25" carries 25, and
        // text and data must agree throughout.
        EXPECT_EQ(e.text, std::to_string(e.data));
      }
      EXPECT_EQ(Texts(row.quality), (std::vector<std::string>{"Standard", "High", "Super"}));
      for (int id : {row.resolution, row.fps, row.quality}) {
        EXPECT_GE(Control(id).Selection(), 0) << "control " << id << " has a selection";
      }
    }
    // These controls stay usable whatever the channels are set to, so the walk always has
    // something to act on.
    for (int id : {kCh1.check, kCh2.check, kCh3.check, kRows[3].check, mq4::kAudio, mq4::kVideoType,
                   mq4::kModel}) {
      EXPECT_TRUE(Control(id).AcceptsInput()) << "control " << id;
    }
  }

  // After a refill: the header follows the video type; every channel's rate
  // is kept (in the video type's family) unless together they overdraw the
  // budget, when each checked channel falls back to the Model's reset rate;
  // and each list offers exactly the rates that fit the room the others leave.
  void CheckRefill(const Before& before, const Action& action) {
    const bool pal = SelectedText(mq4::kVideoType) == "PAL";
    const bool mq4x = SelectedText(mq4::kModel) == "MQ4X";
    EXPECT_EQ(Control(mq4::kHeader).Text(), pal ? "PAL\nFPS" : "NTSC\nFPS");

    std::array<DWORD, 4> weight{};
    std::array<DWORD, 4> kept{};
    DWORD keptLoad = 0;
    // First pass: what the channels would use if every rate were kept. The rates come from before
    // the action, the boxes and resolutions from after it, so a new resolution or a box just
    // cleared already counts.
    for (size_t k = 0; k < 4; ++k) {
      const bool checked = Checked(kRows[k].check);
      DWORD fps = before.fps[k];
      // The snapshot still holds the old rate of the list acted on, so the picked one replaces it.
      // Its text can be read as a number because texts and rates agree here.
      if (action.id == kRows[k].fps) fps = static_cast<DWORD>(std::stoul(action.entry));
      // A clear channel has rate 0 and adds no load. Its weight of 1 counts only further down,
      // where its own list is filled as if for D1.
      weight[k] = checked ? Weight(SelectedText(kRows[k].resolution)) : 1;
      kept[k] = checked ? InFamily(fps, pal) : 0;
      keptLoad += kept[k] * weight[k];
    }
    std::array<DWORD, 4> rate{};
    DWORD load = 0;
    for (size_t k = 0; k < 4; ++k) {
      const DWORD reset = Checked(kRows[k].check) ? (mq4x ? 5 : 10) : 0;
      // Exactly 120 is still kept: two channels at 720p and 30 use 60 + 60. Moving one to 1080p
      // makes it 180, and then all checked channels drop to the reset rate, not just the one that
      // changed.
      rate[k] = keptLoad > kBudget ? reset : kept[k];
      EXPECT_EQ(SelectedData(kRows[k].fps), rate[k]) << "CH" << k + 1;
      load += rate[k] * weight[k];
    }
    // The reset rates always fit. On the MQ4 the weights add up to at most 9, giving 90; on the
    // MQ4X to at most 10, giving 50. The room below is computed unsigned, so a load over the
    // budget could wrap it to a huge number.
    EXPECT_LE(load, kBudget);
    for (size_t k = 0; k < 4; ++k) {
      // The channel's own load is taken out first, so its selected rate always fits its own list.
      // The division rounds down: beside a 720p channel at 15, a 1080p channel has (120 - 30) / 4
      // = 22, so its list ends at 15 under NTSC and at 12 under PAL.
      const DWORD room = (kBudget - (load - rate[k] * weight[k])) / weight[k];
      std::vector<DWORD_PTR> fits;
      for (DWORD r : pal ? kPalRates : kNtscRates) {
        if (r <= room) fits.push_back(r);
      }
      // The whole list is compared, so a rate that fits but is missing fails just like one that is
      // offered without room.
      EXPECT_EQ(Data(kRows[k].fps), fits) << "CH" << k + 1 << " with room " << room;
    }
  }
};

TEST_P(Mq4Random, EveryUserActionKeepsThePageConsistent) {
  SCOPED_TRACE("seed " + std::to_string(GetParam()));
  std::mt19937 random(GetParam());
  std::vector<int> controls = {mq4::kAudio, mq4::kVideoType, mq4::kModel, IDC_COMBO_DISK_SIZE};
  // The Resolution and FPS lists count twice: they are what moves the budget.
  for (const ChannelRowIds& row : kRows) {
    // Disabled lists may be in here too; RandomAction leaves out whatever does not accept input at
    // that moment.
    controls.insert(controls.end(),
                    {row.check, row.resolution, row.resolution, row.fps, row.fps, row.quality});
  }
  const std::regex result(R"(About \d+\.\d hours)");

  for (int step = 0; step < kRandomSteps && !HasFailure(); ++step) {
    const Action action = RandomAction(random, controls);
    std::ostringstream what;
    what << "step " << step << ": " << action;
    SCOPED_TRACE(what.str());
    // The snapshot has to come before Run, since the old rates cannot be read from the page after
    // a refill.
    const Before before = Capture();
    const bool pick = !action.entry.empty();
    const bool unchanged = pick && SelectedText(action.id) == action.entry;
    Run({action});

    CheckAlways();
    // Audio, disk size and quality do not touch the budget, so after them the FPS lists must be
    // exactly as before.
    const bool quiet = action.id == mq4::kAudio || action.id == IDC_COMBO_DISK_SIZE ||
                       std::any_of(std::begin(kRows), std::end(kRows),
                                   [&](const ChannelRowIds& r) { return action.id == r.quality; });
    // This case comes first because picking the Model already selected notifies nothing, and so
    // must not be expected to bring back the default resolutions.
    if (unchanged) {
      EXPECT_EQ(Capture().page, before.page) << "picking the selected entry changes nothing";
    } else if (action.id == mq4::kModel || quiet) {
      const Before after = Capture();
      EXPECT_EQ(after.fpsLists, before.fpsLists) << "no refill";
      EXPECT_EQ(after.header, before.header);
      // A Model change sets every channel's resolution to its default but keeps the rates. Three
      // channels at D1 and 30 use 90 before it and 180 after, and the next action that refills
      // then resets them.
      if (action.id == mq4::kModel) {
        const std::vector<std::string> defaults = {"720p", "720p", "720p", "D1"};
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(SelectedText(kRows[k].resolution), defaults[k]);
      }
    } else {
      CheckRefill(before, action);
      // On the MQ4 a click on CH3's box in either direction refills CH2's resolution list and
      // selects 720p. CheckRefill reads resolutions after the action, so it has already counted
      // CH2 with weight 2.
      if (action.id == kCh3.check && SelectedText(mq4::kModel) == "MQ4") {
        EXPECT_EQ(SelectedText(kCh2.resolution), "720p");
      }
    }

    const std::string label = Calculate();
    EXPECT_TRUE(std::regex_match(label, result)) << label;
    // The calculation is checked after every step, including those after a Model change, where the
    // rates may not fit the budget until the next refill.
    EXPECT_EQ(label, ExpectedResult(kRows, mq4::kAudio));
  }
}

// Every seed walks from the page's starting state, so the walks are independent and can be run one
// at a time.
INSTANTIATE_TEST_SUITE_P(Seeds, Mq4Random, ::testing::ValuesIn(kRandomSeeds));

}  // namespace
