#pragma once

// What the command line asks for, before it is applied to the pages.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/clips.h"
#include "cli/input_error.h"
#include "estimate/written.h"
#include "session/session.h"
#include "session/settings.h"

// A recorder's settings as the command line gives them, each still a text.
struct SettingTexts {
  std::string model;  // MODEL
  std::optional<std::string> disk;
  std::optional<std::string> schema;
  std::optional<std::string> videoType;
  bool audio = false;
  std::vector<std::string> channels;  // "N=off" or "N=RES,FPS,QUALITY[,audio]"
};

// What one run of brindle-calc is asked, each option read once.
struct CalcRequest {
  RecorderSettings settings;
  SettingTexts texts;  // as given, for messages
  // --hours-per-day: the days are printed too.
  std::optional<int> hoursPerDay;
  enum class Question { Result, AllDisks, NeedHours, NeedDays, Breakdown };
  Question question = Question::Result;
  // --wrote: what the recorder really wrote, measured against the model.
  std::optional<Written> written;
  double amount = 0.0;     // the hours or days that --need-hours or --need-days ask for
  std::string amountText;  // as given, for messages
  bool json = false;
  bool csv = false;
  std::vector<ClipRequest> clips;  // --clip, in the order given
};

// --hours-per-day's value; throws InputError naming what is accepted.
int ReadHoursPerDay(const std::string& text);

// The model of this name (any case); throws InputError naming the models.
// `argument` names where the name came from ("MODEL", "--list").
const ModelInfo& RequireModel(const std::string& name, const char* argument);

// The settings the texts ask of `model`, the channels in their order; throws
// InputError naming the first text that does not fit.
RecorderSettings SettingsOf(const ModelInfo& model, const SettingTexts& texts);

struct CommandLine;
// Reads a command line's settings and question; throws InputError naming the
// value that is wrong and what is accepted.
CalcRequest ReadCalcRequest(const CommandLine& line);

// Reaches the request's settings in its model's session; throws InputError
// with what the session refused, in brindle-calc's words.
void Reach(Session& session, const CalcRequest& request);
// Presses "Calculation" in the session (its Disk Size chosen); throws
// InputError should the window refuse it.
Calculation Calculated(Session& session, const SettingTexts& texts);
