// A site in the address: its entries read back as written, bad ones named and
// left out, and a site of sixteen eight-channel recorders short enough for the
// report's QR code. Its answer to the Plan panel carries each recorder's
// figures as a headless window estimates them.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "estimate/figures.h"
#include "framework/action_lines.h"
#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "plan/address.h"
#include "plan/answer_json.h"
#include "plan/plan.h"
#include "res/resource.h"
#include "site/configuration.h"
#include "site/csv.h"
#include "tests/support/opened_session.h"
#include "ui/main/recorders.h"
#include "ui/main/results.h"

namespace {

using nlohmann::json;

// A colon parts a name from its settings and a semicolon parts the entries, so the second name,
// which holds both, comes back whole only if they are encoded. The third covers bytes beyond
// ASCII.
TEST(SiteText, ReadsBackWhatItWrites) {
  const std::vector<SiteEntry> entries = {
      {"Front door", "LQ2.64GB.720p,10,H.-"},
      {"Gate: north; A&B = 50%", "MQ2.64GB.NTSC.-.-"},
      {"Caf\xC3\xA9", "LQ2.16GB.-.-"},
  };
  const std::string text = WriteSite(entries);
  // The text becomes the value of "&site=" in the address, where any of these characters would end
  // the value or break the link.
  EXPECT_EQ(text.find_first_of(" &=#"), std::string::npos) << text;
  const SiteText read = ReadSite(text);
  // Stops the test on a wrong count, since the loop indexes both lists by the length of the first.
  ASSERT_EQ(read.entries.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(read.entries[i].name, entries[i].name);
    EXPECT_EQ(read.entries[i].configuration, entries[i].configuration);
  }
  EXPECT_TRUE(read.notes.empty());
}

TEST(SiteText, NamesWhatItLeavesOut) {
  // Empty entries, from ";;" or a trailing ";", are passed over without a note and without a
  // number: "no-colon" is entry 2 and the one after it entry 3.
  const SiteText read = ReadSite("A:LQ2.64GB.-.-;;no-colon;B%ZZ:LQ2.64GB.-.-;C:LQ2.64GB.-.-;");
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0].name, "A");
  EXPECT_EQ(read.entries[1].name, "C");
  ASSERT_EQ(read.notes.size(), 2u);
  EXPECT_EQ(read.notes[0], "Site entry 2 \"no-colon\" is not NAME:SETTINGS and is left out.");
  // This entry does have its colon; it is refused because "%ZZ" is not a valid percent code. The
  // note quotes it as written.
  EXPECT_EQ(read.notes[1],
            "Site entry 3 \"B%ZZ:LQ2.64GB.-.-\" is not NAME:SETTINGS and is left out.");

  // Two more than a site holds: R33 and R34 are dropped, each with a note of its own, which makes
  // the two notes expected below.
  std::string many;
  for (int i = 1; i <= 34; ++i) many += "R" + std::to_string(i) + ":LQ2.64GB.-.-;";
  const SiteText full = ReadSite(many);
  EXPECT_EQ(full.entries.size(), kMaxSiteRecorders);
  ASSERT_EQ(full.notes.size(), 2u);
  EXPECT_EQ(full.notes[0], "\"R33\" is left out: a site holds up to 32 recorders.");
}

// The longest settings random windows give an eight-channel recorder.
std::string LongestEightChannelConfiguration() {
  ScopedHeadlessBackend headless;
  // A fixed seed, so that repeated runs with the same standard library make the same choices. The
  // distribution's results may differ between libraries.
  std::mt19937 random(7);
  std::string longest;
  for (const int tab : {kTabTRV8010, kTabTRV8110}) {
    const PageControlIds& ids = RecorderOfTab(tab)->controls;
    // A sample of 150 windows for each tab, not a search of every combination: the result is the
    // longest configuration met.
    for (int round = 0; round < 150; ++round) {
      // A new window each round, so that the choices of the round before leave nothing behind.
      CBrindleDlg dlg;
      dlg.Create(IDD_BRINDLE_DIALOG);
      Window& main = *dlg.GetSafeHwnd();
      SelectTab(*main.FindChild(IDC_TAB_MODELS), tab);
      for (const ChannelRowIds& row : ids.rows) {
        // Every channel on, with the last entries its lists offer: the longest
        // names and the highest rates.
        for (const int id : {row.resolution, row.fps, row.quality}) {
          Window& list = *main.FindDescendant(id);
          // Counted just before the choice, after the earlier lists of the row are set, so that a
          // list that depends on them is seen as it stands now.
          const int count = static_cast<int>(list.Entries().size());
          // An empty list is skipped: there is nothing to choose, and the distribution's upper
          // bound would be -1, below its lower bound.
          if (count > 0) {
            // Draws from the upper half of the list: with 9 entries an index from 4 to 8, with a
            // single entry 0.
            SelectListEntry(list, std::uniform_int_distribution<int>(count / 2, count - 1)(random));
          }
        }
        // An id of 0 means the row has no audio box. One already checked is left alone, as a click
        // would clear it.
        if (row.audio != 0 && !IsChecked(main.FindDescendant(row.audio))) {
          ClickButton(*main.FindDescendant(row.audio));
        }
      }
      const std::string configuration = ConfigurationOf(dlg);
      if (configuration.size() > longest.size()) longest = configuration;
    }
  }
  return longest;
}

