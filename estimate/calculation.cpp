#include "estimate/calculation.h"

CalculationResult EightChannelResult(const EightChannelTotals& totals, std::uint32_t gigabytes) {
  CalculationResult result;
  result.eightChannel = true;
  result.totals = totals;
  result.eightChannelHours = EightChannelHoursFor(totals.ntsc, totals.pal, gigabytes);
  result.text = EightChannelResultText(result.eightChannelHours);
  return result;
}

CalculationResult SmallModelResult(std::uint32_t totalByteRate, std::uint32_t gigabytes) {
  CalculationResult result;
  result.totalByteRate = totalByteRate;
  result.hours = SmallModelHours(totalByteRate, gigabytes);
  result.text = SmallModelResultText(result.hours);
  return result;
}
