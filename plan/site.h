#pragma once

// A site: the recorders an installer plans for one customer, each under a
// name, kept in the address after the Plan's other settings (plan/address.h;
// the address's format: README, "The address"). Every figure
// of the site comes from here: each recorder's settings are reached in a
// headless window, as brindle-calc reaches them, and estimated there.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/panel.h"
#include "plan/settings.h"
#include "session/refusal.h"
#include "ui/main/brindle_dlg.h"

// A recorder of the site as its answer shows it, every text as shown: its
// name and settings, the address actions that reach it in the window and the
// address that opens it with the plan; with a result, its hours, days and GB
// a day; the model's own choices and every channel's settings, as the report
// lists them, and its figures as the panel shows a configuration's.
struct SiteChannelRow {
  std::string channel;  // "CH1"
  std::string records;  // "yes" or "no"
  ChannelSettingTexts settings;
};
struct SiteRecorderFigures {
  std::string hours;      // "50.2", "247 (248)"
  std::string dayCount;   // "4.2"
  std::string gibPerDay;  // "15.1"
};
struct SiteRecorderAnswer {
  std::string name;
  std::string configuration;
  std::string actions;  // in the address's form
  std::string address;
  std::optional<SiteRecorderFigures> shown;
  std::vector<std::pair<std::string, std::string>> choices;  // "Schema", "4ch"
  std::vector<SiteChannelRow> settings;
  FiguresAnswer figures;
};

// The site's data rate, which its network must carry, the GB it records a
// day and its shortest retention, with the recorder that has it.
struct SiteTotalAnswer {
  std::string mbps;
  std::string gibPerDay;
  std::string shortestDays;
  std::string shortestName;
};

// The site's answer: the window's own configuration (what "Add to site"
// adds) and why it cannot be added, the schedule and the program's version
// for the report, each recorder, the site's totals when any recorder has a
// result, the site's notes and the name of the recorder last removed, the
// site as CSV (site/csv.h), and the plan's own address (its settings without
// the window's actions, for the report's QR code).
struct SiteAnswer {
  std::string configuration;
  std::string cannotAdd;  // empty when it can
  int hoursPerDay = kDefaultHoursPerDay;
  std::string version;
  std::vector<SiteRecorderAnswer> recorders;
  std::optional<SiteTotalAnswer> total;
  std::vector<std::string> notes;
  std::optional<std::string> removed;  // while it can be put back
  std::string csv;
  std::string planAddress;
};

// A name for a recorder added to the site, "Recorder N", that none of its
// recorders has: N is one past their number, or the first free one after.
std::string NewRecorderName(const std::vector<SiteEntry>& entries);

class Site {
 public:
  // What the recorders' rules refuse of the site goes from its entries, each
  // named in its notes after those it has: a site as the address brings it
  // becomes the site the Plan keeps, whose entries are all taken.
  void Take(SiteText& site, int hoursPerDay);

  // The note on the recorder when its rules refuse its settings; none when
  // they take them.
  std::optional<std::string> NoteIfRefused(const SiteEntry& entry, int hoursPerDay);

  // The site part of the Plan's answer for the plan's settings, whose site is
  // taken.
  SiteAnswer Answer(const CBrindleDlg& main, const PlanSettings& settings, int hoursPerDay);

  // The address that opens the recorder at `index` of the plan's taken site
  // with the plan: the answer's "address" of it. Empty when there is no such
  // recorder.
  std::string RecorderAddress(const PlanSettings& settings, int index, int hoursPerDay);

 private:
  // A recorder of the site as last estimated.
  struct Estimated {
    std::optional<SettingRefusal> refusal;  // why the recorder's rules refuse the settings
    std::vector<std::string> actions;       // the action lines that reach it in the window
    std::optional<CalculationResult> result;
    // As the answer shows it, but for the address, which holds the plan's
    // other settings.
    SiteRecorderAnswer answer;
    std::string csvRow;
  };
  const Estimated& RecorderFor(const SiteEntry& entry, int hoursPerDay);

  // The recorders as last estimated: a site is answered after every event,
  // and its recorders change only when the user changes them.
  std::map<std::string, Estimated> m_recorders;
};
