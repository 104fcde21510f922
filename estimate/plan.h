#pragma once

// Planning figures from an estimate, the same in every face: days at a
// recording schedule, data rates in the units people size disks in.

#include <string>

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
