#include "estimate/eight_channel.h"

#include <cstddef>
#include <tuple>

// Every step keeps the precision and the order of operations of the
// recorders' own figures: single or double exactly where they are written,
// integers widened through double, every conversion to an integer truncated.
// A different order changes the last digit of the hours shown.

namespace {

constexpr EightChannelRateRow kRates[] = {
    {300.0f, 400.0f, 500.0f},        // CIF
    {600.0f, 800.0f, 1024.0f},       // HD1
    {1024.0f, 1536.0f, 2048.0f},     // D1
    {1126.4f, 1740.8f, 2252.8f},     // WD1
    {3072.0f, 4096.0f, 5120.0f},     // 720p
    {5120.0f, 6144.0f, 7168.0f},     // 1080p
    {7168.0f, 8192.0f, 9216.0f},     // 3M
    {9216.0f, 10240.0f, 11264.0f},   // 4M
    {10240.0f, 11264.0f, 12288.0f},  // 5M
};
constexpr size_t kTRV8010Rows = 6;

// Overheads in bytes per second: 117 for every frame of the recording
// channels, for 20 frames more and for 5 more per audio channel; 1600 for each
// of those 5 audio units per channel; 1200 for the recorder.
constexpr std::uint32_t kFrameOverhead = 117;
constexpr std::uint32_t kExtraFrames = 20;
constexpr std::uint32_t kAudioUnitsPerChannel = 5;
constexpr std::uint32_t kAudioBytesPerUnit = 1600;
constexpr std::uint32_t kFixedBytes = 1200;
// The whole of a total is scaled by this, and then the frame overhead is added
// once more, unscaled.
constexpr double kScale = 1.15;

// PAL counts 15 frames per second as 12 and 30 as 25.
std::uint32_t PalRate(std::uint32_t ntsc) {
  if (ntsc == 15) return 12;
  if (ntsc == 30) return 25;
  return ntsc;
}

float SingleOf(std::uint32_t value) {
  return static_cast<float>(static_cast<double>(value));
}

std::uint32_t Total(std::uint32_t frames, std::uint32_t audioUnits, float video) {
  const std::uint32_t frameBytes = (frames + kExtraFrames + audioUnits) * kFrameOverhead;
  const std::uint32_t audioBytes = audioUnits * kAudioBytesPerUnit;
  const auto streams =
      static_cast<std::uint32_t>(SingleOf(frameBytes + kFixedBytes + audioBytes) + video);
  const auto scaled = static_cast<std::uint32_t>(static_cast<double>(streams) * kScale);
  return frameBytes + scaled;
}

}  // namespace

EightChannelRateTable TRV8010RateTable() {
  return EightChannelRateTable(kRates).first(kTRV8010Rows);
}

EightChannelRateTable TRV8110RateTable() {
  return kRates;
}

namespace {

// The frame rates each channel records at, in both families; 0 for a channel
// that does not record.
struct ChannelRates {
  std::array<std::uint32_t, kEightChannelCount> ntsc{};
  std::array<std::uint32_t, kEightChannelCount> pal{};
};

ChannelRates RatesOf(const EightChannelInput& input) {
  ChannelRates rates;
  for (size_t k = 0; k < input.size(); ++k) {
    if (!input[k].enabled) continue;
    rates.ntsc[k] = input[k].fps;
    rates.pal[k] = PalRate(input[k].fps);
  }
  return rates;
}

struct ChannelVideo {
  bool counted = false;  // false: the channel adds no video
  float ntsc = 0.0f;
  float pal = 0.0f;
};

// A channel's video in bytes per second, as the totals add it up.
ChannelVideo VideoOf(const EightChannelRowInput& row, std::uint32_t n, std::uint32_t p,
                     EightChannelRateTable table) {
  ChannelVideo video;
  if (n == 0 && p == 0) return video;
  // A position of -1 (no selection) wraps to a huge index and is left out too.
  const auto r = static_cast<size_t>(row.resolution);
  const auto q = static_cast<size_t>(row.quality);
  if (r >= table.size() || q >= std::tuple_size_v<EightChannelRateRow>) return video;
  const float tableRate = table[r][q];
  // 1024 bits per unit, 8 bits per byte.
  const auto rate = static_cast<float>(static_cast<double>(tableRate) * 1024.0 * 0.125);
  // The table rate is that of 30 frames per second in NTSC and 25 in PAL;
  // a channel at f frames takes (f + 2) / 32 or (f + 2) / 27 of it.
  video.counted = true;
  if (n != 0) {
    float t = static_cast<float>(static_cast<double>(n) + 2.0);
    t = t * rate;
    video.ntsc = t * 0.03125f;
  }
  if (p != 0) {
    float t = static_cast<float>(static_cast<double>(p) + 2.0);
    t = t * rate;
    video.pal = t / 27.0f;
  }
  return video;
}

}  // namespace

EightChannelTotals EightChannelTotalsFor(const EightChannelInput& input,
                                         EightChannelRateTable table) {
  const ChannelRates rates = RatesOf(input);
  std::uint32_t ntscFrames = 0;
  std::uint32_t palFrames = 0;
  std::uint32_t audioUnits = 0;
  for (size_t k = 0; k < input.size(); ++k) {
    if (!input[k].enabled) continue;
    ntscFrames += rates.ntsc[k];
    palFrames += rates.pal[k];
    if (input[k].audio) audioUnits += kAudioUnitsPerChannel;
  }

  float ntscVideo = 0.0f;
  float palVideo = 0.0f;
  for (size_t k = 0; k < input.size(); ++k) {
    const ChannelVideo video = VideoOf(input[k], rates.ntsc[k], rates.pal[k], table);
    if (!video.counted) continue;
    if (rates.ntsc[k] != 0) ntscVideo = ntscVideo + video.ntsc;
    if (rates.pal[k] != 0) palVideo = video.pal + palVideo;
  }

  return EightChannelTotals{Total(ntscFrames, audioUnits, ntscVideo),
                            Total(palFrames, audioUnits, palVideo)};
}

std::array<EightChannelPart, kEightChannelCount> EightChannelPartsFor(
    const EightChannelInput& input, EightChannelRateTable table) {
  const ChannelRates rates = RatesOf(input);
  std::array<EightChannelPart, kEightChannelCount> parts{};
  for (size_t k = 0; k < input.size(); ++k) {
    if (!input[k].enabled) continue;
    const ChannelVideo video = VideoOf(input[k], rates.ntsc[k], rates.pal[k], table);
    const double audio = input[k].audio ? kAudioUnitsPerChannel * kAudioBytesPerUnit : 0.0;
    parts[k].ntsc = (static_cast<double>(video.ntsc) + audio) * kScale;
    parts[k].pal = (static_cast<double>(video.pal) + audio) * kScale;
  }
  return parts;
}
