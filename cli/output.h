#pragma once

// What brindle-calc prints.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/json_line.h"
#include "estimate/figures.h"
#include "estimate/written.h"
#include "plan/retention.h"
#include "session/session.h"

// One calculation as a line of JSON, written straight into `line` (a batch
// writes one for every configuration): the settings the window holds and the
// figures behind the label, days at `hoursPerDay` hours a day, and each
// channel's part of the data rate. A batch line's name, when it has one,
// comes first.
// What --wrote asks: what the recorder really wrote and, with --need-days,
// the days to keep and the first Disk Size that keeps them at the measured
// rate (empty: none does).
struct WrittenQuestion {
  Written written;
  std::optional<double> keepDays;
  std::optional<std::string> diskKeeping;
};

// With `written`, what the recorder really wrote is measured against the
// model in "wrote"; with `checks`, the recorder against the days a batch
// asks for in "checks" (plan/retention.h): each rule ("keep", "at_least",
// "at_most"), the days, whether it is met, the Disk Size that meets it (null
// when none does) and the sentence.
void WriteResultJson(JsonLine& line, const Session& session, const Calculation& calculation,
                     int hoursPerDay, const std::optional<std::string>& name = std::nullopt,
                     const WrittenQuestion* written = nullptr,
                     const std::vector<RetentionCheck>* checks = nullptr);
// The same as a document, for the outputs that indent it.
nlohmann::ordered_json ResultJson(const Session& session, const Calculation& calculation,
                                  int hoursPerDay = kDefaultHoursPerDay,
                                  const WrittenQuestion* written = nullptr);

// What the recorder really wrote against the model, then the days the disk
// keeps at that rate: "Measured: 95.2 GB in 7 days at 24 hours a day: …" and
// "At the measured rate 64GB keeps about 4.6 days at 24 hours a day".
std::string WrittenLines(const Written& written, const CalculationResult& result,
                         const std::string& disk, int hoursPerDay);
// "At the measured rate 64GB keeps about 4.6 days at 24 hours a day".
std::string MeasuredDaysLine(const std::string& disk, double days, int hoursPerDay);

// What the page's rules did that the settings did not ask for, and a recorder
// on which nothing records, each as a note: "channel 2 does not record while
// channel 1 is at 1080p", "no channel records". brindle-calc writes each on
// stderr after "note: ", and --json in "notes" (left out when there is none).
std::vector<std::string> NotesOf(const RecorderState& state);

// "About 4.2 days at 12 hours a day".
std::string DaysLine(const CalculationResult& result, int hoursPerDay);

// An aligned table of the recording channels' parts of the data rate, then
// what belongs to no channel and the total, and under it what the disk holds
// of video in the gigabytes of the table (VideoOnDiskText).
std::string BreakdownText(const Session& session, const Calculation& calculation, int hoursPerDay);

// The start state of a model's page (or the list of models) for --list.
std::string ListText(const ModelInfo* model);