// The limit covers "&site=" and all sixteen entries. That leaves each about 124 characters for its
// name, colon, settings and separator.
TEST(SiteText, SixteenEightChannelRecordersFitInTwoThousandCharacters) {
  const std::string longest = LongestEightChannelConfiguration();
  std::vector<SiteEntry> entries;
  for (int i = 1; i <= 16; ++i) {
    // The number is padded so that every name has the same length: "Recorder 001" to "Recorder
    // 016", 12 characters each.
    entries.push_back({"Recorder 0" + std::string(i < 10 ? "0" : "") + std::to_string(i), longest});
  }
  ASSERT_EQ(entries.front().name.size(), 12u);
  const std::string setting = "&site=" + WriteSite(entries);
  EXPECT_LE(setting.size(), 2000u) << longest;
  // Drops the six characters of "&site=" and reads the rest back, so that the length is not met by
  // losing recorders.
  EXPECT_EQ(ReadSite(setting.substr(6)).entries.size(), 16u);
}

}  // namespace

namespace {

TEST(SiteAnswer, EstimatesEveryRecorderAndNamesTheOnesLeftOut) {
  ScopedHeadlessBackend headless;
  CBrindleDlg main;
  ASSERT_TRUE(main.Create(IDD_BRINDLE_DIALOG));
  // The second name holds a comma and quotes, which the CSV has to quote. The third is well formed
  // but asks for an FPS the model does not offer, so it passes the reading of the address and is
  // refused by the recorder's rules.
  const std::vector<SiteEntry> entries = {
      {"Hub", "TRV8010.512GB.8ch.720p,10,H.720p,10,Ha.-.-.-.-.-.-"},
      {"Gate, \"north\"", "MQ4.64GB.PAL.audio.720p,10,ST.-.-.-"},
      {"Too fast", "LQ2.64GB.720p,7,H.-"},
      {"Yard", "LQ2.16GB.1080p,30,SU.720p,5,H"},
  };
  Plan plan;
  // The added "x" has no colon and is dropped as the address is read, a different step from the
  // one that refuses "Too fast".
  plan.Open(ReadPlanAddress("&hours=12&site=" + WriteSite(entries) + ";x").settings);
  const json answer = json::parse(SiteJson(plan.Answer(main).site));

  // This is the configuration of the window handed to Answer, not of any recorder of the site.
  EXPECT_EQ(answer["configuration"], ConfigurationOf(main));
  const json& recorders = answer["recorders"];
  ASSERT_EQ(recorders.size(), 3u);
  std::string csv = SiteCsvHeader();
  // Starts above any days shown here, so the first recorder replaces it. Of recorders with equal
  // days the first is kept.
  double shortest = 1e9;
  std::string shortestName;
  for (const json& recorder : recorders) {
    const std::string name = recorder["name"];
    // Found by name and not by position, because the recorder left out shifts those after it: Yard
    // is third in the answer but fourth in the entries.
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const SiteEntry& e) { return e.name == name; });
    ASSERT_NE(entry, entries.end()) << name;
    EXPECT_EQ(recorder["configuration"], entry->configuration);
    // Opened apart from the plan, so that the answer is compared with what the recorder gives on
    // its own.
    const auto session = OpenedSession(entry->configuration);
    ASSERT_NE(session, nullptr) << name;
    const Calculation calculation = session->Calculate();
    EXPECT_EQ(recorder["figures"]["result"], LabelOnOneLine(calculation.label)) << name;
    // The 12 here and below is the "&hours=12" of the address; the two must be changed together.
    EXPECT_EQ(recorder["figures"]["days"], DaysText(calculation.result, 12)) << name;
    csv += SiteCsvRow(name, *session, calculation, 12);
    if (ShownDays(calculation.result, 12) < shortest) {
      shortest = ShownDays(calculation.result, 12);
      shortestName = name;
    }
  }
  // The rows were added in the order of the answer, so this checks their order as well as their
  // content.
  EXPECT_EQ(answer["csv"], csv);
  EXPECT_EQ(answer["total"]["shortest_name"], shortestName);
  EXPECT_EQ(answer["total"]["shortest_days"], DaysFigure(shortest));
  // The eight-channel hub makes the totals NTSC (PAL).
  EXPECT_NE(answer["total"]["mbps"].get<std::string>().find(" ("), std::string::npos);

  // The note from reading the address comes first, then the one from the recorder's rules.
  const json& notes = answer["notes"];
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0], "Site entry 5 \"x\" is not NAME:SETTINGS and is left out.");
  EXPECT_EQ(notes[1],
            "Too fast: CH1 FPS 7 is not offered on LQ2 for 720p on channel 1 (offered: 0, 1, 2, 3, "
            "4, 5, 10, 15, 30). It is left out of the site.");

  // The actions open the recorder in a window as it starts.
  CBrindleDlg opened;
  ASSERT_TRUE(opened.Create(IDD_BRINDLE_DIALOG));
  for (const std::string& line : ActionsFromFragment(recorders[1]["actions"])) {
    // No value returned means the action was taken. The first refusal ends the test, as later
    // actions build on earlier ones.
    ASSERT_EQ(PerformAction(*opened.GetSafeHwnd(), ActionWords(line)), std::nullopt) << line;
  }
  // Index 1 is Gate in both lists, because the recorder left out comes after it.
  EXPECT_EQ(ConfigurationOf(opened), entries[1].configuration);

  // The plan's address, and each recorder's with its actions, keep the
  // panel's settings and the site as it shows: the recorders left out go.
  std::vector<SiteEntry> shown;
  for (const json& recorder : recorders)
    shown.push_back({recorder["name"], recorder["configuration"]});
  const PlanAddress own = ReadPlanAddress(answer["plan_address"]);
  EXPECT_TRUE(own.actions.empty());
  // Compares the settings whole, so a field filled without being asked for fails too.
  EXPECT_EQ(own.settings, (PlanSettings{.hours = "12", .site = {shown, {}}}));
  for (const json& recorder : recorders) {
    const PlanAddress opens = ReadPlanAddress(recorder["address"]);
    EXPECT_EQ(opens.actions, ActionsFromFragment(recorder["actions"])) << recorder["name"];
    // A recorder's address differs from the plan's only in its actions.
    EXPECT_EQ(opens.settings, own.settings) << recorder["name"];
  }
}

