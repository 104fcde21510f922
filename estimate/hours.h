#pragma once

// From a data rate and a disk size to the hours shown.

#include <cstdint>
#include <string>

// The small recorders keep one gigabyte of the disk for themselves; the result
// is capped at 334 hours.
inline constexpr float kSmallModelHoursCap = 334.0f;
float SmallModelHours(std::uint32_t totalByteRate, std::uint32_t gigabytes);
// The hours as the label shows them, with one decimal: "50.2".
std::string SmallModelHoursFigure(float hours);
std::string SmallModelResultText(float hours);

// The eight-channel recorders use the whole disk; each figure is capped at
// 1667 hours.
inline constexpr std::int32_t kEightChannelHoursCap = 1667;
struct EightChannelHours {
  std::int32_t ntsc = 0;
  std::int32_t pal = 0;
  bool operator==(const EightChannelHours&) const = default;
};
EightChannelHours EightChannelHoursFor(std::uint32_t ntscTotal, std::uint32_t palTotal,
                                       std::uint32_t gigabytes);
// One figure as the label shows it, in whole hours: "247".
std::string EightChannelHoursFigure(std::int32_t hours);
std::string EightChannelResultText(const EightChannelHours& hours);
