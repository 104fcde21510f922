// brindle-calc: the window's estimate from the command line. It builds the
// main window headlessly, applies the settings as a user would, presses
// "Calculation" and prints the result label.

#include <csignal>
#include <iostream>

#include "cli/calc.h"
#include "cli/streams.h"

int main(int argc, char** argv) {
  // A reader that goes away (brindle-calc --replay f | head -1) is a write
  // error like any other: one line and exit code 3, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  FileDescriptorOutput outBuffer(1);
  FileDescriptorInput inBuffer(0);
  std::ostream out(&outBuffer);
  std::istream in(&inBuffer);
  out.exceptions(std::ios::badbit);
  try {
    return RunBrindleCalc(argc, argv, in, out, std::cerr);
  } catch (...) {
    std::cerr << "brindle-calc: unexpected failure\n";
    return kExitFailed;
  }
}
