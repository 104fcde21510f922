// Action lines, the text form of user actions that brindle-calc --replay reads
// and the web face keeps in its address: every golden replay story performed
// through the shared reader refuses exactly the actions its story names, and
// the address form carries the same lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/action_lines.h"
#include "tests/support/golden_files.h"
#include "tests/support/main_window_fixture.h"

namespace {

namespace fs = std::filesystem;

// Performs each story file on a live dialog, line by line. A plain line is split into words and
// performed, and its outcome is held until a later line settles it: a "#> refused" line compares
// the refusal text, while a refusal left unclaimed fails at the next action or at the end of the
// story. A "#> label" line compares the result label as it stands at that point. The tests after
// the story need no window and check how lines turn into the address form and back.
class ActionLinesStory : public ::testing::TestWithParam<fs::path> {
 protected:
  void SetUp() override { ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG)); }
  // Declared before the dialog, so the backend exists when the dialog is constructed and is
  // destroyed after it.
  ScopedHeadlessBackend headless;
  CBrindleDlg dlg;
};

// "#> refused TEXT" and "#> label TEXT" hold JSON strings.
std::string JsonString(const std::string& json) {
  std::string text;
  // Runs from 1 to size - 2 to leave out the enclosing quotes; text shorter than two characters
  // gives an empty string.
  for (size_t i = 1; i + 1 < json.size(); ++i) {
    // The bound keeps an escape from taking in the closing quote. An escaped n becomes a line
    // break, and other escaped characters stand for themselves.
    if (json[i] == '\\' && i + 2 < json.size()) {
      ++i;
      text += json[i] == 'n' ? '\n' : json[i];
    } else {
      text += json[i];
    }
  }
  return text;
}

TEST_P(ActionLinesStory, RefusesWhatTheStoryRefusesAndReachesItsLabels) {
  std::ifstream in(GetParam());
  ActionRefusal last;
  bool lastChecked = true;
  std::string lastLine;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.rfind("#> refused ", 0) == 0) {
      // A refusal claimed for an action that was taken compares against "(taken)", which fails
      // with a readable message.
      EXPECT_EQ(last.value_or("(taken)"), JsonString(line.substr(11))) << lastLine;
      lastChecked = true;
      continue;
    }
    if (line.rfind("#> label ", 0) == 0) {
      EXPECT_EQ(dlg.GetSafeHwnd()->FindChild(IDC_STATIC_RESULT)->Text(), JsonString(line.substr(9)))
          << "line " << lineNumber;
      continue;
    }
    const std::vector<std::string> words = ActionWords(line);
    if (words.empty()) continue;
    EXPECT_TRUE(lastChecked) << lastLine << " was refused: " << last.value_or("");
    // Tested after the check above, so a refusal just before the dialog ended is still reported.
    if (dlg.IsEnded()) break;
    last = PerformAction(*dlg.GetSafeHwnd(), words);
    lastChecked = !last.has_value();
    lastLine = "line " + std::to_string(lineNumber) + ": " + line;
  }
  EXPECT_TRUE(lastChecked) << lastLine << " was refused: " << last.value_or("");
}

INSTANTIATE_TEST_SUITE_P(Stories, ActionLinesStory,
                         ::testing::ValuesIn(GoldenFiles(BRINDLE_REPLAYS, ".replay")),
                         GoldenFileTestName<::testing::TestParamInfo<fs::path>>);

TEST(ActionLines, TheAddressFormCarriesTheSameLines) {
  const struct {
    std::vector<std::string> lines;
    std::string fragment;
  } cases[] = {
      {{}, ""},
      {{"tab 2", "select 1082 2", "click 1005"}, "tab.2,select.1082.2,click.1005"},
      {{"# a comment", "  select   1026  5 ", "", "click 1102"}, "select.1026.5,click.1102"},
      {{"press 1005"}, "press.1005"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ActionsToFragment(c.lines), c.fragment);
    std::vector<std::string> normal;
    for (const std::string& line : c.lines) {
      // The expected lines are normalised: "  select   1026  5 " becomes "select 1026 5", and
      // comments and blank lines drop out.
      if (!ActionWords(line).empty()) normal.push_back(ActionLine(ActionWords(line)));
    }
    EXPECT_EQ(ActionsFromFragment(c.fragment), normal) << c.fragment;
  }
}

TEST(ActionLines, AnAddressReadsLeniently) {
  // Empty pieces between commas and doubled dots are skipped.
  EXPECT_EQ(ActionsFromFragment(",,tab.1,,click..1005,"),
            (std::vector<std::string>{"tab 1", "click 1005"}));
  EXPECT_EQ(ActionsFromFragment("tab 1,select 1004 0"),
            (std::vector<std::string>{"tab 1", "select 1004 0"}));
}

TEST(ActionLines, RecordedLinesAreTheReplaySyntax) {
  EXPECT_EQ(TabActionLine(3), "tab 3");
  EXPECT_EQ(SelectActionLine(1004, 0), "select 1004 0");
  EXPECT_EQ(ClickActionLine(1005), "click 1005");
}

}  // namespace
