#include "cli/arguments.h"

#include <getopt.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/format.h"
#include "framework/version.h"

namespace {

enum class Kind {
  Flag,           // no value
  Value,          // one value, given once
  RepeatedValue,  // one value each time it is given
  OptionalValue,  // --list[=MODEL]
  Positional,
};

// The help's groups, in its order.
enum class Group { Model, Settings, Answer, Output, Other };

struct OptionSpec {
  OptionId id;
  const char* name;  // "disk"; "MODEL" for the positional argument
  char shortName;    // 'h', or 0
  Kind kind;
  const char* valueName;  // shown after the name in the help
  const char* description;
  Group group;
};

constexpr OptionSpec kOptions[] = {
    {kHelp, "help", 'h', Kind::Flag, "", "display this help and exit", Group::Other},
    {kVersion, "version", 0, Kind::Flag, "", "output version information and exit", Group::Other},
    {kModel, "MODEL", 0, Kind::Positional, "", "TRV8010, TRV8110, MQ4, MQ4X, MQ2 or LQ2 (any case)",
     Group::Model},
    {kDisk, "disk", 0, Kind::Value, "TEXT",
     "a Disk Size entry of the model, e.g. \"512 GB\", 1TB, 64gb", Group::Settings},
    {kSchema, "schema", 0, Kind::Value, "TEXT",
     "TRV8010: 8ch (\"8ch Mode\") or 4ch (\"4ch RealTime Mode\")", Group::Settings},
    {kVideoType, "video-type", 0, Kind::Value, "TEXT", "MQ4, MQ4X, MQ2: NTSC or PAL",
     Group::Settings},
    {kAudio, "audio", 0, Kind::Flag, "", "MQ4, MQ4X, MQ2, LQ2: check the recorder's Audio box",
     Group::Settings},
    {kCh, "ch", 0, Kind::RepeatedValue, "N=SETTING",
     "N=off or N=RES,FPS,QUALITY (TRV8010 and TRV8110: N=RES,FPS,QUALITY[,audio]); repeatable",
     Group::Settings},
    {kAllDisks, "all-disks", 0, Kind::Flag, "", "one result per Disk Size entry", Group::Answer},
    {kNeedHours, "need-hours", 0, Kind::Value, "H",
     "the first Disk Size entry whose result reaches H hours", Group::Answer},
    {kNeedDays, "need-days", 0, Kind::Value, "D",
     "the first Disk Size entry whose result lasts D days at the --hours-per-day schedule",
     Group::Answer},
    {kHoursPerDay, "hours-per-day", 0, Kind::Value, "H",
     "hours a day the recorder records, 1 to 24 (default 24): adds the days", Group::Output},
    {kWrote, "wrote", 0, Kind::Value, "GB/DAYS",
     "what the recorder really wrote, e.g. 95.2GB/7d (GB of 1024^3 bytes, in whole days at "
     "--hours-per-day): its rate beside the model's, and the days at it",
     Group::Output},
    {kBreakdown, "breakdown", 0, Kind::Flag, "", "each recording channel's part of the data rate",
     Group::Answer},
    {kJson, "json", 0, Kind::Flag, "", "print JSON", Group::Output},
    {kCsv, "csv", 0, Kind::Flag, "",
     "write CSV instead of text (a result, --all-disks, --breakdown, --batch)", Group::Output},
    {kList, "list", 0, Kind::OptionalValue, "MODEL",
     "list the models, or a model's choices at its start state", Group::Other},
    {kReplay, "replay", 0, Kind::Value, "FILE",
     "perform the user actions in FILE (- for standard input) and print the window's state after "
     "each as JSON Lines",
     Group::Other},
    {kBatch, "batch", 0, Kind::Value, "FILE",
     "one configuration a line in FILE (- for standard input), in this command line's syntax; one "
     "result line each",
     Group::Other},
    {kName, "name", 0, Kind::Value, "TEXT",
     "on a --batch line only: the configuration's name, in its CSV row and JSON", Group::Other},
    {kClip, "clip", 0, Kind::RepeatedValue, "N=FILE",
     "a clip channel N recorded: its Mbit/s from its size and duration beside the model's; "
     "repeatable",
     Group::Output},
    {kMinDays, "min-days", 0, Kind::Value, "N",
     "with --batch: whether each recorder keeps at least N days, and which Disk Size would "
     "(--need-days D checks each for D days)",
     Group::Output},
    {kMaxDays, "max-days", 0, Kind::Value, "M",
     "with --batch: whether each recorder keeps at most M days, and the largest Disk Size that "
     "does",
     Group::Output},
};
static_assert(std::size(kOptions) == kOptionCount);

constexpr const char* kDescription =
    "Estimate how many hours of video a recorder keeps on a disk, exactly as the\n"
    "Brindle window does.\n";
constexpr const char* kFooter =
    "Settings are applied as a user would: Model, Schema and Video Type first, then the\n"
    "channel boxes, resolutions, frame rates, qualities and audio. A combination the\n"
    "window cannot reach is refused with its reason.\n\n"
    "Exit status: 0 success, 1 --need-hours or --need-days not met, 2 bad input, 3 output\n"
    "not written or out of memory.\n\n"
    "Example: brindle-calc MQ4 --ch 1=720p,30,high --ch 2=off\n"
    "See brindle-calc(1) for more.\n";

const OptionSpec& Spec(OptionId id) {
  return kOptions[id];
}

// getopt_long's value for an option: its short letter, or a number past every
// character.
constexpr int kFirstLongValue = 256;

int GetoptValue(const OptionSpec& spec) {
  return spec.shortName != 0 ? spec.shortName : kFirstLongValue + spec.id;
}

const OptionSpec* SpecOfValue(int value) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.kind != Kind::Positional && GetoptValue(spec) == value) return &spec;
  }
  return nullptr;
}

