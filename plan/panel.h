#pragma once

// The Plan's panel beside the main window. The panel asks with its inputs
// (PlanSettings: the hours a day, the days to keep) and shows the answer: a
// JSON object of texts ready to show, so that every figure and every rule
// stays here, in the program, whatever face shows it.
//
// A configuration kept for comparison is the main window's actions up to the
// moment it was kept; with none it is the window as it starts. It is rebuilt
// in a headless twin of the window, which is what lets a shared link carry it.

#include <optional>
#include <string>
#include <vector>

#include "estimate/figures.h"
#include "plan/settings.h"
#include "ui/main/brindle_dlg.h"
#include "ui/main/results.h"

// What the panel shows of one configuration, whatever the schedule.
struct PlanFigures {
  std::string model;                        // the tab's text, or the page's Model entry
  std::string disk;                         // the Disk Size entry selected
  std::optional<CalculationResult> result;  // at that disk
  std::vector<DiskResult> disks;
  std::vector<ChannelSettings> channels;
  bool records = false;  // whether any channel records
};

PlanFigures PlanFiguresOf(const CBrindleDlg& dlg);

// A number of days to keep, and the text it was given as.
struct KeepQuestion {
  double days = 0.0;
  std::string text;
};

// The figures as a JSON object of texts ready to show: the model and disk,
// what the page's rules keep from recording, the result, its days and Mbit/s,
// the disk's GB of video and what a GB is (VideoOnDiskText), the days on
// every Disk Size, each recording channel's part of the data rate; with
// `keep`, the first disk that keeps that many days.
class JsonLine;
void WritePlanFigures(JsonLine& json, const PlanFigures& figures, int hoursPerDay,
                      const KeepQuestion* keep = nullptr);

// A channel's resolution, fps, quality and audio ("on" or "off") as members of
// the object being written.
void WriteChannelSettings(JsonLine& json, const ChannelSettings& channel);

// What the panel takes of its inputs (kPlanInputs). One it cannot take is
// named in a note and left out (the hours a day are the default then), so
// that the rest of the answer still comes.
struct PanelQuestion {
  int hoursPerDay = kDefaultHoursPerDay;
  std::optional<KeepQuestion> keep;
  std::vector<std::string> notes;
};
PanelQuestion QuestionOf(const PlanSettings& settings);

class PlanPanel {
 public:
  // The answer to the panel's question, for the main window as it stands now
  // and the configuration kept for comparison (PlanSettings::pin).
  std::string Answer(const CBrindleDlg& main, PanelQuestion question,
                     const std::optional<std::string>& pin);

 private:
  struct Kept {
    std::string actions;  // the fragment it was rebuilt from
    PlanFigures figures;
    std::vector<std::string> refused;  // each step refused, in the page's labels
  };
  const Kept& KeptFor(const std::string& actions);

  std::optional<Kept> m_kept;  // the last configuration rebuilt
};
