#include "cli/request.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "cli/arguments.h"
#include "cli/text.h"
#include "estimate/plan.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

const ModelInfo& RequireModel(const std::string& name, const char* argument) {
  const ModelInfo* model = FindModel(name);
  if (model == nullptr) {
    throw InputError(std::string(argument) + " \"" + ShownValue(name) +
                     "\": unknown model (models: " + ModelNames() + ")");
  }
  return *model;
}

ChannelRequest ParseChannelSetting(const std::string& value, const ModelInfo& model) {
  ChannelRequest request;
  request.argument = "--ch " + ShownValue(value);
  const std::string format =
      model.perChannelAudio ? "N=off or N=RES,FPS,QUALITY[,audio]" : "N=off or N=RES,FPS,QUALITY";
  const size_t equals = value.find('=');
  if (equals == std::string::npos) {
    throw InputError(request.argument + ": expected " + format);
  }
  const std::string number = Trim(value.substr(0, equals));
  const std::string range = "1 to " + std::to_string(model.channels);
  if (number.empty() || number.size() > 2 ||
      !std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); })) {
    throw InputError(request.argument + ": channel \"" + ShownValue(number) +
                     "\" is not a number; " + model.name + " has channels " + range);
  }
  request.channel = std::stoi(number);
  if (request.channel < 1 || request.channel > model.channels) {
    throw InputError(request.argument + ": " + model.name + " has no channel " + number +
                     " (channels " + range + ")");
  }

  const std::string setting = Trim(value.substr(equals + 1));
  if (SameIgnoringCase(setting, "off")) return request;

  std::vector<std::string> fields = Split(setting, ',');
  for (std::string& f : fields) f = Trim(f);
  const bool withAudio = fields.size() == 4 && SameIgnoringCase(fields[3], "audio");
  if (fields.size() == 4 && !withAudio) {
    throw InputError(request.argument + ": the fourth field must be \"audio\", not \"" +
                     ShownValue(fields[3]) + "\" (expected " + format + ")");
  }
  if (withAudio && !model.perChannelAudio) {
    throw InputError(request.argument + ": " + model.name +
                     " has no audio per channel; use --audio for the recorder's Audio box");
  }
  if (fields.size() != 3 && !withAudio) {
    throw InputError(request.argument + ": expected " + format);
  }
  for (size_t i = 0; i < 3; ++i) {
    if (fields[i].empty()) {
      static const char* const kNames[] = {"resolution", "frame rate", "quality"};
      throw InputError(request.argument + ": the " + kNames[i] + " is missing (expected " + format +
                       ")");
    }
  }
  request.records = true;
  request.resolution = fields[0];
  request.fps = fields[1];
  request.quality = fields[2];
  request.audio = withAudio;
  return request;
}

namespace {

Request ReadSettings(const CommandLine& line) {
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
  if (line.Given(kAudio)) {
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

}  // namespace

CalcRequest ReadCalcRequest(const CommandLine& line) {
  if (line.Text(kModel).empty()) {
    throw InputError("MODEL is missing (models: " + ModelNames() + "; see --help)");
  }
  CalcRequest request;
  if (line.Given(kNeedHours)) {
    request.question = CalcRequest::Question::NeedHours;
    request.amountText = line.Text(kNeedHours);
    request.amount = NeedHours(request.amountText);
  }
  if (line.Given(kNeedDays)) {
    request.question = CalcRequest::Question::NeedDays;
    request.amountText = line.Text(kNeedDays);
    request.amount = NeedDays(request.amountText);
  }
  if (line.Given(kAllDisks)) request.question = CalcRequest::Question::AllDisks;
  if (line.Given(kBreakdown)) request.question = CalcRequest::Question::Breakdown;
  if (line.Given(kHoursPerDay)) request.hoursPerDay = HoursPerDay(line.Text(kHoursPerDay));
  request.json = line.Given(kJson);
  request.settings = ReadSettings(line);
  return request;
}
