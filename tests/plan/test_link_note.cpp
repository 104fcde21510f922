// A link's steps that the main window refuses, worded in the page's labels
// for the people who open the link: no control numbers, no positions in a
// list, and the page's own reason where it greys a control out.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "framework/action_lines.h"
#include "framework/headless/headless_backend.h"
#include "plan/link_note.h"
#include "res/resource.h"

namespace {

struct StepCase {
  const char* what;
  std::vector<std::string> before;  // steps the window takes first
  const char* step;
  const char* note;
};

const StepCase kCases[] = {
    {"a tab past the strip", {}, "tab 9", "the link asks for a tab that Brindle does not have (9)"},
    {"a click on a number no control of the page has",
     {"tab 2"},
     "click 4242",
     "the link clicks a control that is not on the MQ4/MQ4X page"},
    {"a choice in another page's list", {"tab 2"}, "select 1026 1",
     "the link chooses from a list that is not on the MQ4/MQ4X page"},
    {"a box the rules grey out, with their reason",
     {"select 1026 5"},
     "click 1103",
     "the link clicks CH2, which is greyed out while channel 1 is at 1080p"},
    {"a list of a row the rules keep from recording",
     {"select 1026 5"},
     "select 1027 0",
     "the link chooses from CH2 Resolution, which is greyed out while channel 1 is at 1080p"},
    {"a box the schema greys out",
     {"select 1116 1"},
     "click 1106",
     "the link clicks CH5, which is greyed out in 4ch RealTime Mode"},
    {"a list of a row that is off",
     {"tab 2"},
     "select 1084 1",
     "the link chooses from CH3 Resolution, which is greyed out while CH3 is off"},
    {"an entry past the list's end",
     {"tab 4"},
     "select 1004 9",
     "the link chooses an entry that Disk Size does not have (it has 16GB, 32GB, 64GB, 128GB, "
     "256GB)"},
    {"a choice in a box", {"tab 2"}, "select 1086 0",
     "the link chooses from Audio, which is not a list"},
    {"a click on a list", {}, "click 1004",
     "the link clicks Disk Size, which is not a button or a box"},
    {"a step of no known verb", {}, "jump 3",
     "the link holds \"jump.3\", which is not a step Brindle takes"},
    {"a step without its number", {}, "select 1004",
     "the link holds \"select.1004\", which is not a step Brindle takes"},
    {"a number that is not one", {}, "tab x",
     "the link holds \"tab.x\", which is not a step Brindle takes"},
};

TEST(LinkNote, WordsEveryRefusedStepInThePagesLabels) {
  for (const StepCase& c : kCases) {
    SCOPED_TRACE(c.what);
    ScopedHeadlessBackend headless;
    CBrindleDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
    for (const std::string& line : c.before) {
      ASSERT_EQ(PerformAction(*dlg.GetSafeHwnd(), ActionWords(line)), std::nullopt) << line;
    }
    const std::vector<std::string> words = ActionWords(c.step);
    const ActionRefusal refusal = PerformAction(*dlg.GetSafeHwnd(), words);
    ASSERT_TRUE(refusal.has_value()) << c.step;
    const std::string note = LinkStepNote(dlg, words, *refusal);
    EXPECT_EQ(note, c.note);
    // The numbers the address holds mean nothing to the user: outside the
    // step it quotes when it cannot read it, a note holds none of them.
    const std::string unquoted = std::regex_replace(note, std::regex("\"[^\"]*\""), "");
    EXPECT_FALSE(std::regex_search(unquoted, std::regex("\\b1[01][0-9][0-9]\\b|4242"))) << note;
  }
}

}  // namespace
