// The web face's address, read and written in one place: links as they have
// been shared read to the window's actions, the panel's inputs and the site,
// and what the program writes of them reads back to the same. What the panel
// takes of a link's inputs falls back to the default, with a note, where the
// link gives what it cannot take.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "plan/address.h"
#include "plan/panel.h"

// What a failure shows of the values compared: the settings but the site,
// which is compared on its own.
static void PrintTo(const PlanSettings& settings, std::ostream* out) {
  *out << "{hours \"" << settings.hours << "\", keep \"" << settings.keep << "\", pin "
       << (settings.pin ? "\"" + *settings.pin + "\"" : "none") << "}";
}
static void PrintTo(const SiteEntry& entry, std::ostream* out) {
  *out << "{\"" << entry.name << "\", \"" << entry.configuration << "\"}";
}

namespace {

PlanSettings WithoutSite(PlanSettings settings) {
  settings.site = {};
  return settings;
}

struct LinkCase {
  const char* fragment;
  std::vector<std::string> actions;
  PlanSettings inputs;  // without the site
  std::vector<SiteEntry> site;
  std::size_t siteNotes;
  const char* written;  // the address as the program writes it back
};

TEST(PlanAddressTest, ReadsLinksAsSharedAndWritesThemInTheirOwnForm) {
  const LinkCase cases[] = {
      {"", {}, {}, {}, 0, ""},
      {"tab.4,click.1129", {"tab 4", "click 1129"}, {}, {}, 0, "tab.4,click.1129"},
      // A messenger encoded the link's "&" and "=".
      {"tab.4%26hours%3D12%26keep%3D7",
       {"tab 4"},
       {.hours = "12", .keep = "7"},
       {},
       0,
       "tab.4&hours=12&keep=7"},
      // Encoded whole, "%" too: the site's names come back encoded once.
      {"tab.2%26site%3DGate%252C%2520north%253B:LQ2.64GB.-.-",
       {"tab 2"},
       {},
       {{"Gate, north;", "LQ2.64GB.-.-"}},
       0,
       "tab.2&site=Gate%2C%20north%3B:LQ2.64GB.-.-"},
      // Names holding the address's own separators; a setting after the site,
      // decoded as the rest of the link is.
      {"tab.2&site=A%3Ab%3Bc%26d%3De%25:LQ2.64GB.-.-;B%3Bc:LQ2.16GB.-.-&hours=6%31",
       {"tab 2"},
       {.hours = "61"},
       {{"A:b;c&d=e%", "LQ2.64GB.-.-"}, {"B;c", "LQ2.16GB.-.-"}},
       0,
       "tab.2&hours=61&site=A%3Ab%3Bc%26d%3De%25:LQ2.64GB.-.-;B%3Bc:LQ2.16GB.-.-"},
      // Unknown keys go, the last of a repeated one counts, and the settings
      // take their order: hours, keep, pin, site.
      {"tab.4&site=A:LQ2.64GB.-.-&pin=tab.4&colour=red&hours=8&&hours=6",
       {"tab 4"},
       {.hours = "6", .pin = "tab.4"},
       {{"A", "LQ2.64GB.-.-"}},
       0,
       "tab.4&hours=6&pin=tab.4&site=A:LQ2.64GB.-.-"},
      // What a new page has is left out: 24 hours, no days to keep.
      {"tab.4&hours=24&keep=", {"tab 4"}, {.hours = "24"}, {}, 0, "tab.4"},
      {"&keep=7", {}, {.keep = "7"}, {}, 0, "&keep=7"},
      // Kept with no actions: the window as it starts.
      {"tab.4,click.1129&pin",
       {"tab 4", "click 1129"},
       {.pin = ""},
       {},
       0,
       "tab.4,click.1129&pin="},
      // Values the panel cannot take are read as given; it names them.
      {"&hours=25&keep=-3", {}, {.hours = "25", .keep = "-3"}, {}, 0, "&hours=25&keep=-3"},
      // Not percent-encoded text: read as it stands, and written so.
      {"tab.1%2&keep=%", {"tab 1%2"}, {.keep = "%"}, {}, 0, "tab.1%252&keep=%25"},
      {"&keep=%2541", {}, {.keep = "%41"}, {}, 0, "&keep=%2541"},
      // Entries that cannot be read go from the site, named in its notes.
      {"&site=Good:LQ2.64GB.-.-;;Broken;B%ZZ:LQ2.64GB.-.-",
       {},
       {},
       {{"Good", "LQ2.64GB.-.-"}},
       2,
       "&site=Good:LQ2.64GB.-.-"},
  };
  for (const LinkCase& c : cases) {
    const PlanAddress address = ReadPlanAddress(c.fragment);
    EXPECT_EQ(address.actions, c.actions) << c.fragment;
    EXPECT_EQ(WithoutSite(address.settings), c.inputs) << c.fragment;
    EXPECT_EQ(address.settings.site.entries, c.site) << c.fragment;
    EXPECT_EQ(address.settings.site.notes.size(), c.siteNotes) << c.fragment;

    const std::string written = WritePlanAddress(address);
    EXPECT_EQ(written, c.written) << c.fragment;
    const PlanAddress again = ReadPlanAddress(written);
    EXPECT_EQ(again.actions, address.actions) << written;
    EXPECT_EQ(again.settings.site.entries, address.settings.site.entries) << written;
    EXPECT_TRUE(again.settings.site.notes.empty()) << written;
    EXPECT_EQ(WritePlanAddress(again), written);
  }
}

TEST(PlanAddressTest, WhatThePageGivesReadsBackAsGiven) {
  const PlanAddress address{{"tab 0", "select 1116 1", "click 1005"},
                            {.hours = "6",
                             .keep = "7.5",
                             .pin = "tab.4,click.1129",
                             .site = {{{"Gate: north; A&B = 50% #1", "LQ2.64GB.720p,10,H.-"},
                                       {"Caf\xC3\xA9 \"Yard\"", "MQ2.64GB.NTSC.-.-"},
                                       {"", "LQ2.16GB.-.-"}},
                                      {}}}};
  const std::string written = WritePlanAddress(address);
  // The names' separators are encoded; the page's own are the address's.
  const std::string site = written.substr(written.find("&site=") + 6);
  EXPECT_EQ(site.find_first_of(" &=#\""), std::string::npos) << written;
  EXPECT_EQ(written.substr(0, written.find("&site=")),
            "tab.0,select.1116.1,click.1005&hours=6&keep=7.5&pin=tab.4,click.1129");

  const PlanAddress read = ReadPlanAddress(written);
  EXPECT_EQ(read.actions, address.actions);
  EXPECT_EQ(WithoutSite(read.settings), WithoutSite(address.settings));
  EXPECT_EQ(read.settings.site.entries, address.settings.site.entries);
  EXPECT_TRUE(read.settings.site.notes.empty());
}

// What the panel takes of the inputs a link brings.
TEST(PanelQuestionTest, TakesWhatItCanAndNamesTheRest) {
  const struct {
    const char* fragment;
    int hoursPerDay;
    std::optional<double> keepDays;
    std::vector<std::string> notes;
  } cases[] = {
      {"", 24, std::nullopt, {}},
      {"&hours=12&keep=7.5", 12, 7.5, {}},
      {"&hours=1&keep=0.5", 1, 0.5, {}},
      // Empty is as a new page has it, with nothing to name.
      {"&hours=&keep=", 24, std::nullopt, {}},
      {"&hours=25",
       24,
       std::nullopt,
       {"Hours per day \"25\" is not taken: a whole number of hours from 1 to 24."}},
      {"&hours=0",
       24,
       std::nullopt,
       {"Hours per day \"0\" is not taken: a whole number of hours from 1 to 24."}},
      {"&hours=1.5&keep=30",
       24,
       30.0,
       {"Hours per day \"1.5\" is not taken: a whole number of hours from 1 to 24."}},
      {"&keep=-3&hours=abc",
       24,
       std::nullopt,
       {"Hours per day \"abc\" is not taken: a whole number of hours from 1 to 24.",
        "Days to keep \"-3\" is not taken: a number of days above 0 and up to 100000, in plain digits such as 30, 7.5 or 7,5."}},
      {"&hours=12&keep=0",
       12,
       std::nullopt,
       {"Days to keep \"0\" is not taken: a number of days above 0 and up to 100000, in plain digits such as 30, 7.5 or 7,5."}},
  };
  for (const auto& c : cases) {
    const PanelQuestion question = QuestionOf(ReadPlanAddress(c.fragment).settings);
    EXPECT_EQ(question.hoursPerDay, c.hoursPerDay) << c.fragment;
    EXPECT_EQ(question.keep.has_value(), c.keepDays.has_value()) << c.fragment;
    if (question.keep && c.keepDays) {
      EXPECT_EQ(question.keep->days, *c.keepDays) << c.fragment;
    }
    EXPECT_EQ(question.notes, c.notes) << c.fragment;
  }
}

// Many installers write a decimal comma: the panel reads "7,5" as 7.5 days
// and shows it so, and takes neither reading of a comma before three digits,
// where English writes thousands. A browser's number field would have given
// the program "75" for "7,5"; the panel's field is text, read here.
TEST(PanelQuestionTest, ReadsADecimalCommaAndNoThousands) {
  const auto refused = [](const std::string& typed) {
    return "Days to keep \"" + typed +
           "\" is not taken: a number of days above 0 and up to 100000, in plain digits such as "
           "30, 7.5 or 7,5.";
  };
  const struct {
    std::string typed;
    std::optional<double> days;
    std::string shown;  // the days as the answer shows them
    std::string note;
  } cases[] = {
      {"7,5", 7.5, "7.5", ""},
      {"2,25", 2.25, "2.25", ""},
      {"30", 30.0, "30", ""},
      {"0,5", 0.5, "0.5", ""},
      {"1,000", std::nullopt, "",
       "Days to keep \"1,000\" is not taken: it may be 1000 or 1.000 days; type the one you mean."},
      {"2,500", std::nullopt, "",
       "Days to keep \"2,500\" is not taken: it may be 2500 or 2.500 days; type the one you mean."},
      {"1,5,3", std::nullopt, "", refused("1,5,3")},
      {"1.5,3", std::nullopt, "", refused("1.5,3")},
      {"7,", std::nullopt, "", refused("7,")},
      {"0,0", std::nullopt, "", refused("0,0")},
  };
  for (const auto& c : cases) {
    const PanelQuestion question = QuestionOf(PlanSettings{.keep = c.typed});
    EXPECT_EQ(question.keep.has_value(), c.days.has_value()) << c.typed;
    if (question.keep && c.days) {
      EXPECT_EQ(question.keep->days, *c.days) << c.typed;
      EXPECT_EQ(question.keep->text, c.shown) << c.typed;
    }
    EXPECT_EQ(question.notes,
              c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note})
        << c.typed;
  }
}

// The page's fields are text: what is typed may hold the address's own
// separator, which cannot come back as typed. It comes back as text the panel
// still refuses, never as a part that would be taken.
TEST(PlanAddressTest, AnInputHoldingTheSeparatorReadsBackAsTextThePanelRefuses) {
  const PlanSettings typed{.hours = "12&keep=3", .keep = "7&site=A:LQ2.64GB.-.-"};
  const std::string written = WritePlanAddress({}, typed);
  const PlanAddress read = ReadPlanAddress(written);
  EXPECT_EQ(read.settings.hours, "12%26keep=3");
  EXPECT_EQ(read.settings.keep, "7%26site=A:LQ2.64GB.-.-");
  EXPECT_TRUE(read.settings.site.entries.empty());
  EXPECT_EQ(WritePlanAddress(read), written);
  const PanelQuestion question = QuestionOf(read.settings);
  EXPECT_EQ(question.hoursPerDay, kDefaultHoursPerDay);
  EXPECT_FALSE(question.keep);
  EXPECT_EQ(question.notes.size(), 2u);
}

}  // namespace
