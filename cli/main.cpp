// brindle-calc: the window's estimate from the command line. It builds the
// main window headlessly, applies the settings as a user would, presses
// "Calculation" and prints the result label.

#include <csignal>

#include "cli/calc.h"
#include "cli/streams.h"

int main(int argc, char** argv) {
  // A reader that goes away (brindle-calc --replay f | head -1) is a write
  // error like any other: one line and exit code 3, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  FileDescriptorInput in(0);
  FileDescriptorOutput out(1);
  FileDescriptorOutput err(2, true);
  int exitCode = kExitFailed;
  try {
    exitCode = RunBrindleCalc(argc, argv, in, out, err);
  } catch (...) {
    err << "brindle-calc: unexpected failure\n";
  }
  try {
    err.Flush();
  } catch (const WriteError&) {
    // Nowhere is left to say so; the exit code still tells.
  }
  return exitCode;
}
