// brindle-calc: the window's estimate from the command line. It builds the
// main window headlessly, applies the settings as a user would, presses
// "Calculation" and prints the result label.

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/output.h"
#include "cli/replay.h"
#include "cli/request.h"
#include "cli/session.h"
#include "framework/format.h"
#include "framework/version.h"

namespace {

constexpr int kExitNotMet = 1;
constexpr int kExitBadInput = 2;

struct Options {
  std::string model;
  std::string disk;
  std::string schema;
  std::string videoType;
  bool audio = false;
  std::vector<std::string> channels;
  bool allDisks = false;
  std::string needHours;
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

int RunReplay(const std::string& file) {
  if (file == "-") {
    Replay(std::cin, std::cout);
    return 0;
  }
  std::ifstream in(file);
  if (!in) {
    throw InputError("--replay " + file + ": cannot read the file (" + std::strerror(errno) + ")");
  }
  Replay(in, std::cout);
  return 0;
}

const ModelInfo& RequireModel(const std::string& name, const char* argument) {
  const ModelInfo* model = FindModel(name);
  if (model == nullptr) {
    throw InputError(std::string(argument) + " \"" + name +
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
      throw InputError("--schema " + options.schema + ": expected 8ch or 4ch");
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
      throw InputError("--video-type " + options.videoType + ": expected NTSC or PAL");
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

double NeedHours(const std::string& text) {
  char* end = nullptr;
  const double hours = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !(hours > 0.0) || hours > 1e6) {
    throw InputError("--need-hours " + text +
                     ": expected a number of hours above 0, such as 48 or 72.5");
  }
  return hours;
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

// Each line is parsed by the command line's own options; only a
// configuration's are taken.
int RunBatch(CLI::App& app, Options& options, const CLI::Option* batch) {
  for (const CLI::Option* other : app.get_options()) {
    if (other != batch && other->count() != 0 && other->get_name() != "--json") {
      throw InputError("--batch takes no other arguments or options but --json");
    }
  }
  const std::string file = options.batchFile;
  const bool json = options.json;
  std::vector<const CLI::Option*> notInLine;
  for (const char* name :
       {"--batch", "--replay", "--list", "--json", "--all-disks", "--need-hours"}) {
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
      throw InputError(e.what());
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
  if (file == "-") return Batch(std::cin, std::cout, std::cerr, json, parse);
  std::ifstream in(file);
  if (!in) {
    throw InputError("--batch " + file + ": cannot read the file (" + std::strerror(errno) + ")");
  }
  return Batch(in, std::cout, std::cerr, json, parse);
}

int Run(const Options& options, const CLI::App& app) {
  if (options.list) {
    std::cout << ListText(options.listModel.empty() ? nullptr
                                                    : &RequireModel(options.listModel, "--list"));
    return 0;
  }
  if (options.model.empty()) {
    throw InputError("MODEL is missing (models: " + ModelNames() + "; see --help)");
  }
  if (app.count("--need-hours") != 0) NeedHours(options.needHours);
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
        all.push_back(ResultJson(session, label));
      } else {
        lines += disks[i] + "\t" + OneLine(label) + "\n";
      }
    }
    std::cout << (options.json ? all.dump(2) + "\n" : lines);
    return 0;
  }

  if (app.count("--need-hours") != 0) {
    const double hours = NeedHours(options.needHours);
    const std::vector<std::string> disks = session.DiskEntries();
    for (size_t i = 0; i < disks.size(); ++i) {
      session.SelectDiskPosition(static_cast<int>(i));
      const std::string label = session.Calculate();
      if (ShownHours(session) >= hours) {
        std::cout << (options.json ? ResultJson(session, label).dump(2)
                                   : disks[i] + "\t" + OneLine(label))
                  << "\n";
        return 0;
      }
    }
    std::cerr << "brindle-calc: no disk size of " << request.model->name << " keeps "
              << options.needHours << " hours with these settings (largest: " << disks.back()
              << ", " << OneLine(session.Calculate()) << ")\n";
    return kExitNotMet;
  }

  const std::string label = session.Calculate();
  std::cout << (options.json ? ResultJson(session, label).dump(2) : label) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app{
      "Estimates how many hours of video a recorder keeps on a disk, exactly as the "
      "Brindle window does.",
      "brindle-calc"};
  app.footer(
      "Settings are applied as a user would: Model, Schema and Video Type first, then the\n"
      "channel boxes, resolutions, frame rates, qualities and audio. A combination the\n"
      "window cannot reach is refused with its reason.\n\n"
      "Exit status: 0 success, 1 --need-hours not met, 2 bad input.\n\n"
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
  allDisks->excludes(needHours);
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

  try {
    app.parse(argc, argv);
    options.list = list->count() != 0;
    if (replay->count() != 0) {
      if (OtherOptionGiven(app, replay)) {
        throw InputError("--replay takes no other arguments or options");
      }
      return RunReplay(options.replayFile);
    }
    if (batch->count() != 0) return RunBatch(app, options, batch);
    if (options.list && OtherOptionGiven(app, list)) {
      throw InputError("--list takes no other options (use --list MODEL)");
    }
    return Run(options, app);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "brindle-calc: " << e.what() << " (see brindle-calc --help)\n";
    return kExitBadInput;
  } catch (const InputError& e) {
    std::cerr << "brindle-calc: " << e.what() << "\n";
    return kExitBadInput;
  }
}
