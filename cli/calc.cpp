#include "cli/calc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/output.h"
#include "cli/replay.h"
#include "cli/request.h"
#include "cli/session.h"
#include "cli/streams.h"
#include "cli/text.h"
#include "framework/format.h"
#include "framework/version.h"
#include "ui/main/plan.h"

namespace {

struct Options {
  std::string model;
  std::string disk;
  std::string schema;
  std::string videoType;
  bool audio = false;
  std::vector<std::string> channels;
  bool allDisks = false;
  std::string needHours;
  std::string needDays;
  std::string hoursPerDay;
  bool breakdown = false;
  bool json = false;
  bool list = false;
  std::string listModel;
  std::string replayFile;
  std::string batchFile;
};

bool OtherOptionGiven(const CLI::App& app, const CLI::Option* option) {
  for (const CLI::Option* other : app.get_options()) {
    if (other != option && other->count() != 0) return true;
  }
  return false;
}

// Closes the descriptor of a replay file however the replay ends.
class OpenFile {
 public:
  explicit OpenFile(int fd) : m_fd(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int fd() const { return m_fd; }

 private:
  int m_fd;
};

int RunReplay(const std::string& file, std::istream& in, std::ostream& out) {
  const std::string argument = "--replay " + ShownValue(file);
  try {
    if (file == "-") {
      Replay(in, out);
      return 0;
    }
    const OpenFile opened(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (opened.fd() < 0 || ::fstat(opened.fd(), &status) != 0) {
      throw InputError(argument + ": cannot read the file (" + std::strerror(errno) + ")");
    }
    if (S_ISDIR(status.st_mode)) {
      throw InputError(argument + ": is a folder, not a file of actions");
    }
    FileDescriptorInput buffer(opened.fd());
    std::istream stream(&buffer);
    Replay(stream, out);
    return 0;
  } catch (const ReplayError& e) {
    throw InputError(argument + ": " + e.what());
  }
}

const ModelInfo& RequireModel(const std::string& name, const char* argument) {
  const ModelInfo* model = FindModel(name);
  if (model == nullptr) {
    throw InputError(std::string(argument) + " \"" + ShownValue(name) +
                     "\": unknown model (models: " + ModelNames() + ")");
  }
  return *model;
}

Request BuildRequest(const Options& options, const CLI::App& app) {
  Request request;
  request.model = &RequireModel(options.model, "MODEL");
  const ModelInfo& model = *request.model;
  if (app.count("--disk") != 0) request.disk = options.disk;
  if (app.count("--schema") != 0) {
    if (!model.hasSchema) {
      throw InputError(std::string("--schema: ") + model.name +
                       " has no Schema (only TRV8010 has)");
    }
    if (!SameIgnoringCase(options.schema, "8ch") && !SameIgnoringCase(options.schema, "4ch")) {
      throw InputError("--schema " + ShownValue(options.schema) + ": expected 8ch or 4ch");
    }
    request.schema = options.schema;
  }
  if (app.count("--video-type") != 0) {
    if (!model.hasVideoType) {
      throw InputError(std::string("--video-type: ") + model.name +
                       " has no Video Type (only MQ4, MQ4X and MQ2 have)");
    }
    if (!SameIgnoringCase(options.videoType, "NTSC") &&
        !SameIgnoringCase(options.videoType, "PAL")) {
      throw InputError("--video-type " + ShownValue(options.videoType) + ": expected NTSC or PAL");
    }
    request.videoType = options.videoType;
  }
  if (options.audio) {
    if (!model.hasAudioBox) {
      throw InputError(
          std::string("--audio: ") + model.name +
          " has an Audio box per channel; append \",audio\" to --ch N=RES,FPS,QUALITY");
    }
    request.audio = true;
  }
  std::set<int> seen;
  for (const std::string& value : options.channels) {
    ChannelRequest channel = ParseChannelSetting(value, model);
    if (!seen.insert(channel.channel).second) {
      throw InputError(channel.argument + ": channel " + std::to_string(channel.channel) +
                       " is named twice");
    }
    request.channels.push_back(channel);
  }
  std::sort(request.channels.begin(), request.channels.end(),
            [](const ChannelRequest& a, const ChannelRequest& b) { return a.channel < b.channel; });
  return request;
}

// A plain decimal number: digits, and a point with digits after it. strtod
// alone would take " 5", 0x10, 1e-300, inf and nan as well.
bool IsPlainDecimal(const std::string& text) {
  const size_t point = text.find('.');
  const auto digits = [&](size_t from, size_t to) {
    return to > from && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                                    text.begin() + static_cast<std::ptrdiff_t>(to),
                                    [](unsigned char c) { return c >= '0' && c <= '9'; });
  };
  if (point == std::string::npos) return digits(0, text.size());
  return digits(0, point) && digits(point + 1, text.size());
}

double NeedDays(const std::string& text) {
  const double days = IsPlainDecimal(text) ? std::strtod(text.c_str(), nullptr) : 0.0;
  if (!(days > 0.0) || days > 1e5) {
    throw InputError("--need-days " + ShownValue(text) +
                     ": expected a number of days above 0, such as 30 or 7.5");
  }
  return days;
}

int HoursPerDay(const std::string& text) {
  const bool whole = !text.empty() && text.size() <= 2 && IsPlainDecimal(text) &&
                     text.find('.') == std::string::npos;
  const int hours = whole ? std::stoi(text) : 0;
  if (hours < kMinHoursPerDay || hours > kMaxHoursPerDay) {
    throw InputError("--hours-per-day " + ShownValue(text) +
                     ": expected a whole number of hours from 1 to 24");
  }
  return hours;
}

double NeedHours(const std::string& text) {
  const double hours = IsPlainDecimal(text) ? std::strtod(text.c_str(), nullptr) : 0.0;
  if (!(hours > 0.0) || hours > 1e6) {
    throw InputError("--need-hours " + ShownValue(text) +
                     ": expected a number of hours above 0, such as 48 or 72.5");
  }
  return hours;
}

// "About 4.2 days at 12 hours a day" for the disk selected now.
std::string DaysLine(const Session& session, int hoursPerDay) {
  return DaysText(session.Details(), hoursPerDay) + " at " + std::to_string(hoursPerDay) +
         " hours a day";
}

// The figure a result shows: hours with one decimal, or the smaller of the
// NTSC and PAL hours.
double ShownHours(const Session& session) {
  const CalculationResult details = session.Details();
  if (details.eightChannel) {
    return std::min(details.eightChannelHours.ntsc, details.eightChannelHours.pal);
  }
  return std::stod(FormatText("%0.1f", static_cast<double>(details.hours)));
}

std::string ParseErrorMessage(const CLI::ParseError& e, const CLI::App& app);

// Each line is parsed by the command line's own options; only a
// configuration's are taken.
int RunBatch(CLI::App& app, Options& options, const CLI::Option* batch, std::istream& stdinStream,
             std::ostream& out, std::ostream& err) {
  for (const CLI::Option* other : app.get_options()) {
    if (other != batch && other->count() != 0 && other->get_name() != "--json") {
      throw InputError("--batch takes no other arguments or options but --json");
    }
  }
  const std::string file = options.batchFile;
  const bool json = options.json;
  std::vector<const CLI::Option*> notInLine;
  for (const char* name : {"--batch", "--replay", "--list", "--json", "--all-disks", "--need-hours",
                           "--need-days", "--hours-per-day", "--breakdown"}) {
    notInLine.push_back(app.get_option(name));
  }
  const BatchLineParser parse = [&](const std::string& line) {
    options = Options{};
    std::vector<std::string> words = ShellWords(line);
    std::reverse(words.begin(), words.end());  // CLI11 takes them last first
    try {
      app.parse(words);
    } catch (const CLI::Success&) {
      throw InputError("--help and --version are not taken in a batch line");
    } catch (const CLI::ParseError& e) {
      throw InputError(ParseErrorMessage(e, app));
    }
    for (const CLI::Option* option : notInLine) {
      if (option->count() != 0) {
        throw InputError(option->get_name() +
                         " is not taken in a batch line (a line is MODEL and its settings)");
      }
    }
    if (options.model.empty()) {
      throw InputError("MODEL is missing (models: " + ModelNames() + "; see --help)");
    }
    return BuildRequest(options, app);
  };
  if (file == "-") return Batch(stdinStream, out, err, json, parse);
  std::ifstream in(file);
  if (!in) {
    throw InputError("--batch " + ShownValue(file) + ": cannot read the file (" +
                     std::strerror(errno) + ")");
  }
  return Batch(in, out, err, json, parse);
}

int Run(const Options& options, const CLI::App& app, std::ostream& out, std::ostream& err) {
  if (options.list) {
    out << ListText(options.listModel.empty() ? nullptr
                                              : &RequireModel(options.listModel, "--list"));
    return 0;
  }
  if (options.model.empty()) {
    throw InputError("MODEL is missing (models: " + ModelNames() + "; see --help)");
  }
  if (app.count("--need-hours") != 0) NeedHours(options.needHours);
  if (app.count("--need-days") != 0) NeedDays(options.needDays);
  const bool perDay = app.count("--hours-per-day") != 0;
  const int hoursPerDay = perDay ? HoursPerDay(options.hoursPerDay) : kDefaultHoursPerDay;
  const Request request = BuildRequest(options, app);
  Session session(*request.model);
  session.Apply(request);

  if (options.allDisks) {
    const std::vector<std::string> disks = session.DiskEntries();
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    std::string lines;
    for (size_t i = 0; i < disks.size(); ++i) {
      session.SelectDiskPosition(static_cast<int>(i));
      const std::string label = session.Calculate();
      if (options.json) {
        all.push_back(ResultJson(session, label, hoursPerDay));
      } else {
        lines += disks[i] + "\t" + OneLine(label);
        if (perDay) lines += "\t" + DaysText(session.Details(), hoursPerDay);
        lines += "\n";
      }
    }
    out << (options.json ? all.dump(2) + "\n" : lines);
    return 0;
  }

  if (app.count("--need-days") != 0) {
    const double days = NeedDays(options.needDays);
    const std::vector<DiskResult> disks = ResultsForEveryDisk(session.Dialog());
    if (const DiskResult* disk = FirstDiskKeeping(disks, days, hoursPerDay)) {
      session.SelectDiskPosition(static_cast<int>(disk - disks.data()));
      const std::string label = session.Calculate();
      out << (options.json
                  ? ResultJson(session, label, hoursPerDay).dump(2)
                  : disk->disk + "\t" + OneLine(label) + "\t" + DaysLine(session, hoursPerDay))
          << "\n";
      return 0;
    }
    session.SelectDiskPosition(static_cast<int>(disks.size()) - 1);
    err << "brindle-calc: no disk size of " << request.model->name << " keeps "
        << ShownValue(options.needDays) << " days at " << hoursPerDay
        << " hours a day with these settings (largest: " << disks.back().disk << ", "
        << DaysLine(session, hoursPerDay) << ")\n";
    return kExitNotMet;
  }

  if (app.count("--need-hours") != 0) {
    const double hours = NeedHours(options.needHours);
    const std::vector<std::string> disks = session.DiskEntries();
    for (size_t i = 0; i < disks.size(); ++i) {
      session.SelectDiskPosition(static_cast<int>(i));
      const std::string label = session.Calculate();
      if (ShownHours(session) >= hours) {
        out << (options.json ? ResultJson(session, label, hoursPerDay).dump(2)
                             : disks[i] + "\t" + OneLine(label))
            << "\n";
        return 0;
      }
    }
    err << "brindle-calc: no disk size of " << request.model->name << " keeps "
        << ShownValue(options.needHours) << " hours with these settings (largest: " << disks.back()
        << ", " << OneLine(session.Calculate()) << ")\n";
    return kExitNotMet;
  }

  const std::string label = session.Calculate();
  if (options.json) {
    out << ResultJson(session, label, hoursPerDay).dump(2) << "\n";
    return 0;
  }
  out << label << "\n";
  if (perDay) out << DaysLine(session, hoursPerDay) << "\n";
  if (options.breakdown) out << BreakdownText(session, hoursPerDay);
  return 0;
}

constexpr const char* kOptionNames =
    "--disk, --schema, --video-type, --audio, --ch, --all-disks, --need-hours, --need-days, "
    "--hours-per-day, --breakdown, --json, --list, "
    "--replay, --batch, --help, --version";

// The option a CLI11 message is about: it begins "--disk: ..." or, for a
// value a flag cannot take, reads "Could not convert: --json = maybe".
const CLI::Option* OptionNamedIn(const CLI::App& app, const std::string& message) {
  for (const CLI::Option* option : app.get_options()) {
    const std::string name = option->get_name();
    if (message.rfind(name + ":", 0) == 0 ||
        message.find(": " + name + " =") != std::string::npos) {
      return option;
    }
  }
  return nullptr;
}

// CLI11's messages in the project's words, each naming what is accepted.
// Anything from the command line is shown through ShownValue.
std::string ParseErrorMessage(const CLI::ParseError& e, const CLI::App& app) {
  if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
    std::vector<std::string> extras = app.remaining();
    bool positional = false;
    if (!extras.empty() && extras.front() == "--") {
      extras.erase(extras.begin());
      positional = true;
    }
    const std::string first = extras.empty() ? std::string() : extras.front();
    if (!positional && first.size() > 1 && first[0] == '-') {
      return ShownValue(first) + ": no such option (options: " + kOptionNames + ")";
    }
    return "unexpected argument \"" + ShownValue(first) +
           "\" (brindle-calc takes one MODEL; see --help)";
  }
  const CLI::Option* option = OptionNamedIn(app, e.what());
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
    for (const CLI::Option* given : app.get_options()) {
      if (given->count() > 1 && given->get_name() != "--ch") {
        return given->get_name() + " is given " + std::to_string(given->count()) +
               " times (give it once)";
      }
    }
    if (option != nullptr) {
      return option->get_name() + " needs a value: " + option->get_description();
    }
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e) != nullptr && option != nullptr) {
    return option->get_name() + " takes no value: " + option->get_description();
  }
  return ShownValue(e.what(), 200) + " (see brindle-calc --help)";
}

}  // namespace

