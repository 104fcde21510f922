// From byte rates and disk sizes to the hours shown, with their caps.

#include <gtest/gtest.h>

#include <string>

#include "estimate/disk_size.h"
#include "estimate/hours.h"

namespace {

// Checks the last step of the estimate: a byte rate and a disk size go in, hours come out, and the
// hours become the text shown. One table covers the small recorders, whose hours are shown rounded
// to one decimal and stop at 334. The other covers the eight-channel recorders, which take an NTSC
// and a PAL total and give whole hours, cut down rather than rounded, up to 1667. Rates are bytes
// per second and a gigabyte is 2^30 bytes.
struct SmallModelCase {
  const char* name;
  std::uint32_t totalByteRate;
  std::uint32_t gigabytes;
  const char* text;
};

class SmallModelHoursStep : public ::testing::TestWithParam<SmallModelCase> {};

TEST_P(SmallModelHoursStep, GivesTheTextShown) {
  const SmallModelCase& c = GetParam();
  EXPECT_EQ(SmallModelResultText(SmallModelHours(c.totalByteRate, c.gigabytes)), c.text);
}

// The first field becomes part of the test's name, so it must be unique in the list and hold just
// letters, digits or underscores. OneChannel720p works out as 63 * 2^30 / 3600 / 374,644 = 50.16,
// shown as 50.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmallModelHoursStep,
    ::testing::Values(SmallModelCase{"OneChannel720p", 374644, 64, "About 50.2 hours"},
                      SmallModelCase{"NothingRecordsIsCapped", 7176, 16, "About 334.0 hours"},
                      SmallModelCase{"AudioOnly", 17516, 16, "About 255.4 hours"},
                      SmallModelCase{"FourChannels", 623625, 128, "About 60.7 hours"},
                      // 15 * 2^30 / 3600 / 334 = 13,394.3...: just above and just below the cap.
                      SmallModelCase{"JustAboveTheCap", 13394, 16, "About 334.0 hours"},
                      SmallModelCase{"BelowTheCap", 13450, 16, "About 332.6 hours"},
                      // "128GB" counts 127 GB on the small recorders.
                      SmallModelCase{"OneGigabyteIsKept", 1'000'000, 128, "About 37.9 hours"}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares the numbers because the text cannot tell these two rates apart: 333.9996 would also be
// shown as 334.0.
TEST(SmallModelHoursStep, CapsOnlyWhatIsAboveTheCap) {
  EXPECT_EQ(SmallModelHours(13394, 16), kSmallModelHoursCap);  // 334.02 before the cap
  EXPECT_LT(SmallModelHours(13395, 16), kSmallModelHoursCap);  // 333.9996
  // Bounds the uncapped value from below, so a result far under the cap cannot pass.
  EXPECT_GT(SmallModelHours(13395, 16), 333.99f);
}

struct EightChannelCase {
  const char* name;
  std::uint32_t ntscTotal;
  std::uint32_t palTotal;
  std::uint32_t gigabytes;
  // NTSC hours first, then PAL, the order in which the text shows them.
  EightChannelHours hours;
  const char* text;
};

class EightChannelHoursStep : public ::testing::TestWithParam<EightChannelCase> {};

TEST_P(EightChannelHoursStep, GivesTheHoursAndTheTextShown) {
  const EightChannelCase& c = GetParam();
  const EightChannelHours hours = EightChannelHoursFor(c.ntscTotal, c.palTotal, c.gigabytes);
  // Checked apart from the text, so a failure tells a wrong calculation from a wrong label. For
  // example, 512 * 2^30 / 3600 / 616,888 is 247.55 and gives 247.
  EXPECT_EQ(hours, c.hours);
  EXPECT_EQ(EightChannelResultText(hours), c.text);
}

// With "128 GB", totals 22,889 to 22,901 give exactly 1667 hours, 22,888 gives
// 1668 (capped) and 22,902 gives 1666.
INSTANTIATE_TEST_SUITE_P(
    Cases, EightChannelHoursStep,
    ::testing::Values(
        EightChannelCase{"FourChannelMode",
                         616888,
                         615630,
                         512,
                         {247, 248},
                         "NTSC (PAL)\nAbout 247 (248) hours"},
        EightChannelCase{"NothingRecordsIsCapped",
                         6410,
                         6410,
                         128,
                         {1667, 1667},
                         "NTSC (PAL)\nAbout 1667 (1667) hours"},
        EightChannelCase{
            "StartState", 1835328, 2170290, 512, {83, 70}, "NTSC (PAL)\nAbout 83 (70) hours"},
        EightChannelCase{"ExactlyTheCap",
                         22889,
                         22902,
                         128,
                         {1667, 1666},
                         "NTSC (PAL)\nAbout 1667 (1666) hours"},
        EightChannelCase{"JustAboveTheCap",
                         22902,
                         22888,
                         128,
                         {1666, 1667},
                         "NTSC (PAL)\nAbout 1666 (1667) hours"},
        // "128 GB" counts all 128 GB on the eight-channel recorders.
        EightChannelCase{"WholeDiskCounts",
                         1'000'000,
                         1'000'000,
                         128,
                         {38, 38},
                         "NTSC (PAL)\nAbout 38 (38) hours"}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares just the lengths, so adding a size to either family means changing its number here.
TEST(DiskSizeList, EachFamilyHasItsOwnVariant) {
  EXPECT_EQ(DiskSizeEntries(DiskSizeFamily::EightChannel).size(), 6u);
  EXPECT_EQ(DiskSizeEntries(DiskSizeFamily::SmallModel).size(), 5u);
}

}  // namespace
