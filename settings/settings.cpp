/*
 * Turns setting texts into a RecorderSettings, or into a message about the first text that does
 * not fit. RequestRefusal and ParseChannel do the checking and return the message, empty on
 * success; RequestOf and ParseChannelSetting wrap them and throw it as InputError. Checks here
 * cover form and what the model has; whether a resolution, rate, quality or disk size is offered
 * is left to Session, which compares them with the window's lists.
 */
#include "settings/settings.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/split.h"
#include "settings/text.h"

namespace {

// Strips spaces and tabs from both ends; a text of nothing else becomes empty, which callers
// report as missing.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string UnknownModel(const std::string& name, const char* argument) {
  return std::string(argument) + " \"" + ShownValue(name) +
         "\": unknown model (models: " + ModelNames() + ")";
}

const ModelInfo& RequireModel(const std::string& name, const char* argument) {
  const ModelInfo* model = FindModel(name);
  if (model == nullptr) throw InputError(UnknownModel(name, argument));
  return *model;
}

namespace {

// ParseChannelSetting without exceptions: the refusal, or empty.
std::string ParseChannel(const std::string& value, const ModelInfo& model,
                         ChannelRequest& request) {
  // Clearing first drops anything from an earlier parse. The argument is set before any check
  // because each refusal begins with it, and RequestRefusal uses it for duplicates.
  request = ChannelRequest{};
  request.argument = "--ch " + ShownValue(value);
  const std::string format =
      model.perChannelAudio ? "N=off or N=RES,FPS,QUALITY[,audio]" : "N=off or N=RES,FPS,QUALITY";
  const size_t equals = value.find('=');
  if (equals == std::string::npos) {
    return (request.argument + ": expected " + format);
  }
  const std::string number = Trim(value.substr(0, equals));
  const std::string range = "1 to " + std::to_string(model.channels);
  // At most two digits, so std::stoi cannot throw. "-1" is refused here as not a number, while "0"
  // passes and fails the range check below; "02" is channel 2.
  if (number.empty() || number.size() > 2 ||
      !std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return (request.argument + ": channel \"" + ShownValue(number) + "\" is not a number; " +
            model.name + " has channels " + range);
  }
  request.channel = std::stoi(number);
  if (request.channel < 1 || request.channel > model.channels) {
    return (request.argument + ": " + model.name + " has no channel " + number + " (channels " +
            range + ")");
  }

  const std::string setting = Trim(value.substr(equals + 1));
  // Tested before splitting, as "off" has no fields. The request then holds its argument and
  // channel, with records still false.
  if (SameIgnoringCase(setting, "off")) return {};

  std::vector<std::string> fields = Split(setting, ',');
  for (std::string& f : fields) f = Trim(f);
  // The checks run from the most specific message to the general one. Four fields with a wrong
  // last one are told about "audio"; five fields, even with "audio" fourth, leave withAudio false
  // and get the plain "expected" message.
  const bool withAudio = fields.size() == 4 && SameIgnoringCase(fields[3], "audio");
  if (fields.size() == 4 && !withAudio) {
    return (request.argument + ": the fourth field must be \"audio\", not \"" +
            ShownValue(fields[3]) + "\" (expected " + format + ")");
  }
  if (withAudio && !model.perChannelAudio) {
    return (request.argument + ": " + model.name +
            " has no audio per channel; use --audio for the recorder's Audio box");
  }
  if (fields.size() != 3 && !withAudio) {
    return (request.argument + ": expected " + format);
  }
  // Fields are already trimmed, so "2=720p, ,high" has a blank second field and is told that the
  // frame rate is missing.
  for (size_t i = 0; i < 3; ++i) {
    if (fields[i].empty()) {
      static const char* const kNames[] = {"resolution", "frame rate", "quality"};
      return (request.argument + ": the " + kNames[i] + " is missing (expected " + format + ")");
    }
  }
  request.records = true;
  request.resolution = fields[0];
  request.fps = fields[1];
  request.quality = fields[2];
  request.audio = withAudio;
  return {};
}

}  // namespace

ChannelRequest ParseChannelSetting(const std::string& value, const ModelInfo& model) {
  ChannelRequest request;
  if (std::string refusal = ParseChannel(value, model, request); !refusal.empty()) {
    throw InputError(refusal);
  }
  return request;
}

// The request is reset first and filled as checks pass, so after a refusal it is incomplete and
// must not be applied. It stores the model's address, so the model must outlive it. The disk text
// is copied unchecked; SelectDisk compares it with the offered sizes.
std::string RequestRefusal(const ModelInfo& model, const SettingTexts& texts,
                           RecorderSettings& request) {
  request = RecorderSettings{};
  request.model = &model;
  request.disk = texts.disk;
  if (texts.schema) {
    const std::string& schema = *texts.schema;
    if (!model.hasSchema) {
      return (std::string("--schema: ") + model.name + " has no Schema (only TRV8010 has)");
    }
    if (!SameIgnoringCase(schema, "8ch") && !SameIgnoringCase(schema, "4ch")) {
      return ("--schema " + ShownValue(schema) + ": expected 8ch or 4ch");
    }
    request.schema = schema;
  }
  if (texts.videoType) {
    const std::string& videoType = *texts.videoType;
    if (!model.hasVideoType) {
      return (std::string("--video-type: ") + model.name +
              " has no Video Type (only MQ4, MQ4X and MQ2 have)");
    }
    if (!SameIgnoringCase(videoType, "NTSC") && !SameIgnoringCase(videoType, "PAL")) {
      return ("--video-type " + ShownValue(videoType) + ": expected NTSC or PAL");
    }
    request.videoType = videoType;
  }
  if (texts.audio) {
    if (!model.hasAudioBox) {
      return (std::string("--audio: ") + model.name +
              " has an Audio box per channel; append \",audio\" to --ch N=RES,FPS,QUALITY");
    }
    request.audio = true;
  }
  // Channels are compared as numbers, so "2=off" and "02=720p,30,high" count as the same channel
  // named twice.
  std::set<int> seen;
  for (const std::string& value : texts.channels) {
    ChannelRequest channel;
    if (std::string refusal = ParseChannel(value, model, channel); !refusal.empty()) return refusal;
    if (!seen.insert(channel.channel).second) {
      return (channel.argument + ": channel " + std::to_string(channel.channel) +
              " is named twice");
    }
    request.channels.push_back(channel);
  }
  // Session applies channels in this order, whatever order they were given in: "3=off" before
  // "1=off" becomes 1, 3. Numbers are distinct by now, so there are no ties.
  std::sort(request.channels.begin(), request.channels.end(),
            [](const ChannelRequest& a, const ChannelRequest& b) { return a.channel < b.channel; });
  return {};
}

RecorderSettings RequestOf(const ModelInfo& model, const SettingTexts& texts) {
  RecorderSettings request;
  if (std::string refusal = RequestRefusal(model, texts, request); !refusal.empty()) {
    throw InputError(refusal);
  }
  return request;
}
