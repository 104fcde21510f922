#pragma once

// The small recorders (MQ4/MQ4X, MQ2, LQ2): every recording channel becomes a
// video byte rate by one rate table and one formula; with the fixed overheads
// the page gives one total byte rate.
//
// A reader turns a page into a plain input, and pure functions turn that into
// the total, so that the same figures can be had without any window.

#include <cstdint>
#include <optional>
#include <vector>

class CDlgMQ4;
class CDlgMQ2;
class CDlgLQ2;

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

inline constexpr std::uint32_t kSmallModelTableRows = 3;
inline constexpr std::uint32_t kSmallModelQualities = 3;

// The rate-table row of a Resolution entry, by its item data; empty for a
// resolution that no small recorder has.
std::optional<std::uint32_t> SmallModelTableRow(std::uint32_t resolutionCode);

// The channel sums, CH1 first; empty when a recording channel names a table
// row or quality outside the rate table.
std::optional<SmallModelSums> SmallModelSumsOf(const SmallModelInput& input);

// The total byte rate from the sums and the audio box.
std::uint32_t SmallModelTotal(const SmallModelSums& sums, bool audio);

// Both of the above.
std::optional<std::uint32_t> SmallModelTotalByteRate(const SmallModelInput& input);

// The page's Audio box and channel rows. Empty when a list that the estimate
// reads has no selection or holds a resolution outside the rate table.
std::optional<SmallModelInput> ReadMQ4Page(const CDlgMQ4& page);
std::optional<SmallModelInput> ReadMQ2Page(const CDlgMQ2& page);
std::optional<SmallModelInput> ReadLQ2Page(const CDlgLQ2& page);

// The total byte rate of a page, for the Calculation command.
std::optional<std::uint32_t> EstimateMQ4(const CDlgMQ4& page);
std::optional<std::uint32_t> EstimateMQ2(const CDlgMQ2& page);
std::optional<std::uint32_t> EstimateLQ2(const CDlgLQ2& page);
