#pragma once

// brindle-calc's command line: one table of the options it takes, from which
// the reader (getopt_long, with the rules every GNU tool follows), the help
// and the list of options in messages are made. A batch line is read by the
// same rules.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/request.h"

// A command line that cannot be read. The message is printed as it stands:
// what came from the arguments is already shown escaped.
class ArgumentError : public InputError {
 public:
  using InputError::InputError;
};

enum OptionId : int {
  kHelp,
  kVersion,
  kModel,  // the one positional argument
  kDisk,
  kSchema,
  kVideoType,
  kAudio,
  kCh,
  kAllDisks,
  kNeedHours,
  kNeedDays,
  kHoursPerDay,
  kWrote,
  kBreakdown,
  kJson,
  kCsv,
  kList,
  kReplay,
  kBatch,
  kName,  // a batch line's only
  kClip,
  kMinDays,
  kMaxDays,
  kOptionCount
};

// The command line as read: what each option was given, in order.
struct CommandLine {
  // --help or --version: print that and nothing else.
  enum class Ask { Run, Help, Version } ask = Ask::Run;
  // Each option's values as given; a flag has an empty value each time it is
  // given, and so has --list without a model.
  std::array<std::vector<std::string>, kOptionCount> values;

  int Count(OptionId id) const { return static_cast<int>(values[id].size()); }
  bool Given(OptionId id) const { return !values[id].empty(); }
  // The value of an option given once; "" when it is not given.
  const std::string& Text(OptionId id) const;
  // Whether any option or argument but `id` is given.
  bool AnyOtherThan(OptionId id) const;
};

// Reads the arguments after the program's name. Throws ArgumentError with
// one line naming what was wrong and what is accepted.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

// The --name the arguments give, read by the same rules as ReadCommandLine
// but whatever else is wrong with them (an option given twice, one that names
// none, a value missing, a flag given one): a batch line refused for any of
// these still has its name. None when it is not given, is given twice
// (which one was meant cannot be told), or is the last argument with no
// value.
std::optional<std::string> NameGiven(const std::vector<std::string>& args);

// "--disk", or "MODEL" for the positional argument.
const char* OptionName(OptionId id);

// What --help and --version print.
std::string HelpText();
std::string VersionText();
