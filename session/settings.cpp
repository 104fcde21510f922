/*
 * Turns the texts of a recorder's settings into a RecorderSettings request, or into the
 * SettingRefusal that says what is wrong with them. The parsing is written without exceptions in
 * RequestRefusal and ParseChannel; RequestOf and ParseChannelSetting wrap it and throw InputError
 * instead. What is checked here is form and what the model has at all. Whether a resolution, rate,
 * quality or disk size is really offered is left to the page's lists when a Session applies the
 * request.
 */
#include "session/settings.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/split.h"
#include "session/text.h"

namespace {

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  // Text of blanks only gives an empty string, and this return also keeps npos out of the
  // arithmetic below.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

SettingRefusal UnknownModel(const std::string& name, const char* argument) {
  SettingRefusal refusal;
  refusal.setting = SettingRefusal::Setting::Model;
  refusal.problem = SettingRefusal::Problem::NotOffered;
  // The model field stays empty, which is how the wording tells an unknown name from a refused
  // list entry.
  refusal.value = name;
  for (const ModelInfo& m : Models()) refusal.offered.emplace_back(m.name);
  refusal.argument = argument;
  return refusal;
}

const ModelInfo& RequireModel(const std::string& name, const char* argument) {
  const ModelInfo* model = FindModel(name);
  if (model == nullptr) throw InputError(UnknownModel(name, argument));
  // The reference is to an entry of the lasting Models() list, so callers may keep it.
  return *model;
}

SettingRefusal RefusalOf(SettingRefusal::Setting setting, SettingRefusal::Problem problem,
                         const ModelInfo& model, std::string argument) {
  SettingRefusal refusal;
  refusal.setting = setting;
  refusal.problem = problem;
  refusal.model = model.name;
  refusal.argument = std::move(argument);
  return refusal;
}

namespace {

using Setting = SettingRefusal::Setting;
using Problem = SettingRefusal::Problem;

// ParseChannelSetting without exceptions: the refusal, or none.
std::optional<SettingRefusal> ParseChannel(const std::string& value, const ModelInfo& model,
                                           ChannelRequest& request) {
  // Starting afresh leaves the channel at its default until a number has been read, and the
  // argument is set at once because every refusal below copies it.
  request = ChannelRequest{};
  request.argument = "--ch " + ShownValue(value);
  // What the command line takes for a channel, for a text in neither form.
  const std::vector<std::string> forms = {
      "N=off", model.perChannelAudio ? "N=RES,FPS,QUALITY[,audio]" : "N=RES,FPS,QUALITY"};
  // Reads the request by reference, so a refusal carries the channel as known at the time of the
  // call.
  const auto refuse = [&](Setting setting, Problem problem, const std::string& given) {
    SettingRefusal refusal = RefusalOf(setting, problem, model, request.argument);
    refusal.channel = request.channel;
    refusal.value = given;
    return refusal;
  };
  const auto unreadable = [&](const std::string& given, std::string reason) {
    SettingRefusal refusal = refuse(Setting::Format, Problem::Unreadable, given);
    refusal.reason = std::move(reason);
    refusal.offered = forms;
    return refusal;
  };
  const size_t equals = value.find('=');
  if (equals == std::string::npos) return unreadable(value, {});
  const std::string number = Trim(value.substr(0, equals));
  // Two digits at most, so std::stoi cannot fail or overflow. "03" is accepted and means channel
  // 3, while "-1" and "3a" are refused here.
  if (number.empty() || number.size() > 2 ||
      !std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); })) {
    SettingRefusal refusal = refuse(Setting::Format, Problem::Unreadable, number);
    refusal.reason = "channel \"" + ShownValue(number) + "\" is not a number; " + model.name +
                     " has channels 1 to " + std::to_string(model.channels);
    return refusal;
  }
  request.channel = std::stoi(number);
  if (request.channel < 1 || request.channel > model.channels) {
    SettingRefusal refusal = refuse(Setting::Channel, Problem::NotOnModel, number);
    // Lists every channel number; the message takes the highest from the length of this list.
    for (int c = 1; c <= model.channels; ++c) refusal.offered.push_back(std::to_string(c));
    return refusal;
  }

  const std::string setting = Trim(value.substr(equals + 1));
  request.given = setting;
  // "off" is complete without fields, and returning before request.records is set leaves the
  // channel as not recording.
  if (SameIgnoringCase(setting, "off")) return std::nullopt;

  std::vector<std::string> fields = Split(setting, ',');
  for (std::string& f : fields) f = Trim(f);
  // For "720p,30,high,audio" there are four fields and the last asks for audio. Three fields mean
  // no audio, and any other number fits neither form.
  const bool withAudio = fields.size() == 4 && SameIgnoringCase(fields[3], "audio");
  if (fields.size() == 4 && !withAudio) {
    return unreadable(setting,
                      "the fourth field must be \"audio\", not \"" + ShownValue(fields[3]) + "\"");
  }
  // Tested after the fourth field's spelling, so a misspelt word is reported as such even on a
  // model without audio per channel.
  if (withAudio && !model.perChannelAudio) {
    return refuse(Setting::ChannelAudio, Problem::NotOnModel, fields[3]);
  }
  if (fields.size() != 3 && !withAudio) return unreadable(setting, {});
  // The position of the first empty field names the missing setting: "720p, ,high" has nothing at
  // index 1, so the frame rate is reported.
  for (size_t i = 0; i < 3; ++i) {
    if (fields[i].empty()) {
      static const Setting kSettings[] = {Setting::Resolution, Setting::Fps, Setting::Quality};
      SettingRefusal refusal = refuse(kSettings[i], Problem::Missing, {});
      refusal.offered = forms;
      return refusal;
    }
  }
  // The fields are filled in only after every check has passed.
  request.records = true;
  request.resolution = fields[0];
  request.fps = fields[1];
  request.quality = fields[2];
  request.audio = withAudio;
  return std::nullopt;
}

}  // namespace

