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
// JSON. One whose name ends in _csv runs with --csv: its first "#>", before
// any configuration, is the header, and every line of the output must end in
// "\r\n" (the "\r" is not written in the file).
//
// A batch reuses one window per model; every configuration of the golden
// cases, and a few hundred drawn at random, must give in one batch exactly
// what they give each in a run of its own.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "tests/support/calc_command.h"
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

  Outcome Calc(const std::string& args) { return Run(CalcCommand(BRINDLE_CALC), args); }

  // `program` (a command for the shell) with `args`.
  Outcome Run(const std::string& program, const std::string& args) {
    const std::string command =
        program + " " + args + " >" + (m_dir / "out").string() + " 2>" + (m_dir / "err").string();
    const int status = std::system(command.c_str());
    Outcome run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(m_dir / "out");
    run.err = ReadAll(m_dir / "err");
    return run;
  }

  Outcome Batch(const std::vector<std::string>& lines, const std::string& options) {
    std::ofstream input(m_dir / "in");
    for (const std::string& line : lines) input << line << "\n";
    input.close();
    return Calc("--batch " + (m_dir / "in").string() + " " + options);
  }

  fs::path m_dir;
};

class BatchGolden : public BatchTest, public ::testing::WithParamInterface<fs::path> {};

// A CSV's lines without the "\r" of their "\r\n"; a line without it is
// kept whole, so that it fails the comparison.
std::vector<std::string> CsvLines(const std::string& text) {
  std::vector<std::string> lines = Lines(text);
  for (std::string& line : lines) {
    EXPECT_TRUE(line.ends_with('\r')) << line;
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

// A header line of the batch (kHeaderKeys): it gives no line of its own.
bool IsHeaderLine(const std::string& line) {
  for (const std::string_view key : kHeaderKeys) {
    if (line.size() > key.size() && line[key.size()] == ':' &&
        std::equal(key.begin(), key.end(), line.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        })) {
      return true;
    }
  }
  return false;
}

TEST_P(BatchGolden, GivesTheLinesItNames) {
  const std::string stem = GetParam().stem().string();
  const bool asJson = stem.ends_with("_json");
  const bool asCsv = stem.ends_with("_csv");
  const std::string form = asJson ? " --json" : asCsv ? " --csv" : "";
  const Outcome run = Calc("--batch " + GetParam().string() + form);
  const std::vector<std::string> out = asCsv ? CsvLines(run.out) : Lines(run.out);
  // The header of a CSV comes before the first configuration's line.
  const size_t header = asCsv ? 1 : 0;

  size_t configurations = 0;
  bool anyBad = false;
  std::ifstream in(GetParam());
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    if (line.rfind("#> ", 0) == 0 || line == "#>") {
      SCOPED_TRACE(line);
      ASSERT_TRUE(configurations > 0 || asCsv) << "#> before any configuration";
      ASSERT_LT(configurations + header - 1, out.size()) << run.err;
      const std::string expected = line.size() > 3 ? line.substr(3) : "";
      const std::string& actual = out[configurations + header - 1];
      if (asJson && !expected.empty()) {
        EXPECT_EQ(json::parse(actual), json::parse(expected));
      } else {
        EXPECT_EQ(actual, expected);
      }
    } else if (line.rfind("#! ", 0) == 0) {
      anyBad = true;
      EXPECT_NE(run.err.find(line.substr(3)), std::string::npos) << run.err;
    } else if (line[first] != '#' && !IsHeaderLine(line)) {
      ++configurations;
    }
  }
  EXPECT_EQ(out.size(), configurations + header) << run.out;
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
      for (const char* option :
           {"--json", "--csv", "--all-disks", "--need-hours", "--need-days", "--hours-per-day",
            "--breakdown", "--wrote", "--list", "--replay", "--batch", "--name", "--clip",
            "--min-days", "--max-days"}) {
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

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a
// line break, its quotes doubled.
std::string QuotedCsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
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

// The row a configuration gives on its own with --csv: the line after the
// header.
Expected CsvRowOnItsOwn(const Outcome& run) {
  if (run.exitCode != 0) return OnItsOwn(run);
  const std::vector<std::string> lines = Lines(run.out);
  EXPECT_EQ(lines.size(), 2u) << run.out;
  return Expected{lines.size() == 2 ? lines[1] : "", ""};
}

TEST_F(BatchTest, GivesWhatEachConfigurationGivesOnItsOwn) {
  std::vector<std::string> configurations = GoldenConfigurations();
  const std::vector<std::string> drawn = RandomConfigurations(200);
  configurations.insert(configurations.end(), drawn.begin(), drawn.end());

  std::vector<Expected> plain, asJson, asCsv;
  std::string csvHeader;
  size_t refused = 0;
  for (const std::string& configuration : configurations) {
    plain.push_back(OnItsOwn(Calc(configuration)));
    refused += plain.back().message.empty() ? 0 : 1;
    const Outcome run = Calc(configuration + " --json");
    asJson.push_back(run.exitCode == 0 ? Expected{json::parse(run.out).dump(), ""} : OnItsOwn(run));
    const Outcome csv = Calc(configuration + " --csv");
    asCsv.push_back(CsvRowOnItsOwn(csv));
    if (csv.exitCode == 0) csvHeader = Lines(csv.out).at(0);
  }
  EXPECT_GT(refused, 10u);
  EXPECT_GT(configurations.size() - refused, 60u);

  // Each configuration twice, the second time after others on the same model.
  std::vector<std::string> lines = configurations;
  lines.insert(lines.end(), configurations.rbegin(), configurations.rend());
  for (const char* form : {"", "--json", "--csv"}) {
    SCOPED_TRACE(*form != '\0' ? form : "plain");
    const bool withJson = std::string(form) == "--json";
    const bool withCsv = std::string(form) == "--csv";
    const Outcome run = Batch(lines, form);
    EXPECT_EQ(run.exitCode, refused > 0 ? 2 : 0);
    std::vector<std::string> out = Lines(run.out);
    if (withCsv) {
      // The header once, as a configuration on its own writes it.
      ASSERT_FALSE(out.empty());
      EXPECT_EQ(out.front(), csvHeader);
      out.erase(out.begin());
    }
    ASSERT_EQ(out.size(), lines.size()) << run.err;
    for (size_t i = 0; i < lines.size(); ++i) {
      const size_t k = i < configurations.size() ? i : lines.size() - 1 - i;
      const Expected& expected = withJson ? asJson[k] : withCsv ? asCsv[k] : plain[k];
      SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + lines[i]);
      if (!expected.message.empty()) {
        // A refused line leaves an empty line, or a JSON object or a CSV row
        // of empty figures that says why, as stderr does.
        const std::string error = "line " + std::to_string(i + 1) + ": " + expected.message;
        if (withJson) {
          EXPECT_EQ(json::parse(out[i]), json({{"error", error}}));
        } else if (withCsv) {
          EXPECT_EQ(out[i], ",,,,,,,,,,,,,," + QuotedCsvField(error) + "\r");
        } else {
          EXPECT_EQ(out[i], "");
        }
        const std::string message = "brindle-calc: " + error + "\n";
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
  const Outcome run = Batch({"MQ4", "MQ4 --disk " + std::string(5000, 'x'), "LQ2"}, "");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"About 69.5 hours", ""}));
  EXPECT_EQ(run.err, "brindle-calc: line 2: longer than 4096 bytes; the batch stops here\n");
  // In CSV the line's row has no name, which was never read, and says why.
  const Outcome csv =
      Batch({"MQ4 --name one", "MQ4 --name two --disk " + std::string(5000, 'x'), "LQ2"}, "--csv");
  EXPECT_EQ(csv.exitCode, 2);
  ASSERT_EQ(Lines(csv.out).size(), 3u) << csv.out;
  EXPECT_EQ(Lines(csv.out)[1].substr(0, 4), "one,");
  EXPECT_EQ(Lines(csv.out)[2],
            ",,,,,,,,,,,,,,line 2: longer than 4096 bytes; the batch stops here\r");
  EXPECT_EQ(csv.err, run.err);
}

// A name comes from a link anyone can send, and the CSV is opened in
// spreadsheets: a name that begins with "=", "+", "-", "@", a tab or a
// carriage return is written behind an apostrophe, so that the spreadsheet
// shows it and runs nothing, and its row is otherwise the row a plain name
// gets. A name with the sign further in is written as it stands.
TEST_F(BatchTest, KeepsASpreadsheetFromRunningANameAsAFormula) {
  struct NameCase {
    std::string word;   // the name as the line gives it
    std::string field;  // and as the CSV writes it
  };
  const NameCase cases[] = {
      {R"('=HYPERLINK("http://x","Open")')", R"csv("'=HYPERLINK(""http://x"",""Open"")")csv"},
      {"+1+1", "'+1+1"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"'\t=1+1'", "'\t=1+1"},
      {"'\r=1+1'", "\"'\r=1+1\""},
      {"'Gate=north'", "Gate=north"},
      {"' =1+1'", " =1+1"},
      {"\"Front door\"", "Front door"},
  };
  const std::string header =
      "name,model,disk,result,hours,pal_hours,hours_per_day,days,pal_days,mbps,pal_mbps,"
      "video_gib,gib_per_day,pal_gib_per_day,error\r\n";
  std::ofstream input(m_dir / "in");
  std::string expected = header;
  for (const NameCase& c : cases) {
    input << "MQ4 --name " << c.word << " --ch 1=720p,30,high --ch 2=off\n";
    expected += c.field + ",MQ4,64GB,About 50.2 hours,50.2,,24,2.1,,3.00,,63,30.1,,\r\n";
  }
  // A refused line's row of its name alone is guarded too.
  input << "MQ8 --name -Annex\n";
  expected +=
      "'-Annex,,,,,,,,,,,,,,\"line 10: MODEL \"\"MQ8\"\": unknown model (models: TRV8010, "
      "TRV8110, MQ4, MQ4X, MQ2, LQ2)\"\r\n";
  input.close();

  const Outcome run = Calc("--batch - --csv <" + (m_dir / "in").string());
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "brindle-calc: line " + std::to_string(std::size(cases) + 1) +
                         ": MODEL \"MQ8\": unknown model (models: TRV8010, TRV8110, MQ4, MQ4X, "
                         "MQ2, LQ2)\n");
}

// A site file may hold only notes for now: nothing to answer is no error.
// CSV still gives its header, so that a reader finds the columns.
TEST_F(BatchTest, AnswersABatchWithoutConfigurationsWithNothing) {
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{}, {"# a site to come", "", "  \t", "   # CH1 only"}}) {
    for (const char* form : {"", "--json", "--csv"}) {
      const Outcome run = Batch(lines, form);
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.out,
                std::string(form) == "--csv"
                    ? "name,model,disk,result,hours,pal_hours,hours_per_day,days,"
                      "pal_days,mbps,pal_mbps,video_gib,gib_per_day,pal_gib_per_day,error\r\n"
                    : "");
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST_F(BatchTest, TakesNoOtherOptionButTheFormAndTheSchedule) {
  for (const char* args : {"--batch - MQ4", "--batch - --all-disks", "--batch - --csv --list"}) {
    const Outcome run = Calc(std::string(args) + " </dev/null");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "brindle-calc: --batch takes no other arguments or options but --json or --csv, "
              "--hours-per-day, --need-days, --min-days and --max-days\n");
  }
}

