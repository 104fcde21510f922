#pragma once

// The web face's address, read and written here alone: the main window's
// actions, then the Plan's settings (plan/settings.h). The address's format:
// README, "The address".

#include <string>
#include <vector>

#include "plan/settings.h"

// The site's text in the address: its entries read in order, and a note for
// each it could not read (no ":", a name that is not percent-encoded text,
// one past the 32nd).
SiteText ReadSite(const std::string& text);
std::string WriteSite(const std::vector<SiteEntry>& entries);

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