// "--disk", or "MODEL".
std::string Named(const OptionSpec& spec) {
  return spec.kind == Kind::Positional ? spec.name : std::string("--") + spec.name;
}

// The ways to answer that exclude each other.
bool IsAnswer(OptionId id) {
  return Spec(id).group == Group::Answer;
}

// Options that exclude each other beyond the ways to answer, and what is
// accepted instead.
struct Exclusion {
  OptionId option;
  OptionId other;
  const char* accepted;
  bool withBatch = true;  // whether it holds with --batch too
};
constexpr Exclusion kExclusions[] = {
    {kJson, kCsv, "print JSON or CSV, not both"},
    {kCsv, kNeedHours, "CSV is written for a result, --all-disks, --breakdown and --batch"},
    // A batch checks each line against the days: its CSV has columns for it.
    {kCsv, kNeedDays, "CSV is written for a result, --all-disks, --breakdown and --batch", false},
    {kClip, kAllDisks, "a clip is compared with a result, or with --breakdown"},
    {kClip, kNeedHours, "a clip is compared with a result, or with --breakdown"},
    {kClip, kNeedDays, "a clip is compared with a result, or with --breakdown"},
};

// "--disk, --schema, ..., --help, --version".
std::string OptionList() {
  std::string list;
  for (const OptionSpec& spec : kOptions) {
    if (spec.kind == Kind::Positional || spec.id == kHelp || spec.id == kVersion) {
      continue;
    }
    list += Named(spec) + ", ";
  }
  return list + Named(Spec(kHelp)) + ", " + Named(Spec(kVersion));
}

// The long options whose names begin with what was typed: getopt_long takes
// an abbreviation that only one of them begins with.
std::vector<std::string> OptionsBeginningWith(std::string_view typed) {
  std::vector<std::string> names;
  for (const OptionSpec& spec : kOptions) {
    if (spec.kind != Kind::Positional &&
        std::string_view(spec.name).starts_with(typed)) {
      names.push_back(Named(spec));
    }
  }
  return names;
}

// An argument that looks like an option but names none.
[[noreturn]] void NoSuchOption(const std::string& argument) {
  if (argument.starts_with("--")) {
    const std::string typed = argument.substr(2, argument.find('=') - 2);
    const std::vector<std::string> candidates = OptionsBeginningWith(typed);
    if (candidates.size() > 1) {
      std::string names;
      for (const std::string& name : candidates) names += (names.empty() ? "" : ", ") + name;
      throw ArgumentError(ShownValue(argument) + ": ambiguous option (could be " + names + ")");
    }
  }
  throw ArgumentError(ShownValue(argument) + ": no such option (options: " + OptionList() + ")");
}

