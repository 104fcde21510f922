// brindle-calc: the window's estimate from the command line. It builds the
// main window headlessly, applies the settings as a user would, presses
// "Calculation" and prints the result label.

#include <csignal>
#include <cstdio>

#include "cli/calc.h"

int main(int argc, char** argv) {
  // A reader that goes away (brindle-calc --replay f | head -1) is a write
  // error like any other: one line and exit code 3, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return RunBrindleCalc(argc, argv, stdin, stdout, stderr);
  } catch (...) {
    std::fputs("brindle-calc: unexpected failure\n", stderr);
    return kExitFailed;
  }
}
