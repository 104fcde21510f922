#include "cli/arguments.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "base/format.h"
#include "framework/version.h"

namespace {

enum class Kind {
  Flag,           // no value; "--json=false" may still set it
  Value,          // one value, given once
  RepeatedValue,  // one value each time it is given
  OptionalValue,  // a value unless the next argument is an option
  Positional,
};

struct OptionSpec {
  OptionId id;
  const char* name;       // "--disk"; "MODEL" for the positional argument
  const char* shortName;  // "-h", or nullptr
  Kind kind;
  const char* typeName;  // shown after the name in the help
  const char* description;
  // One of the ways to answer that exclude each other: --all-disks,
  // --need-hours, --need-days and --breakdown.
  bool oneAnswer = false;
};

// In the order the help lists them, which is also the order options are
// checked in, so that of two faults the same one is always named.
constexpr OptionSpec kOptions[] = {
    {kHelp, "--help", "-h", Kind::Flag, "", "Print this help message and exit"},
    {kVersion, "--version", nullptr, Kind::Flag, "",
     "Display program version information and exit"},
    {kModel, "MODEL", nullptr, Kind::Positional, "TEXT",
     "TRV8010, TRV8110, MQ4, MQ4X, MQ2 or LQ2 (any case)"},
    {kDisk, "--disk", nullptr, Kind::Value, "TEXT",
     "a Disk Size entry of the model, e.g. \"512 GB\", 1TB, 64gb"},
    {kSchema, "--schema", nullptr, Kind::Value, "TEXT",
     "TRV8010: 8ch (\"8ch Mode\") or 4ch (\"4ch RealTime Mode\")"},
    {kVideoType, "--video-type", nullptr, Kind::Value, "TEXT", "MQ4, MQ4X, MQ2: NTSC or PAL"},
    {kAudio, "--audio", nullptr, Kind::Flag, "",
     "MQ4, MQ4X, MQ2, LQ2: check the recorder's Audio box"},
    {kCh, "--ch", nullptr, Kind::RepeatedValue, "TEXT",
     "N=off or N=RES,FPS,QUALITY (TRV8010/TRV8110: N=RES,FPS,QUALITY[,audio]); repeatable"},
    {kAllDisks, "--all-disks", nullptr, Kind::Flag, "", "one result per Disk Size entry", true},
    {kNeedHours, "--need-hours", nullptr, Kind::Value, "H",
     "print the first Disk Size entry whose result reaches H hours", true},
    {kNeedDays, "--need-days", nullptr, Kind::Value, "D",
     "print the first Disk Size entry whose result lasts D days at the --hours-per-day schedule",
     true},
    {kHoursPerDay, "--hours-per-day", nullptr, Kind::Value, "H",
     "hours a day the recorder records, 1 to 24 (default 24): adds the days"},
    {kBreakdown, "--breakdown", nullptr, Kind::Flag, "",
     "print each recording channel's part of the data rate", true},
    {kJson, "--json", nullptr, Kind::Flag, "", "print JSON"},
    {kList, "--list", nullptr, Kind::OptionalValue, "[MODEL]",
     "list the models, or a model's choices at its start state"},
    {kReplay, "--replay", nullptr, Kind::Value, "FILE",
     "perform the user actions in FILE (- for standard input) and print the window's state after "
     "each as JSON Lines"},
    {kBatch, "--batch", nullptr, Kind::Value, "FILE",
     "one configuration a line in FILE (- for standard input), in this command line's syntax; one "
     "result line each"},
};
static_assert(std::size(kOptions) == kOptionCount);

constexpr const char* kDescription =
    "Estimates how many hours of video a recorder keeps on a disk, exactly as the Brindle window "
    "does.";
constexpr const char* kFooter =
    "Settings are applied as a user would: Model, Schema and Video Type first, then the\n"
    "channel boxes, resolutions, frame rates, qualities and audio. A combination the\n"
    "window cannot reach is refused with its reason.\n\n"
    "Exit status: 0 success, 1 --need-hours or --need-days not met, 2 bad input, 3 output\n"
    "not written or out of memory.\n\n"
    "Example: brindle-calc MQ4 --ch 1=720p,30,high --ch 2=off\n"
    "See brindle-calc(1) for more.";

const OptionSpec& Spec(OptionId id) {
  return kOptions[id];
}

// A flag's value read as a yes or no: true/false, on/off, yes/no,
// enable/disable, one of the letters t, y, f, n, a sign, or a whole number
// (above 0 is yes). Nothing for anything else.
std::optional<bool> FlagSetting(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  if (lower.size() == 1) {
    const char c = lower[0];
    if (c >= '1' && c <= '9') return true;
    if (c == '0' || c == 'f' || c == 'n' || c == '-') return false;
    if (c == 't' || c == 'y' || c == '+') return true;
    return std::nullopt;
  }
  if (lower == "true" || lower == "on" || lower == "yes" || lower == "enable") return true;
  if (lower == "false" || lower == "off" || lower == "no" || lower == "disable") return false;
  // A number is read as far as it goes ("12abc" is 12); one too large for
  // 64 bits still has its sign.
  char* end = nullptr;
  errno = 0;
  const long long number = std::strtoll(lower.c_str(), &end, 10);
  if (end == lower.c_str()) return std::nullopt;
  if (errno == ERANGE) return lower[0] != '-';
  return number > 0;
}

// Where an option's name may begin: not a dash, "!", a space or a line break.
bool CanBeginName(char c) {
  return c != '-' && c != '!' && c != ' ' && c != '\n';
}

enum class ArgumentKind { EndOfOptions, Long, Short, Other };

ArgumentKind KindOf(const std::string& argument) {
  if (argument == "--") return ArgumentKind::EndOfOptions;
  if (argument.size() > 2 && argument.compare(0, 2, "--") == 0 && CanBeginName(argument[2])) {
    return ArgumentKind::Long;
  }
  if (argument.size() > 1 && argument[0] == '-' && CanBeginName(argument[1])) {
    // "-5" is a negative number, since no option is a digit.
    return argument[1] >= '0' && argument[1] <= '9' ? ArgumentKind::Other : ArgumentKind::Short;
  }
  return ArgumentKind::Other;
}

const OptionSpec* FindOption(std::string_view name, ArgumentKind kind) {
  for (const OptionSpec& spec : kOptions) {
    const char* candidate = kind == ArgumentKind::Long ? spec.name : spec.shortName;
    if (candidate == nullptr || spec.kind == Kind::Positional) continue;
    const std::string_view bare =
        std::string_view(candidate).substr(kind == ArgumentKind::Long ? 2 : 1);
    if (bare == name) return &spec;
  }
  return nullptr;
}

// An error that names an option, put in the words of the whole command line.
[[noreturn]] void MissingValue(const CommandLine& line, const OptionSpec& spec) {
  // An option given twice is the likelier mistake behind a value gone astray.
  for (const OptionSpec& other : kOptions) {
    if (line.Count(other.id) > 1 && other.kind != Kind::RepeatedValue) {
      throw ArgumentError(std::string(other.name) + " is given " +
                          std::to_string(line.Count(other.id)) + " times (give it once)");
    }
  }
  throw ArgumentError(std::string(spec.name) + " needs a value: " + spec.description);
}

class Reader {
 public:
  explicit Reader(const std::vector<std::string>& args) : m_args(args.rbegin(), args.rend()) {}

