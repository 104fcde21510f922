// brindle-calc --batch. Golden batches (tests/cli/batches/*.batch) name the
// line each configuration must give; the batch skips these comments itself:
//
//   MQ4 --ch 1=720p,30,high --ch 2=off
//   #> About 50.2 hours
//   MQ8
//   #>
//   #! brindle-calc: line 3: MODEL "MQ8": unknown model
//
// "#> TEXT" is the output line of the configuration above it, "#! TEXT" must
// appear on stderr, and the batch exits with 2 when a file has any "#!"
// line. A file whose name ends in _json runs with --json and compares parsed
// JSON.
//
// A batch reuses one window per model; every configuration of the golden
// cases, and a few hundred drawn at random, must give in one batch exactly
// what they give each in a run of its own.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/golden_files.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A folder of its own for each test, removed afterwards.
class BatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "brindle-batch-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
  }
  void TearDown() override { fs::remove_all(m_dir); }

  Outcome Calc(const std::string& args) {
    const std::string command = std::string(BRINDLE_CALC) + " " + args + " >" +
                                (m_dir / "out").string() + " 2>" + (m_dir / "err").string();
    const int status = std::system(command.c_str());
    Outcome run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(m_dir / "out");
    run.err = ReadAll(m_dir / "err");
    return run;
  }

  Outcome Batch(const std::vector<std::string>& lines, bool asJson) {
    std::ofstream input(m_dir / "in");
    for (const std::string& line : lines) input << line << "\n";
    input.close();
    return Calc("--batch " + (m_dir / "in").string() + (asJson ? " --json" : ""));
  }

  fs::path m_dir;
};

class BatchGolden : public BatchTest, public ::testing::WithParamInterface<fs::path> {};

TEST_P(BatchGolden, GivesTheLinesItNames) {
  const bool asJson = GetParam().stem().string().ends_with("_json");
  const Outcome run = Calc("--batch " + GetParam().string() + (asJson ? " --json" : ""));
  const std::vector<std::string> out = Lines(run.out);

  size_t configurations = 0;
  bool anyBad = false;
  std::ifstream in(GetParam());
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    if (line.rfind("#> ", 0) == 0 || line == "#>") {
      SCOPED_TRACE(line);
      ASSERT_GT(configurations, 0u) << "#> before any configuration";
      ASSERT_LT(configurations - 1, out.size()) << run.err;
      const std::string expected = line.size() > 3 ? line.substr(3) : "";
      const std::string& actual = out[configurations - 1];
      if (asJson && !expected.empty()) {
        EXPECT_EQ(json::parse(actual), json::parse(expected));
      } else {
        EXPECT_EQ(actual, expected);
      }
    } else if (line.rfind("#! ", 0) == 0) {
      anyBad = true;
      EXPECT_NE(run.err.find(line.substr(3)), std::string::npos) << run.err;
    } else if (line[first] != '#') {
      ++configurations;
    }
  }
  EXPECT_EQ(out.size(), configurations) << run.out;
  EXPECT_EQ(run.exitCode, anyBad ? 2 : 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Batches, BatchGolden,
                         ::testing::ValuesIn(GoldenFiles(BRINDLE_BATCHES, ".batch")),
                         GoldenFileTestName<::testing::TestParamInfo<fs::path>>);

// The configurations of the golden cases: their arguments, without the cases
// of other options.
std::vector<std::string> GoldenConfigurations() {
  std::vector<std::string> configurations;
  for (const fs::path& file : GoldenFiles(BRINDLE_CLI_CASES, ".case")) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("args:", 0) != 0) continue;
      const std::string args = line.substr(5);
      // Arguments the shell expands ($'...', $(...)) are not a batch line's
      // syntax, and an option left without its value would take the --json
      // that the test appends.
      const size_t last = args.find_last_of(' ');
      bool other = args.find('$') != std::string::npos ||
                   (last != std::string::npos && args.compare(last + 1, 2, "--") == 0);
      for (const char* option : {"--json", "--all-disks", "--need-hours", "--need-days",
                                 "--hours-per-day", "--breakdown", "--list", "--replay"}) {
        other = other || args.find(option) != std::string::npos;
      }
      if (!other) configurations.push_back(args);
    }
  }
  return configurations;
}

