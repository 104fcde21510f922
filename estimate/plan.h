#pragma once

// Planning figures from an estimate, the same in every face: days at a
// recording schedule, data rates in the units people size disks in.

#include <optional>
#include <string>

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
// 0 (and not absurdly large).
std::optional<double> DaysToKeepFrom(const std::string& text);
inline constexpr const char* kDaysToKeepAccepted = "a number of days above 0, such as 30 or 7.5";

// The days that `hours` of recording last at `hoursPerDay` hours a day.
double Days(double hours, int hoursPerDay);

// As shown: one decimal, as printf's "%.1f" rounds it.
std::string DaysFigure(double days);

// Bytes per second as megabits per second (10^6 bits).
double Mbps(double bytesPerSecond);

// Bytes per second as gigabytes (10^9 bytes) recorded in a day of
// `hoursPerDay` hours.
double GigabytesPerDay(double bytesPerSecond, int hoursPerDay);

// The figures a result shows, each as its text: the hours of its label ("50.2",
// or the NTSC whole hours "247" with the PAL ones apart) and the days of its
// DaysText at `hoursPerDay`. The PAL figures are empty on the small recorders.
struct ResultFigures {
  std::string hours;
  std::string palHours;
  std::string days;
  std::string palDays;
};
ResultFigures ResultFiguresOf(const CalculationResult& result, int hoursPerDay);

// The days behind a result: "About 4.2 days", or "About 6.9 (5.8) days" for
// the NTSC and PAL figures of an eight-channel recorder.
std::string DaysText(const CalculationResult& result, int hoursPerDay);

// The figure a number of days to keep is compared with: the days as shown,
// the smaller of NTSC and PAL on an eight-channel recorder.
double ShownDays(const CalculationResult& result, int hoursPerDay);

// The total data rate behind a result in bytes per second: the NTSC one on
// an eight-channel recorder, and its PAL one (0 on the small recorders).
double TotalRate(const CalculationResult& result);
double PalTotalRate(const CalculationResult& result);

// A data rate as it is shown: Mbit/s with two decimals, "4.99"; and GB a day
// with one, "26.9".
std::string MbpsFigure(double bytesPerSecond);
std::string GigabytesPerDayFigure(double bytesPerSecond, int hoursPerDay);

// A part of the data rate as it is shown: Mbit/s with two decimals, GB a day
// with one, and its share of the total as a percentage with one. On an
// eight-channel recorder each is the NTSC figure with the PAL one in
// parentheses, "3.41 (2.87)".
struct PartFigures {
  std::string mbps;
  std::string gigabytesPerDay;
  std::string share;
};
PartFigures FiguresOfPart(const CalculationResult& result, double part, double palPart,
                          int hoursPerDay);
