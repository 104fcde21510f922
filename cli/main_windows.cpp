// brindle-calc.exe: brindle-calc for Windows, the same program as on Linux
// (see main.cpp) with Windows' arguments and standard streams made into what
// Linux gives it. Writing to a pipe nobody reads fails there as a write
// error, with no signal to ignore.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/calc.h"
#include "cli/windows_system.h"

namespace {

// Only a run given "-" reads its standard input (--batch -, --replay -, or
// --batch=-): no other run takes lines typed ahead for the next command.
bool ReadsStandardInput(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "-" || (argument.starts_with("--") && argument.ends_with("=-"))) return true;
  }
  return false;
}

}  // namespace

// Started by mingw's -municode start-up code with the arguments in UTF-16.
extern "C" int wmain(int argc, wchar_t** argv) {
  try {
    const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    const StandardStreams streams(ReadsStandardInput(arguments));
    return RunBrindleCalc(argc, pointers.data(), streams.In(), streams.Out(), streams.Err());
  } catch (...) {
    std::fputs("brindle-calc: unexpected failure\n", stderr);
    return kExitFailed;
  }
}
