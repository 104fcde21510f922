#pragma once

// The web face's address as a plan: its fragment replays the main window's
// actions and, after the first "&", carries the Plan panel's settings, the
// site last: "#tab.2,click.1005&hours=12&site=Gate:MQ4.64GB.NTSC.-.-.-.-".

#include <optional>
#include <string>
#include <vector>

struct PlanAddress {
  std::vector<std::string> actions;  // the window's action lines
  // The panel's settings, percent-decoded but for the site's names.
  std::string settings;
};

PlanAddress ReadPlanAddress(const std::string& fragment);