  CommandLine Read() {
    bool positionalOnly = false;
    while (!m_args.empty()) {
      const ArgumentKind kind = positionalOnly ? ArgumentKind::Other : KindOf(m_args.back());
      switch (kind) {
        case ArgumentKind::EndOfOptions:
          m_args.pop_back();
          positionalOnly = true;
          m_extras.emplace_back(true, "--");
          break;
        case ArgumentKind::Long:
        case ArgumentKind::Short: ReadOption(kind); break;
        case ArgumentKind::Other:
          if (m_line.values[kModel].empty()) {
            m_line.values[kModel].push_back(m_args.back());
          } else {
            m_extras.emplace_back(false, m_args.back());
          }
          m_args.pop_back();
          break;
      }
    }
    CheckValues();
    if (m_line.ask == CommandLine::Ask::Version) return m_line;
    if (m_line.Given(kHelp)) {
      m_line.ask = CommandLine::Ask::Help;
      return m_line;
    }
    CheckOneAnswer();
    CheckExtras();
    return m_line;
  }

 private:
  // Arguments not read yet, the next one last.
  std::vector<std::string> m_args;
  CommandLine m_line;
  // Arguments no option took, in order; true marks a "--".
  std::vector<std::pair<bool, std::string>> m_extras;

  void ReadOption(ArgumentKind kind) {
    const std::string argument = m_args.back();
    std::string name;
    std::string value;
    std::string rest;  // "-hx" is -h followed by -x
    if (kind == ArgumentKind::Long) {
      const std::size_t equals = argument.find('=');
      name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
      if (equals != std::string::npos) value = argument.substr(equals + 1);
    } else {
      name = argument.substr(1, 1);
      rest = argument.substr(2);
    }
    m_args.pop_back();
    const OptionSpec* spec = FindOption(name, kind);
    if (spec == nullptr) {
      m_extras.emplace_back(false, argument);
      return;
    }
    std::vector<std::string>& values = m_line.values[spec->id];
    // "--json" alone is "--json=true"; "--disk=" is "--disk" with its value
    // still to come.
    bool taken = false;
    if (spec->kind == Kind::Flag) {
      values.push_back(value.empty() || value == "{}" ? "true" : value);
      taken = true;
    } else if (!value.empty()) {
      values.push_back(value);
      taken = true;
    } else if (!rest.empty()) {
      values.push_back(rest);
      rest.clear();
      taken = true;
    }
    if (!taken && (spec->kind == Kind::Value || spec->kind == Kind::RepeatedValue)) {
      // The next argument is the value, whatever it looks like.
      if (m_args.empty()) MissingValue(m_line, *spec);
      values.push_back(m_args.back());
      m_args.pop_back();
    }
    if (spec->kind == Kind::OptionalValue && !taken) {
      if (!m_args.empty() && KindOf(m_args.back()) == ArgumentKind::Other) {
        values.push_back(m_args.back());
        m_args.pop_back();
        taken = true;
      }
      // "--list --" ends the option's value.
      if (!m_args.empty() && m_args.back() == "--") m_args.pop_back();
      if (!taken) values.emplace_back();
    }
    if (!rest.empty()) m_args.push_back("-" + rest);
  }

