#pragma once

// From a recorder's byte rate and a disk size to the figures behind the result
// label and its text, for both families of recorders.

#include <cstdint>
#include <string>

#include "estimate/eight_channel.h"
#include "estimate/hours.h"

struct CalculationResult {
  bool eightChannel = false;
  EightChannelTotals totals;  // eight-channel recorders
  EightChannelHours eightChannelHours;
  std::uint32_t totalByteRate = 0;  // small recorders
  float hours = 0.0f;
  std::string text;  // what the result label shows
};

CalculationResult EightChannelResult(const EightChannelTotals& totals, std::uint32_t gigabytes);
CalculationResult SmallModelResult(std::uint32_t totalByteRate, std::uint32_t gigabytes);
