#pragma once

// brindle's own answers on the command line. The window takes no options but
// Qt's; --help and --version are answered without a display, and anything
// else that Qt would silently ignore is refused before the window opens.

#include <string>

struct CommandLineAnswer {
  bool openWindow = true;  // false: print `out` and `err`, exit with exitCode
  int exitCode = 0;
  std::string out;
  std::string err;
};

CommandLineAnswer AnswerCommandLine(int argc, const char* const* argv);
