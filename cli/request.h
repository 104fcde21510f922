#pragma once

// What the command line asks for, before it is applied to the pages.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/format.h"
#include "cli/models.h"

// Bad input: the message names the argument, what was wrong and what is
// accepted. brindle-calc prints it and exits with code 2.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ChannelRequest {
  std::string argument;  // "--ch 2=720p,30,high" as given, for messages
  int channel = 0;       // from 1
  bool records = false;
  std::string resolution;
  std::string fps;
  std::string quality;
  bool audio = false;
};

struct Request {
  const ModelInfo* model = nullptr;
  std::optional<std::string> disk;
  std::optional<std::string> schema;     // "8ch" or "4ch"
  std::optional<std::string> videoType;  // "NTSC" or "PAL"
  bool audio = false;
  std::vector<ChannelRequest> channels;  // in channel order, each at most once
};

// Parses "N=off" or "N=RES,FPS,QUALITY[,audio]" for a model; throws InputError.
ChannelRequest ParseChannelSetting(const std::string& value, const ModelInfo& model);
