/*
 * Gathers what the rate, hours and disk-size functions return into one CalculationResult. Both
 * recorder kinds go from channel settings to a total byte rate, from that to hours, and from the
 * hours to the label's text; the channels' parts are worked out separately from the same settings.
 * No state is kept between calls.
 */
#include "estimate/calculation.h"

#include <numeric>

// The sum starts from 0.0, a double; an integer 0 would cut each partial sum to a whole number.
double FamilyResult::Overhead() const {
  return byteRate - std::accumulate(channelParts.begin(), channelParts.end(), 0.0);
}

CalculationResult EightChannelResult(const EightChannelInput& input, EightChannelRateTable table,
                                     std::uint32_t gigabytes) {
  const EightChannelTotals totals = EightChannelTotalsFor(input, table);
  const EightChannelHours hours = EightChannelHoursFor(totals.ntsc, totals.pal, gigabytes);
  CalculationResult result;
  result.text = EightChannelResultText(hours);
  result.videoGigabytes = VideoGigabytes(DiskSizeFamily::EightChannel, gigabytes);
  FamilyResult ntsc{"NTSC", totals.ntsc, static_cast<double>(hours.ntsc), 0, {}};
  FamilyResult pal{"PAL", totals.pal, static_cast<double>(hours.pal), 0, {}};
  // A channel that does not record still brings a part of 0, so the list's positions stay those of
  // the channels.
  for (const EightChannelPart& part : EightChannelPartsFor(input, table)) {
    ntsc.channelParts.push_back(part.ntsc);
    pal.channelParts.push_back(part.pal);
  }
  result.families = {std::move(ntsc), std::move(pal)};
  return result;
}

std::optional<CalculationResult> SmallModelResult(const SmallModelInput& input,
                                                  std::uint32_t gigabytes) {
  const auto total = SmallModelTotalByteRate(input);
  const auto parts = SmallModelPartsOf(input);
  if (!total || !parts) return std::nullopt;
  const float hours = SmallModelHours(*total, gigabytes);
  CalculationResult result;
  result.text = SmallModelResultText(hours);
  result.videoGigabytes = VideoGigabytes(DiskSizeFamily::SmallModel, gigabytes);
  result.families = {FamilyResult{"", *total, static_cast<double>(hours), 1, *parts}};
  return result;
}

// The text stays empty; the decimals match those of real results, so zero hours show as "0" or
// "0.0".
CalculationResult NoResult(DiskSizeFamily family, std::uint32_t gigabytes) {
  CalculationResult result;
  result.videoGigabytes = VideoGigabytes(family, gigabytes);
  if (family == DiskSizeFamily::EightChannel) {
    result.families = {FamilyResult{"NTSC", 0, 0.0, 0, {}}, FamilyResult{"PAL", 0, 0.0, 0, {}}};
  } else {
    result.families = {FamilyResult{"", 0, 0.0, 1, {}}};
  }
  return result;
}
