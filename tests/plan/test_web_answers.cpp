// The Plan's answers as the web face's page reads them, byte for byte: the
// panel's JSON and the site's for the addresses of tests/plan/web_answers.txt,
// whose page scripts read these keys and texts. A change of a text or a key
// here is a change of what the page shows.
//
// The file holds cases of "address: FRAGMENT" (as a link brings it, without
// its "#"), each followed by "panel: " and "site: " and the JSON the page gets
// for it, the program's version written as VERSION; "#" lines say what each
// case shows.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/action_lines.h"
#include "framework/headless/headless_backend.h"
#include "framework/version.h"
#include "plan/address.h"
#include "plan/answer_json.h"
#include "plan/plan.h"
#include "res/resource.h"
#include "ui/main/brindle_dlg.h"

namespace {

struct WebAnswerCase {
  std::string what;  // its "#" lines
  std::string fragment;
  std::string panel;
  std::string site;
};

std::vector<WebAnswerCase> ReadCases(const std::string& path) {
  std::ifstream file(path);
  std::vector<WebAnswerCase> cases;
  std::string what;
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("# ", 0) == 0) {
      what += line.substr(2) + " ";
    } else if (line.rfind("address:", 0) == 0) {
      const std::size_t fragment = line.find_first_not_of(' ', 8);
      cases.push_back({what, fragment == std::string::npos ? "" : line.substr(fragment), "", ""});
      what.clear();
    } else if (line.rfind("panel: ", 0) == 0 && !cases.empty()) {
      cases.back().panel = line.substr(7);
    } else if (line.rfind("site: ", 0) == 0 && !cases.empty()) {
      cases.back().site = line.substr(6);
    }
  }
  return cases;
}

std::string WithoutVersion(std::string site) {
  const std::string version = std::string("\"version\":\"") + BRINDLE_VERSION + "\"";
  if (const std::size_t at = site.find(version); at != std::string::npos) {
    site.replace(at, version.size(), "\"version\":\"VERSION\"");
  }
  return site;
}

TEST(WebAnswers, AreTheBytesThePageReads) {
  const std::vector<WebAnswerCase> cases = ReadCases(BRINDLE_WEB_ANSWERS);
  ASSERT_FALSE(cases.empty()) << BRINDLE_WEB_ANSWERS;
  ScopedHeadlessBackend headless;
  for (const WebAnswerCase& c : cases) {
    SCOPED_TRACE(c.what + "#" + c.fragment);
    // As the page opens the address: the actions through the window's rules,
    // then the Plan's settings.
    const PlanAddress address = ReadPlanAddress(c.fragment);
    CBrindleDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
    for (const std::string& action : address.actions) {
      PerformAction(*dlg.GetSafeHwnd(), ActionWords(action));
    }
    Plan plan;
    plan.Open(address.settings);
    const PlanAnswer answer = plan.Answer(dlg);
    EXPECT_EQ(PanelJson(answer.panel), c.panel);
    EXPECT_EQ(WithoutVersion(SiteJson(answer.site)), c.site);
  }
}

}  // namespace