// A CSV's records as RFC 4180 reads them: quoted fields may hold commas,
// quotes and line breaks.
std::vector<std::vector<std::string>> CsvRecords(const std::string& text) {
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        records.back().back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        records.back().back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      records.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      records.emplace_back(1);
    } else {
      records.back().back() += c;
    }
  }
  if (records.back() == std::vector<std::string>(1)) records.pop_back();
  return records;
}

// A batch's report fields and checks are columns of every row, a refused
// line's too, so that a reader that takes the first record for the heads
// finds each field under its own; notes given on several lines are one
// field with its line breaks.
TEST_F(BatchTest, EveryCsvRowHasTheChecksAndTheReportsFieldsInItsColumns) {
  const Outcome run = Batch({"# The site", "title: North, \"east\" & west", "Notes: first",
                             "Notes: second, with a comma", "Date: 2024-02-29",
                             "MQ4 --name Gate", "MQ8 --name Bad", "LQ2 --name Yard --disk 16GB"},
                            "--csv --need-days 2 --min-days 1 --max-days 9");
  EXPECT_EQ(run.exitCode, 2);
  const std::vector<std::vector<std::string>> records = CsvRecords(run.out);
  ASSERT_EQ(records.size(), 4u) << run.out;
  const std::vector<std::string>& heads = records[0];
  const auto column = [&](const std::string& head) {
    const auto at = std::find(heads.begin(), heads.end(), head);
    EXPECT_NE(at, heads.end()) << head;
    return static_cast<std::size_t>(at - heads.begin());
  };
  EXPECT_EQ(heads.back(), "error");
  for (std::size_t r = 1; r < records.size(); ++r) {
    SCOPED_TRACE(records[r][0]);
    ASSERT_EQ(records[r].size(), heads.size());
    EXPECT_EQ(records[r][column("site_title")], "North, \"east\" & west");
    EXPECT_EQ(records[r][column("notes")], "first\nsecond, with a comma");
    EXPECT_EQ(records[r][column("date")], "2024-02-29");
    EXPECT_EQ(records[r][column("location")], "");
    EXPECT_EQ(records[r][column("keep_days")], "2");
    EXPECT_EQ(records[r][column("max_days")], "9");
  }
  EXPECT_EQ(records[1][column("keeps")], "yes");
  EXPECT_EQ(records[2][column("keeps")], "");  // refused: nothing to check
  EXPECT_NE(records[2].back().find("unknown model"), std::string::npos);
  EXPECT_EQ(records[3][column("keeps")], "no");
  EXPECT_EQ(records[3][column("keep_disk")], "128GB");

  // Without header lines or checks the CSV is as it was.
  const Outcome plain = Batch({"MQ4 --name Gate"}, "--csv");
  EXPECT_EQ(CsvRecords(plain.out)[0].back(), "error");
  EXPECT_EQ(CsvRecords(plain.out)[0].size(), 15u);
}

