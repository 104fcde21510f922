#pragma once

// The web face's address, read and written here alone: the main window's
// actions, then the Plan panel's inputs and its site. The address's format:
// README, "The address".

#include <cstddef>
#include <string>
#include <vector>

#include "plan/panel.h"

inline constexpr std::size_t kMaxSiteRecorders = 32;

// A recorder of the site: its name and its settings in their short form
// (site/configuration.h).
struct SiteEntry {
  std::string name;
  std::string configuration;

  bool operator==(const SiteEntry&) const = default;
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

// What the address carries after the window's actions.
struct PlanSettings {
  PanelSettings panel;
  SiteText site;
};

struct PlanAddress {
  std::vector<std::string> actions;  // the window's action lines
  PlanSettings settings;
};

// The fragment as a link brings it, without its "#". Whatever it holds, what
// can be read is: an unknown setting is left out, a repeated one is the last
// given, and the site's notes name the entries it could not read.
PlanAddress ReadPlanAddress(const std::string& fragment);

// The fragment, without its "#", that reads back to the actions and the
// settings: the settings in their order, those a new page has left out, and
// no "&" when none is left. The site's notes are not in it.
std::string WritePlanAddress(const std::vector<std::string>& actions, const PlanSettings& settings);
inline std::string WritePlanAddress(const PlanAddress& address) {
  return WritePlanAddress(address.actions, address.settings);
}
