#pragma once

// The Plan's settings, each as the user gave it: the panel's inputs, the
// configuration kept for comparison and the site. The address keeps them and
// reads them back (plan/address.h; its format: README, "The address"); every
// face changes them through the Plan (plan/plan.h).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

inline constexpr std::size_t kMaxSiteRecorders = 32;
// The characters of a name the user gives a recorder: room for "Loading dock
// 3, camera cluster by the north gate" twice over, short enough to keep the
// report's table and its QR code readable.
inline constexpr std::size_t kMaxSiteNameLength = 100;

// A recorder of the site: its name and its settings in their short form
// (site/configuration.h).
struct SiteEntry {
  std::string name;
  std::string configuration;

  bool operator==(const SiteEntry&) const = default;
};

// A site: its recorders, in order, and what its answer shows until the site
// is next changed: the notes on what it left out (an entry of the address it
// could not read, one the recorder's rules refuse, a name cut to its length)
// and the recorder last removed, which can be put back.
struct SiteText {
  std::vector<SiteEntry> entries;
  std::vector<std::string> notes;
  // The recorders as they were before the last one was removed, and its
  // name; none while there is nothing to put back.
  std::vector<SiteEntry> beforeRemoval{};
  std::string removed{};

  bool operator==(const SiteText&) const = default;
};

// Every member has its default written out, so that settings can name only
// those they give: {.hours = "12"}.
struct PlanSettings {
  std::string hours{};  // hours recorded a day; empty: kDefaultHoursPerDay
  std::string keep{};   // days to keep; empty: none asked
  // Limits the site's retention must meet, a rule of the place rather than a
  // wish: some places require that recordings be kept at least so many days,
  // others that they be kept no longer than so many. Empty: none.
  std::string atLeast{};
  std::string atMost{};
  // What the printed report says of the plan, each as typed: the customer or
  // project, where it is, who prepared it, its date (ISO 8601, YYYY-MM-DD;
  // empty: today's), its revision and free notes, which may hold line
  // breaks.
  std::string title{};
  std::string location{};
  std::string preparedBy{};
  std::string date{};
  std::string revision{};
  std::string notes{};
  // The kept configuration's actions, in the address's form; none: nothing
  // kept.
  std::optional<std::string> pin{};
  SiteText site{};

  bool operator==(const PlanSettings&) const = default;
};

// The inputs the user types, in the order the address writes them: each under
// its key, which names it in the address and on the page (the panel's control
// of that name), with what a new page shows in it. The address leaves an
// input out while it is empty or as a new page shows it. A new input is a
// member above and a row here; what the panel takes of it is its question
// (plan/panel.h), or for the report's fields what the report shows of them
// (plan/report.h).
struct PlanInput {
  const char* key;
  std::string PlanSettings::*text;
  const char* initial;
  // Free text, which may hold any character, the address's own separators
  // among them: the address keeps it percent-encoded whole, as it keeps the
  // site's names, so that it comes back exactly as typed. The other inputs
  // are numbers, kept as typed for the panel to name what it cannot take.
  bool freeText = false;
  // While empty the page shows today's date in it.
  bool todayWhenEmpty = false;
};
inline constexpr PlanInput kPlanInputs[] = {
    {"hours", &PlanSettings::hours, "24"},  // kDefaultHoursPerDay
    {"keep", &PlanSettings::keep, ""},
    {"min", &PlanSettings::atLeast, ""},
    {"max", &PlanSettings::atMost, ""},
    {"title", &PlanSettings::title, "", true},
    {"location", &PlanSettings::location, "", true},
    {"by", &PlanSettings::preparedBy, "", true},
    {"date", &PlanSettings::date, "", true, true},
    {"rev", &PlanSettings::revision, "", true},
    {"notes", &PlanSettings::notes, "", true},
};

// The input of that key; nullptr when there is none.
inline const PlanInput* PlanInputOf(const std::string& key) {
  for (const PlanInput& input : kPlanInputs) {
    if (key == input.key) return &input;
  }
  return nullptr;
}

// The input's text as a face shows it: what a new page shows while it is
// empty, `today` (YYYY-MM-DD) in the date.
inline std::string ShownText(const PlanSettings& settings, const PlanInput& input,
                             const std::string& today = "") {
  const std::string& text = settings.*input.text;
  if (!text.empty()) return text;
  return input.todayWhenEmpty ? today : input.initial;
}