int RunBrindleCalc(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  Options options;
  CLI::App app{
      "Estimates how many hours of video a recorder keeps on a disk, exactly as the "
      "Brindle window does.",
      "brindle-calc"};
  app.footer(
      "Settings are applied as a user would: Model, Schema and Video Type first, then the\n"
      "channel boxes, resolutions, frame rates, qualities and audio. A combination the\n"
      "window cannot reach is refused with its reason.\n\n"
      "Exit status: 0 success, 1 --need-hours or --need-days not met, 2 bad input, 3 output\n"
      "not written or out of memory.\n\n"
      "Example: brindle-calc MQ4 --ch 1=720p,30,high --ch 2=off\n"
      "See brindle-calc(1) for more.");
  app.set_version_flag("--version", std::string("brindle-calc ") + BRINDLE_VERSION);
  app.add_option("MODEL", options.model, "TRV8010, TRV8110, MQ4, MQ4X, MQ2 or LQ2 (any case)");
  app.add_option("--disk", options.disk,
                 "a Disk Size entry of the model, e.g. \"512 GB\", 1TB, 64gb");
  app.add_option("--schema", options.schema,
                 "TRV8010: 8ch (\"8ch Mode\") or 4ch (\"4ch RealTime Mode\")");
  app.add_option("--video-type", options.videoType, "MQ4, MQ4X, MQ2: NTSC or PAL");
  app.add_flag("--audio", options.audio, "MQ4, MQ4X, MQ2, LQ2: check the recorder's Audio box");
  app.add_option("--ch", options.channels,
                 "N=off or N=RES,FPS,QUALITY (TRV8010/TRV8110: N=RES,FPS,QUALITY[,audio]); "
                 "repeatable")
      ->allow_extra_args(false);
  auto* allDisks = app.add_flag("--all-disks", options.allDisks, "one result per Disk Size entry");
  auto* needHours = app.add_option("--need-hours", options.needHours,
                                   "print the first Disk Size entry whose result reaches H hours")
                        ->type_name("H");
  auto* needDays =
      app.add_option("--need-days", options.needDays,
                     "print the first Disk Size entry whose result lasts D days at the "
                     "--hours-per-day schedule")
          ->type_name("D");
  app.add_option("--hours-per-day", options.hoursPerDay,
                 "hours a day the recorder records, 1 to 24 (default 24): adds the days")
      ->type_name("H");
  auto* breakdown = app.add_flag("--breakdown", options.breakdown,
                                 "print each recording channel's part of the data rate");
  allDisks->excludes(needHours);
  allDisks->excludes(needDays);
  needHours->excludes(needDays);
  breakdown->excludes(allDisks);
  breakdown->excludes(needHours);
  breakdown->excludes(needDays);
  app.add_flag("--json", options.json, "print JSON");
  auto* list = app.add_option("--list", options.listModel,
                              "list the models, or a model's choices at its start state")
                   ->expected(0, 1)
                   ->type_name("[MODEL]");
  auto* replay = app.add_option("--replay", options.replayFile,
                                "perform the user actions in FILE (- for standard input) and "
                                "print the window's state after each as JSON Lines")
                     ->type_name("FILE");
  auto* batch = app.add_option("--batch", options.batchFile,
                               "one configuration a line in FILE (- for standard input), in "
                               "this command line's syntax; one result line each")
                    ->type_name("FILE");

  int exitCode = 0;
  try {
    try {
      app.parse(argc, argv);
      options.list = list->count() != 0;
      if (replay->count() != 0) {
        if (OtherOptionGiven(app, replay)) {
          throw InputError("--replay takes no other arguments or options");
        }
        exitCode = RunReplay(options.replayFile, in, out);
      } else if (batch->count() != 0) {
        exitCode = RunBatch(app, options, batch, in, out, err);
      } else {
        if (options.list && OtherOptionGiven(app, list)) {
          throw InputError("--list takes no other options (use --list MODEL)");
        }
        exitCode = Run(options, app, out, err);
      }
    } catch (const CLI::CallForHelp&) {
      out << app.help();
    } catch (const CLI::CallForVersion& e) {
      out << e.what() << "\n";
    }
    out.flush();
    if (!out) throw WriteError("write error");
    return exitCode;
  } catch (const CLI::ParseError& e) {
    err << "brindle-calc: " << ParseErrorMessage(e, app) << "\n";
    return kExitBadInput;
  } catch (const InputError& e) {
    err << "brindle-calc: " << PrintableLine(e.what()) << "\n";
    return kExitBadInput;
  } catch (const WriteError& e) {
    err << "brindle-calc: " << e.what() << "\n";
    return kExitFailed;
  } catch (const std::bad_alloc&) {
    err << "brindle-calc: out of memory\n";
    return kExitFailed;
  } catch (const std::exception& e) {
    err << "brindle-calc: " << ShownValue(e.what(), 200) << "\n";
    return kExitFailed;
  }
}
