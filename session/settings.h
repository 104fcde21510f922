#pragma once

// A recorder's settings, before they are applied to its page: what
// brindle-calc's command line and batch lines ask for, and what a site's
// configuration holds, each face having read them from its own form. What the
// model has no place for is refused as a SettingRefusal (session/refusal.h),
// which each face words for its own readers.

#include <optional>
#include <string>
#include <vector>

#include "session/models.h"
#include "session/refusal.h"

struct ChannelRequest {
  int channel = 0;  // from 1
  bool records = false;
  std::string resolution;  // as given: the entry's text in any case
  std::string fps;         // the entry's text or its leading figure
  std::string quality;     // the entry's text in any case
  bool audio = false;      // the row's own Audio box, on the models that have one
};

struct RecorderSettings {
  const ModelInfo* model = nullptr;
  std::optional<std::string> disk;       // a Disk Size entry, in any case and spacing
  std::optional<std::string> schema;     // "8ch" or "4ch"
  std::optional<std::string> videoType;  // "NTSC" or "PAL"
  bool audio = false;                    // the recorder's one Audio box
  std::vector<ChannelRequest> channels;  // in channel order, each at most once
};

// A setting the model has no place for: a Schema, Video Type or recorder's
// Audio box on a model without one, a channel past its last, an Audio box of
// a channel's own on a model whose channels have none. None when it has.
// `channel` counts from 1 for the channel settings.
std::optional<SettingRefusal> NotOnModel(const ModelInfo& model, SettingRefusal::Setting setting,
                                         int channel = 0);
// The first setting of `settings` the model has no place for, in the order
// they are applied; none when every one has its place.
std::optional<SettingRefusal> NotOnModel(const RecorderSettings& settings);

// A refusal of a setting of `model`; its value and what is offered are the
// caller's to fill in.
SettingRefusal RefusalOf(SettingRefusal::Setting setting, SettingRefusal::Problem problem,
                         const ModelInfo& model);
// A model name that is none of the models.
SettingRefusal UnknownModel(const std::string& name);