// --hours-per-day given with --batch is every line's schedule: the text gets
// the days line a configuration prints on its own with it, JSON and CSV their
// days at it. A line of its own may not set one.
TEST_F(BatchTest, TakesTheScheduleForEveryLine) {
  const std::vector<std::string> lines = {"MQ4 --ch 1=720p,30,high --ch 2=off", "TRV8110",
                                          "LQ2 --audio --disk 128gb"};
  for (const char* form : {"", "--json", "--csv"}) {
    SCOPED_TRACE(form);
    const Outcome run = Batch(lines, std::string(form) + " --hours-per-day 12");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> out = Lines(run.out);
    if (std::string(form) == "--csv") out.erase(out.begin());
    ASSERT_EQ(out.size(), lines.size()) << run.out;
    for (size_t i = 0; i < lines.size(); ++i) {
      const Outcome alone = Calc(lines[i] + " " + form + " --hours-per-day 12");
      ASSERT_EQ(alone.exitCode, 0) << alone.err;
      if (std::string(form) == "--json") {
        EXPECT_EQ(json::parse(out[i]), json::parse(alone.out));
      } else if (std::string(form) == "--csv") {
        EXPECT_EQ(out[i], Lines(alone.out).at(1));
      } else {
        EXPECT_EQ(out[i], OnItsOwn(alone).line);
      }
    }
  }
  const Outcome run = Batch({"MQ4 --hours-per-day 12"}, "--hours-per-day 12");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err,
            "brindle-calc: line 1: --hours-per-day is not taken in a batch line (give it with "
            "--batch, for every line)\n");
}

