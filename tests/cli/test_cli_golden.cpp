// brindle-calc's golden files: each case in tests/cli/cases holds the
// arguments, the expected exit code and what must appear on stdout and stderr.
//
//   # what the case shows
//   args: MQ4 --ch 1=720p,30,high
//   exit: 0
//   stdout:
//   About 50.2 hours
//
// "stdout:" takes the rest of the file (or up to "stderr:"); a case whose
// arguments contain --json compares the parsed JSON, so key order and spacing
// do not matter. "stdout (CRLF):" is "stdout:" for CSV, whose records end in
// "\r\n": each of its lines is expected with a carriage return before its
// line feed, and the file itself keeps plain lines. "stderr:" lines must each
// appear in stderr; on success they are the whole of it (the notes on what
// the page's rules did). A bad input case (exit 2) must leave stdout empty and
// print one short line starting "brindle-calc: ". The arguments are read by
// bash, so $'\e' and $(...) work. Every case runs in the folder of the clips
// (tests/clip/fixtures), so that --clip 1=h264.mp4 names one as a user
// would.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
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

struct GoldenCase {
  std::string name;
  std::string args;
  int exitCode = 0;
  std::string stdoutText;
  std::vector<std::string> stderrLines;
};

GoldenCase ReadCase(const fs::path& path) {
  GoldenCase c;
  c.name = path.stem().string();
  std::ifstream in(path);
  std::string line;
  enum { kHeader, kStdout, kStderr } part = kHeader;
  std::string lineEnd = "\n";
  while (std::getline(in, line)) {
    if (part == kHeader && (line.empty() || line[0] == '#')) continue;
    if (line.rfind("args:", 0) == 0 && part == kHeader) {
      c.args = line.substr(5);
    } else if (line.rfind("exit:", 0) == 0 && part == kHeader) {
      c.exitCode = std::stoi(line.substr(5));
    } else if (line == "stdout:" || line == "stdout (CRLF):") {
      part = kStdout;
      lineEnd = line == "stdout:" ? "\n" : "\r\n";
    } else if (line == "stderr:") {
      part = kStderr;
    } else if (part == kStdout) {
      c.stdoutText += line + lineEnd;
    } else if (part == kStderr) {
      c.stderrLines.push_back(line);
    }
  }
  return c;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `command` with bash, its stdout and stderr in new files `out` and `err`
// of `dir`, opened here so that no redirection of the command can fail
// unseen. The wait status, or -1 when bash could not be started.
int RunInto(const std::string& command, const fs::path& dir) {
  const int out = open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const int err = open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0 || err < 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    if (dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) _exit(126);
    execl("/bin/bash", "bash", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out);
  close(err);
  int status = -1;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return status;
}

// Why a case cannot be run against brindle-calc.exe under Wine, or "" when
// it can. Either its arguments cannot reach a Windows program as they are,
// or Wine cannot give it the input Linux gives.
std::string CannotRunOnWindows(const GoldenCase& c) {
  if (c.args.find("<(") != std::string::npos) {
    return "bash's <(...) hands the program a pipe by its name, /dev/fd/N, and Wine often reads "
           "a pipe opened by name as empty; a batch file with --hours-per-day is checked under "
           "Wine by BatchTest.TakesTheScheduleForEveryLine";
  }
  // The arguments as bash expands them for the run, one space after each.
  const TempFolder dir;
  const int status = RunInto("printf '%s ' " + c.args, dir.Path());
  const std::uintmax_t length = status == 0 ? fs::file_size(dir.Path() / "out") : std::uintmax_t{0};
  constexpr std::uintmax_t kWindowsCommandLine = 32767;
  if (length > kWindowsCommandLine) {
    return "a Windows command line holds at most " + std::to_string(kWindowsCommandLine) +
           " characters, and these arguments are " + std::to_string(length);
  }
  return "";
}

class CliGolden : public ::testing::TestWithParam<fs::path> {};

TEST_P(CliGolden, MatchesItsCase) {
  const GoldenCase c = ReadCase(GetParam());
  if (CalcRunsOnWindows()) {
    const std::string reason = CannotRunOnWindows(c);
    if (!reason.empty()) GTEST_SKIP() << reason;
  }
  const TempFolder dir;
  ASSERT_FALSE(dir.Path().empty()) << "cannot make a temporary folder";
  const std::string command = CalcCommand(BRINDLE_CALC) + " " + c.args;
  const int status = RunInto("cd '" + std::string(BRINDLE_CLIP_FIXTURES) + "' && " + command,
                             dir.Path());
  ASSERT_TRUE(status != -1 && WIFEXITED(status)) << "could not run: " << command;
  const std::string out = ReadAll(dir.Path() / "out");
  const std::string err = ReadAll(dir.Path() / "err");
  ASSERT_NE(WEXITSTATUS(status), 127) << "could not run: " << command << "\n" << err;
  ASSERT_FALSE(out.empty() && err.empty()) << "the command wrote nothing: " << command;

  EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << command << "\nstderr: " << err;
  if (c.args.find("--json") != std::string::npos && c.exitCode == 0) {
    EXPECT_EQ(nlohmann::json::parse(out), nlohmann::json::parse(c.stdoutText)) << command;
  } else {
    EXPECT_EQ(out, c.stdoutText) << command;
  }
  for (const std::string& line : c.stderrLines) {
    EXPECT_NE(err.find(line), std::string::npos) << command << "\nstderr: " << err;
  }
  if (c.exitCode == 0) {
    std::string notes;
    for (const std::string& line : c.stderrLines) notes += line + "\n";
    EXPECT_EQ(err, notes) << command;
  }
  if (c.exitCode == 2) {
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(err.rfind("brindle-calc: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_LT(err.size(), 400u) << "a value from the command line is shown whole";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CliGolden,
                         ::testing::ValuesIn(GoldenFiles(BRINDLE_CLI_CASES, ".case")),
                         GoldenFileTestName<::testing::TestParamInfo<fs::path>>);

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

Outcome RunCommand(const std::string& command) {
  const TempFolder dir;
  Outcome run;
  run.status = RunInto(command, dir.Path());
  run.out = ReadAll(dir.Path() / "out");
  run.err = ReadAll(dir.Path() / "err");
  return run;
}

// Run against another build (BRINDLE_CALC_COMMAND), arguments reach the
// program as bash gave them to this build's: Windows hands a program one
// command line in UTF-16, which its C runtime splits again by rules of
// quotes and backslashes. The messages show the values, so the runs must
// give the same bytes.
TEST(CliArguments, ReachAnotherBuildAsThisOne) {
  if (CalcCommand(BRINDLE_CALC) == BRINDLE_CALC) {
    GTEST_SKIP() << "BRINDLE_CALC_COMMAND names no other build";
  }
  const char* const cases[] = {
      "MQ4 --disk 정문",                 // Hangul
      "MQ4 --disk '카메라 1'",           // and a space
      "MQ4 --disk 😀",                    // beyond the BMP: a surrogate pair in UTF-16
      "MQ4 --disk '\"512 GB\"'",         // quotes
      R"(MQ4 --disk 'back\slash\')",     // a backslash, one at the end
      R"(MQ4 --disk 'a\" b\\"')",        // backslashes before quotes
      "MQ4 --disk ''",                   // nothing
      "MQ4 --disk $'tab\\tand\\nline'",  // a tab and a line break
      "MQ4 --disk '*.txt'",              // a wildcard, which nothing expands
      "MQ4 --ch '1=?,30,high'",          // and another
      "MQ4 --disk '%PATH%'",             // no variable either
      "'MQ4 ' --disk 512GB",             // a space at the end
      "--batch '없는 파일.batch'",       // a file that is not there, in Hangul
      "--replay 없는/동작.replay",       // in a folder that is not there
      "--batch .",                       // a folder
  };

  for (const char* args : cases) {
    SCOPED_TRACE(args);
    const Outcome built = RunCommand(std::string(BRINDLE_CALC) + " " + args);
    const Outcome run = RunCommand(CalcCommand(BRINDLE_CALC) + " " + args);
    EXPECT_EQ(run.status, built.status);
    EXPECT_EQ(run.out, built.out);
    EXPECT_EQ(run.err, built.err);
    EXPECT_FALSE(built.err.empty());
  }
}

}  // namespace
