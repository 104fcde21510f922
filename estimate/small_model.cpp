#include "estimate/small_model.h"

namespace {

// Video data rates in units of 1024 bits per second, by table row and quality.
constexpr float kRateTable[kSmallModelTableRows][kSmallModelQualityCount] = {
    {1024.0f, 1536.0f, 2048.0f},  // D1, VGA
    {2048.0f, 2560.0f, 3072.0f},  // 720p
    {4096.0f, 5120.0f, 6144.0f},  // 1080p
};

// The fixed parts of the total, in bytes per second. Every frame carries
// kFrameOverhead bytes; the recorder counts kExtraFrames frames more than its
// channels record, and audio as kAudioWeight frames more, each of those also
// carrying kAudioUnitBytes of sound. kBaseBytes is the recorder's own stream;
// kRecorderBytes is added once more after the video has been weighed.
constexpr std::uint32_t kFrameOverhead = 117;
constexpr std::uint32_t kExtraFrames = 20;
constexpr std::uint32_t kAudioWeight = 10;
constexpr std::uint32_t kAudioUnitBytes = 800;
constexpr std::uint32_t kBaseBytes = 1200;
constexpr std::uint32_t kRecorderBytes = 1296;
// The channels' video counts a tenth more than its table rates give.
constexpr double kVideoScale = 1.1;

// Truncates toward zero. The pages' lists keep every figure far below 2^32;
// a larger one (from a hand-made input) keeps its low 32 bits, and one beyond
// 64 bits gives 0, instead of an undefined conversion.
std::uint32_t TruncateToUint32(double value) {
  if (!(value >= 0.0)) return 0;
  if (value >= 18446744073709551616.0) return 0;
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
}

// A channel adds a fifth of its table rate, plus 0.8/29 of it for every frame
// per second beyond the first: the whole rate at 30. Every step is rounded in
// the precision and order the recorders use, which decides the last digit.
double ChannelVideo(float tableRate, std::uint32_t fps) {
  const double rate =
      static_cast<double>(static_cast<float>(static_cast<double>(tableRate) * 1024.0 * 0.125));
  double x = rate * 0.8;
  x = x / 29.0;
  x = x * static_cast<double>(fps - 1u);
  return x + rate * 0.2;
}

// The video of a channel that records at some rate, or nothing for one whose
// table row or quality lies outside the rate table.
std::optional<double> VideoOf(const SmallModelChannel& channel) {
  if (channel.tableRow >= kSmallModelTableRows || channel.quality >= kSmallModelQualityCount) {
    return std::nullopt;
  }
  return ChannelVideo(kRateTable[channel.tableRow][channel.quality], channel.fps);
}

}  // namespace

std::optional<SmallModelSums> SmallModelSumsOf(const SmallModelInput& input) {
  SmallModelSums sums;
  for (const SmallModelChannel& channel : input.channels) {
    if (!channel.enabled) continue;
    sums.frames += channel.fps;
    if (channel.fps == 0) continue;
    const auto video = VideoOf(channel);
    if (!video) return std::nullopt;
    sums.video = static_cast<float>(*video + static_cast<double>(sums.video));
  }
  return sums;
}

std::optional<std::vector<double>> SmallModelPartsOf(const SmallModelInput& input) {
  std::vector<double> parts;
  for (const SmallModelChannel& channel : input.channels) {
    double part = 0.0;
    if (channel.enabled && channel.fps != 0) {
      const auto video = VideoOf(channel);
      if (!video) return std::nullopt;
      part = *video * kVideoScale;
    }
    parts.push_back(part);
  }
  return parts;
}

// The frame overhead is counted once inside the scaled part and once more
// outside it.
std::uint32_t SmallModelTotal(const SmallModelSums& sums, bool audio) {
  const std::uint32_t a = audio ? kAudioWeight : 0u;
  const std::uint32_t frameOverhead = (sums.frames + kExtraFrames + a) * kFrameOverhead;
  const std::uint32_t base = a * kAudioUnitBytes + kBaseBytes + frameOverhead;
  const std::uint32_t scaled =
      TruncateToUint32(static_cast<double>(base) + static_cast<double>(sums.video) * kVideoScale);
  return scaled + kRecorderBytes + frameOverhead;
}

std::optional<std::uint32_t> SmallModelTotalByteRate(const SmallModelInput& input) {
  const auto sums = SmallModelSumsOf(input);
  if (!sums) return std::nullopt;
  return SmallModelTotal(*sums, input.audio);
}
