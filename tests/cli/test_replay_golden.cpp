// Replays of user actions (tests/cli/replays/*.replay) with the states they
// must lead to. The expectations are comments the replay itself skips:
//
//   select 1028 5
//   #> 1105 {"checked": false, "enabled": false}
//   #> label ""
//
// "#> KEY JSON" checks the state after the action above it: KEY is a control
// number (the listed fields of that control must match), a modeless dialog's
// control as actions name it ("140:1200"), or tab, visible, label or
// refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/calc_command.h"
#include "tests/support/golden_files.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<json> RunReplay(const fs::path& file, int* exitCode) {
  const std::string command = CalcCommand(BRINDLE_CALC) + " --replay '" + file.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::vector<json> records;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) records.push_back(json::parse(line));
  return records;
}

bool IsAction(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string::npos && line[first] != '#';
}

class ReplayGolden : public ::testing::TestWithParam<fs::path> {};

TEST_P(ReplayGolden, ReachesTheStatesItNames) {
  int exitCode = -1;
  const std::vector<json> records = RunReplay(GetParam(), &exitCode);
  ASSERT_FALSE(records.empty());
  // A story with actions a user could not take exits 1.
  const bool refused = std::any_of(records.begin(), records.end(),
                                   [](const json& r) { return r.contains("refused"); });
  EXPECT_EQ(exitCode, refused ? 1 : 0);

  std::ifstream in(GetParam());
  size_t step = 0;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (IsAction(line)) {
      ++step;
      continue;
    }
    if (line.rfind("#> ", 0) != 0) continue;
    SCOPED_TRACE("line " + std::to_string(lineNumber) + ": " + line);
    ASSERT_LT(step, records.size()) << "the replay ended before this step";
    const json& record = records[step];
    const size_t space = line.find(' ', 3);
    const std::string key = line.substr(3, space - 3);
    const json expected = json::parse(line.substr(space + 1));
    if (key == "tab" || key == "visible" || key == "label" || key == "refused") {
      ASSERT_TRUE(record.contains(key)) << record.dump();
      EXPECT_EQ(record[key], expected);
      continue;
    }
    ASSERT_TRUE(record.contains("controls")) << record.dump();
    ASSERT_TRUE(record["controls"].contains(key)) << "no control " << key;
    const json& actual = record["controls"][key];
    for (const auto& [field, value] : expected.items()) {
      EXPECT_EQ(actual[field], value) << "control " << key << " field " << field;
    }
  }
  EXPECT_EQ(records.size(), step + 1) << "one line for the start and one per action";
}

INSTANTIATE_TEST_SUITE_P(Stories, ReplayGolden,
                         ::testing::ValuesIn(GoldenFiles(BRINDLE_REPLAYS, ".replay")),
                         GoldenFileTestName<::testing::TestParamInfo<fs::path>>);
// The Plan window's stories, which only the desktop's faces play: the web
// face shows the Plan in its page.
INSTANTIATE_TEST_SUITE_P(PlanStories, ReplayGolden,
                         ::testing::ValuesIn(GoldenFiles(fs::path(BRINDLE_REPLAYS) / "plan",
                                                         ".replay")),
                         GoldenFileTestName<::testing::TestParamInfo<fs::path>>);

// Windows opens a file by its name in UTF-16: a story saved under a Hangul
// name, with a space, replays as it does under its own.
TEST(ReplayFile, NamedInHangulReplaysAsAnyOther) {
  const TempFolder dir;
  ASSERT_FALSE(dir.Path().empty()) << "cannot make a temporary folder";
  const fs::path story = fs::path(BRINDLE_REPLAYS) / "mq4_frame_budget.replay";
  const fs::path copy = dir.Path() / "야간 녹화.replay";
  fs::copy_file(story, copy);
  int storyExit = -1;
  int copyExit = -1;
  const std::vector<json> expected = RunReplay(story, &storyExit);
  EXPECT_EQ(RunReplay(copy, &copyExit), expected);
  EXPECT_EQ(copyExit, 0);
  EXPECT_GT(expected.size(), 1u);
}

}  // namespace
