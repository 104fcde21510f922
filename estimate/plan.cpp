#include "estimate/plan.h"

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
