/*
 * Runs one family's steps in order, from byte rate to hours to label text, and gathers them with
 * each channel's part in a CalculationResult. A builder leaves the other family's fields at their
 * defaults, so readers must check eightChannel first. The overhead is not stored but worked out on
 * request from the total and the parts.
 */
#include "estimate/calculation.h"

#include <numeric>

namespace {

// The start value must be 0.0: a plain 0 would make the running sum an int and cut off fractions.
double Rest(double total, const std::vector<double>& parts) {
  return total - std::accumulate(parts.begin(), parts.end(), 0.0);
}

}  // namespace

double CalculationResult::Overhead() const {
  return Rest(eightChannel ? totals.ntsc : totalByteRate, channelParts);
}

double CalculationResult::PalOverhead() const {
  return Rest(totals.pal, palChannelParts);
}

CalculationResult EightChannelResult(const EightChannelInput& input, EightChannelRateTable table,
                                     std::uint32_t gigabytes) {
  CalculationResult result;
  result.eightChannel = true;
  result.totals = EightChannelTotalsFor(input, table);
  result.eightChannelHours = EightChannelHoursFor(result.totals.ntsc, result.totals.pal, gigabytes);
  result.text = EightChannelResultText(result.eightChannelHours);
  for (const EightChannelPart& part : EightChannelPartsFor(input, table)) {
    result.channelParts.push_back(part.ntsc);
    result.palChannelParts.push_back(part.pal);
  }
  return result;
}

std::optional<CalculationResult> SmallModelResult(const SmallModelInput& input,
                                                  std::uint32_t gigabytes) {
  const auto total = SmallModelTotalByteRate(input);
  const auto parts = SmallModelPartsOf(input);
  // Checked before anything is filled in, so the caller gets a whole result or none.
  if (!total || !parts) return std::nullopt;
  CalculationResult result;
  result.totalByteRate = *total;
  result.hours = SmallModelHours(*total, gigabytes);
  result.text = SmallModelResultText(result.hours);
  result.channelParts = *parts;
  return result;
}
