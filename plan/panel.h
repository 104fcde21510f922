#pragma once

// The Plan's panel beside the main window. The panel asks with its inputs
// (PlanSettings: the hours a day, the days to keep) and shows the answer: its
// texts ready to show (PanelAnswer), so that every figure and every rule stays
// here, in the program, whatever face shows it. The web face reads them as
// JSON (plan/answer_json.h), the desktop's Plan window from the structs.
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

// A channel's settings as its lists show them, and its audio, "on" or "off".
struct ChannelSettingTexts {
  std::string resolution;
  std::string fps;
  std::string quality;
  std::string audio;
};
ChannelSettingTexts SettingTextsOf(const ChannelSettings& channel);

// A Disk Size with the result its settings give there and its days; both
// empty when the page cannot be estimated.
struct DiskRow {
  std::string disk;
  std::string result;  // the label on one line
  std::string days;    // "About 2.4 days"
};

// A line of the data rate per channel: a recording channel's part with its
// settings, or what belongs to no channel ("overhead") or the total, whose
// settings are empty.
struct PartRow {
  std::string name;  // "CH1", "overhead", "total"
  ChannelSettingTexts settings;
  PartFigures figures;
};

// The first Disk Size that keeps the days asked for, and the sentence that
// says so, or that none does and what the largest keeps.
struct NeededDisk {
  std::string disk;  // empty when none keeps them
  std::string text;
};

// What the panel shows of one configuration at a schedule, every text as
// shown: the model and disk, what the page's rules keep from recording, the
// result, its days and Mbit/s, the disk's GB of video and what a GB is
// (VideoOnDiskText), the days on every Disk Size, each recording channel's
// part of the data rate, then the overhead and the total; with a number of
// days to keep, the first disk that keeps them.
struct FiguresAnswer {
  std::string model;
  std::string disk;
  // "CH2 does not record while channel 1 is at 1080p", one for each reason.
  std::vector<std::string> channelNotes;
  std::string nothingRecords;  // "No channel records", or empty
  bool estimated = false;
  // With a result: whether each figure is given for NTSC, then PAL, as the
  // eight-channel recorders give them, and the figures.
  bool pal = false;
  std::string result;  // the label on one line
  std::string days;
  std::string mbps;
  std::string video;
  std::vector<DiskRow> disks;
  std::optional<NeededDisk> needed;
  std::vector<PartRow> channels;  // the recording channels, CH1 first
  std::vector<PartRow> sums;      // the overhead, then the total
};

FiguresAnswer FiguresAnswerOf(const PlanFigures& figures, int hoursPerDay,
                              const KeepQuestion* keep = nullptr);

// What the panel takes of its inputs (kPlanInputs). One it cannot take is
// named in a note and left out (the hours a day are the default then), so
// that the rest of the answer still comes.
struct PanelQuestion {
  int hoursPerDay = kDefaultHoursPerDay;
  std::optional<KeepQuestion> keep;
  std::vector<std::string> notes;
};
PanelQuestion QuestionOf(const PlanSettings& settings);

// The window's result label, which Calculation alone writes, as the panel
// shows it, and whether it shows what a Calculation would write now: after a
// change it shows a result from before, which the panel says beside its own
// figures.
struct LabelAnswer {
  std::string shown;  // on one line; empty while the label is
  bool current = false;
};

// How the current figures differ from the kept ones, each a difference of
// the figures as shown: "+1.2", "-0.1 (-0.2)", "0.0".
struct DifferenceAnswer {
  std::string hours;
  std::string days;
  std::string mbps;
};

// The panel's answer: the hours a day and the days to keep it took, the
// notes on what it could not take, the window's label, the figures of the
// window as it stands and, with a configuration kept, the kept figures and
// the differences.
struct PanelAnswer {
  int hoursPerDay = kDefaultHoursPerDay;
  std::string keepDays;  // as taken, with a point for a decimal comma; empty: none
  std::vector<std::string> notes;
  LabelAnswer label;
  FiguresAnswer now;
  std::optional<FiguresAnswer> kept;
  std::optional<DifferenceAnswer> difference;  // when both are estimated
};

class PlanPanel {
 public:
  // The answer to the panel's question, for the main window as it stands now
  // and the configuration kept for comparison (PlanSettings::pin).
  PanelAnswer Answer(const CBrindleDlg& main, PanelQuestion question,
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