ChannelRequest ParseChannelSetting(const std::string& value, const ModelInfo& model) {
  ChannelRequest request;
  if (const auto refusal = ParseChannel(value, model, request)) throw InputError(*refusal);
  return request;
}

std::optional<SettingRefusal> RequestRefusal(const ModelInfo& model, const SettingTexts& texts,
                                             RecorderSettings& request) {
  // Cleared first, then filled as the texts are accepted. After a refusal it may be half filled
  // and must not be applied.
  request = RecorderSettings{};
  request.model = &model;
  // Passed on unchecked; Session::SelectDisk compares it with the entries of the window's list.
  request.disk = texts.disk;
  // A choice of the recorder's own: one the model has no list for, or a text
  // that is neither of the two its list can be asked for.
  const auto choice = [&](Setting setting, const std::string& option, const std::string& value,
                          bool onModel,
                          std::vector<std::string> forms) -> std::optional<SettingRefusal> {
    if (!onModel) {
      // The argument is the option alone here, since the model has no such setting whatever the
      // value; an unreadable value is quoted with its option.
      SettingRefusal refusal = RefusalOf(setting, Problem::NotOnModel, model, option);
      refusal.value = value;
      return refusal;
    }
    for (const std::string& form : forms) {
      if (SameIgnoringCase(value, form)) return std::nullopt;
    }
    SettingRefusal refusal =
        RefusalOf(setting, Problem::Unreadable, model, option + " " + ShownValue(value));
    refusal.value = value;
    refusal.offered = std::move(forms);
    return refusal;
  };
  if (texts.schema) {
    if (auto refusal =
            choice(Setting::Schema, "--schema", *texts.schema, model.hasSchema, {"8ch", "4ch"})) {
      return refusal;
    }
    request.schema = texts.schema;
  }
  if (texts.videoType) {
    if (auto refusal = choice(Setting::VideoType, "--video-type", *texts.videoType,
                              model.hasVideoType, {"NTSC", "PAL"})) {
      return refusal;
    }
    request.videoType = texts.videoType;
  }
  if (texts.audio) {
    if (!model.hasAudioBox) {
      SettingRefusal refusal = RefusalOf(Setting::Audio, Problem::NotOnModel, model, "--audio");
      refusal.value = "on";
      return refusal;
    }
    request.audio = true;
  }
  std::set<int> seen;
  for (const std::string& value : texts.channels) {
    ChannelRequest channel;
    if (auto refusal = ParseChannel(value, model, channel)) return refusal;
    // Compares the parsed numbers, so "3=off" and "03=off" name the same channel twice.
    if (!seen.insert(channel.channel).second) {
      SettingRefusal refusal =
          RefusalOf(Setting::Channel, Problem::NamedTwice, model, channel.argument);
      refusal.channel = channel.channel;
      refusal.value = channel.given;
      return refusal;
    }
    request.channels.push_back(channel);
  }
  // Gives Session the rows from channel 1 up, whatever order they were typed in, so the effects of
  // one row on another do not depend on it. No two numbers are equal at this point.
  std::sort(request.channels.begin(), request.channels.end(),
            [](const ChannelRequest& a, const ChannelRequest& b) { return a.channel < b.channel; });
  return std::nullopt;
}

RecorderSettings RequestOf(const ModelInfo& model, const SettingTexts& texts) {
  RecorderSettings request;
  if (const auto refusal = RequestRefusal(model, texts, request)) throw InputError(*refusal);
  return request;
}
