/*
 * Checks requested settings against what a recorder's model has, and builds the refusals for those
 * it has no place for. The check of a single setting holds the rules; the check of a whole request
 * runs it over the settings in turn, stops at the first refusal and adds the requested value. Both
 * read the ModelInfo and the request alone, so no window is needed.
 */
#include "session/settings.h"

using Setting = SettingRefusal::Setting;
using Problem = SettingRefusal::Problem;

SettingRefusal UnknownModel(const std::string& name) {
  SettingRefusal refusal;
  refusal.setting = Setting::Model;
  refusal.problem = Problem::NotOffered;
  refusal.value = name;
  for (const ModelInfo& m : Models()) refusal.offered.emplace_back(m.name);
  return refusal;
}

SettingRefusal RefusalOf(Setting setting, Problem problem, const ModelInfo& model) {
  SettingRefusal refusal;
  refusal.setting = setting;
  refusal.problem = problem;
  refusal.model = model.name;
  return refusal;
}

std::optional<SettingRefusal> NotOnModel(const ModelInfo& model, Setting setting, int channel) {
  bool has = true;
  switch (setting) {
    case Setting::Schema: has = model.hasSchema; break;
    case Setting::VideoType: has = model.hasVideoType; break;
    case Setting::Audio: has = model.hasAudioBox; break;
    case Setting::ChannelAudio: has = model.perChannelAudio; break;
    default: break;
  }
  // The range test relies on the enumerators from Channel to ChannelAudio standing together, in
  // that order.
  const bool channelSetting = setting >= Setting::Channel && setting <= Setting::ChannelAudio;
  if (has && (!channelSetting || (channel >= 1 && channel <= model.channels))) return std::nullopt;
  // A setting the model does have can fail here on its channel alone, so it is refused as Channel:
  // for Fps on channel 9 of an eight-channel model, the value is "9" and "1" to "8" are offered.
  SettingRefusal refusal = RefusalOf(has ? Setting::Channel : setting, Problem::NotOnModel, model);
  refusal.channel = channel;
  if (has) {
    refusal.value = std::to_string(channel);
    for (int c = 1; c <= model.channels; ++c) refusal.offered.push_back(std::to_string(c));
  }
  return refusal;
}

std::optional<SettingRefusal> NotOnModel(const RecorderSettings& settings) {
  const ModelInfo& model = *settings.model;
  const auto with = [](std::optional<SettingRefusal> refusal, const std::string& value) {
    if (refusal) refusal->value = value;
    return refusal;
  };
  if (settings.schema) {
    if (auto r = with(NotOnModel(model, Setting::Schema), *settings.schema)) return r;
  }
  if (settings.videoType) {
    if (auto r = with(NotOnModel(model, Setting::VideoType), *settings.videoType)) return r;
  }
  if (settings.audio) {
    if (auto r = with(NotOnModel(model, Setting::Audio), "on")) return r;
  }
  for (const ChannelRequest& c : settings.channels) {
    // The number is checked first, so a channel past the last is refused as such and not for its
    // Audio box.
    if (auto r = NotOnModel(model, Setting::Channel, c.channel)) return r;
    if (c.audio) {
      if (auto r = NotOnModel(model, Setting::ChannelAudio, c.channel)) {
        r->value = "audio";
        return r;
      }
    }
  }
  return std::nullopt;
}
