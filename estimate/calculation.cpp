#include "estimate/calculation.h"

#include "estimate/small_model.h"

namespace {

std::optional<CalculationResult> EightChannelResult(std::optional<EightChannelTotals> totals,
                                                    std::uint32_t gigabytes) {
  if (!totals) return std::nullopt;
  CalculationResult result;
  result.eightChannel = true;
  result.totals = *totals;
  result.eightChannelHours = EightChannelHoursFor(totals->ntsc, totals->pal, gigabytes);
  result.text = EightChannelResultText(result.eightChannelHours);
  return result;
}

std::optional<CalculationResult> SmallModelResult(std::optional<std::uint32_t> totalByteRate,
                                                  std::uint32_t gigabytes) {
  if (!totalByteRate) return std::nullopt;
  CalculationResult result;
  result.totalByteRate = *totalByteRate;
  result.hours = SmallModelHours(*totalByteRate, gigabytes);
  result.text = SmallModelResultText(result.hours);
  return result;
}

}  // namespace

std::optional<CalculationResult> RunCalculation(int activeTab, const DevicePages& pages,
                                                std::uint32_t gigabytes) {
  switch (activeTab) {
    case 0: return EightChannelResult(EstimateTRV8010(pages.trv8010), gigabytes);
    case 1: return EightChannelResult(EstimateTRV8110(pages.trv8110), gigabytes);
    case 2: return SmallModelResult(EstimateMQ4(pages.mq4), gigabytes);
    case 3: return SmallModelResult(EstimateMQ2(pages.mq2), gigabytes);
    case 4: return SmallModelResult(EstimateLQ2(pages.lq2), gigabytes);
    default: return std::nullopt;
  }
}
