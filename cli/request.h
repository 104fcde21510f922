#pragma once

// What the command line asks for, before it is applied to the pages.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "session/settings.h"

// What one run of brindle-calc is asked, each option read once.
struct CalcRequest {
  RecorderSettings settings;
  // --hours-per-day: the days are printed too.
  std::optional<int> hoursPerDay;
  enum class Question { Result, AllDisks, NeedHours, NeedDays, Breakdown };
  Question question = Question::Result;
  double amount = 0.0;     // the hours or days that --need-hours or --need-days ask for
  std::string amountText;  // as given, for messages
  bool json = false;
  bool csv = false;
};

// --hours-per-day's value; throws InputError naming what is accepted.
int ReadHoursPerDay(const std::string& text);

struct CommandLine;
// Reads a command line's settings and question; throws InputError naming the
// value that is wrong and what is accepted.
CalcRequest ReadCalcRequest(const CommandLine& line);
