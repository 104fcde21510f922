// brindle-calc's command line as read: which argument an option takes, and
// which of several faults is named. Scripts written against brindle-calc rely
// on these readings, so they are pinned here.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/arguments.h"

namespace {

std::vector<std::string> Split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// What a command line reads as, in one line: "help", "version", or "run" and
// each option given with its values in the table's order, e.g.
// "run MODEL=MQ4 --disk=64GB --json=".
std::string Reading(const std::vector<std::string>& args) {
  CommandLine line;
  try {
    line = ReadCommandLine(args);
  } catch (const ArgumentError& e) {
    return std::string("error: ") + e.what();
  }
  if (line.ask == CommandLine::Ask::Help) return "help";
  if (line.ask == CommandLine::Ask::Version) return "version";
  std::string text = "run";
  for (int id = 0; id < kOptionCount; ++id) {
    for (const std::string& value : line.values[id]) {
      text += std::string(" ") + OptionName(static_cast<OptionId>(id)) + "=" + value;
    }
  }
  return text;
}

struct ReadingCase {
  const char* args;
  const char* reading;
};

TEST(CommandLine, ReadsOptionsAsScriptsGiveThem) {
  const ReadingCase cases[] = {
      {"MQ4 --disk=64GB --ch 2=off --ch 1=720p,30,high",
       "run MODEL=MQ4 --disk=64GB --ch=2=off --ch=1=720p,30,high"},
      // Options may come before the model, and an option's value is the next
      // argument, whatever it looks like.
      {"--disk 64GB MQ4", "run MODEL=MQ4 --disk=64GB"},
      {"--disk --json MQ4", "run MODEL=MQ4 --disk=--json"},
      {"MQ4 --need-hours -3", "run MODEL=MQ4 --need-hours=-3"},
      {"MQ4 --disk=", "run MODEL=MQ4 --disk="},
      // A long option may be shortened while it stays unambiguous.
      {"MQ4 --dis 1TB --js", "run MODEL=MQ4 --disk=1TB --json="},
      // --list takes a model after "=" or as the one argument.
      {"--list", "run --list="},
      {"--list=mq2", "run --list=mq2"},
      {"--list mq2", "run --list=mq2"},
      {"mq2 --list", "run --list=mq2"},
      {"--list --json", "run --json= --list="},
      // After "--" everything is the model or an extra argument.
      {"-- -x", "run MODEL=-x"},
      // Help and version win over faults found after the arguments are read.
      {"MQ4 --fps --help", "help"},
      {"-hx MQ4", "help"},
      {"--disk a --disk b --version", "version"},
      {"--help --version", "version"},
      // A batch line's name; brindle-calc refuses it on its own command line.
      {"MQ4 --name Front --csv", "run MODEL=MQ4 --csv= --name=Front"},
      {"MQ4 --na=Gate --disk 1TB", "run MODEL=MQ4 --disk=1TB --name=Gate"},
  };
  for (const ReadingCase& c : cases) {
    EXPECT_EQ(Reading(Split(c.args)), c.reading) << c.args;
  }
}

TEST(CommandLine, NamesTheFirstFaultAndWhatIsAccepted) {
  const ReadingCase cases[] = {
      {"MQ4 --disk",
       "error: --disk needs a value: a Disk Size entry of the model, e.g. \"512 GB\", "
       "1TB, 64gb"},
      {"MQ4 --disk a --disk b", "error: --disk is given 2 times (give it once)"},
      {"MQ4 --json=maybe", "error: --json takes no value: print JSON"},
      {"--version=maybe", "error: --version takes no value: output version information and exit"},
      {"MQ4 --need 3", "error: --need: ambiguous option (could be --need-hours, --need-days)"},
      {"MQ4 --breakdown --all-disks",
       "error: --all-disks excludes --breakdown (see brindle-calc --help)"},
      {"MQ4 --need-days 3 --need-hours 9",
       "error: --need-hours excludes --need-days (see brindle-calc --help)"},
      {"MQ4 --fps 30",
       "error: --fps: no such option (options: --disk, --schema, --video-type, --audio, --ch, "
       "--all-disks, --need-hours, --need-days, --hours-per-day, --wrote, --breakdown, --json, --csv, "
       "--list, --replay, --batch, --name, --clip, --min-days, --max-days, --help, --version)"},
      {"MQ4 -5",
       "error: -5: no such option (options: --disk, --schema, --video-type, --audio, "
       "--ch, --all-disks, --need-hours, --need-days, --hours-per-day, --wrote, --breakdown, "
       "--json, --csv, --list, --replay, --batch, --name, --clip, --min-days, --max-days, --help, "
       "--version)"},
      // --csv and --json are two forms of one output; CSV is written for a
      // result, --all-disks, --breakdown and --batch.
      {"MQ4 --csv --json", "error: --json excludes --csv (print JSON or CSV, not both)"},
      {"--batch - --json --csv", "error: --json excludes --csv (print JSON or CSV, not both)"},
      {"MQ4 --need-hours 9 --csv",
       "error: --csv excludes --need-hours (CSV is written for a result, --all-disks, "
       "--breakdown and --batch)"},
      {"MQ4 --csv --need-days 9",
       "error: --csv excludes --need-days (CSV is written for a result, --all-disks, "
       "--breakdown and --batch)"},
      // Two ways to answer are named before the form.
      {"MQ4 --need-days 3 --need-hours 9 --csv",
       "error: --need-hours excludes --need-days (see brindle-calc --help)"},
      // "--c" began only --ch before --csv was added.
      {"MQ4 --c 1=off", "error: --c: ambiguous option (could be --ch, --csv, --clip)"},
      {"MQ4 MQ2", "error: unexpected argument \"MQ2\" (brindle-calc takes one MODEL; see --help)"},
      {"MQ4 -- -x", "error: unexpected argument \"-x\" (brindle-calc takes one MODEL; see --help)"},
  };
  for (const ReadingCase& c : cases) {
    EXPECT_EQ(Reading(Split(c.args)), c.reading) << c.args;
  }
}

// A batch line's name is read by the same rules as the rest of the line, and
// found whatever else the line gets wrong, so that its row keeps it.
TEST(CommandLine, FindsTheNameWhateverElseIsWrong) {
  struct NameCase {
    const char* args;
    std::optional<std::string> name;
  };
  const NameCase cases[] = {
      {"MQ4 --name Hall --disk 64GB", "Hall"},
      {"LQ2 --name X --disk 64GB --disk 3GB", "X"},
      {"MQ2 --name B --bogus", "B"},
      {"MQ2 --bogus --name B", "B"},
      {"MQ4 --name Hall --disk", "Hall"},
      {"MQ4 --json=yes --name Hall", "Hall"},
      {"MQ4 MQ2 --name Hall", "Hall"},
      {"--name Hall", "Hall"},
      {"MQ4 --name=Hall", "Hall"},
      {"MQ4 --na Hall", "Hall"},
      {"MQ4 --name= --disk 1TB", ""},
      {"MQ4 --name -5", "-5"},
      // Two names: neither is the line's.
      {"MQ4 --name Office --name Hall", std::nullopt},
      // No name: none given, none after --name, --name taken as another
      // option's value or as an argument after --, or an abbreviation that
      // could be another option too.
      {"MQ4 --disk 64GB", std::nullopt},
      {"MQ4 --disk 64GB --name", std::nullopt},
      {"MQ4 --disk --name Hall", std::nullopt},
      {"MQ4 -- --name Hall", std::nullopt},
      {"MQ4 --n Hall", std::nullopt},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(NameGiven(Split(c.args)), c.name) << c.args;
  }
  // Reading on past a fault to find the name leaves the fault named as
  // before: the first value missing or given to a flag, ahead of an unknown
  // option.
  EXPECT_EQ(Reading(Split("MQ4 --json=yes --name Hall --disk")),
            "error: --json takes no value: print JSON");
  EXPECT_EQ(Reading(Split("MQ4 --fps --name Hall --audio=1 --json=yes")),
            "error: --audio takes no value: MQ4, MQ4X, MQ2, LQ2: check the recorder's Audio box");
}

// getopt_long keeps its place in global state; a batch reads one command line
// a line, after faults too.
TEST(CommandLine, ReadsEachCommandLineAfresh) {
  EXPECT_EQ(Reading(Split("MQ4 --disk")).substr(0, 6), "error:");
  EXPECT_EQ(Reading(Split("-hx")), "help");
  EXPECT_EQ(Reading(Split("LQ2 --audio --fps")).substr(0, 6), "error:");
  EXPECT_EQ(Reading(Split("MQ2 --disk 64GB")), "run MODEL=MQ2 --disk=64GB");
  EXPECT_EQ(Reading({}), "run");
}

}  // namespace
