#pragma once

// A site: the recorders an installer plans for one customer, each under a
// name, kept in the web face's address after the Plan panel's other settings:
//
//   &site=Front%20door:MQ4.64GB.NTSC.720p,10,St.-.-.-;Yard:LQ2.64GB.-.-
//
// Entries are separated by ";", each NAME:CONFIGURATION with the name
// percent-encoded UTF-8 and the configuration in its short form
// (site/configuration.h). Every figure of the site comes from here: each
// recorder's settings are reached in a headless window, as brindle-calc
// reaches them, and estimated there.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json_line.h"
#include "session/refusal.h"
#include "ui/main/brindle_dlg.h"
#include "ui/main/plan_panel.h"

inline constexpr std::size_t kMaxSiteRecorders = 32;

struct SiteEntry {
  std::string name;
  std::string configuration;
};

// A site read from its text: the entries it could read, in order, and a note
// for each it could not (no ":", a name that is not percent-encoded text, one
// past the 32nd).
struct SiteText {
  std::vector<SiteEntry> entries;
  std::vector<std::string> notes;
};
SiteText ReadSite(const std::string& text);
std::string WriteSite(const std::vector<SiteEntry>& entries);

// The note on a recorder the site leaves out, in the page's own labels rather
// than brindle-calc's options: "Recorder 2: CH3 Resolution 5M is not offered on
// MQ4 (offered: D1, 720p). It is left out of the site."
std::string RefusalNote(const std::string& name, const SettingRefusal& refusal);

class Site {
 public:
  // The site part of the Plan panel's answer for the panel's settings (its
  // part of the address: "hours=12&site=..."), as a JSON object of texts
  // ready to show: the window's own configuration (what "Add to site" adds),
  // each recorder the rules take with its figures, the address actions that
  // open it, its report and its CSV row, the site's totals, notes naming the
  // recorders left out, and the site as CSV.
  std::string Answer(const CBrindleDlg& main, const std::string& panelSettings);

 private:
  struct Recorder {
    std::optional<SettingRefusal> refusal;  // why the recorder's rules refuse the settings
    std::string actions;                    // the address's actions that open it in the window
    PlanFigures figures;
    std::vector<std::pair<std::string, std::string>> choices;  // the model's own
    std::string csvRow;
  };
  const Recorder& RecorderFor(const SiteEntry& entry, int hoursPerDay);
  // A recorder the rules take, as an element of the answer's "recorders".
  static void WriteRecorder(JsonLine& json, const SiteEntry& entry, const Recorder& recorder,
                            int hoursPerDay);

  // The recorders as last estimated: a site is answered after every event,
  // and its recorders change only when the user changes them.
  std::map<std::string, Recorder> m_recorders;
};
