#pragma once

// The main window's results beyond its label: what its settings keep on every
// Disk Size, the first disk that keeps a number of days, and the channels
// whose parts of the data rate the estimate gives, with their settings
// (recorder_state.h). brindle-calc and the Plan (plan/) read the window
// through these; none of them changes it.

#include <optional>
#include <string>
#include <vector>

#include "estimate/calculation.h"
#include "ui/main/brindle_dlg.h"
#include "ui/main/recorder_state.h"

// The result label's text on one line: its line break becomes a space.
std::string LabelOnOneLine(std::string text);
// The result label's lines joined with " / ", as a batch line and a CSV row
// show it: "NTSC (PAL) / About 247 (248) hours".
std::string LabelLinesJoined(const std::string& text);

// A line of the data rate's breakdown, in bytes per second for each family of
// the result (FamilyResult): a recording channel's own part, what belongs to
// no channel ("overhead"), or the total.
struct RatePart {
  std::string name;                        // "CH1", "overhead" or "total"
  std::optional<ChannelSettings> channel;  // a channel's settings; empty for the other two
  std::vector<double> parts;               // one for each family
};

// The recording channels whose parts the estimate gives, CH1 first, then the
// overhead and the total: the lines every breakdown shows.
std::vector<RatePart> RatePartsOf(const std::vector<ChannelSettings>& channels,
                                  const CalculationResult& result);

// A breakdown line's first columns: its name, then the channel's resolution,
// fps, quality and audio ("on" or "off"), empty for the overhead and the total.
std::vector<std::string> SettingColumnsOf(const RatePart& rate);

struct DiskResult {
  std::string disk;                         // the Disk Size entry
  std::optional<CalculationResult> result;  // empty when the page cannot be estimated
};

// The active recorder's result at every entry of the Disk Size list, in the
// list's order, computed as "Calculation" computes it.
std::vector<DiskResult> ResultsForEveryDisk(const CBrindleDlg& dlg);

// The first disk whose days, as shown, reach `days` at `hoursPerDay`; nullptr
// when even the last one does not.
const DiskResult* FirstDiskKeeping(const std::vector<DiskResult>& disks, double days,
                                   int hoursPerDay);
// The same at a measured rate (what the recorder really wrote), its days as
// shown.
struct WrittenFigures;
const DiskResult* FirstDiskKeepingAtRate(const std::vector<DiskResult>& disks,
                                         const WrittenFigures& rate, double days,
                                         int hoursPerDay);
