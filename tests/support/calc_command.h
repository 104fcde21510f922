#pragma once

// The command the command-line tests run brindle-calc with (bash reads it):
// the program this build made, or BRINDLE_CALC_COMMAND when it is set, so
// that the same cases check another build of it, e.g. the Windows one:
//
//   BRINDLE_CALC_COMMAND="scripts/wine-run build/windows/brindle-calc.exe"
//
// BRINDLE_CALC_WINDOWS=1 says that the command runs a Windows program, for
// the few cases that cannot apply there; they are skipped with the reason.

#include <cstdlib>
#include <string>

inline std::string CalcCommand(const char* built) {
  const char* command = std::getenv("BRINDLE_CALC_COMMAND");
  return command != nullptr && *command != '\0' ? command : built;
}

inline bool CalcRunsOnWindows() {
  const char* windows = std::getenv("BRINDLE_CALC_WINDOWS");
  return windows != nullptr && std::string(windows) == "1";
}
