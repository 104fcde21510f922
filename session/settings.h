#pragma once

// A recorder's settings as text, before they are applied to its page: what
// brindle-calc's command line and batch lines ask for, and what a site's
// configuration holds. What does not fit is refused as a SettingRefusal
// (session/refusal.h), which each face words for its own readers.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/format.h"
#include "session/models.h"
#include "session/refusal.h"

// Bad input: the message names the argument, what was wrong and what is
// accepted. brindle-calc prints it and exits with code 2.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // A refused setting, in brindle-calc's words.
  explicit InputError(const SettingRefusal& refusal)
      : std::runtime_error(CommandLineWording(refusal)) {}
};

struct ChannelRequest {
  std::string argument;  // "--ch 2=720p,30,high" as given, for messages
  int channel = 0;       // from 1
  std::string given;     // "720p,30,high" or "off", as given after "N="
  bool records = false;
  std::string resolution;
  std::string fps;
  std::string quality;
  bool audio = false;
};

struct RecorderSettings {
  const ModelInfo* model = nullptr;
  std::optional<std::string> disk;
  std::optional<std::string> schema;     // "8ch" or "4ch"
  std::optional<std::string> videoType;  // "NTSC" or "PAL"
  bool audio = false;
  std::vector<ChannelRequest> channels;  // in channel order, each at most once
};

// The settings as given, each still a text.
struct SettingTexts {
  std::optional<std::string> disk;
  std::optional<std::string> schema;
  std::optional<std::string> videoType;
  bool audio = false;
  std::vector<std::string> channels;  // "N=off" or "N=RES,FPS,QUALITY[,audio]"
};

// Checks the texts against what the model has and orders the channels;
// throws InputError naming the first that does not fit.
RecorderSettings RequestOf(const ModelInfo& model, const SettingTexts& texts);
// The same without exceptions, which the web face's build cannot catch: the
// refusal of the first text that does not fit, or none with `request` filled
// in.
std::optional<SettingRefusal> RequestRefusal(const ModelInfo& model, const SettingTexts& texts,
                                             RecorderSettings& request);

// Parses "N=off" or "N=RES,FPS,QUALITY[,audio]" for a model; throws InputError.
ChannelRequest ParseChannelSetting(const std::string& value, const ModelInfo& model);

// The model of this name (any case); throws InputError naming the models.
// `argument` names where the name came from ("MODEL", "--list").
const ModelInfo& RequireModel(const std::string& name, const char* argument);
// A refusal of a setting of `model`, which brindle-calc's words begin with
// `argument`; its value and what is offered are the caller's to fill in.
SettingRefusal RefusalOf(SettingRefusal::Setting setting, SettingRefusal::Problem problem,
                         const ModelInfo& model, std::string argument);
// The refusal RequireModel throws: a model that is none of the models.
SettingRefusal UnknownModel(const std::string& name, const char* argument);
