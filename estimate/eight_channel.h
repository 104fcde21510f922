#pragma once

// The eight-channel recorders (TRV8010, TRV8110): from plain channel settings
// and a rate table to the NTSC and PAL byte rates.

#include <array>
#include <cstdint>
#include <span>

struct EightChannelTotals {
  std::uint32_t ntsc = 0;
  std::uint32_t pal = 0;
  bool operator==(const EightChannelTotals&) const = default;
};

// One channel as the estimate sees it.
struct EightChannelRowInput {
  bool enabled = false;   // the channel records
  std::uint32_t fps = 0;  // item data of the selected frame rate (the NTSC rate)
  bool audio = false;
  int resolution = 0;  // selected Resolution position: the rate table's row
  int quality = 0;     // selected Quality position: the rate table's column
};

inline constexpr int kEightChannelCount = 8;
using EightChannelInput = std::array<EightChannelRowInput, kEightChannelCount>;

// Video data rates in units of 1024 bits per second, by Resolution position
// (row) and Quality position ("Normal", "High", "Super").
using EightChannelRateRow = std::array<float, 3>;
using EightChannelRateTable = std::span<const EightChannelRateRow>;

// CIF, HD1, D1, WD1, 720p, 1080p: the resolutions of both recorders.
EightChannelRateTable TRV8010RateTable();
// The same rows followed by 3M, 4M and 5M.
EightChannelRateTable TRV8110RateTable();

// A recording channel whose Resolution or Quality position lies outside the
// table adds its frames and audio but no video.
EightChannelTotals EightChannelTotalsFor(const EightChannelInput& input,
                                         EightChannelRateTable table);

// What each channel's own video and audio add to the totals, in bytes per
// second, scaled as the totals are; 0 for a channel that does not record. The
// rest of a total (the frames' overhead, the recorder's fixed bytes and the
// rounding) belongs to no channel.
struct EightChannelPart {
  double ntsc = 0.0;
  double pal = 0.0;
};
std::array<EightChannelPart, kEightChannelCount> EightChannelPartsFor(
    const EightChannelInput& input, EightChannelRateTable table);
