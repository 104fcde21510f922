#pragma once

// What a recorder really wrote, beside what its model says: so many
// gigabytes (2^30 bytes, as the recorders count their disks) in so many whole
// days of recording at the Plan's hours a day. From it come the measured
// byte rate and, exactly as the model's days come from the model's rate, the
// days a disk keeps at that rate.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "estimate/calculation.h"

struct Written {
  double gigabytes = 0.0;
  int days = 0;
};

inline constexpr int kMaxWrittenDays = 3650;
inline constexpr double kMaxWrittenGigabytes = 1'000'000.0;

// "95.2GB/7d", as a user gives it: gigabytes in plain digits followed by GB
// (or terabytes followed by TB, of 1024 GB each), a slash and whole days,
// with or without a "d"; no blanks, the units in either case. Empty unless
// the gigabytes are above 0 and up to kMaxWrittenGigabytes and the days from
// 1 to kMaxWrittenDays.
std::optional<Written> WrittenFrom(const std::string& text);
inline constexpr const char* kWrittenAccepted =
    "GIGABYTES/DAYS such as 95.2GB/7d: gigabytes above 0 and up to 1000000 (1 GB = 1024\u00b3 "
    "bytes; or terabytes of 1024 GB, as 1.5TB) and whole days of recording from 1 to 3650";

// The rate it comes to, in bytes per second, on a recorder that records
// `hoursPerDay` hours a day.
double WrittenByteRate(const Written& written, int hoursPerDay);

// The hours a disk's `videoGigabytes` last at `bytesPerSecond`, in double
// throughout: no recorder's rounding or cap applies to a measured rate.
double HoursAtRate(std::uint32_t videoGigabytes, double bytesPerSecond);

// "95.2 GB in 7 days", as the figures are said back.
std::string WrittenText(const Written& written);

// A ratio of rates as shown: "1.31".
std::string RatioFigure(double ratio);

// The measured rate beside a model's result on its disk.
struct WrittenFigures {
  double byteRate = 0.0;         // bytes per second
  std::vector<double> ratios;    // the measured rate over each family's total
  double days = 0.0;             // what the result's disk keeps at the measured rate
};
WrittenFigures FiguresOfWritten(const Written& written, const CalculationResult& result,
                                int hoursPerDay);

// The days a disk's `videoGigabytes` keep at the measured rate.
double DaysAtWrittenRate(const WrittenFigures& figures, std::uint32_t videoGigabytes,
                         int hoursPerDay);

// "95.2 GB in 7 days at 24 hours a day: 13.6 GB a day, 1.29 Mbit/s, 1.31 ×
// the model's 0.98 Mbit/s", the ratio and the model's rate paired on an
// eight-channel recorder, NTSC first: "0.45 (0.38) × the model's 2.86 (3.36)
// Mbit/s".
std::string WrittenSummary(const Written& written, const WrittenFigures& figures,
                           const CalculationResult& result, int hoursPerDay);