// Configurations drawn at random from the words the models take, and some
// they do not: most are refused, the rest reach every page's rules.
std::vector<std::string> RandomConfigurations(size_t count) {
  const std::vector<std::string> models = {"TRV8010", "TRV8110", "MQ4", "MQ4X", "MQ2", "LQ2"};
  const std::vector<std::string> resolutions = {"D1", "720p", "1080p", "VGA", "CIF", "3M", "5M"};
  const std::vector<std::string> rates = {"1", "5", "6", "10", "12", "15", "25", "30"};
  const std::vector<std::string> qualities = {"standard", "high", "super", "normal", "low"};
  const std::vector<std::string> disks = {"16GB", "64GB", "'512 GB'", "1TB", "2TB", "128gb"};
  std::mt19937 random(13);
  const auto pick = [&](const std::vector<std::string>& words) {
    return words[std::uniform_int_distribution<size_t>(0, words.size() - 1)(random)];
  };
  const auto chance = [&](int percent) {
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
  };
  std::vector<std::string> lines;
  while (lines.size() < count) {
    const std::string model = pick(models);
    std::string line = model;
    if (chance(30)) line += " --disk " + pick(disks);
    if (model == "TRV8010" && chance(40)) line += chance(50) ? " --schema 4ch" : " --schema 8ch";
    if (model.rfind("MQ", 0) == 0 && chance(40)) line += chance(50) ? " --video-type PAL" : "";
    if (model != "TRV8010" && model != "TRV8110" && chance(30)) line += " --audio";
    const int channels = model.rfind("TRV", 0) == 0 ? 8 : model.rfind("MQ4", 0) == 0 ? 4 : 2;
    std::vector<int> order(static_cast<size_t>(channels));
    for (int k = 0; k < channels; ++k) order[static_cast<size_t>(k)] = k + 1;
    std::shuffle(order.begin(), order.end(), random);
    const int named = std::uniform_int_distribution<int>(0, std::min(channels, 4))(random);
    for (int k = 0; k < named; ++k) {
      line += " --ch " + std::to_string(order[static_cast<size_t>(k)]) + "=";
      if (chance(20)) {
        line += "off";
      } else {
        line += pick(resolutions) + "," + pick(rates) + "," + pick(qualities);
        if (model.rfind("TRV", 0) == 0 && chance(30)) line += ",audio";
      }
    }
    lines.push_back(line);
  }
  return lines;
}

// What a configuration gives on its own, as the batch line it must become.
struct Expected {
  std::string line;
  std::string message;  // for a refused configuration
};

Expected OnItsOwn(const Outcome& run) {
  Expected expected;
  if (run.exitCode != 0) {
    expected.message = Lines(run.err).at(0).substr(std::string("brindle-calc: ").size());
    const std::string hint = " (see brindle-calc --help)";
    if (expected.message.ends_with(hint))
      expected.message.resize(expected.message.size() - hint.size());
    return expected;
  }
  for (const std::string& line : Lines(run.out)) {
    expected.line += (expected.line.empty() ? "" : " / ") + line;
  }
  return expected;
}

TEST_F(BatchTest, GivesWhatEachConfigurationGivesOnItsOwn) {
  std::vector<std::string> configurations = GoldenConfigurations();
  const std::vector<std::string> drawn = RandomConfigurations(200);
  configurations.insert(configurations.end(), drawn.begin(), drawn.end());

  std::vector<Expected> plain, asJson;
  size_t refused = 0;
  for (const std::string& configuration : configurations) {
    plain.push_back(OnItsOwn(Calc(configuration)));
    refused += plain.back().message.empty() ? 0 : 1;
    const Outcome run = Calc(configuration + " --json");
    asJson.push_back(run.exitCode == 0 ? Expected{json::parse(run.out).dump(), ""} : OnItsOwn(run));
  }
  EXPECT_GT(refused, 10u);
  EXPECT_GT(configurations.size() - refused, 60u);

  // Each configuration twice, the second time after others on the same model.
  std::vector<std::string> lines = configurations;
  lines.insert(lines.end(), configurations.rbegin(), configurations.rend());
  for (const bool withJson : {false, true}) {
    SCOPED_TRACE(withJson ? "--json" : "plain");
    const Outcome run = Batch(lines, withJson);
    EXPECT_EQ(run.exitCode, refused > 0 ? 2 : 0);
    const std::vector<std::string> out = Lines(run.out);
    ASSERT_EQ(out.size(), lines.size()) << run.err;
    for (size_t i = 0; i < lines.size(); ++i) {
      const size_t k = i < configurations.size() ? i : lines.size() - 1 - i;
      const Expected& expected = withJson ? asJson[k] : plain[k];
      SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + lines[i]);
      if (!expected.message.empty()) {
        EXPECT_EQ(out[i], "");
        const std::string message =
            "brindle-calc: line " + std::to_string(i + 1) + ": " + expected.message + "\n";
        EXPECT_NE(run.err.find(message), std::string::npos) << message;
      } else if (withJson) {
        EXPECT_EQ(json::parse(out[i]).dump(), expected.line);
      } else {
        EXPECT_EQ(out[i], expected.line);
      }
    }
  }
}

TEST_F(BatchTest, StopsAtALineLongerThanFourKilobytes) {
  const Outcome run = Batch({"MQ4", "MQ4 --disk " + std::string(5000, 'x'), "LQ2"}, false);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"About 69.5 hours", ""}));
  EXPECT_EQ(run.err, "brindle-calc: line 2: longer than 4096 bytes; the batch stops here\n");
}

// A site file may hold only notes for now: nothing to answer is no error.
TEST_F(BatchTest, AnswersABatchWithoutConfigurationsWithNothing) {
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{}, {"# a site to come", "", "  \t", "   # CH1 only"}}) {
    for (const bool withJson : {false, true}) {
      const Outcome run = Batch(lines, withJson);
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST_F(BatchTest, TakesNoOtherOptionButJson) {
  const Outcome run = Calc("--batch - MQ4 </dev/null");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "brindle-calc: --batch takes no other arguments or options but --json\n");
}

}  // namespace
