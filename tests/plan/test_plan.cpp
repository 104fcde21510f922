// The Plan as every face changes it: each change by name, the address it
// leaves and the answers after it. The site's recorders are counted as its
// answer shows them, and a change of the site lets go of the notes on the
// recorders it left out.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "estimate/figures.h"
#include "plan/address.h"
#include "plan/answer_json.h"
#include "plan/plan.h"
#include "site/configuration.h"
#include "tests/support/main_window_fixture.h"

namespace {

using nlohmann::json;

class PlanTest : public MainWindowFixture {
 protected:
  // The site as the address keeps it, and as the answer shows it.
  std::vector<SiteEntry> InAddress() const {
    return ReadPlanAddress(plan.Address({})).settings.site.entries;
  }
  json Site() { return json::parse(SiteJson(plan.Answer(dlg).site)); }
  std::vector<std::string> Names() {
    const json site = Site();
    std::vector<std::string> names;
    for (const json& recorder : site["recorders"]) names.push_back(recorder["name"]);
    return names;
  }

  Plan plan;
};

// A link with a recorder the rules refuse and an entry that cannot be read.
constexpr const char* kLinkedSite =
    "&site=Gate:LQ2.64GB.-.-;Too fast:LQ2.64GB.720p,7,H.-;Yard:LQ2.16GB.1080p,30,SU.720p,5,H;x";

TEST_F(PlanTest, AChangeOfTheSiteCountsItsRecordersAsTheAnswerShowsThem) {
  plan.Open(ReadPlanAddress(kLinkedSite).settings);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gate", "Yard"}));
  EXPECT_EQ(Site()["notes"].size(), 2u);
  // What the rules refuse is gone from the address at once.
  EXPECT_EQ(InAddress(), (std::vector<SiteEntry>{{"Gate", "LQ2.64GB.-.-"},
                                                 {"Yard", "LQ2.16GB.1080p,30,SU.720p,5,H"}}));

  // Yard is the second as shown, the third as linked.
  plan.RenameInSite(1, "Back yard");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gate", "Back yard"}));
  EXPECT_TRUE(Site()["notes"].empty());

  plan.UpdateInSite(0, dlg);
  EXPECT_EQ(InAddress()[0], (SiteEntry{"Gate", ConfigurationOf(dlg)}));
  plan.AddToSite(dlg);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gate", "Back yard", "Recorder 3"}));
  plan.RemoveFromSite(0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Back yard", "Recorder 3"}));
  // A name for a recorder added next is one past the count, and free.
  plan.AddToSite(dlg);
  EXPECT_EQ(Names().back(), "Recorder 4");
}

TEST_F(PlanTest, AChangeThatCannotBeMadeLeavesTheSiteAsItWas) {
  plan.Open(ReadPlanAddress("&site=Gate:LQ2.64GB.-.-").settings);
  const std::vector<SiteEntry> before = InAddress();
  plan.RenameInSite(0, "");
  for (const int index : {-1, 1}) {
    plan.RenameInSite(index, "Yard");
    plan.UpdateInSite(index, dlg);
    plan.RemoveFromSite(index);
    EXPECT_EQ(plan.RecorderAddress(index), "") << index;
  }
  EXPECT_EQ(InAddress(), before);

  for (std::size_t n = InAddress().size(); n < kMaxSiteRecorders; ++n) plan.AddToSite(dlg);
  ASSERT_EQ(InAddress().size(), kMaxSiteRecorders);
  plan.AddToSite(dlg);
  EXPECT_EQ(InAddress().size(), kMaxSiteRecorders);
}

TEST_F(PlanTest, ARemovedRecorderComesBackInItsPlaceUntilTheSiteChanges) {
  plan.Open(ReadPlanAddress("&site=A:LQ2.64GB.-.-;B:LQ2.16GB.-.-;C:LQ2.32GB.-.-").settings);
  const std::vector<SiteEntry> before = InAddress();
  EXPECT_FALSE(Site().contains("removed"));
  plan.RemoveFromSite(1);
  EXPECT_EQ(Site()["removed"], "B");
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));
  plan.UndoRemoveFromSite();
  EXPECT_EQ(InAddress(), before);
  EXPECT_FALSE(Site().contains("removed"));
  // Once put back, or once the site has changed again, there is nothing to
  // put back.
  plan.UndoRemoveFromSite();
  EXPECT_EQ(InAddress(), before);
  plan.RemoveFromSite(2);
  plan.RenameInSite(0, "Gate");
  EXPECT_FALSE(Site().contains("removed"));
  plan.UndoRemoveFromSite();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gate", "B"}));
  // The last of the site, removed, comes back as its last.
  plan.RemoveFromSite(1);
  plan.UndoRemoveFromSite();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gate", "B"}));
  // The changes that are not the site's leave the removed recorder to put back.
  plan.RemoveFromSite(0);
  plan.SetInput(&PlanSettings::hours, "12");
  plan.Pin({"tab 4"});
  EXPECT_EQ(Site()["removed"], "Gate");
  plan.UndoRemoveFromSite();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gate", "B"}));
}

