// brindle-calc's command line as read: which argument an option takes, what a
// flag's value means, and which of several faults is named. Scripts written
// against brindle-calc rely on these readings, so they are pinned here.

#include <gtest/gtest.h>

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
// each option given with its values in the help's order, e.g.
// "run MODEL=MQ4 --disk=64GB --json=false".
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
      // An option's value is the next argument, whatever it looks like.
      {"--disk --json MQ4", "run MODEL=MQ4 --disk=--json"},
      {"MQ4 --need-hours -3", "run MODEL=MQ4 --need-hours=-3"},
      {"MQ4 --disk= 64GB", "run MODEL=MQ4 --disk=64GB"},
      // A flag given a value keeps it; its setting is read later.
      {"MQ4 --json=false --audio", "run MODEL=MQ4 --audio=true --json=false"},
      // --list takes a model unless an option or "--" follows.
      {"--list", "run --list="},
      {"--list mq2", "run --list=mq2"},
      {"--list --json", "run --json=true --list="},
      {"--list -- MQ2", "run MODEL=MQ2 --list="},
      // After "--" everything is the model or an extra argument.
      {"-- -x", "run MODEL=-x"},
      // "-5" is a number, not an option.
      {"-5", "run MODEL=-5"},
      // Help and version win over faults found after the arguments are read.
      {"MQ4 --fps --help", "help"},
      {"-hx MQ4", "help"},
      {"MQ4 --help=no", "help"},
      {"--disk a --disk b --version", "version"},
      {"--help --version", "version"},
      {"MQ4 --version=no", "run --version=no MODEL=MQ4"},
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
      // An option given twice is named before a value gone missing.
      {"MQ4 --schema 8ch --schema 4ch --disk", "error: --schema is given 2 times (give it once)"},
      {"MQ4 --json=maybe", "error: --json takes no value: print JSON"},
      {"--version=maybe",
       "error: --version takes no value: Display program version information "
       "and exit"},
      // A value missing at the end is found while reading, before --version.
      {"--version --disk",
       "error: --disk needs a value: a Disk Size entry of the model, e.g. "
       "\"512 GB\", 1TB, 64gb"},
      {"MQ4 --breakdown --all-disks",
       "error: --all-disks excludes --breakdown (see brindle-calc --help)"},
      {"MQ4 --need-days 3 --need-hours 9",
       "error: --need-hours excludes --need-days (see brindle-calc --help)"},
      // Which ways to answer exclude each other is checked before extras.
      {"MQ4 --fps --all-disks --need-days 3",
       "error: --all-disks excludes --need-days (see brindle-calc --help)"},
      {"MQ4 --fps 30",
       "error: --fps: no such option (options: --disk, --schema, --video-type, --audio, --ch, "
       "--all-disks, --need-hours, --need-days, --hours-per-day, --breakdown, --json, --list, "
       "--replay, --batch, --help, --version)"},
      {"MQ4 MQ2", "error: unexpected argument \"MQ2\" (brindle-calc takes one MODEL; see --help)"},
      {"MQ4 -- -x", "error: unexpected argument \"-x\" (brindle-calc takes one MODEL; see --help)"},
  };
  for (const ReadingCase& c : cases) {
    EXPECT_EQ(Reading(Split(c.args)), c.reading) << c.args;
  }
}

TEST(CommandLine, ReadsAFlagsValueAsYesOrNo) {
  const std::pair<const char*, bool> settings[] = {
      {"true", true}, {"on", true},    {"YES", true},    {"enable", true}, {"t", true},
      {"7", true},    {"12abc", true}, {"false", false}, {"off", false},   {"No", false},
      {"0", false},   {"-", false},    {"-4", false},    {"0x5", false},
  };
  for (const auto& [value, on] : settings) {
    const CommandLine line = ReadCommandLine({"MQ4", std::string("--json=") + value});
    EXPECT_EQ(line.on[kJson], on) << value;
  }
  // The last of several values counts.
  EXPECT_FALSE(ReadCommandLine(Split("MQ4 --json --json=off")).on[kJson]);
  EXPECT_TRUE(ReadCommandLine(Split("MQ4 --json=maybe --json")).on[kJson]);
}

}  // namespace
