#pragma once

// From a recorder's plain settings and a disk size to the figures behind the
// result label and its text, for both families of recorders.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "estimate/disk_size.h"
#include "estimate/eight_channel.h"
#include "estimate/hours.h"
#include "estimate/small_model.h"

// One video family's figures. The small recorders record one; the
// eight-channel ones are figured for NTSC and for PAL, side by side.
struct FamilyResult {
  const char* name = "";       // "NTSC" or "PAL"; "" where the recorder has one family
  std::uint32_t byteRate = 0;  // the total, in bytes per second
  // The hours as the recorder counts them (single precision on the small
  // recorders, whole hours on the others: a double holds either exactly) and
  // the decimals the label shows them with.
  double hours = 0.0;
  int hoursDecimals = 0;
  // Each channel's own part of the byte rate, CH1 first, in bytes per second.
  std::vector<double> channelParts;
  // What the total holds beyond the channels' own parts.
  double Overhead() const;
};

struct CalculationResult {
  std::vector<FamilyResult> families;  // one, or NTSC then PAL
  std::string text;                    // what the result label shows
  // The gigabytes (2^30 bytes) of the disk that hold video, those the hours
  // were figured from (VideoGigabytes).
  std::uint32_t videoGigabytes = 0;
};

CalculationResult EightChannelResult(const EightChannelInput& input, EightChannelRateTable table,
                                     std::uint32_t gigabytes);
// Empty when a recording channel lies outside the rate table.
std::optional<CalculationResult> SmallModelResult(const SmallModelInput& input,
                                                  std::uint32_t gigabytes);
// The figures of a recorder whose page cannot be estimated: its families,
// each at zero, and the video its disk would hold.
CalculationResult NoResult(DiskSizeFamily family, std::uint32_t gigabytes);