// The table as getopt_long wants it, ending in a zeroed entry.
const std::vector<option>& LongOptions() {
  static const std::vector<option> options = [] {
    std::vector<option> table;
    for (const OptionSpec& spec : kOptions) {
      if (spec.kind == Kind::Positional) continue;
      const int hasArg = spec.kind == Kind::Flag            ? no_argument
                         : spec.kind == Kind::OptionalValue ? optional_argument
                                                            : required_argument;
      table.push_back(option{spec.name, hasArg, nullptr, GetoptValue(spec)});
    }
    table.push_back(option{nullptr, 0, nullptr, 0});
    return table;
  }();
  return options;
}

// "h" and the like, for getopt_long; the leading ":" tells a missing value
// from an unknown option.
std::string ShortOptions() {
  std::string letters = ":";
  for (const OptionSpec& spec : kOptions) {
    if (spec.shortName != 0) letters += spec.shortName;
  }
  return letters;
}

// Checks of the whole line, once every argument is read: help and version
// first, then an option given twice, the ways to answer, and stray
// arguments.
void CheckLine(CommandLine& line, const std::vector<std::string>& strays) {
  if (line.Given(kVersion)) {
    line.ask = CommandLine::Ask::Version;
    return;
  }
  if (line.Given(kHelp)) {
    line.ask = CommandLine::Ask::Help;
    return;
  }
  for (const OptionSpec& spec : kOptions) {
    if ((spec.kind == Kind::Value || spec.kind == Kind::OptionalValue) && line.Count(spec.id) > 1) {
      throw ArgumentError(Named(spec) + " is given " + std::to_string(line.Count(spec.id)) +
                          " times (give it once)");
    }
  }
  for (const OptionSpec& spec : kOptions) {
    if (!IsAnswer(spec.id) || !line.Given(spec.id)) continue;
    for (const OptionSpec& other : kOptions) {
      if (IsAnswer(other.id) && other.id != spec.id && line.Given(other.id)) {
        throw ArgumentError(Named(spec) + " excludes " + Named(other) +
                            " (see brindle-calc --help)");
      }
    }
  }
  for (const Exclusion& exclusion : kExclusions) {
    if (line.Given(exclusion.option) && line.Given(exclusion.other) &&
        (exclusion.withBatch || !line.Given(kBatch))) {
      throw ArgumentError(Named(Spec(exclusion.option)) + " excludes " +
                          Named(Spec(exclusion.other)) + " (" + exclusion.accepted + ")");
    }
  }
  if (!strays.empty()) {
    throw ArgumentError("unexpected argument \"" + ShownValue(strays.front()) +
                        "\" (brindle-calc takes one MODEL; see --help)");
  }
}

// The arguments as getopt_long reads them, before the checks of the whole
// line: every option's values, and what was found wrong on the way.
struct Reading {
  CommandLine line;
  std::vector<std::string> strays;  // the arguments after the model
  std::string unknown;              // the first argument that names no option
  // The first option read wrong: a value missing, or one given to a flag.
  // Reading goes on past it, so that the options after it are read too.
  std::string fault;
};

Reading Read(const std::vector<std::string>& args) {
  // getopt_long moves the arguments about, so it gets copies.
  std::vector<std::string> copies = args;
  std::string program = "brindle-calc";
  std::vector<char*> argv{program.data()};
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(argv.size()) - 1;

  Reading reading;
  CommandLine& line = reading.line;
  const std::string letters = ShortOptions();
  optind = 0;  // a full reset: each batch line is a new command line
  opterr = 0;  // the messages are brindle-calc's own
  for (;;) {
    const int value =
        getopt_long(argc, argv.data(), letters.c_str(), LongOptions().data(), nullptr);
    if (value == -1) break;
    const std::string argument = argv[optind - 1] != nullptr ? argv[optind - 1] : "";
    if (value == ':') {
      const OptionSpec& spec = *SpecOfValue(optopt);
      // The getopt_long of mingw-w64 (Windows) answers ':' for a flag given
      // a value as well; glibc's answers '?', as below.
      if (reading.fault.empty()) {
        reading.fault = Named(spec) +
                        (spec.kind == Kind::Flag ? " takes no value: " : " needs a value: ") +
                        spec.description;
      }
      continue;
    }
    if (value == '?') {
      // An option that takes no value, given one ("--json=yes"); or no option.
      if (const OptionSpec* spec = optopt != 0 ? SpecOfValue(optopt) : nullptr) {
        if (reading.fault.empty()) {
          reading.fault = Named(*spec) + " takes no value: " + spec->description;
        }
      } else if (reading.unknown.empty()) {
        reading.unknown = optopt != 0 ? std::string("-") + static_cast<char>(optopt) : argument;
      }
      continue;
    }
    line.values[SpecOfValue(value)->id].push_back(optarg != nullptr ? optarg : "");
  }
  for (int i = optind; i < argc; ++i) {
    if (!line.Given(kModel)) {
      line.values[kModel].push_back(argv[static_cast<std::size_t>(i)]);
    } else {
      reading.strays.push_back(argv[static_cast<std::size_t>(i)]);
    }
  }
  // "--list MODEL": the model is the list's.
  if (line.Count(kList) == 1 && line.Text(kList).empty() && line.Given(kModel)) {
    line.values[kList].front() = line.Text(kModel);
    line.values[kModel].clear();
  }
  return reading;
}