// A name is taken whole up to kMaxSiteNameLength characters, however many
// bytes each takes; a longer one is cut between two characters, and the
// notes say so.
TEST_F(PlanTest, ANameIsTakenUpToItsLengthAndACutOneIsNamed) {
  const std::string hangul = "\xEC\xA0\x95";  // one character, three bytes
  auto times = [](const std::string& text, std::size_t n) {
    std::string repeated;
    for (std::size_t i = 0; i < n; ++i) repeated += text;
    return repeated;
  };
  const struct {
    std::string name;
    std::string kept;
    bool noted;
  } cases[] = {
      {times("x", kMaxSiteNameLength), times("x", kMaxSiteNameLength), false},
      {times("x", kMaxSiteNameLength + 50), times("x", kMaxSiteNameLength), true},
      {times(hangul, kMaxSiteNameLength), times(hangul, kMaxSiteNameLength), false},
      {times(hangul, kMaxSiteNameLength + 1), times(hangul, kMaxSiteNameLength), true},
      {"x" + times(hangul, kMaxSiteNameLength), "x" + times(hangul, kMaxSiteNameLength - 1), true},
  };
  for (const auto& c : cases) {
    plan.Open(ReadPlanAddress("&site=A:LQ2.64GB.-.-").settings);
    plan.RenameInSite(0, c.name);
    EXPECT_EQ(InAddress()[0].name, c.kept) << c.name.size();
    const json notes = Site()["notes"];
    EXPECT_EQ(notes.size(), c.noted ? 1u : 0u) << c.name.size();
    if (c.noted) {
      EXPECT_EQ(notes[0].get<std::string>().rfind("A name holds up to 100 characters: \"", 0), 0u)
          << notes[0];
    }
  }
}

TEST_F(PlanTest, SaysWhyTheWindowsRecorderCannotBeAdded) {
  plan.Open({});
  EXPECT_EQ(Site()["cannot_add"], "");
  for (std::size_t n = 0; n < kMaxSiteRecorders; ++n) plan.AddToSite(dlg);
  EXPECT_EQ(Site()["cannot_add"], "A site holds up to 32 recorders.");
  plan.RemoveFromSite(0);
  EXPECT_EQ(Site()["cannot_add"], "");
}

TEST_F(PlanTest, TheNotesOnWhatTheSiteLeftOutStayUntilTheSiteChanges) {
  plan.Open(ReadPlanAddress(kLinkedSite).settings);
  const json notes = Site()["notes"];
  plan.SetInput(&PlanSettings::hours, "12");
  plan.Pin({"tab 4"});
  EXPECT_EQ(Site()["notes"], notes);
  EXPECT_EQ(Site()["hours_per_day"], 12);
  plan.RemoveFromSite(7);
  EXPECT_TRUE(Site()["notes"].empty());
}

TEST_F(PlanTest, TheAddressKeepsEveryChangeInTheAddresssOrder) {
  plan.Open({});
  EXPECT_EQ(plan.Address({"tab 4"}), "tab.4");
  plan.Pin({"tab 4", "click 1129"});
  plan.SetInput(&PlanSettings::keep, "7.5");
  plan.SetInput(&PlanSettings::hours, "12");
  EXPECT_EQ(plan.Address({"tab 4"}), "tab.4&hours=12&keep=7.5&pin=tab.4,click.1129");
  EXPECT_EQ(json::parse(PanelJson(plan.Answer(dlg).panel))["keep_days"], "7.5");
  plan.Unpin();
  // What a new page shows is left out.
  plan.SetInput(&PlanSettings::hours, "24");
  EXPECT_EQ(plan.Address({}), "&keep=7.5");
}

TEST_F(PlanTest, ARecordersAddressOpensItWithThePlan) {
  plan.Open(ReadPlanAddress(std::string(kLinkedSite) + "&hours=6").settings);
  const json recorders = Site()["recorders"];
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(plan.RecorderAddress(i), recorders[i]["address"]) << i;
    const PlanAddress opens = ReadPlanAddress(plan.RecorderAddress(i));
    EXPECT_EQ(opens.settings.hours, "6");
    EXPECT_EQ(opens.settings.site.entries, InAddress());
  }
}

// The page shows an input as the address brings it, or as a new page has it.
TEST(PlanInputs, ShowWhatANewPageHasWhileEmpty) {
  EXPECT_EQ(HoursPerDayFrom(std::string(PlanInputOf("hours")->initial)), kDefaultHoursPerDay);
  EXPECT_EQ(PlanInputOf("pin"), nullptr);
  const PlanSettings settings{.hours = "", .keep = "7"};
  EXPECT_STREQ(ShownText(settings, *PlanInputOf("hours")), "24");
  EXPECT_STREQ(ShownText(settings, *PlanInputOf("keep")), "7");
  EXPECT_STREQ(ShownText(PlanSettings{}, *PlanInputOf("keep")), "");
}

}  // namespace
