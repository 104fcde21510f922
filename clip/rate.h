#pragma once

// A channel's measured data rate from its clips, beside the model's: each
// clip's bytes over its seconds, and the clips of one channel together,
// weighted by their durations (all their bytes over all their seconds, so
// that an hour of night counts for more than a minute of day).

#include <cstdint>
#include <optional>
#include <vector>

#include "clip/clip.h"

// Bytes per second, as the estimate's rates are.
double ByteRateOf(const ClipFacts& clip);

struct ClipsTogether {
  std::uint64_t bytes = 0;
  double seconds = 0.0;
  std::size_t count = 0;
  double ByteRate() const { return seconds > 0.0 ? static_cast<double>(bytes) / seconds : 0.0; }
};
ClipsTogether Together(const std::vector<ClipFacts>& clips);

// How many times the model's rate a measured one is, for each of the model's
// rates (one per video family: NTSC and PAL on the eight-channel recorders);
// empty for a rate of 0, where nothing is recorded to compare with.
std::vector<std::optional<double>> RatiosTo(double measuredByteRate,
                                            const std::vector<double>& modelByteRates);