  // Each option's values in the options' order: a second value for a
  // once-only option, a flag's value that is no yes or no, and --version.
  void CheckValues() {
    for (const OptionSpec& spec : kOptions) {
      const std::vector<std::string>& values = m_line.values[spec.id];
      if (values.empty()) continue;
      // Asking for help is asking, whatever value comes with it.
      if (spec.id == kHelp) continue;
      if (spec.kind == Kind::Flag) {
        const std::optional<bool> setting = FlagSetting(values.back());
        if (!setting) {
          throw ArgumentError(std::string(spec.name) + " takes no value: " + spec.description);
        }
        m_line.on[spec.id] = *setting;
        if (spec.id == kVersion && *setting) {
          m_line.ask = CommandLine::Ask::Version;
          return;
        }
      } else if (spec.kind != Kind::RepeatedValue && values.size() > 1) {
        MissingValue(m_line, spec);
      }
    }
  }

  void CheckOneAnswer() const {
    for (const OptionSpec& spec : kOptions) {
      if (!spec.oneAnswer || !m_line.Given(spec.id)) continue;
      for (const OptionSpec& other : kOptions) {
        if (other.oneAnswer && other.id != spec.id && m_line.Given(other.id)) {
          throw ArgumentError(std::string(spec.name) + " excludes " + other.name +
                              " (see brindle-calc --help)");
        }
      }
    }
  }

  void CheckExtras() const {
    const bool any = std::any_of(m_extras.begin(), m_extras.end(),
                                 [](const auto& extra) { return !extra.first; });
    if (!any) return;
    // After a "--" everything is an argument, even "-x".
    auto first = m_extras.begin();
    const bool positional = first->first;
    if (positional) ++first;
    const std::string text = first == m_extras.end() ? std::string() : first->second;
    if (!positional && text.size() > 1 && text[0] == '-') {
      throw ArgumentError(ShownValue(text) + ": no such option (options: " + OptionList() + ")");
    }
    throw ArgumentError("unexpected argument \"" + ShownValue(text) +
                        "\" (brindle-calc takes one MODEL; see --help)");
  }

  // "--disk, --schema, ..., --help, --version".
  static std::string OptionList() {
    std::string list;
    for (const OptionSpec& spec : kOptions) {
      if (spec.kind == Kind::Positional || spec.id == kHelp || spec.id == kVersion) continue;
      list += spec.name;
      list += ", ";
    }
    return list + Spec(kHelp).name + ", " + Spec(kVersion).name;
  }
};

// One line of the help: the option and its value, then its description in a
// column of its own.
std::string HelpLine(const std::string& left, const char* description) {
  constexpr std::size_t kColumn = 30;
  std::string line = "  " + left;
  if (line.size() >= kColumn) {
    line += "\n";
    line.append(kColumn, ' ');
  } else {
    line.append(kColumn - line.size(), ' ');
  }
  return line + description + "\n";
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
  return Reader(args).Read();
}

const char* OptionName(OptionId id) {
  return Spec(id).name;
}

std::string HelpText() {
  std::string help = std::string(kDescription) + "\nUsage: brindle-calc [OPTIONS] [" +
                     Spec(kModel).name + "]\n\nPositionals:\n";
  help += HelpLine(std::string(Spec(kModel).name) + " " + Spec(kModel).typeName,
                   Spec(kModel).description);
  help += "\nOptions:\n";
  for (const OptionSpec& spec : kOptions) {
    if (spec.kind == Kind::Positional) continue;
    std::string left = spec.shortName != nullptr ? std::string(spec.shortName) + "," + spec.name
                                                 : std::string(spec.name);
    if (*spec.typeName != '\0') left += std::string(" ") + spec.typeName;
    if (spec.kind == Kind::RepeatedValue) left += " ...";
    if (spec.oneAnswer) {
      left += " Excludes:";
      for (const OptionSpec& other : kOptions) {
        if (other.oneAnswer && other.id != spec.id) left += std::string(" ") + other.name;
      }
    }
    help += HelpLine(left, spec.description);
  }
  return help + "\n" + kFooter + "\n";
}

std::string VersionText() {
  return std::string("brindle-calc ") + BRINDLE_VERSION;
}
