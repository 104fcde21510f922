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
// (plan/panel.h).
struct PlanInput {
  const char* key;
  std::string PlanSettings::*text;
  const char* initial;
};
inline constexpr PlanInput kPlanInputs[] = {
    {"hours", &PlanSettings::hours, "24"},  // kDefaultHoursPerDay
    {"keep", &PlanSettings::keep, ""},
};

// The input of that key; nullptr when there is none.
inline const PlanInput* PlanInputOf(const std::string& key) {
  for (const PlanInput& input : kPlanInputs) {
    if (key == input.key) return &input;
  }
  return nullptr;
}

// The input's text as a face shows it: what a new page shows while it is
// empty.
inline const char* ShownText(const PlanSettings& settings, const PlanInput& input) {
  const std::string& text = settings.*input.text;
  return text.empty() ? input.initial : text.c_str();
}
