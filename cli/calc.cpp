#include "cli/calc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "base/format.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/output.h"
#include "cli/replay.h"
#include "cli/request.h"
#include "cli/session.h"
#include "cli/streams.h"
#include "cli/text.h"
#include "ui/main/plan.h"

namespace {

[[noreturn]] void CannotRead(const std::string& argument) {
  throw InputError(argument + ": cannot read the file (" + std::strerror(errno) + ")");
}

// A file named on the command line, open for reading and closed however the
// run ends. `argument` names it in the message when it cannot be opened,
// e.g. "--batch days.txt".
class OpenFile {
 public:
  OpenFile(const std::string& path, const std::string& argument)
      : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (m_fd < 0) CannotRead(argument);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int fd() const { return m_fd; }

 private:
  int m_fd;
};

int RunReplay(const std::string& file, Input& in, Output& out) {
  const std::string argument = "--replay " + ShownValue(file);
  try {
    if (file == "-") {
      Replay(in, out);
      return 0;
    }
    const OpenFile opened(file, argument);
    struct stat status {};
    if (::fstat(opened.fd(), &status) != 0) CannotRead(argument);
    if (S_ISDIR(status.st_mode)) {
      throw InputError(argument + ": is a folder, not a file of actions");
    }
    FileDescriptorInput input(opened.fd());
    Replay(input, out);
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

Request BuildRequest(const CommandLine& line) {
  Request request;
  request.model = &RequireModel(line.Text(kModel), "MODEL");
  const ModelInfo& model = *request.model;
  if (line.Given(kDisk)) request.disk = line.Text(kDisk);
  if (line.Given(kSchema)) {
    const std::string& schema = line.Text(kSchema);
    if (!model.hasSchema) {
      throw InputError(std::string("--schema: ") + model.name +
                       " has no Schema (only TRV8010 has)");
    }
    if (!SameIgnoringCase(schema, "8ch") && !SameIgnoringCase(schema, "4ch")) {
      throw InputError("--schema " + ShownValue(schema) + ": expected 8ch or 4ch");
    }
    request.schema = schema;
  }
  if (line.Given(kVideoType)) {
    const std::string& videoType = line.Text(kVideoType);
    if (!model.hasVideoType) {
      throw InputError(std::string("--video-type: ") + model.name +
                       " has no Video Type (only MQ4, MQ4X and MQ2 have)");
    }
    if (!SameIgnoringCase(videoType, "NTSC") && !SameIgnoringCase(videoType, "PAL")) {
      throw InputError("--video-type " + ShownValue(videoType) + ": expected NTSC or PAL");
    }
    request.videoType = videoType;
  }
  if (line.on[kAudio]) {
    if (!model.hasAudioBox) {
      throw InputError(
          std::string("--audio: ") + model.name +
          " has an Audio box per channel; append \",audio\" to --ch N=RES,FPS,QUALITY");
    }
    request.audio = true;
  }
  std::set<int> seen;
  for (const std::string& value : line.values[kCh]) {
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

double NeedDays(const std::string& text) {
  const std::optional<double> days = DaysToKeepFrom(text);
  if (!days) {
    throw InputError("--need-days " + ShownValue(text) + ": expected " + kDaysToKeepAccepted);
  }
  return *days;
}

int HoursPerDay(const std::string& text) {
  const std::optional<int> hours = HoursPerDayFrom(text);
  if (!hours) {
    throw InputError("--hours-per-day " + ShownValue(text) + ": expected " + kHoursPerDayAccepted);
  }
  return *hours;
}

double NeedHours(const std::string& text) {
  const std::optional<double> hours = PlainDecimal(text);
  if (!hours || !(*hours > 0.0) || *hours > 1e6) {
    throw InputError("--need-hours " + ShownValue(text) +
                     ": expected a number of hours above 0, such as 48 or 72.5");
  }
  return *hours;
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

// Each line is read by the command line's own rules; only a configuration's
// options are taken.
int RunBatch(const CommandLine& command, Input& standardInput, Output& out, Output& err) {
  for (int other = 0; other < kOptionCount; ++other) {
    if (other != kBatch && other != kJson && command.Given(static_cast<OptionId>(other))) {
      throw InputError("--batch takes no other arguments or options but --json");
    }
  }
  const std::string& file = command.Text(kBatch);
  const BatchLineParser parse = [](const std::string& text) {
    const CommandLine line = ReadCommandLine(ShellWords(text));
    if (line.ask != CommandLine::Ask::Run) {
      throw InputError("--help and --version are not taken in a batch line");
    }
    for (const OptionId option : {kBatch, kReplay, kList, kJson, kAllDisks, kNeedHours, kNeedDays,
                                  kHoursPerDay, kBreakdown}) {
      if (line.Given(option)) {
        throw InputError(std::string(OptionName(option)) +
                         " is not taken in a batch line (a line is MODEL and its settings)");
      }
    }
    if (line.Text(kModel).empty()) {
      throw InputError("MODEL is missing (models: " + ModelNames() + "; see --help)");
    }
    return BuildRequest(line);
  };
  if (file == "-") return Batch(standardInput, out, err, command.on[kJson], parse);
  const OpenFile opened(file, "--batch " + ShownValue(file));
  FileDescriptorInput input(opened.fd());
  return Batch(input, out, err, command.on[kJson], parse);
}

int Run(const CommandLine& line, Output& out, Output& err) {
  if (line.Given(kList)) {
    const std::string& listModel = line.Text(kList);
    out << ListText(listModel.empty() ? nullptr : &RequireModel(listModel, "--list"));
    return 0;
  }
  if (line.Text(kModel).empty()) {
    throw InputError("MODEL is missing (models: " + ModelNames() + "; see --help)");
  }
  if (line.Given(kNeedHours)) NeedHours(line.Text(kNeedHours));
  if (line.Given(kNeedDays)) NeedDays(line.Text(kNeedDays));
  const bool perDay = line.Given(kHoursPerDay);
  const int hoursPerDay = perDay ? HoursPerDay(line.Text(kHoursPerDay)) : kDefaultHoursPerDay;
  const bool json = line.on[kJson];
  const Request request = BuildRequest(line);
  Session session(*request.model);
  session.Apply(request);

  if (line.on[kAllDisks]) {
    const std::vector<std::string> disks = session.DiskEntries();
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    std::string lines;
    for (size_t i = 0; i < disks.size(); ++i) {
      session.SelectDiskPosition(static_cast<int>(i));
      const std::string label = session.Calculate();
      if (json) {
        all.push_back(ResultJson(session, label, hoursPerDay));
      } else {
        lines += disks[i] + "\t" + LabelOnOneLine(label);
        if (perDay) lines += "\t" + DaysText(session.Details(), hoursPerDay);
        lines += "\n";
      }
    }
    out << (json ? all.dump(2) + "\n" : lines);
    return 0;
  }

  if (line.Given(kNeedDays)) {
    const double days = NeedDays(line.Text(kNeedDays));
    const std::vector<DiskResult> disks = ResultsForEveryDisk(session.Dialog());
    if (const DiskResult* disk = FirstDiskKeeping(disks, days, hoursPerDay)) {
      session.SelectDiskPosition(static_cast<int>(disk - disks.data()));
      const std::string label = session.Calculate();
      out << (json ? ResultJson(session, label, hoursPerDay).dump(2)
                   : disk->disk + "\t" + LabelOnOneLine(label) + "\t" +
                         DaysLine(session, hoursPerDay))
          << "\n";
      return 0;
    }
    session.SelectDiskPosition(static_cast<int>(disks.size()) - 1);
    err << "brindle-calc: no disk size of " << request.model->name << " keeps "
        << ShownValue(line.Text(kNeedDays)) << " days at " << hoursPerDay
        << " hours a day with these settings (largest: " << disks.back().disk << ", "
        << DaysLine(session, hoursPerDay) << ")\n";
    return kExitNotMet;
  }

  if (line.Given(kNeedHours)) {
    const double hours = NeedHours(line.Text(kNeedHours));
    const std::vector<std::string> disks = session.DiskEntries();
    for (size_t i = 0; i < disks.size(); ++i) {
      session.SelectDiskPosition(static_cast<int>(i));
      const std::string label = session.Calculate();
      if (ShownHours(session) >= hours) {
        out << (json ? ResultJson(session, label, hoursPerDay).dump(2)
                     : disks[i] + "\t" + LabelOnOneLine(label))
            << "\n";
        return 0;
      }
    }
    err << "brindle-calc: no disk size of " << request.model->name << " keeps "
        << ShownValue(line.Text(kNeedHours))
        << " hours with these settings (largest: " << disks.back() << ", "
        << LabelOnOneLine(session.Calculate()) << ")\n";
    return kExitNotMet;
  }

  const std::string label = session.Calculate();
  if (json) {
    out << ResultJson(session, label, hoursPerDay).dump(2) << "\n";
    return 0;
  }
  out << label << "\n";
  if (perDay) out << DaysLine(session, hoursPerDay) << "\n";
  if (line.on[kBreakdown]) out << BreakdownText(session, hoursPerDay);
  return 0;
}

}  // namespace

int RunBrindleCalc(int argc, const char* const* argv, Input& in, Output& out, Output& err) {
  try {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    const CommandLine line = ReadCommandLine(args);
    int exitCode = 0;
    if (line.ask == CommandLine::Ask::Help) {
      out << HelpText();
    } else if (line.ask == CommandLine::Ask::Version) {
      out << VersionText() << "\n";
    } else if (line.Given(kReplay)) {
      if (line.AnyOtherThan(kReplay)) {
        throw InputError("--replay takes no other arguments or options");
      }
      exitCode = RunReplay(line.Text(kReplay), in, out);
    } else if (line.Given(kBatch)) {
      exitCode = RunBatch(line, in, out, err);
    } else {
      if (line.Given(kList) && line.AnyOtherThan(kList)) {
        throw InputError("--list takes no other options (use --list MODEL)");
      }
      exitCode = Run(line, out, err);
    }
    out.Flush();
    return exitCode;
  } catch (const ArgumentError& e) {
    err << "brindle-calc: " << e.what() << "\n";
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
