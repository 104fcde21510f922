#pragma once

// The small recorders (MQ4/MQ4X, MQ2, LQ2): every recording channel becomes a
// video byte rate by one rate table and one formula; with the fixed overheads
// the recorder gives one total byte rate. Plain settings in, figures out.

#include <cstdint>
#include <optional>
#include <vector>

// One channel as the estimate sees it.
struct SmallModelChannel {
  bool enabled = false;        // the channel's box is set
  std::uint32_t fps = 0;       // item data of the FPS selection; 0 records nothing
  std::uint32_t tableRow = 0;  // rate-table row: 0 D1 or VGA, 1 720p, 2 1080p
  std::uint32_t quality = 0;   // position of the Quality selection: Standard, High, Super
};

struct SmallModelInput {
  std::vector<SmallModelChannel> channels;  // CH1 first
  bool audio = false;                       // the recorder's one Audio box
};

// What the recording channels add up to: frames per second, and video bytes
// per second kept in single precision as the recorders keep it.
struct SmallModelSums {
  std::uint32_t frames = 0;
  float video = 0.0f;
  bool operator==(const SmallModelSums&) const = default;
};

// The rate table's size: rows by resolution, columns by quality.
inline constexpr std::uint32_t kSmallModelTableRows = 3;
inline constexpr std::uint32_t kSmallModelQualityCount = 3;

// The channel sums, CH1 first; empty when a recording channel names a table
// row or quality outside the rate table.
std::optional<SmallModelSums> SmallModelSumsOf(const SmallModelInput& input);

// What each channel's own video adds to the total, in bytes per second,
// weighed as the total weighs it; 0 for a channel that records nothing. The
// rest of the total (the frames' overhead, audio, the recorder's fixed bytes
// and the rounding) belongs to no channel. Empty where SmallModelSumsOf is.
std::optional<std::vector<double>> SmallModelPartsOf(const SmallModelInput& input);

// The total byte rate from the sums and the audio box.
std::uint32_t SmallModelTotal(const SmallModelSums& sums, bool audio);

// Both of the above.
std::optional<std::uint32_t> SmallModelTotalByteRate(const SmallModelInput& input);
