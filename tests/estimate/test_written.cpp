// What a recorder really wrote, read as a user gives it, and the figures it
// comes to beside the model's.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "estimate/disk_size.h"
#include "estimate/figures.h"
#include "estimate/written.h"

namespace {

struct ReadCase {
  const char* text;
  std::optional<double> gigabytes;  // none: refused
  int days = 0;
};

class WrittenReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(WrittenReading, TakesGigabytesOverWholeDaysAndNothingElse) {
  const ReadCase& c = GetParam();
  const std::optional<Written> written = WrittenFrom(c.text);
  ASSERT_EQ(written.has_value(), c.gigabytes.has_value()) << c.text;
  if (!written) return;
  EXPECT_EQ(written->gigabytes, *c.gigabytes) << c.text;
  EXPECT_EQ(written->days, c.days) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WrittenReading,
    ::testing::Values(ReadCase{"95.2GB/7d", 95.2, 7}, ReadCase{"95.2gb/7D", 95.2, 7},
                      ReadCase{"95.2GB/7", 95.2, 7}, ReadCase{"1.5TB/30d", 1536.0, 30},
                      ReadCase{"1000000GB/3650d", 1e6, 3650}, ReadCase{"0.001GB/1d", 0.001, 1},
                      // No unit, or another: a bare number could be GB or TB.
                      ReadCase{"95.2/7d", std::nullopt}, ReadCase{"95.2MB/7d", std::nullopt},
                      ReadCase{"95.2GiB/7d", std::nullopt}, ReadCase{"GB/7d", std::nullopt},
                      // Out of range, signs, fractions of a day, blanks, extra parts.
                      ReadCase{"0GB/7d", std::nullopt}, ReadCase{"1000001GB/7d", std::nullopt},
                      ReadCase{"977TB/7d", std::nullopt}, ReadCase{"-5GB/7d", std::nullopt},
                      ReadCase{"5GB/0d", std::nullopt}, ReadCase{"5GB/3651d", std::nullopt},
                      ReadCase{"5GB/7.5d", std::nullopt}, ReadCase{"5GB/d", std::nullopt},
                      ReadCase{"5 GB/7d", std::nullopt}, ReadCase{"5GB/7d/2", std::nullopt},
                      ReadCase{"1e3GB/7d", std::nullopt}, ReadCase{"", std::nullopt}));

CalculationResult OneFamily(std::uint32_t byteRate, std::uint32_t videoGigabytes) {
  CalculationResult result;
  FamilyResult family;
  family.byteRate = byteRate;
  result.families.push_back(family);
  result.videoGigabytes = videoGigabytes;
  return result;
}

// The measured days come from the measured rate as the model's come from the
// model's: the disk's video over the gigabytes of a day, at every schedule.
TEST(WrittenFigures, DiskOverGigabytesADayGivesTheDays) {
  for (const Written written : {Written{95.2, 7}, Written{0.5, 1}, Written{4000.0, 30}}) {
    for (const int hoursPerDay : {1, 12, 24}) {
      for (const std::uint32_t video : {15u, 63u, 512u, 3072u}) {
        const WrittenFigures figures =
            FiguresOfWritten(written, OneFamily(270384, video), hoursPerDay);
        const double gigabytesADay = GigabytesPerDay(figures.byteRate, hoursPerDay);
        EXPECT_DOUBLE_EQ(gigabytesADay, written.gigabytes / written.days);
        EXPECT_DOUBLE_EQ(figures.days, video / gigabytesADay);
      }
    }
  }
}

// A recorder that writes exactly the model's gigabytes a day writes 1.00 ×
// the model, at any schedule; on an eight-channel one each family has its
// own ratio.
TEST(WrittenFigures, RatioIsTheMeasuredRateOverEachFamilysTotal) {
  const std::uint32_t rate = 270384;
  const int hoursPerDay = 12;
  const Written same{GigabytesPerDay(rate, hoursPerDay) * 7, 7};
  EXPECT_EQ(RatioFigure(FiguresOfWritten(same, OneFamily(rate, 63), hoursPerDay).ratios.at(0)),
            "1.00");

  CalculationResult pair = OneFamily(1'000'000, 512);
  pair.families.push_back(pair.families.front());
  pair.families[1].byteRate = 2'000'000;
  const Written half{GigabytesPerDay(1'000'000, 24) * 3 / 2, 3};
  const WrittenFigures figures = FiguresOfWritten(half, pair, 24);
  ASSERT_EQ(figures.ratios.size(), 2u);
  EXPECT_DOUBLE_EQ(figures.ratios[0], 0.5);
  EXPECT_DOUBLE_EQ(figures.ratios[1], 0.25);
  const std::string summary = WrittenSummary(half, figures, pair, 24);
  EXPECT_NE(summary.find(": 40.2 GB a day, 4.00 Mbit/s, 0.50 (0.25) \u00d7 the model's 8.00 (16.00) "
                         "Mbit/s"),
            std::string::npos)
      << summary;
}

TEST(WrittenFigures, SaysTheAmountAsGiven) {
  EXPECT_EQ(WrittenText(Written{95.2, 7}), "95.2 GB in 7 days");
  EXPECT_EQ(WrittenText(Written{1536.0, 1}), "1536 GB in 1 day");
}

}  // namespace
