#pragma once

// The Plan's answers as the web face's page reads them: each a JSON object of
// the answer's texts, under the keys web/plan.js, web/site.js and
// web/report.js look for. Nothing is figured here.

#include <string>

#include "plan/panel.h"
#include "plan/site.h"

std::string PanelJson(const PanelAnswer& answer);
std::string SiteJson(const SiteAnswer& answer);
