// The web face's address: the main window's actions, the Plan panel's
// settings and the site, as a shared link brings them. Whatever it holds, the
// address the program writes of it reads back to the same, the window takes
// what its rules allow, and the panel and the site answer with JSON; the site
// keeps at most 32 recorders, and its CSV has a row for each.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/action_lines.h"
#include "framework/headless/headless_backend.h"
#include "plan/address.h"
#include "plan/answer_json.h"
#include "plan/plan.h"
#include "res/resource.h"
#include "ui/main/brindle_dlg.h"

namespace {

[[noreturn]] void Broken(const char* promise, const std::string& answer) {
  std::fprintf(stderr, "broken promise: %s\nanswer: %s\n", promise, answer.c_str());
  std::abort();
}

nlohmann::json Parsed(const std::string& answer) {
  try {
    return nlohmann::json::parse(answer);
  } catch (const nlohmann::json::exception&) {
    Broken("an answer is JSON", answer);
  }
}

std::size_t Lines(const std::string& text) {
  std::size_t lines = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos;
       at = text.find("\r\n", at + 2)) {
    ++lines;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const PlanAddress address =
      ReadPlanAddress(std::string(reinterpret_cast<const char*>(data), size));
  // The address as the program writes it reads back to itself.
  const std::string written = WritePlanAddress(address);
  if (WritePlanAddress(ReadPlanAddress(written)) != written) {
    Broken("the address written reads back to the same", written);
  }
  ScopedHeadlessBackend headless;
  CBrindleDlg dlg;
  dlg.Create(IDD_BRINDLE_DIALOG);
  for (const std::string& line : address.actions) {
    if (DialogEnded(*dlg.GetSafeHwnd())) return 0;
    PerformAction(*dlg.GetSafeHwnd(), ActionWords(line));
  }
  if (DialogEnded(*dlg.GetSafeHwnd())) return 0;

  Plan plan;
  plan.Open(address.settings);
  const PlanAnswer answers = plan.Answer(dlg);
  Parsed(PanelJson(answers.panel));
  const std::string answer = SiteJson(answers.site);
  const nlohmann::json json = Parsed(answer);
  const std::size_t recorders = json.at("recorders").size();
  if (recorders > kMaxSiteRecorders) Broken("a site keeps at most 32 recorders", answer);
  // Every record ends in CR LF; a name's own line breaks only add to them.
  if (Lines(json.at("csv").get<std::string>()) < recorders + 1) {
    Broken("the CSV has a header and a row for every recorder", answer);
  }
  return 0;
}
