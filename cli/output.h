#pragma once

// What brindle-calc prints.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/json_line.h"
#include "estimate/figures.h"
#include "session/session.h"

// One calculation as a line of JSON, written straight into `line` (a batch
// writes one for every configuration): the settings the window holds and the
// figures behind the label, days at `hoursPerDay` hours a day, and each
// channel's part of the data rate. A batch line's name, when it has one,
// comes first.
void WriteResultJson(JsonLine& line, const Session& session, const Calculation& calculation,
                     int hoursPerDay, const std::optional<std::string>& name = std::nullopt);
// The same as a document, for the outputs that indent it.
nlohmann::ordered_json ResultJson(const Session& session, const Calculation& calculation,
                                  int hoursPerDay = kDefaultHoursPerDay);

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
