/*
 * Reads an amount of data and a number of days from a text, turns them into a byte rate and sets
 * that rate beside the families' rates of a calculation. WrittenFrom does all the range checks, so
 * the arithmetic after it divides without checking. FiguresOfWritten gathers the numbers, and
 * WrittenSummary only puts them into words.
 */
#include "estimate/written.h"

#include "base/format.h"
#include "estimate/disk_size.h"
#include "estimate/figures.h"

namespace {

// Whether `text` ends in `unit` (lower case) in either case, with something
// before it, which is left in `number`.
bool EndsWithUnit(const std::string& text, const std::string& unit, std::string& number) {
  // A text no longer than the unit is refused, so "gb" alone fails and the index below cannot wrap
  // around. On failure `number` stays as it was.
  if (text.size() <= unit.size()) return false;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    char c = text[text.size() - unit.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != unit[i]) return false;
  }
  number = text.substr(0, text.size() - unit.size());
  return true;
}

}  // namespace

std::optional<Written> WrittenFrom(const std::string& text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos || text.find('/', slash + 1) != std::string::npos) {
    return std::nullopt;
  }
  const std::string amount = text.substr(0, slash);
  std::string days = text.substr(slash + 1);
  std::string number;
  double scale = 0.0;
  if (EndsWithUnit(amount, "gb", number)) {
    scale = 1.0;
  } else if (EndsWithUnit(amount, "tb", number)) {
    scale = 1024.0;
  } else {
    return std::nullopt;
  }
  const std::optional<double> value = PlainDecimal(number);
  std::string whole;
  if (EndsWithUnit(days, "d", whole)) days = whole;
  // Refusing a point keeps the count whole, so the cast to int below drops nothing: "7" passes,
  // "7.0" does not. Four characters are enough for the limit of 3650.
  const std::optional<double> count =
      days.find('.') == std::string::npos && days.size() <= 4 ? PlainDecimal(days) : std::nullopt;
  if (!value || !count) return std::nullopt;
  const double gigabytes = *value * scale;
  // The negated test also refuses a NaN. The limit is checked after scaling: 976 TB is 999424 GB
  // and passes, 977 TB is 1000448 GB and does not.
  if (!(gigabytes > 0.0) || gigabytes > kMaxWrittenGigabytes || *count < 1 ||
      *count > kMaxWrittenDays) {
    return std::nullopt;
  }
  return Written{gigabytes, static_cast<int>(*count)};
}

// In double, left to right: the bytes written, then per day, per hour of
// recording and per second.
double WrittenByteRate(const Written& written, int hoursPerDay) {
  // 95.2 GB in 7 days at 24 hours a day gives about 169015 bytes per second. Both divisors must be
  // above 0.
  return written.gigabytes * static_cast<double>(kBytesPerGigabyte) /
         static_cast<double>(written.days) / static_cast<double>(hoursPerDay) / 3600.0;
}

double HoursAtRate(std::uint32_t videoGigabytes, double bytesPerSecond) {
  return static_cast<double>(videoGigabytes) * static_cast<double>(kBytesPerGigabyte) /
         bytesPerSecond / 3600.0;
}

std::string WrittenText(const Written& written) {
  // Fifteen significant digits give 95.2 back as typed, without the binary remainder; 1.5TB is
  // said back as 1536 GB.
  return FormatText("%.15g", written.gigabytes) + " GB in " + std::to_string(written.days) +
         (written.days == 1 ? " day" : " days");
}

std::string RatioFigure(double ratio) {
  return FormatText("%.2f", ratio);
}

WrittenFigures FiguresOfWritten(const Written& written, const CalculationResult& result,
                                int hoursPerDay) {
  WrittenFigures figures;
  figures.byteRate = WrittenByteRate(written, hoursPerDay);
  for (const FamilyResult& family : result.families) {
    // A family without a rate gets 0 instead of a division by zero, which keeps the ratios in step
    // with result.families.
    figures.ratios.push_back(family.byteRate > 0 ? figures.byteRate / family.byteRate : 0.0);
  }
  // Reads figures.byteRate, so it has to follow the assignment above.
  figures.days = DaysAtWrittenRate(figures, result.videoGigabytes, hoursPerDay);
  return figures;
}

double DaysAtWrittenRate(const WrittenFigures& figures, std::uint32_t videoGigabytes,
                         int hoursPerDay) {
  return Days(HoursAtRate(videoGigabytes, figures.byteRate), hoursPerDay);
}

std::string WrittenSummary(const Written& written, const WrittenFigures& figures,
                           const CalculationResult& result, int hoursPerDay) {
  std::vector<std::string> ratios;
  for (double ratio : figures.ratios) ratios.push_back(RatioFigure(ratio));
  return WrittenText(written) + " at " + std::to_string(hoursPerDay) +
         " hours a day: " + GigabytesPerDayFigure(figures.byteRate, hoursPerDay) + " GB a day, " +
         MbpsFigure(figures.byteRate) + " Mbit/s, " + Paired(ratios) + " \u00d7 the model's " +
         Paired(result, [](const FamilyResult& f) { return MbpsFigure(f.byteRate); }) + " Mbit/s";
}
