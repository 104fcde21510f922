#pragma once

// brindle-calc's bad input: the message names the argument, what was wrong
// and what is accepted. brindle-calc prints it and exits with code 2.

#include <stdexcept>
#include <string>

#include "session/refusal.h"

class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A refused setting as brindle-calc prints it, after the argument it was
// given as: "--ch 3=5M,30,high: channel 3 of MQ2: resolution "5M" is not
// offered (offered: 720p, D1, CIF)".
std::string CommandLineWording(const SettingRefusal& refusal, const std::string& argument);