// Windows takes file names and arguments in UTF-16: a batch file named in
// Hangul, with a space, is read as any other, and the Hangul names its lines
// give come out as the UTF-8 they went in as, a refused line's too.
TEST_F(BatchTest, ReadsAFileNamedInHangulAndKeepsItsHangulNames) {
  const fs::path file = m_dir / "정문 카메라.batch";
  std::ofstream(file) << "MQ4 --name 정문 --ch 1=720p,30,high --ch 2=off\n"
                      << "LQ2 --name '뒷문 2층' --audio\n"
                      << "MQ8 --name 창고\n";
  const std::string batch = "--batch '" + file.string() + "'";

  const Outcome csv = Calc(batch + " --csv");
  EXPECT_EQ(
      csv.out,
      "name,model,disk,result,hours,pal_hours,hours_per_day,days,pal_days,mbps,pal_mbps,"
      "video_gib,gib_per_day,pal_gib_per_day,error\r\n"
      "정문,MQ4,64GB,About 50.2 hours,50.2,,24,2.1,,3.00,,63,30.1,,\r\n"
      "뒷문 2층,LQ2,64GB,About 28.1 hours,28.1,,24,1.2,,5.35,,63,53.8,,\r\n"
      "창고,,,,,,,,,,,,,,\"line 3: MODEL \"\"MQ8\"\": unknown model (models: TRV8010, TRV8110, "
      "MQ4, MQ4X, MQ2, LQ2)\"\r\n");
  EXPECT_EQ(csv.exitCode, 2);
  EXPECT_EQ(csv.err,
            "brindle-calc: line 3: MODEL \"MQ8\": unknown model (models: TRV8010, TRV8110, MQ4, "
            "MQ4X, MQ2, LQ2)\n");

  const Outcome asJson = Calc(batch + " --json");
  const std::vector<std::string> records = Lines(asJson.out);
  ASSERT_EQ(records.size(), 3u) << asJson.err;
  EXPECT_EQ(json::parse(records[0])["name"], "정문");
  EXPECT_EQ(json::parse(records[1])["name"], "뒷문 2층");
  EXPECT_EQ(json::parse(records[2]),
            json({{"name", "창고"},
                  {"error",
                   "line 3: MODEL \"MQ8\": unknown model (models: TRV8010, TRV8110, MQ4, "
                   "MQ4X, MQ2, LQ2)"}}));
}

