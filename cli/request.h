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

// The model of this name (any case); throws InputError naming the models.
// `argument` names where the name came from ("MODEL", "--list").
const ModelInfo& RequireModel(const std::string& name, const char* argument);

// What one run of brindle-calc is asked, each option read once.
struct CalcRequest {
  Request settings;
  // --hours-per-day: the days are printed too.
  std::optional<int> hoursPerDay;
  enum class Question { Result, AllDisks, NeedHours, NeedDays, Breakdown };
  Question question = Question::Result;
  double amount = 0.0;     // the hours or days that --need-hours or --need-days ask for
  std::string amountText;  // as given, for messages
  bool json = false;
};

struct CommandLine;
// Reads a command line's settings and question; throws InputError naming the
// value that is wrong and what is accepted.
CalcRequest ReadCalcRequest(const CommandLine& line);
