#include "estimate/plan.h"

#include <algorithm>

#include "framework/format.h"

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

std::string MbpsFigure(double bytesPerSecond) {
  return FormatText("%.2f", Mbps(bytesPerSecond));
}

std::string GigabytesPerDayFigure(double bytesPerSecond, int hoursPerDay) {
  return FormatText("%.1f", GigabytesPerDay(bytesPerSecond, hoursPerDay));
}

std::string ShareFigure(double part, double total) {
  return FormatText("%.1f%%", total > 0.0 ? 100.0 * part / total : 0.0);
}