// Windows tools may save a text file with a byte-order mark: UTF-8's is
// skipped, and a UTF-16 file is refused with what to do, as a batch and as a
// replay.
TEST_F(BatchTest, SkipsAUtf8MarkAndRefusesUtf16) {
  const fs::path marked = m_dir / "marked";
  std::ofstream(marked) << "\xEF\xBB\xBFMQ4 --name Gate\nLQ2\n";
  const Outcome run = Calc("--batch '" + marked.string() + "' --json");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(Lines(run.out).size(), 2u);
  EXPECT_EQ(json::parse(Lines(run.out)[0])["name"], "Gate");

  const fs::path replay = m_dir / "marked.replay";
  std::ofstream(replay) << "\xEF\xBB\xBFtab 2\n";
  const Outcome replayed = Calc("--replay '" + replay.string() + "'");
  EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
  ASSERT_EQ(Lines(replayed.out).size(), 2u);
  EXPECT_EQ(json::parse(Lines(replayed.out)[1])["tab"], 2);

  // "MQ4" in UTF-16, little-endian and big-endian.
  for (const std::string& text : {std::string("\xFF\xFEM\0Q\0"
                                              "4\0\n\0",
                                              10),
                                  std::string("\xFE\xFF\0M\0Q\0"
                                              "4\0\n",
                                              10)}) {
    const fs::path wide = m_dir / "wide";
    std::ofstream(wide, std::ios::binary) << text;
    const Outcome batch = Calc("--batch '" + wide.string() + "' --json");
    EXPECT_EQ(batch.exitCode, 2);
    EXPECT_EQ(batch.err, "brindle-calc: line 1: the file is UTF-16: save it as UTF-8\n");
    EXPECT_EQ(json::parse(batch.out),
              json({{"error", "line 1: the file is UTF-16: save it as UTF-8"}}));
    const Outcome replayWide = Calc("--replay '" + wide.string() + "'");
    EXPECT_EQ(replayWide.exitCode, 2);
    EXPECT_EQ(replayWide.err, "brindle-calc: --replay " + wide.string() +
                                  ": line 1: the file is UTF-16: save it as UTF-8\n");
  }
}

// The first line where `actual` and `expected` differ, shown as it is and
// as it should be; "" when they are the same bytes.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
  if (actual == expected) return "";
  const std::vector<std::string> is = Lines(actual);
  const std::vector<std::string> should = Lines(expected);
  for (size_t i = 0; i < std::max(is.size(), should.size()); ++i) {
    const std::string a = i < is.size() ? is[i] : "(no line)";
    const std::string b = i < should.size() ? should[i] : "(no line)";
    if (a != b) {
      return "line " + std::to_string(i + 1) + "\n  is        " + a + "\n  should be " + b;
    }
  }
  return "the same lines, but the last one ends differently";
}

// Run against another build of brindle-calc (BRINDLE_CALC_COMMAND, e.g. the
// Windows one under Wine), a batch of the golden configurations and a
// thousand drawn at random, some with Hangul names, gives in every form the
// bytes that this build's program gives: the other build's numbers are
// printed by another C library, and its names come through UTF-16.
TEST_F(BatchTest, GivesTheBytesThisBuildsProgramGives) {
  const std::string other = CalcCommand(BRINDLE_CALC);
  if (other == BRINDLE_CALC) GTEST_SKIP() << "BRINDLE_CALC_COMMAND names no other build";
  std::vector<std::string> lines = GoldenConfigurations();
  const std::vector<std::string> drawn = RandomConfigurations(1000);
  lines.insert(lines.end(), drawn.begin(), drawn.end());
  for (size_t i = 0; i < lines.size(); i += 7) {
    lines[i] += " --name '카메라 " + std::to_string(i) + "'";
  }
  std::ofstream input(m_dir / "in");
  for (const std::string& line : lines) input << line << "\n";
  input.close();

  for (const char* options : {"", "--json", "--csv", "--hours-per-day 9",
                              "--json --hours-per-day 9", "--csv --hours-per-day 9"}) {
    SCOPED_TRACE(*options != '\0' ? options : "plain");
    const std::string args = "--batch " + (m_dir / "in").string() + " " + options;
    const Outcome built = Run(BRINDLE_CALC, args);
    const Outcome run = Calc(args);
    EXPECT_EQ(run.exitCode, built.exitCode);
    EXPECT_EQ(FirstDifference(run.out, built.out), "") << "stdout";
    EXPECT_EQ(FirstDifference(run.err, built.err), "") << "stderr";
  }
}

}  // namespace
