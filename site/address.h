#pragma once

// The web face's address as a plan: its fragment replays the main window's
// actions and, after the first "&", carries the Plan panel's settings, the
// site last: "#tab.2,click.1005&hours=12&site=Gate:MQ4.64GB.NTSC.-.-.-.-".

#include <string>
#include <vector>

struct PlanAddress {
  // The window's action lines, percent-decoded: a messenger may have encoded
  // them on the way.
  std::vector<std::string> actions;
  // The panel's settings as they stand; the panel decodes its values one by
  // one, and the site's names stay percent-encoded until the site reads them.
  std::string settings;
};

PlanAddress ReadPlanAddress(const std::string& fragment);
