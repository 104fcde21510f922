// A site in the address: its entries read back as written, bad ones named and
// left out, and a site of sixteen eight-channel recorders short enough for the
// report's QR code. Its answer to the Plan panel carries each recorder's
// figures as a headless window estimates them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "res/resource.h"
#include "site/configuration.h"
#include "site/site.h"
#include "ui/main/recorders.h"

namespace {

using nlohmann::json;

TEST(SiteText, ReadsBackWhatItWrites) {
  const std::vector<SiteEntry> entries = {
      {"Front door", "LQ2.64GB.720p,10,H.-"},
      {"Gate: north; A&B = 50%", "MQ2.64GB.NTSC.-.-"},
      {"Caf\xC3\xA9", "LQ2.16GB.-.-"},
  };
  const std::string text = WriteSite(entries);
  EXPECT_EQ(text.find_first_of(" &=#"), std::string::npos) << text;
  const SiteText read = ReadSite(text);
  ASSERT_EQ(read.entries.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(read.entries[i].name, entries[i].name);
    EXPECT_EQ(read.entries[i].configuration, entries[i].configuration);
  }
  EXPECT_TRUE(read.notes.empty());
}

TEST(SiteText, NamesWhatItLeavesOut) {
  const SiteText read = ReadSite("A:LQ2.64GB.-.-;;no-colon;B%ZZ:LQ2.64GB.-.-;C:LQ2.64GB.-.-;");
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0].name, "A");
  EXPECT_EQ(read.entries[1].name, "C");
  ASSERT_EQ(read.notes.size(), 2u);
  EXPECT_EQ(read.notes[0], "Site entry 2 \"no-colon\" is not NAME:SETTINGS and is left out.");
  EXPECT_EQ(read.notes[1], "Site entry 3 \"B%ZZ:LQ2.64GB.-.-\" is not NAME:SETTINGS and is left out.");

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
  std::mt19937 random(7);
  std::string longest;
  for (const int tab : {kTabTRV8010, kTabTRV8110}) {
    const PageControlIds& ids = RecorderOfTab(tab)->controls;
    for (int round = 0; round < 150; ++round) {
      CBrindleDlg dlg;
      dlg.Create(IDD_BRINDLE_DIALOG);
      Window& main = *dlg.GetSafeHwnd();
      SelectTab(*main.FindChild(IDC_TAB_MODELS), tab);
      for (const ChannelRowIds& row : ids.rows) {
        // Every channel on, with the last entries its lists offer: the longest
        // names and the highest rates.
        for (const int id : {row.resolution, row.fps, row.quality}) {
          Window& list = *main.FindDescendant(id);
          const int count = static_cast<int>(list.Entries().size());
          if (count > 0) {
            SelectListEntry(list, std::uniform_int_distribution<int>(count / 2, count - 1)(random));
          }
        }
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

TEST(SiteText, SixteenEightChannelRecordersFitInTwoThousandCharacters) {
  const std::string longest = LongestEightChannelConfiguration();
  std::vector<SiteEntry> entries;
  for (int i = 1; i <= 16; ++i) {
    entries.push_back({"Camera hub " + std::string(i < 10 ? "0" : "") + std::to_string(i), longest});
  }
  ASSERT_EQ(entries.front().name.size(), 12u);
  const std::string setting = "&site=" + WriteSite(entries);
  EXPECT_LE(setting.size(), 2000u) << longest;
}

}  // namespace
