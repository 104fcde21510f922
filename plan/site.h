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

#include "base/json_line.h"
#include "plan/panel.h"
#include "plan/settings.h"
#include "session/refusal.h"
#include "ui/main/brindle_dlg.h"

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
  // taken, as a JSON object of texts ready to show: the window's own
  // configuration (what "Add to site" adds) and why it cannot be added, each
  // recorder with its figures, the address actions that reach it and the
  // address that opens it with the plan, its report and its CSV row, the
  // site's totals, the site's notes and the name of the recorder last
  // removed, the site as CSV, and the plan's own address (its settings
  // without the window's actions, for the report's QR code).
  std::string Answer(const CBrindleDlg& main, const PlanSettings& settings, int hoursPerDay);

  // The address that opens the recorder at `index` of the plan's taken site
  // with the plan: the answer's "address" of it. Empty when there is no such
  // recorder.
  std::string RecorderAddress(const PlanSettings& settings, int index, int hoursPerDay);

 private:
  // A recorder of the site as last estimated.
  struct Estimated {
    std::optional<SettingRefusal> refusal;  // why the recorder's rules refuse the settings
    std::vector<std::string> actions;       // the action lines that reach it in the window
    PlanFigures figures;
    std::vector<std::pair<std::string, std::string>> choices;  // the model's own
    std::string csvRow;
  };
  const Estimated& RecorderFor(const SiteEntry& entry, int hoursPerDay);
  // A recorder the rules take, as an element of the answer's "recorders".
  static void WriteRecorder(JsonLine& json, const SiteEntry& entry, const Estimated& recorder,
                            int hoursPerDay, const PlanSettings& settings);

  // The recorders as last estimated: a site is answered after every event,
  // and its recorders change only when the user changes them.
  std::map<std::string, Estimated> m_recorders;
};
