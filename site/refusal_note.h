#pragma once

// The note on a recorder the site leaves out, in the page's own labels rather
// than brindle-calc's options: "Recorder 2: CH3 Resolution 5M is not offered on
// MQ4 (offered: D1, 720p). It is left out of the site."

#include <string>

#include "session/refusal.h"

std::string RefusalNote(const std::string& name, const SettingRefusal& refusal);