// One option's line of the help, its description wrapped at the width of a
// terminal in a column of its own.
std::string HelpLine(const OptionSpec& spec) {
  constexpr std::size_t kColumn = 27;
  constexpr std::size_t kWidth = 80;
  std::string line = spec.shortName != 0 ? std::string("  -") + spec.shortName + ", " : "      ";
  line += Named(spec);
  if (spec.kind == Kind::OptionalValue) {
    line += std::string("[=") + spec.valueName + "]";
  } else if (*spec.valueName != '\0') {
    line += std::string("=") + spec.valueName;
  }
  line += line.size() + 2 > kColumn ? "\n" + std::string(kColumn, ' ')
                                    : std::string(kColumn - line.size(), ' ');
  std::size_t used = kColumn;
  const std::string_view description = spec.description;
  for (std::size_t at = 0; at < description.size();) {
    const std::size_t space = description.find(' ', at);
    const std::string_view word =
        description.substr(at, space == std::string_view::npos ? space : space - at);
    if (used > kColumn && used + 1 + word.size() > kWidth) {
      line += "\n" + std::string(kColumn + 2, ' ');
      used = kColumn + 2;
    } else if (used > kColumn) {
      line += ' ';
      ++used;
    }
    line += word;
    used += word.size();
    at = space == std::string_view::npos ? description.size() : space + 1;
  }
  return line + "\n";
}

}  // namespace

const std::string& CommandLine::Text(OptionId id) const {
  static const std::string kNone;
  return values[id].empty() ? kNone : values[id].front();
}

bool CommandLine::AnyOtherThan(OptionId id) const {
  for (int other = 0; other < kOptionCount; ++other) {
    if (other != id && !values[other].empty()) return true;
  }
  return false;
}

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  Reading reading = Read(args);
  CommandLine& line = reading.line;
  if (!reading.fault.empty()) throw ArgumentError(reading.fault);
  if (!reading.unknown.empty() && !line.Given(kHelp) && !line.Given(kVersion)) {
    NoSuchOption(reading.unknown);
  }
  CheckLine(line, reading.strays);
  return line;
}

std::optional<std::string> NameGiven(const std::vector<std::string>& args) {
  const Reading reading = Read(args);
  // Two names leave no way to tell which one the line meant.
  if (reading.line.Count(kName) != 1) return std::nullopt;
  return reading.line.Text(kName);
}

const char* OptionName(OptionId id) {
  static const std::array<std::string, kOptionCount> names = [] {
    std::array<std::string, kOptionCount> all;
    for (const OptionSpec& spec : kOptions) all[spec.id] = Named(spec);
    return all;
  }();
  return names[id].c_str();
}

std::string HelpText() {
  std::string help = "Usage: brindle-calc [OPTION]... [MODEL]\n" + std::string(kDescription) +
                     "MODEL is " + Spec(kModel).description + ".\n";
  const std::pair<Group, const char*> headings[] = {
      {Group::Settings, "The recorder's settings:"},
      {Group::Answer, "What to answer, one at most (by default the result label):"},
      {Group::Output, "How to answer:"},
      {Group::Other, "Other ways to run:"},
  };
  for (const auto& [group, heading] : headings) {
    help += std::string("\n") + heading + "\n";
    // Help and version come last, as in every GNU tool.
    for (const OptionSpec& spec : kOptions) {
      if (spec.group == group && spec.id != kHelp && spec.id != kVersion) {
        help += HelpLine(spec);
      }
    }
    if (group == Group::Other) help += HelpLine(Spec(kHelp)) + HelpLine(Spec(kVersion));
  }
  return help + "\n" + kFooter;
}

std::string VersionText() {
  return std::string("brindle-calc ") + BRINDLE_VERSION;
}
