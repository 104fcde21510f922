#include "estimate/plan.h"

#include <algorithm>

#include "base/format.h"

std::optional<int> HoursPerDayFrom(const std::string& text) {
  const std::optional<double> hours =
      text.size() <= 2 && text.find('.') == std::string::npos ? PlainDecimal(text) : std::nullopt;
  if (!hours || *hours < kMinHoursPerDay || *hours > kMaxHoursPerDay) return std::nullopt;
  return static_cast<int>(*hours);
}

std::optional<double> DaysToKeepFrom(const std::string& text) {
  const std::optional<double> days = PlainDecimal(text);
  if (!days || !(*days > 0.0) || *days > 1e5) return std::nullopt;
  return days;
}

double Days(double hours, int hoursPerDay) {
  return hours / static_cast<double>(hoursPerDay);
}

std::string DaysFigure(double days) {
  return FormatText("%.1f", days);
}

double Mbps(double bytesPerSecond) {
  return bytesPerSecond * 8.0 / 1'000'000.0;
}

double GigabytesPerDay(double bytesPerSecond, int hoursPerDay) {
  return bytesPerSecond * 3600.0 * static_cast<double>(hoursPerDay) / 1'000'000'000.0;
}

std::string DaysText(const CalculationResult& result, int hoursPerDay) {
  if (result.eightChannel) {
    return "About " + DaysFigure(Days(result.eightChannelHours.ntsc, hoursPerDay)) + " (" +
           DaysFigure(Days(result.eightChannelHours.pal, hoursPerDay)) + ") days";
  }
  return "About " + DaysFigure(Days(static_cast<double>(result.hours), hoursPerDay)) + " days";
}

double ShownDays(const CalculationResult& result, int hoursPerDay) {
  if (result.eightChannel) {
    return std::min(std::stod(DaysFigure(Days(result.eightChannelHours.ntsc, hoursPerDay))),
                    std::stod(DaysFigure(Days(result.eightChannelHours.pal, hoursPerDay))));
  }
  return std::stod(DaysFigure(Days(static_cast<double>(result.hours), hoursPerDay)));
}

double TotalRate(const CalculationResult& result) {
  return result.eightChannel ? result.totals.ntsc : static_cast<double>(result.totalByteRate);
}

double PalTotalRate(const CalculationResult& result) {
  return result.eightChannel ? result.totals.pal : 0.0;
}

PartFigures FiguresOfPart(const CalculationResult& result, double part, double palPart,
                          int hoursPerDay) {
  const auto figures = [&](const char* format, double ntsc, double pal) {
    std::string text = FormatText(format, ntsc);
    if (result.eightChannel) text += " (" + FormatText(format, pal) + ")";
    return text;
  };
  const auto share = [](double value, double total) {
    return total > 0.0 ? 100.0 * value / total : 0.0;
  };
  return PartFigures{
      figures("%.2f", Mbps(part), Mbps(palPart)),
      figures("%.1f", GigabytesPerDay(part, hoursPerDay), GigabytesPerDay(palPart, hoursPerDay)),
      figures("%.1f%%", share(part, TotalRate(result)), share(palPart, PalTotalRate(result)))};
}
