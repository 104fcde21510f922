#pragma once

// What brindle-calc prints.

#include <nlohmann/json.hpp>
#include <string>

#include "cli/session.h"

// The result label's text on one line: its line break becomes a space.
std::string OneLine(const std::string& text);

// One calculation as a JSON object: the settings the window holds and the
// figures behind the label.
nlohmann::ordered_json ResultJson(const Session& session, const std::string& label);

// The start state of a model's page (or the list of models) for --list.
std::string ListText(const ModelInfo* model);