// The site's settings as the address keeps them, with recorders the rules
// refuse among them: the rest are kept in order, whatever the hours a day.
TEST(SiteAnswer, KeepsInTheAddressTheRecordersTheRulesTake) {
  const PlanAddress link = ReadPlanAddress(
      "&hours=6&keep=3&pin=tab.4&site=A:LQ2.64GB.720p,7,H.-;B:LQ2.64GB.-.-;C:NOPE;D:MQ2.64GB.NTSC.-"
      ".-");
  Plan plan;
  plan.Open(link.settings);
  // The address is asked for without a call to Answer first, so the refused recorders must be gone
  // without it.
  const PlanSettings kept = ReadPlanAddress(plan.Address({})).settings;
  EXPECT_EQ(kept.hours, link.settings.hours);
  EXPECT_EQ(kept.keep, link.settings.keep);
  EXPECT_EQ(kept.pin, link.settings.pin);
  EXPECT_EQ(kept.site.entries,
            (std::vector<SiteEntry>{{"B", "LQ2.64GB.-.-"}, {"D", "MQ2.64GB.NTSC.-.-"}}));
  // The address was written from the kept recorders alone, so reading it finds nothing to complain
  // of.
  EXPECT_TRUE(kept.site.notes.empty());
}

// The search starts at the number of recorders plus one and goes up while the name is taken. With
// "Recorder 3", "Recorder 4" and "Yard" it starts at 4, finds it in use and gives 5; with "Gate"
// alone it gives 2, though 1 is free.
TEST(SiteNames, ANewRecorderTakesTheFirstFreeNumberFromOnePastTheCount) {
  const struct {
    std::vector<std::string> names;
    const char* name;
  } cases[] = {
      {{}, "Recorder 1"},
      {{"Gate"}, "Recorder 2"},
      {{"Recorder 1", "Recorder 2"}, "Recorder 3"},
      // One removed from three: its number is not given again.
      {{"Recorder 2", "Recorder 3"}, "Recorder 4"},
      {{"Recorder 3", "Recorder 4", "Yard"}, "Recorder 5"},
  };
  for (const auto& c : cases) {
    std::vector<SiteEntry> entries;
    for (const std::string& name : c.names) entries.push_back({name, "LQ2.64GB.-.-"});
    EXPECT_EQ(NewRecorderName(entries), c.name) << testing::PrintToString(c.names);
  }
}

}  // namespace
