#pragma once

// A site: the recorders an installer plans for one customer, each under a
// name, kept in the web face's address after the Plan panel's other settings
// (plan/address.h; the address's format: README, "The address"). Every figure
// of the site comes from here: each recorder's settings are reached in a
// headless window, as brindle-calc reaches them, and estimated there.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json_line.h"
#include "plan/address.h"
#include "plan/panel.h"
#include "session/refusal.h"
#include "site/refusal_note.h"
#include "ui/main/brindle_dlg.h"

// A name for a recorder added to the site, "Recorder N", that none of its
// recorders has: N is one past their number, or the first free one after.
std::string NewRecorderName(const std::vector<SiteEntry>& entries);

class Site {
 public:
  // The site part of the Plan panel's answer for the plan's settings, as a
  // JSON object of texts ready to show: the window's own configuration (what
  // "Add to site" adds), each recorder the rules take with its figures, the
  // address actions that reach it and the address that opens it with the
  // plan, its report and its CSV row, the site's totals, notes naming the
  // recorders left out, the site as CSV, and the plan's own address (its
  // settings without the window's actions, for the report's QR code).
  std::string Answer(const CBrindleDlg& main, const PlanSettings& settings);

  // The settings as the address keeps them: the site holds the entries whose
  // recorders the rules take, and no notes. The answer names the others for
  // as long as the settings hold them.
  PlanSettings InAddress(const PlanSettings& settings);

  // The address that opens the recorder at `index`, counted as the answer
  // shows the recorders, with the plan: the answer's "address" of it. Empty
  // when there is no such recorder.
  std::string RecorderAddress(const PlanSettings& settings, int index);

 private:
  struct Recorder {
    std::optional<SettingRefusal> refusal;  // why the recorder's rules refuse the settings
    std::vector<std::string> actions;       // the action lines that reach it in the window
    PlanFigures figures;
    std::vector<std::pair<std::string, std::string>> choices;  // the model's own
    std::string csvRow;
  };
  const Recorder& RecorderFor(const SiteEntry& entry, int hoursPerDay);
  // A recorder the rules take, as an element of the answer's "recorders".
  // `inAddress` is the plan's settings as the address keeps them.
  static void WriteRecorder(JsonLine& json, const SiteEntry& entry, const Recorder& recorder,
                            int hoursPerDay, const PlanSettings& inAddress);

  // The recorders as last estimated: a site is answered after every event,
  // and its recorders change only when the user changes them.
  std::map<std::string, Recorder> m_recorders;
};
