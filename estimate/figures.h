#pragma once

// Planning figures from an estimate, the same in every face: days at a
// recording schedule, data rates in the units people size disks in.

#include <optional>
#include <string>
#include <vector>

#include "estimate/calculation.h"

// How many hours a day the recorder records.
inline constexpr int kMinHoursPerDay = 1;
inline constexpr int kMaxHoursPerDay = 24;
inline constexpr int kDefaultHoursPerDay = 24;

// Hours a day as a user gives them; empty unless it is a whole number from 1
// to 24 (no sign, point or unit).
std::optional<int> HoursPerDayFrom(const std::string& text);
inline constexpr const char* kHoursPerDayAccepted = "a whole number of hours from 1 to 24";

// Days to keep as a user gives them; empty unless it is a plain decimal above
// 0 and up to 100000.
std::optional<double> DaysToKeepFrom(const std::string& text);
inline constexpr const char* kDaysToKeepAccepted =
    "a number of days above 0 and up to 100000, in plain digits such as 30 or 7.5";

// The days that `hours` of recording last at `hoursPerDay` hours a day.
double Days(double hours, int hoursPerDay);

// As shown: one decimal, as printf's "%.1f" rounds it.
std::string DaysFigure(double days);

// Bytes per second as megabits per second (10^6 bits).
double Mbps(double bytesPerSecond);

// Bytes per second as gigabytes recorded in a day of `hoursPerDay` hours, in
// the recorders' gigabytes of 2^30 bytes (kBytesPerGigabyte), so that a disk's
// VideoGigabytes divided by it are the days the disk keeps.
double GigabytesPerDay(double bytesPerSecond, int hoursPerDay);

// What a result's disk holds of video and what its gigabyte is, as every face
// says it once beside its gigabytes a day: "64GB: 63 GB of video; 1 GB =
// 1024³ bytes", "512 GB: 512 GB of video; 1 GB = 1024³ bytes". `disk` is the
// Disk Size entry.
std::string VideoOnDiskText(const std::string& disk, const CalculationResult& result);

// A family's hours as the label shows them: "50.2" on a small recorder, the
// whole hours "247" on an eight-channel one.
std::string HoursFigure(const FamilyResult& family);
// The days a family's hours last at `hoursPerDay`, as shown: "4.2".
std::string DaysFigure(const FamilyResult& family, int hoursPerDay);

// The figures of a result's families together, as the label pairs them: the
// NTSC figure with the PAL one in parentheses, "247 (248)", or the one figure
// of a small recorder.
std::string Paired(const std::vector<std::string>& figures);
template <class Figure>
std::string Paired(const CalculationResult& result, Figure figure) {
  std::vector<std::string> figures;
  for (const FamilyResult& family : result.families) figures.push_back(figure(family));
  return Paired(figures);
}

// The days behind a result: "About 4.2 days", or "About 6.9 (5.8) days" for
// the NTSC and PAL figures of an eight-channel recorder.
std::string DaysText(const CalculationResult& result, int hoursPerDay);

// The figures a result is compared by: its hours, and its days at
// `hoursPerDay`, each as shown, of the family that keeps the least.
double ShownHours(const CalculationResult& result);
double ShownDays(const CalculationResult& result, int hoursPerDay);

// A data rate as it is shown: Mbit/s with two decimals, "4.99"; and GB a day
// with one, "26.9".
std::string MbpsFigure(double bytesPerSecond);
std::string GigabytesPerDayFigure(double bytesPerSecond, int hoursPerDay);

// A part of the data rate as it is shown: Mbit/s with two decimals, GB a day
// with one, and its share of the family's total as a percentage with one;
// `parts` holds it for each family of the result, paired as Paired pairs them:
// "3.41 (2.87)".
struct PartFigures {
  std::string mbps;
  std::string gigabytesPerDay;
  std::string share;
};
PartFigures FiguresOfPart(const CalculationResult& result, const std::vector<double>& parts,
                          int hoursPerDay);
// Each family's total byte rate, as the parts of FiguresOfPart.
std::vector<double> TotalRates(const CalculationResult& result);
