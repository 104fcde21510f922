#pragma once

// From a recorder's plain settings and a disk size to the figures behind the
// result label and its text, for both families of recorders.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "estimate/eight_channel.h"
#include "estimate/hours.h"
#include "estimate/small_model.h"

struct CalculationResult {
  bool eightChannel = false;
  EightChannelTotals totals;  // eight-channel recorders
  EightChannelHours eightChannelHours;
  std::uint32_t totalByteRate = 0;  // small recorders
  float hours = 0.0f;
  std::string text;  // what the result label shows

  // Each channel's own part of the byte rate, CH1 first (the NTSC one on the
  // eight-channel recorders, which also have the PAL one), in bytes per second.
  std::vector<double> channelParts;
  std::vector<double> palChannelParts;
  // What the total holds beyond the channels' own parts.
  double Overhead() const;
  double PalOverhead() const;
};

CalculationResult EightChannelResult(const EightChannelInput& input, EightChannelRateTable table,
                                     std::uint32_t gigabytes);
// Empty when a recording channel lies outside the rate table.
std::optional<CalculationResult> SmallModelResult(const SmallModelInput& input,
                                                  std::uint32_t gigabytes);
