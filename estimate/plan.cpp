/*
 * Turns a CalculationResult and the recording hours per day into days, Mbps, gigabytes per day and
 * shares of the total, first as numbers and then as text. The hours it divides are already capped,
 * so the days are limited with them. Where the families differ it branches on eightChannel,
 * because only the eight-channel one has PAL figures. Two parsers supply checked numbers from text
 * and return an empty optional for what they reject.
 */
#include "estimate/plan.h"

#include <algorithm>

#include "base/format.h"

std::optional<int> HoursPerDayFrom(const std::string& text) {
  // Length and period are tested before parsing, so "012" and "8.0" are refused although their
  // values are whole.
  const std::optional<double> hours =
      text.size() <= 2 && text.find('.') == std::string::npos ? PlainDecimal(text) : std::nullopt;
  if (!hours || *hours < kMinHoursPerDay || *hours > kMaxHoursPerDay) return std::nullopt;
  return static_cast<int>(*hours);
}

std::optional<double> DaysToKeepFrom(const std::string& text) {
  const std::optional<double> days = PlainDecimal(text);
  // Written as !(x > 0) so that a NaN would be refused too; exactly 100000 is still accepted.
  if (!days || !(*days > 0.0) || *days > 1e5) return std::nullopt;
  return days;
}

// hoursPerDay must be above 0. 247 hours at 24 a day give 10.29 days.
double Days(double hours, int hoursPerDay) {
  return hours / static_cast<double>(hoursPerDay);
}

std::string DaysFigure(double days) {
  return FormatText("%.1f", days);
}

double Mbps(double bytesPerSecond) {
  return bytesPerSecond * 8.0 / 1'000'000.0;
}

// Gigabytes here are 10^9 bytes, unlike the 2^30 of the disk sizes: 1,000,000 bytes per second
// over 24 hours make 86.4.
double GigabytesPerDay(double bytesPerSecond, int hoursPerDay) {
  return bytesPerSecond * 3600.0 * static_cast<double>(hoursPerDay) / 1'000'000'000.0;
}

ResultFigures ResultFiguresOf(const CalculationResult& result, int hoursPerDay) {
  if (result.eightChannel) {
    const EightChannelHours& hours = result.eightChannelHours;
    return ResultFigures{EightChannelHoursFigure(hours.ntsc), EightChannelHoursFigure(hours.pal),
                         DaysFigure(Days(hours.ntsc, hoursPerDay)),
                         DaysFigure(Days(hours.pal, hoursPerDay))};
  }
  // The days come from the unrounded hours, not from the one-decimal figure beside them. The PAL
  // fields stay empty for this family.
  return ResultFigures{SmallModelHoursFigure(result.hours), "",
                       DaysFigure(Days(static_cast<double>(result.hours), hoursPerDay)), ""};
}

std::string DaysText(const CalculationResult& result, int hoursPerDay) {
  const ResultFigures shown = ResultFiguresOf(result, hoursPerDay);
  if (result.eightChannel) return "About " + shown.days + " (" + shown.palDays + ") days";
  return "About " + shown.days + " days";
}

// Goes through the text and back so that a comparison agrees with what is displayed: 247 hours at
// 24 a day count as 10.3, not 10.29. With two figures the shorter time decides.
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

double TotalRate(const CalculationResult& result) {
  return result.eightChannel ? result.totals.ntsc : static_cast<double>(result.totalByteRate);
}

double PalTotalRate(const CalculationResult& result) {
  return result.eightChannel ? result.totals.pal : 0.0;
}

PartFigures FiguresOfPart(const CalculationResult& result, double part, double palPart,
                          int hoursPerDay) {
  const auto figures = [&](const std::string& ntsc, const std::string& pal) {
    return result.eightChannel ? ntsc + " (" + pal + ")" : ntsc;
  };
  // A total of 0 gives "0.0%" instead of a division by zero. Small recorders reach that case for
  // PAL, whose text the lambda above then drops.
  const auto share = [](double value, double total) {
    return FormatText("%.1f%%", total > 0.0 ? 100.0 * value / total : 0.0);
  };
  return PartFigures{figures(MbpsFigure(part), MbpsFigure(palPart)),
                     figures(GigabytesPerDayFigure(part, hoursPerDay),
                             GigabytesPerDayFigure(palPart, hoursPerDay)),
                     figures(share(part, TotalRate(result)), share(palPart, PalTotalRate(result)))};
}
