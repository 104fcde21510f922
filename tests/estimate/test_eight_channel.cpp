// The eight-channel estimate: exact totals and texts from plain input, and the
// same figures from pages set up by user actions and "Calculation".

#include <gtest/gtest.h>

#include "estimate/calculation.h"
#include "estimate/eight_channel.h"
#include "estimate/hours.h"
#include "tests/support/eight_channel_page_fixture.h"

namespace {

// Resolution positions: 0 CIF, 1 HD1, 2 D1, 3 WD1, 4 720p, 5 1080p, 6 3M,
// 7 4M, 8 5M. Quality positions: 0 Normal, 1 High, 2 Super.
constexpr EightChannelRowInput kIdle{false, 10, false, 4, 1};
// The fields are, in order: records, frames per second, audio, resolution position and quality
// position. This row differs from kIdle in its first field alone: 720p, High, 10 frames, no audio.
constexpr EightChannelRowInput kAtStart{true, 10, false, 4, 1};

// One input with the figures expected at both stages: the byte rates, and the hours they give on a
// disk of the stated size. The disk size has no part in the totals.
struct TotalsCase {
  const char* name;
  int model;  // 8010 or 8110: which rate table
  EightChannelInput rows;
  std::uint32_t gigabytes;
  EightChannelTotals totals;
  const char* hours;  // "NTSC (PAL)"
};

// Test names carry the case; no need to print its bytes.
void PrintTo(const TotalsCase& c, std::ostream* os) {
  *os << c.name;
}

// A total is F + (F + 1200 + video + audio) x 1.15, the product truncated, where F is 117 x (20 +
// frames, + 5 for a recording channel with audio). Ch1Alone720pHighThirty: F = 50 x 117 = 5850 and
// video 524288, so 5850 + 611038 = 616888. Idle channels leave F = 2340 and 3540 x 1.15, which in
// double falls just short of 4071 and truncates to 4070, hence 6410. Hours are cut, not rounded:
// 512 x 2^30 bytes at 340949 a second last 447.9 hours, shown as 447. Long times stop at 1667.
const TotalsCase kTotals[] = {
    {"NoChannelRecords",
     8010,
     {kIdle, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle},
     128,
     {6410, 6410},
     "1667 (1667)"},
    {"NoChannelRecordsOnTheTRV8110",
     8110,
     {kIdle, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle},
     128,
     {6410, 6410},
     "1667 (1667)"},
    {"Ch1Alone720pHighThirty",
     8010,
     {{{true, 30, false, 4, 1}, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle}},
     512,
     {616888, 615630},
     "247 (248)"},
    {"StartState",
     8010,
     {kAtStart, kAtStart, kAtStart, kAtStart, kAtStart, kAtStart, kAtStart, kAtStart},
     512,
     {1835328, 2170290},
     "83 (70)"},
    {"StartStateOnTheTRV8110",
     8110,
     {kAtStart, kAtStart, kAtStart, kAtStart, kAtStart, kAtStart, kAtStart, kAtStart},
     512,
     {1835328, 2170290},
     "83 (70)"},
    {"FiveAndFourMegapixelsWith1080p",
     8110,
     {{{true, 12, true, 8, 2},
       {true, 15, true, 7, 1},
       {true, 10, false, 5, 0},
       {true, 10, false, 5, 0},
       {true, 10, false, 5, 0},
       {true, 10, false, 5, 0},
       {true, 10, false, 5, 0},
       {true, 10, false, 5, 0}}},
     2048,
     {3337070, 3777697},
     "183 (161)"},
    {"AudioOnAnIdleChannelAddsNothing",
     8010,
     {{{false, 10, true, 4, 1}, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle}},
     128,
     {6410, 6410},
     "1667 (1667)"},
    {"FifteenCountsAsTwelveInPal",
     8010,
     {{{true, 15, true, 4, 1}, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle}},
     512,
     {340949, 332518},
     "447 (459)"},
    {"WideD1AtEverySpeed",
     8010,
     {{{true, 1, false, 3, 0},
       {true, 2, true, 3, 1},
       {true, 3, false, 3, 2},
       {true, 4, true, 3, 0},
       {true, 5, false, 3, 1},
       {true, 6, true, 3, 2},
       {true, 10, false, 3, 0},
       {true, 15, true, 3, 1}}},
     1024,
     {527555, 584947},
     "578 (522)"},
    {"EveryChannelAt5MSuperThirty",
     8110,
     {{{true, 30, true, 8, 2},
       {true, 30, true, 8, 2},
       {true, 30, true, 8, 2},
       {true, 30, true, 8, 2},
       {true, 30, true, 8, 2},
       {true, 30, true, 8, 2},
       {true, 30, true, 8, 2},
       {true, 30, true, 8, 2}}},
     3072,
     {14620793, 14610731},
     "62 (62)"},
    // Each of the next cases shows a different hour if one step is done in
    // another precision or order.
    {"SummingVideoInDoubleWouldShowOneHourMore",
     8010,
     {{{true, 4, false, 4, 0},
       {false, 10, true, 5, 2},
       {false, 1, false, 2, 2},
       {true, 1, false, 1, 2},
       {true, 15, false, 2, 0},
       {true, 3, true, 5, 2},
       {false, 6, true, 0, 1},
       {true, 10, false, 4, 0}}},
     3072,
     {538603, 616181},
     "1667 (1486)"},
    {"DividingBeforeScalingWouldShowOneHourMore",
     8010,
     {{{true, 1, true, 2, 0},
       {false, 4, false, 5, 2},
       {false, 2, true, 2, 1},
       {false, 30, true, 4, 0},
       {false, 3, true, 1, 0},
       {true, 3, false, 2, 1},
       {false, 10, false, 0, 0},
       {true, 3, false, 5, 1}}},
     128,
     {209400, 244728},
     "182 (155)"},
    {"ScalingInSingleWouldShowOneHourLess",
     8010,
     {{{false, 5, false, 1, 2},
       {true, 3, false, 1, 1},
       {true, 1, false, 0, 2},
       {true, 3, false, 2, 0},
       {true, 15, false, 3, 1},
       {true, 5, true, 1, 1},
       {true, 4, false, 1, 1},
       {true, 2, false, 0, 1}}},
     1024,
     {265351, 280604},
     "1151 (1088)"},
    {"MultiplyingByAThirtySeventhWouldShowOneHourLess",
     8110,
     {{{true, 1, false, 7, 1},
       {true, 4, true, 1, 0},
       {true, 4, false, 4, 0},
       {true, 5, true, 5, 0},
       {true, 10, false, 0, 1},
       {false, 4, true, 3, 2},
       {true, 4, true, 1, 2},
       {true, 1, true, 1, 2}}},
     3072,
     {527533, 614939},
     "1667 (1490)"},
    {"RoundingInsteadOfTruncatingWouldShowOneHourLess",
     8110,
     {{{false, 10, true, 1, 1},
       {true, 5, false, 5, 2},
       {true, 4, true, 2, 0},
       {false, 4, false, 1, 1},
       {false, 4, true, 2, 1},
       {false, 3, false, 0, 0},
       {false, 5, false, 3, 2},
       {true, 15, true, 1, 0}}},
     256,
     {339355, 385452},
     "225 (198)"},
    {"AddingTheTotalInDoubleWouldShowOneHourMore",
     8010,
     {{{false, 2, true, 3, 2},
       {true, 2, true, 1, 2},
       {true, 15, false, 2, 1},
       {true, 15, false, 0, 0},
       {true, 5, true, 5, 2},
       {true, 3, true, 3, 2},
       {true, 1, false, 1, 0},
       {true, 5, false, 2, 1}}},
     3072,
     {552135, 613704},
     "1659 (1492)"},
};

class EightChannelTotalsTest : public ::testing::TestWithParam<TotalsCase> {};

// Checks the totals before the text, so a wrong rate can be told from a wrong conversion to hours.
// The text is made from the totals just worked out, not from the expected ones, and so covers the
// whole path.
TEST_P(EightChannelTotalsTest, GivesExactTotalsAndText) {
  const TotalsCase& c = GetParam();
  // Any model number other than 8010 selects the TRV8110 table.
  const EightChannelRateTable table = c.model == 8010 ? TRV8010RateTable() : TRV8110RateTable();
  const EightChannelTotals totals = EightChannelTotalsFor(c.rows, table);
  EXPECT_EQ(totals.ntsc, c.totals.ntsc);
  EXPECT_EQ(totals.pal, c.totals.pal);
  EXPECT_EQ(EightChannelResultText(EightChannelHoursFor(totals.ntsc, totals.pal, c.gigabytes)),
            std::string("NTSC (PAL)\nAbout ") + c.hours + " hours");
}

// GoogleTest needs names that are unique within the suite and made of letters, digits and
// underscores, which binds the name field of every new case.
INSTANTIATE_TEST_SUITE_P(Cases, EightChannelTotalsTest, ::testing::ValuesIn(kTotals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EightChannelRateTables, TRV8110ExtendsTheTRV8010Table) {
  const EightChannelRateTable small = TRV8010RateTable();
  const EightChannelRateTable large = TRV8110RateTable();
  // Both sizes must hold before the loop and the fixed rows below index the tables.
  ASSERT_EQ(small.size(), 6u);
  ASSERT_EQ(large.size(), 9u);
  // The shared rows must be equal to the bit, since one resolution position is used with either
  // table. That is why the start state has the same totals on both models.
  for (size_t r = 0; r < small.size(); ++r) EXPECT_EQ(small[r], large[r]) << "row " << r;
  // WD1 holds the singles nearest to these decimals.
  EXPECT_EQ(large[3], (EightChannelRateRow{1126.4f, 1740.8f, 2252.8f}));
  // The last row is 5M. These whole numbers are exact in single precision, unlike those of WD1.
  EXPECT_EQ(large[8], (EightChannelRateRow{10240.0f, 11264.0f, 12288.0f}));
}

TEST(EightChannelTotals, PositionsOutsideTheTableAddNoVideo) {
  EightChannelInput rows{kIdle, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle};
  rows[0] = {true, 10, false, 6, 1};  // 3M, which the TRV8010 has not
  EightChannelInput noVideo = rows;
  // The copy differs in this position alone: -1 lies below any table, while 6 lies past the end of
  // the TRV8010's six rows.
  noVideo[0].resolution = -1;
  const EightChannelTotals totals = EightChannelTotalsFor(rows, TRV8010RateTable());
  // The two calls use different tables on purpose. Position -1 finds no row in the larger one
  // either, so equal totals show that position 6 added no video in the smaller.
  EXPECT_EQ(totals, EightChannelTotalsFor(noVideo, TRV8110RateTable()));
  // The frames still count: (10 + 20) x 117 twice, 1200 once, scaled by 1.15.
  EXPECT_EQ(totals.ntsc, 3510u + static_cast<std::uint32_t>((3510 + 1200) * 1.15));
}

// A channel's part is its video and audio scaled as the totals are. 720p
// "High" is 4096 x 128 bytes a second at 30 (NTSC) or 25 (PAL) frames; 15
// frames take 17/32 and 14/27 of it; audio adds 5 x 1600 bytes.
TEST(EightChannelParts, AreEachChannelsVideoAndAudio) {
  EightChannelInput rows{kIdle, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle, kIdle};
  rows[0] = {true, 30, false, 4, 1};
  rows[1] = {true, 15, true, 4, 1};
  rows[2] = {false, 30, true, 4, 1};  // does not record
  // The 128 is the disk size in gigabytes. It bears on the hours, not on the parts or byte rates
  // checked here.
  const CalculationResult result = EightChannelResult(rows, TRV8010RateTable(), 128);
  ASSERT_EQ(result.families.size(), 2u);
  const FamilyResult& ntsc = result.families[0];
  const FamilyResult& pal = result.families[1];
  EXPECT_STREQ(ntsc.name, "NTSC");
  EXPECT_STREQ(pal.name, "PAL");
  // One part for each of the eight channels, recording or not, so a part's index is its channel's.
  ASSERT_EQ(ntsc.channelParts.size(), 8u);
  ASSERT_EQ(pal.channelParts.size(), 8u);
  // 4096 x 128 = 524288. The full rate is reached at 30 frames in NTSC and at 25 in PAL, so this
  // channel's part is the same in both families.
  EXPECT_DOUBLE_EQ(ntsc.channelParts[0], 524288.0 * 1.15);
  EXPECT_DOUBLE_EQ(pal.channelParts[0], 524288.0 * 1.15);
  // 524288 x 17/32 is exactly 278528; with 8000 for audio and the factor 1.15 the part is
  // 329507.2.
  EXPECT_DOUBLE_EQ(ntsc.channelParts[1], (524288.0 * 17 / 32 + 8000) * 1.15);
  // 14/27 has no exact binary form, so this figure is compared with a margin where the others are
  // not.
  EXPECT_NEAR(pal.channelParts[1], (524288.0 * 14 / 27 + 8000) * 1.15, 0.01);
  // Exactly zero although the row's audio is on: a channel that does not record has no part at
  // all.
  EXPECT_EQ(ntsc.channelParts[2], 0.0);
  const EightChannelTotals totals = EightChannelTotalsFor(rows, TRV8010RateTable());
  // The family's rate is the truncated whole-number total, so exact comparison holds here although
  // the parts have fractions.
  EXPECT_EQ(ntsc.byteRate, totals.ntsc);
  EXPECT_EQ(pal.byteRate, totals.pal);
  // The frames' overhead and the recorder's own bytes are left over.
  EXPECT_GT(ntsc.Overhead(), (30 + 15 + 20 + 5) * 117.0);
  // In PAL the 30 and 15 frames count as 25 and 12. The 20 is fixed, and the 5 stands for the one
  // recording channel with audio; the third row adds nothing. This is a lower bound: the frames'
  // bytes are also scaled by 1.15, and the 1200 fixed bytes come on top.
  EXPECT_GT(pal.Overhead(), (25 + 12 + 20 + 5) * 117.0);
}

// The same figures from the pages: user actions, "Calculation", the label.
struct PageCase {
  // One run of a page: the tab (0 for the TRV8010, 1 for the TRV8110), the user's steps in order,
  // and the hours the label must show. An empty script calculates the page as it starts.
  const char* name;
  int tab;
  std::vector<Step> script;
  const char* hours;  // "NTSC (PAL)"
};

// Test names carry the case; no need to print its bytes.
void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.name;
}

// A click toggles a box, so this clears the channels only on a page where all eight are still on,
// as they are at the start. It has to come before any other click on a channel.
std::vector<Step> AllChannelsOff() {
  std::vector<Step> steps;
  for (int channel = 1; channel <= 8; ++channel) steps.push_back(ClickCh(channel));
  return steps;
}

// The first list is taken by value and extended, so the caller's lists stay as they were; the
// steps of b run after those of a.
std::vector<Step> Concat(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Several pages rebuild a case of kTotals through the controls and must show the same hours, such
// as 183 (161) for the 5M and 4M page. In TRV8010AudioOfAnUncheckedChannel the audio is set before
// its channel is cleared and must then count for nothing: seven channels last 95.04 hours in NTSC,
// and with the audio counted the label would show 94.
const PageCase kPages[] = {
    {"TRV8010AtStart", 0, {}, "83 (70)"},
    {"TRV8110AtStart", 1, {}, "83 (70)"},
    {"TRV8010NoChannel", 0, Concat(AllChannelsOff(), {Disk("128 GB")}), "1667 (1667)"},
    {"TRV8110NoChannel", 1, Concat(AllChannelsOff(), {Disk("128 GB")}), "1667 (1667)"},
    {"TRV8010RealTimeCh1Alone",
     0,
     {Schema("4ch RealTime Mode"), ClickCh(2), ClickCh(3), ClickCh(4), Fps(1, "30 (25)")},
     "247 (248)"},
    {"TRV8010AudioOfAnUncheckedChannel", 0, {ClickAudio(1), ClickCh(1)}, "95 (80)"},
    {"TRV8010Ch1At1080pTakesCh2",
     0,
     {Res(1, "1080p"), Quality(1, "Super"), Res(3, "WD1"), Fps(3, "30 (25)"), ClickAudio(3),
      Disk("1 TB")},
     "167 (145)"},
    {"TRV8110FiveAndFourMegapixelsWith1080p",
     1,
     {Res(1, "5M"),         Quality(1, "Super"),  Fps(1, "12"),         ClickAudio(1),
      Res(2, "4M"),         Fps(2, "15"),         ClickAudio(2),        Res(3, "1080p"),
      Res(4, "1080p"),      Res(5, "1080p"),      Res(6, "1080p"),      Res(7, "1080p"),
      Res(8, "1080p"),      Quality(3, "Normal"), Quality(4, "Normal"), Quality(5, "Normal"),
      Quality(6, "Normal"), Quality(7, "Normal"), Quality(8, "Normal"), Disk("2 TB")},
     "183 (161)"},
    {"TRV8110ThreeAndFourMegapixels",
     1,
     {Res(1, "3M"), Quality(1, "Super"), Res(4, "4M"), Fps(4, "15"), ClickCh(8), Disk("3 TB")},
     "378 (339)"},
};

// Joins the page fixture, which offers Run and Calculate, with the parameter interface, so that
// each case gets a page of its own.
class EightChannelCalculation : public EightChannelPageFixture,
                                public ::testing::WithParamInterface<PageCase> {
 protected:
  // GetParam is static and GoogleTest sets the parameter before it constructs the fixture, so it
  // can already choose the control numbers here, while the base classes are being built.
  EightChannelCalculation()
      : EightChannelPageFixture(GetParam().tab == 0 ? kTRV8010Ids : kTRV8110Ids) {}
};

TEST_P(EightChannelCalculation, ShowsTheHoursOfThePage) {
  // The whole script runs before Calculate, so the label read next reflects the page's final state
  // and not the steps between.
  Run(GetParam().script);
  EXPECT_EQ(Calculate(), std::string("NTSC (PAL)\nAbout ") + GetParam().hours + " hours");
}

INSTANTIATE_TEST_SUITE_P(Pages, EightChannelCalculation, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
