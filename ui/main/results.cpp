/*
 * Turns estimates into what other faces print: label text on one line, a breakdown of the data
 * rate, and a result for each disk size. ResultsForEveryDisk runs the active recorder's own
 * calculation once per list entry, and the two FirstDisk searches then walk that vector in its
 * order. They return a pointer into it, so the caller must keep the vector alive and unchanged
 * while using the answer.
 */
#include "ui/main/results.h"

#include <algorithm>

#include "estimate/figures.h"
#include "estimate/written.h"
#include "res/resource.h"

std::string LabelOnOneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::string LabelLinesJoined(const std::string& text) {
  std::string line;
  // Each break grows from one character to three, so the 8 spare bytes cover four breaks without
  // another allocation.
  line.reserve(text.size() + 8);
  for (const char c : text) {
    if (c == '\n') {
      line += " / ";
    } else {
      line += c;
    }
  }
  return line;
}

std::vector<RatePart> RatePartsOf(const std::vector<ChannelSettings>& channels,
                                  const CalculationResult& result) {
  std::vector<RatePart> parts;
  const auto each = [&](auto figure) {
    std::vector<double> figures;
    for (const FamilyResult& family : result.families) figures.push_back(figure(family));
    return figures;
  };
  // The test is the checked box, so a channel at 0 fps still gets its line. CH3 reads
  // channelParts[2] in each family; the bound is taken from the first family, so all must have
  // equally many parts.
  for (const ChannelSettings& channel : channels) {
    const size_t i = static_cast<size_t>(channel.channel - 1);
    if (!channel.records || result.families.empty() ||
        i >= result.families.front().channelParts.size()) {
      continue;
    }
    parts.push_back(RatePart{"CH" + std::to_string(channel.channel), channel,
                             each([&](const FamilyResult& f) { return f.channelParts[i]; })});
  }
  parts.push_back(RatePart{"overhead", std::nullopt,
                           each([](const FamilyResult& f) { return f.Overhead(); })});
  parts.push_back(RatePart{"total", std::nullopt, TotalRates(result)});
  return parts;
}

std::vector<std::string> SettingColumnsOf(const RatePart& rate) {
  if (!rate.channel) return {rate.name, "", "", "", ""};
  const ChannelSettings& channel = *rate.channel;
  return {rate.name, channel.resolution.shown, channel.fps.shown, channel.quality.shown,
          channel.audio ? "on" : "off"};
}

std::vector<DiskResult> ResultsForEveryDisk(const CBrindleDlg& dlg) {
  std::vector<DiskResult> disks;
  const Recorder* recorder = RecorderOfTab(dlg.ActiveTab());
  const Window* list = dlg.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE);
  if (recorder == nullptr || list == nullptr) return disks;
  // The entry's item data is the size in gigabytes; passing it directly leaves the user's
  // selection alone.
  for (const ListEntry& entry : list->Entries()) {
    disks.push_back(DiskResult{
        entry.text, recorder->calculate(dlg.Pages(), static_cast<std::uint32_t>(entry.data))});
  }
  return disks;
}

const DiskResult* FirstDiskKeeping(const std::vector<DiskResult>& disks, double days,
                                   int hoursPerDay) {
  for (const DiskResult& disk : disks) {
    if (disk.result && ShownDays(*disk.result, hoursPerDay) >= days) return &disk;
  }
  return nullptr;
}

const DiskResult* FirstDiskKeepingAtRate(const std::vector<DiskResult>& disks,
                                         const WrittenFigures& rate, double days,
                                         int hoursPerDay) {
  for (const DiskResult& disk : disks) {
    if (!disk.result) continue;
    const double kept = DaysAtWrittenRate(rate, disk.result->videoGigabytes, hoursPerDay);
    // Compares the figure as printed, so a target of 30 is met exactly when the text says at least
    // 30. std::stod throws unless the text begins with a number.
    if (std::stod(DaysFigure(kept)) >= days) return &disk;
  }
  return nullptr;
}
