#include "estimate/small_model.h"

#include <span>

#include "ui/pages/channel_rows.h"
#include "ui/pages/dlg_lq2.h"
#include "ui/pages/dlg_mq2.h"
#include "ui/pages/dlg_mq4.h"

namespace {

// Video data rates in units of 1024 bits per second, by table row and quality.
constexpr float kRateTable[kSmallModelTableRows][kSmallModelQualities] = {
    {1024.0f, 1536.0f, 2048.0f},  // D1, VGA
    {2048.0f, 2560.0f, 3072.0f},  // 720p
    {4096.0f, 5120.0f, 6144.0f},  // 1080p
};

constexpr std::uint32_t kAudioWeight = 10;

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
float AddChannelVideo(float video, float tableRate, std::uint32_t fps) {
  const double rate =
      static_cast<double>(static_cast<float>(static_cast<double>(tableRate) * 1024.0 * 0.125));
  double x = rate * 0.8;
  x = x / 29.0;
  x = x * static_cast<double>(fps - 1u);
  x = x + rate * 0.2;
  x = x + static_cast<double>(video);
  return static_cast<float>(x);
}

// A channel that does not record reads nothing but its box, and one at 0
// frames per second nothing but its frame rate.
std::optional<SmallModelInput> ReadSmallModelPage(std::span<const ChannelRow> rows,
                                                  const CButton& audio) {
  SmallModelInput input;
  input.audio = IsChecked(audio);
  for (const ChannelRow& row : rows) {
    SmallModelChannel channel;
    channel.enabled = IsChecked(row.checkEnable);
    if (channel.enabled) {
      const int fpsPosition = row.comboFps.GetCurSel();
      if (fpsPosition < 0) return std::nullopt;
      channel.fps = static_cast<std::uint32_t>(row.comboFps.GetItemData(fpsPosition));
    }
    if (channel.enabled && channel.fps != 0) {
      const int resolutionPosition = row.comboResolution.GetCurSel();
      const int qualityPosition = row.comboQuality.GetCurSel();
      if (resolutionPosition < 0 || qualityPosition < 0) return std::nullopt;
      // The row follows the entry, not its position: the MQ4X's lists begin
      // with "720p", and its 720p costs what every other 720p costs.
      const auto tableRow = SmallModelTableRow(
          static_cast<std::uint32_t>(row.comboResolution.GetItemData(resolutionPosition)));
      if (!tableRow) return std::nullopt;
      channel.tableRow = *tableRow;
      channel.quality = static_cast<std::uint32_t>(qualityPosition);
    }
    input.channels.push_back(channel);
  }
  return input;
}

std::optional<std::uint32_t> EstimateFrom(const std::optional<SmallModelInput>& input) {
  if (!input) return std::nullopt;
  return SmallModelTotalByteRate(*input);
}

}  // namespace

std::optional<std::uint32_t> SmallModelTableRow(std::uint32_t resolutionCode) {
  switch (resolutionCode) {
    case kResD1:
    case kResVga: return 0;
    case kRes720p: return 1;
    case kRes1080p: return 2;
    default: return std::nullopt;
  }
}

std::optional<SmallModelSums> SmallModelSumsOf(const SmallModelInput& input) {
  SmallModelSums sums;
  for (const SmallModelChannel& channel : input.channels) {
    if (!channel.enabled) continue;
    sums.frames += channel.fps;
    if (channel.fps == 0) continue;
    if (channel.tableRow >= kSmallModelTableRows || channel.quality >= kSmallModelQualities) {
      return std::nullopt;
    }
    sums.video =
        AddChannelVideo(sums.video, kRateTable[channel.tableRow][channel.quality], channel.fps);
  }
  return sums;
}

// Each frame carries a fixed overhead, counted once inside the scaled part and
// once more outside it; audio counts as ten frames and adds its own base.
std::uint32_t SmallModelTotal(const SmallModelSums& sums, bool audio) {
  const std::uint32_t a = audio ? kAudioWeight : 0u;
  const std::uint32_t frameOverhead = (sums.frames + 20u + a) * 117u;
  const std::uint32_t base = a * 800u + 1200u + frameOverhead;
  const std::uint32_t scaled =
      TruncateToUint32(static_cast<double>(base) + static_cast<double>(sums.video) * 1.1);
  return scaled + 1296u + frameOverhead;
}

std::optional<std::uint32_t> SmallModelTotalByteRate(const SmallModelInput& input) {
  const auto sums = SmallModelSumsOf(input);
  if (!sums) return std::nullopt;
  return SmallModelTotal(*sums, input.audio);
}

std::optional<SmallModelInput> ReadMQ4Page(const CDlgMQ4& page) {
  return ReadSmallModelPage(page.m_rows, page.m_checkAudio);
}

std::optional<SmallModelInput> ReadMQ2Page(const CDlgMQ2& page) {
  return ReadSmallModelPage(page.m_rows, page.m_checkAudio);
}

std::optional<SmallModelInput> ReadLQ2Page(const CDlgLQ2& page) {
  return ReadSmallModelPage(page.m_rows, page.m_checkAudio);
}

std::optional<std::uint32_t> EstimateMQ4(const CDlgMQ4& page) {
  return EstimateFrom(ReadMQ4Page(page));
}

std::optional<std::uint32_t> EstimateMQ2(const CDlgMQ2& page) {
  return EstimateFrom(ReadMQ2Page(page));
}

std::optional<std::uint32_t> EstimateLQ2(const CDlgLQ2& page) {
  return EstimateFrom(ReadLQ2Page(page));
}
