/*
 * Reads the user's hours a day and days to keep, and turns a CalculationResult into the figures
 * shown: hours, days, Mbit/s, gigabytes a day and shares. Numbers are worked out in double and
 * rounded only when FormatText writes them; Paired then joins the families' figures. ShownHours
 * and ShownDays read the written figures back, so that comparisons use the rounded values.
 */
#include "estimate/figures.h"

#include <algorithm>

#include "base/format.h"

std::optional<int> HoursPerDayFrom(const std::string& text) {
  // Length and point are checked before the value: "024" is too long and "7." has a point, though
  // both stand for whole numbers.
  const std::optional<double> hours =
      text.size() <= 2 && text.find('.') == std::string::npos ? PlainDecimal(text) : std::nullopt;
  if (!hours || *hours < kMinHoursPerDay || *hours > kMaxHoursPerDay) return std::nullopt;
  return static_cast<int>(*hours);
}

std::optional<double> DaysToKeepFrom(const std::string& text) {
  const std::optional<double> days = PlainDecimal(text);
  // Written as !(> 0) so that a NaN, which fails every ordered comparison, would be refused too.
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

// In double, left to right: the bytes of an hour, of the day's hours, then
// the gigabytes. Dividing by a power of two is exact, so the figure is the
// day's bytes as the products round them, scaled.
double GigabytesPerDay(double bytesPerSecond, int hoursPerDay) {
  return bytesPerSecond * 3600.0 * static_cast<double>(hoursPerDay) /
         static_cast<double>(kBytesPerGigabyte);
}

std::string VideoOnDiskText(const std::string& disk, const CalculationResult& result) {
  return disk + ": " + std::to_string(result.videoGigabytes) +
         " GB of video; 1 GB = 1024\u00b3 bytes";
}

std::string HoursFigure(const FamilyResult& family) {
  return FormatText("%.*f", family.hoursDecimals, family.hours);
}

// The days come from the family's hours as stored, not from their shown text, so a small
// recorder's figure is not rounded twice.
std::string DaysFigure(const FamilyResult& family, int hoursPerDay) {
  return DaysFigure(Days(family.hours, hoursPerDay));
}

// No figures give an empty text; each one after the first gets its own parentheses.
std::string Paired(const std::vector<std::string>& figures) {
  std::string text = figures.empty() ? "" : figures.front();
  for (std::size_t i = 1; i < figures.size(); ++i) text += " (" + figures[i] + ")";
  return text;
}

std::string DaysText(const CalculationResult& result, int hoursPerDay) {
  return "About " +
         Paired(result, [&](const FamilyResult& f) { return DaysFigure(f, hoursPerDay); }) +
         " days";
}

double ShownHours(const CalculationResult& result) {
  double least = 0.0;
  for (std::size_t i = 0; i < result.families.size(); ++i) {
    const double hours = std::stod(HoursFigure(result.families[i]));
    // The first family sets the minimum, since the starting 0.0 would otherwise win over any
    // positive figure.
    least = i == 0 ? hours : std::min(least, hours);
  }
  return least;
}

// Families at 6.94 and 5.83 days are compared as 6.9 and 5.8, giving 5.8.
double ShownDays(const CalculationResult& result, int hoursPerDay) {
  double least = 0.0;
  for (std::size_t i = 0; i < result.families.size(); ++i) {
    const double days = std::stod(DaysFigure(result.families[i], hoursPerDay));
    least = i == 0 ? days : std::min(least, days);
  }
  return least;
}

std::string MbpsFigure(double bytesPerSecond) {
  return FormatText("%.2f", Mbps(bytesPerSecond));
}

// 1,000,000 bytes a second for 24 hours are 86,400,000,000 bytes, or 80.47 gigabytes, shown as
// "80.5".
std::string GigabytesPerDayFigure(double bytesPerSecond, int hoursPerDay) {
  return FormatText("%.1f", GigabytesPerDay(bytesPerSecond, hoursPerDay));
}

std::vector<double> TotalRates(const CalculationResult& result) {
  std::vector<double> rates;
  for (const FamilyResult& family : result.families) rates.push_back(family.byteRate);
  return rates;
}

PartFigures FiguresOfPart(const CalculationResult& result, const std::vector<double>& parts,
                          int hoursPerDay) {
  std::vector<std::string> mbps, gigabytes, shares;
  for (std::size_t i = 0; i < result.families.size() && i < parts.size(); ++i) {
    const double total = result.families[i].byteRate;
    mbps.push_back(MbpsFigure(parts[i]));
    gigabytes.push_back(GigabytesPerDayFigure(parts[i], hoursPerDay));
    // A total of 0, as NoResult gives, shows a share of 0.0% instead of dividing by zero.
    shares.push_back(FormatText("%.1f%%", total > 0.0 ? 100.0 * parts[i] / total : 0.0));
  }
  return PartFigures{Paired(mbps), Paired(gigabytes), Paired(shares)};
}
