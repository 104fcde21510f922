#pragma once

// Planning figures from an estimate, the same in every face: days at a
// recording schedule, data rates in the units people size disks in.

#include <string>

#include "estimate/calculation.h"

// How many hours a day the recorder records.
inline constexpr int kMinHoursPerDay = 1;
inline constexpr int kMaxHoursPerDay = 24;
inline constexpr int kDefaultHoursPerDay = 24;

// The days that `hours` of recording last at `hoursPerDay` hours a day.
double Days(double hours, int hoursPerDay);

// As shown: one decimal, as printf's "%.1f" rounds it.
std::string DaysFigure(double days);

// Bytes per second as megabits per second (10^6 bits).
double Mbps(double bytesPerSecond);

// Bytes per second as gigabytes (10^9 bytes) recorded in a day of
// `hoursPerDay` hours.
double GigabytesPerDay(double bytesPerSecond, int hoursPerDay);

// The days behind a result: "About 4.2 days", or "About 6.9 (5.8) days" for
// the NTSC and PAL figures of an eight-channel recorder.
std::string DaysText(const CalculationResult& result, int hoursPerDay);

// The figure a number of days to keep is compared with: the days as shown,
// the smaller of NTSC and PAL on an eight-channel recorder.
double ShownDays(const CalculationResult& result, int hoursPerDay);

// A part of the data rate as it is shown: Mbit/s with two decimals, GB a day
// with one, and its share of `total` as a percentage with one.
std::string MbpsFigure(double bytesPerSecond);
std::string GigabytesPerDayFigure(double bytesPerSecond, int hoursPerDay);
std::string ShareFigure(double part, double total);
