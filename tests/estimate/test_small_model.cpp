// The small recorders' estimate: the channel model and total, exact to the
// last digit, the rate-table row of each resolution, and Calculation on tabs
// 2, 3 and 4 of the main window.

#include <gtest/gtest.h>

#include "estimate/calculation.h"
#include "estimate/hours.h"
#include "estimate/small_model.h"
#include "tests/pages/small_page_fixture.h"
#include "ui/main/page_readers.h"

namespace {

SmallModelChannel On(std::uint32_t fps, std::uint32_t tableRow, std::uint32_t quality) {
  return SmallModelChannel{true, fps, tableRow, quality};
}
const SmallModelChannel kOff{};

enum Row : std::uint32_t { kD1OrVga = 0, k720p = 1, k1080p = 2 };
enum Quality : std::uint32_t { kStandard = 0, kHigh = 1, kSuper = 2 };

struct TotalCase {
  const char* name;
  SmallModelInput input;
  std::uint32_t frames;
  float video;
  std::uint32_t total;
  std::uint32_t gigabytes;
  const char* text;
};

// Names the case in test listings, in place of its bytes.
void PrintTo(const TotalCase& c, std::ostream* out) {
  *out << c.name;
}

class SmallModelEstimate : public ::testing::TestWithParam<TotalCase> {};

TEST_P(SmallModelEstimate, IsExactToTheLastDigit) {
  const TotalCase& c = GetParam();
  const auto sums = SmallModelSumsOf(c.input);
  ASSERT_TRUE(sums.has_value());
  EXPECT_EQ(sums->frames, c.frames);
  EXPECT_EQ(sums->video, c.video);  // exactly: every rounding step counts
  const auto total = SmallModelTotalByteRate(c.input);
  ASSERT_TRUE(total.has_value());
  EXPECT_EQ(*total, c.total);
  EXPECT_EQ(SmallModelResultText(SmallModelHours(*total, c.gigabytes)), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SmallModelEstimate, ::testing::Values(
    TotalCase{"NothingRecords", {{kOff, kOff, kOff, kOff}, false},
              0, 0.0f, 7176, 16, "About 334.0 hours"},
    TotalCase{"NothingRecordsWithAudio", {{kOff, kOff}, true},
              0, 0.0f, 17516, 16, "About 255.4 hours"},
    TotalCase{"RowsAtZeroFpsAddNothing", {{On(0, k1080p, kSuper), On(0, k720p, kHigh)}, false},
              0, 0.0f, 7176, 16, "About 334.0 hours"},
    TotalCase{"ClearRowsAddNothing", {{{false, 30, k1080p, kSuper}}, false},
              0, 0.0f, 7176, 16, "About 334.0 hours"},
    TotalCase{"One720pHighAtThirty", {{On(30, k720p, kHigh), kOff, kOff, kOff}, false},
              30, 327680.0f, 374644, 64, "About 50.2 hours"},
    TotalCase{"One720pHighAtThirtyWithAudio", {{On(30, k720p, kHigh), kOff, kOff, kOff}, true},
              30, 327680.0f, 384984, 64, "About 48.8 hours"},
    TotalCase{"ThreeChannelsWithAudio",
              {{On(15, k1080p, kStandard), On(10, k720p, kSuper), On(5, kD1OrVga, kHigh), kOff},
               true},
              30, 544626.75f, 623625, 128, "About 60.7 hours"},
    TotalCase{"Mq4AtStart", {{On(10, k720p, kStandard), On(10, k720p, kStandard), kOff, kOff},
                             false},
              20, 235025.65625f, 270384, 64, "About 69.5 hours"},
    TotalCase{"Mq2VgaAndD1AtThirty",
              {{On(30, kD1OrVga, kStandard), On(30, kD1OrVga, kStandard)}, false},
              60, 262144.0f, 309574, 32, "About 29.9 hours"},
    TotalCase{"Lq2MixedWithAudio", {{On(30, k1080p, kHigh), On(15, k720p, kHigh)}, true},
              45, 847448.25f, 960239, 256, "About 79.2 hours"},
    TotalCase{"Mq2AtStart", {{On(10, k720p, kStandard), kOff}, false},
              10, 117512.828125f, 138780, 64, "About 135.4 hours"},
    TotalCase{"Lq2AtStart", {{On(10, k1080p, kHigh), On(10, k1080p, kHigh)}, false},
              20, 587564.125f, 658176, 64, "About 28.5 hours"},
    // The video sum is rounded to single precision after every channel; kept
    // in double it would come to 574,229 and "132.5".
    TotalCase{"VideoSumIsSinglePrecision",
              {{On(15, k1080p, kStandard), On(2, k1080p, kStandard), On(4, kD1OrVga, kStandard),
                On(4, kD1OrVga, kStandard)},
               true},
              25, 500785.46875f, 574230, 256, "About 132.4 hours"},
    // Each channel is worked out in double precision; in single precision it
    // would come to 366,981 and "207.2".
    TotalCase{"ChannelStepsAreDoublePrecision",
              {{On(5, k720p, kSuper), On(3, k720p, kHigh), On(2, k1080p, kStandard)}, false},
              10, 324968.15625f, 366980, 256, "About 207.3 hours"},
    // One frame per second is a fifth of the table rate: 0.2 x 4096 x 128.
    TotalCase{"OneFramePerSecond", {{On(1, k1080p, kStandard)}, false},
              1, 104857.6015625f, 122753, 16, "About 36.4 hours"}),
    [](const ::testing::TestParamInfo<TotalCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(SmallModelSums, GrowChannelByChannelAsTheRecordersRoundThem) {
  const SmallModelChannel rows[] = {On(15, k1080p, kStandard), On(10, k720p, kSuper),
                                    On(5, kD1OrVga, kHigh)};
  const float expected[] = {307341.25f, 483610.5f, 544626.75f};
  SmallModelInput input;
  for (size_t k = 0; k < 3; ++k) {
    input.channels.push_back(rows[k]);
    EXPECT_EQ(SmallModelSumsOf(input)->video, expected[k]) << "after CH" << k + 1;
  }
}

// A channel's part is its own video weighed as the total weighs it: at 30
// frames per second the whole table rate (2560 x 128 bytes for 720p High),
// at 1 a fifth of it. Audio, frames and fixed bytes belong to no channel.
TEST(SmallModelParts, AreEachChannelsOwnVideo) {
  SmallModelInput input{{On(30, k720p, kHigh), On(1, k720p, kHigh), On(0, k720p, kHigh)}, true};
  input.channels.push_back(SmallModelChannel{});  // a channel that does not record
  const auto parts = SmallModelPartsOf(input);
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 4u);
  EXPECT_DOUBLE_EQ((*parts)[0], 327680.0 * 1.1);
  EXPECT_DOUBLE_EQ((*parts)[1], 327680.0 * 0.2 * 1.1);
  EXPECT_EQ((*parts)[2], 0.0);
  EXPECT_EQ((*parts)[3], 0.0);

  const auto result = SmallModelResult(input, 64);
  ASSERT_TRUE(result);
  // One family, which the label shows in tenths of an hour.
  ASSERT_EQ(result->families.size(), 1u);
  const FamilyResult& family = result->families.front();
  EXPECT_EQ(family.hoursDecimals, 1);
  EXPECT_EQ(family.channelParts, *parts);
  EXPECT_GT(family.Overhead(), 0.0);
  EXPECT_NEAR((*parts)[0] + (*parts)[1] + family.Overhead(), family.byteRate, 1e-6);
  EXPECT_EQ(SmallModelPartsOf({{On(10, 3, kHigh)}, false}), std::nullopt);
}

TEST(SmallModelTableRow, FollowsTheResolutionNotItsPosition) {
  EXPECT_EQ(SmallModelTableRow(kResD1), 0u);
  EXPECT_EQ(SmallModelTableRow(kResVga), 0u);
  EXPECT_EQ(SmallModelTableRow(kRes720p), 1u);
  EXPECT_EQ(SmallModelTableRow(kRes1080p), 2u);
  // The eight-channel recorders' resolutions, an unused code, and what a list
  // without a selection reads.
  for (std::uint32_t other : std::initializer_list<std::uint32_t>{kResHd1, kResCif, kResWd1, kRes3M,
                                                                  kRes4M, kRes5M, 2, 0xFFFFFFFF}) {
    EXPECT_EQ(SmallModelTableRow(other), std::nullopt) << other;
  }
}

TEST(SmallModelTotalBadInput, ARecordingRowOutsideTheTableHasNoTotal) {
  EXPECT_EQ(SmallModelTotalByteRate({{On(10, 3, kHigh)}, false}), std::nullopt);
  EXPECT_EQ(SmallModelTotalByteRate({{On(10, k720p, 3)}, false}), std::nullopt);
  // Rows that record nothing are not looked up.
  EXPECT_EQ(SmallModelTotalByteRate({{On(0, 7, 7), {false, 30, 7, 7}}, false}), 7176u);
}

// From the user's actions on a page to the label, through "Calculation".
struct Calculation {
  const char* name;
  int tab;
  std::vector<Action> actions;
  const char* diskSize;
  const char* text;
};

// Names the case in test listings, in place of its bytes.
void PrintTo(const Calculation& c, std::ostream* out) {
  *out << c.name;
}

class SmallModelCalculation : public SmallPageFixture,
                              public ::testing::WithParamInterface<Calculation> {};

TEST_P(SmallModelCalculation, ShowsTheHoursOfThePage) {
  const Calculation& c = GetParam();
  Tab(c.tab);
  Run(c.actions);
  Choose(IDC_COMBO_DISK_SIZE, c.diskSize);
  EXPECT_EQ(Calculate(), c.text);
}

const auto& kMq4 = mq4::kRows;
const auto& kMq2 = mq2::kRows;
const auto& kLq2 = lq2::kRows;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pages, SmallModelCalculation, ::testing::Values(
    Calculation{"Mq4AtStart", mq4::kTab, {}, "64GB", "About 69.5 hours"},
    Calculation{"Mq4NothingRecords", mq4::kTab,
                {Toggle(kMq4[0].check), Toggle(kMq4[1].check)}, "16GB", "About 334.0 hours"},
    Calculation{"Mq4NothingRecordsWithAudio", mq4::kTab,
                {Toggle(kMq4[0].check), Toggle(kMq4[1].check), Toggle(mq4::kAudio)},
                "16GB", "About 255.4 hours"},
    Calculation{"Mq4One720pHighAtThirty", mq4::kTab,
                {Toggle(kMq4[1].check), Pick(kMq4[0].fps, "30"), Pick(kMq4[0].quality, "High")},
                "64GB", "About 50.2 hours"},
    // The MQ4X's lists begin with "720p"; a 720p channel costs the same there.
    Calculation{"Mq4xOne720pHighAtThirty", mq4::kTab,
                {Pick(mq4::kModel, "MQ4X"), Toggle(kMq4[1].check), Pick(kMq4[0].fps, "30"),
                 Pick(kMq4[0].quality, "High")},
                "64GB", "About 50.2 hours"},
    Calculation{"Mq4xOne1080pHighAtFifteen", mq4::kTab,
                {Pick(mq4::kModel, "MQ4X"), Toggle(kMq4[1].check),
                 Pick(kMq4[0].resolution, "1080p"), Pick(kMq4[0].fps, "15"),
                 Pick(kMq4[0].quality, "High")},
                "64GB", "About 43.4 hours"},
    Calculation{"Mq4ThreeChannelsWithAudio", mq4::kTab,
                {Toggle(kMq4[2].check), Pick(kMq4[2].resolution, "D1"), Pick(kMq4[2].fps, "5"),
                 Pick(kMq4[2].quality, "High"), Pick(kMq4[0].resolution, "1080p"),
                 Pick(kMq4[0].fps, "15"), Pick(kMq4[1].quality, "Super"), Toggle(mq4::kAudio)},
                "128GB", "About 60.7 hours"},
    // The FPS item data already hold the PAL rate: 25 counts as 25.
    Calculation{"Mq4PalCountsTwentyFive", mq4::kTab,
                {Toggle(kMq4[1].check), Pick(mq4::kVideoType, "PAL"), Pick(kMq4[0].fps, "25"),
                 Pick(kMq4[0].quality, "High")},
                "64GB", "About 58.0 hours"},
    Calculation{"Mq2AtStart", mq2::kTab, {}, "64GB", "About 135.4 hours"},
    Calculation{"Mq2VgaAndD1AtThirty", mq2::kTab,
                {Pick(kMq2[0].resolution, "VGA"), Pick(kMq2[0].fps, "30"), Toggle(kMq2[1].check),
                 Pick(kMq2[1].fps, "30")},
                "32GB", "About 29.9 hours"},
    // CH2's "25" under PAL carries 30 and counts as 30.
    Calculation{"Mq2PalTwentyFiveCountsThirty", mq2::kTab,
                {Pick(mq2::kVideoType, "PAL"), Pick(kMq2[0].resolution, "VGA"),
                 Pick(kMq2[0].fps, "30"), Toggle(kMq2[1].check), Pick(kMq2[1].fps, "25")},
                "32GB", "About 29.9 hours"},
    Calculation{"Mq2NothingRecords", mq2::kTab, {Toggle(kMq2[0].check)}, "16GB",
                "About 334.0 hours"},
    Calculation{"Lq2AtStart", lq2::kTab, {}, "64GB", "About 28.5 hours"},
    Calculation{"Lq2MixedWithAudio", lq2::kTab,
                {Pick(kLq2[0].fps, "30"), Pick(kLq2[1].resolution, "720p"),
                 Pick(kLq2[1].fps, "15"), Toggle(lq2::kAudio)},
                "256GB", "About 79.2 hours"},
    Calculation{"Lq2NothingRecords", lq2::kTab,
                {Toggle(kLq2[0].check), Toggle(kLq2[1].check)}, "16GB", "About 334.0 hours"}),
    [](const ::testing::TestParamInfo<Calculation>& info) { return std::string(info.param.name); });
// clang-format on

class SmallModelCalculationFixture : public SmallPageFixture {};

TEST_F(SmallModelCalculationFixture, LeavesThePageAsItWas) {
  Tab(mq4::kTab);
  Choose(kMq4[0].fps, "30");
  const auto rows = Rows(mq4::kRows);
  EXPECT_EQ(Calculate(), "About 43.3 hours");
  EXPECT_EQ(Rows(mq4::kRows), rows);
  EXPECT_EQ(Calculate(), "About 43.3 hours");
}

// Only a program could take a selection away; the label then keeps its text.
TEST_F(SmallModelCalculationFixture, ARowWithoutASelectionGivesNoEstimate) {
  Tab(lq2::kTab);
  EXPECT_EQ(Calculate(), "About 28.5 hours");
  Control(kLq2[0].quality).SetSelection(-1);
  Control(IDC_STATIC_RESULT).SetText("kept");
  EXPECT_EQ(Calculate(), "kept");
  Control(kLq2[0].fps).SetSelection(-1);
  EXPECT_EQ(Calculate(), "kept");
  Click(kLq2[0].check);  // a clear row reads nothing but its box
  EXPECT_EQ(Calculate(), "About 56.5 hours");
}

}  // namespace
