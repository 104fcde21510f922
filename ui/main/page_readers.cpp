#include "ui/main/page_readers.h"

#include "framework/wnd.h"

EightChannelInput ReadEightChannelRows(
    const std::array<AudioChannelRow, kEightChannelCount>& rows) {
  EightChannelInput input;
  for (size_t k = 0; k < rows.size(); ++k) {
    const AudioChannelRow& row = rows[k];
    EightChannelRowInput& in = input[k];
    in.enabled = IsChecked(row.checkEnable);
    in.fps = SelectedData(row.comboFps);
    in.audio = IsChecked(row.checkAudio);
    in.resolution = row.comboResolution.GetCurSel();
    in.quality = row.comboQuality.GetCurSel();
  }
  return input;
}

std::optional<std::uint32_t> SmallModelTableRow(std::uint32_t resolutionCode) {
  switch (resolutionCode) {
    case kResD1:
    case kResVga: return 0;
    case kRes720p: return 1;
    case kRes1080p: return 2;
    default: return std::nullopt;
  }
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
