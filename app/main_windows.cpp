// brindle.exe: the window on Windows. It takes no options but --help and
// --version; being a program of the window subsystem, it answers in a
// message box, as it answers anything else it is given.

#include <string>
#include <string_view>

#include "app/brindle.h"
#include "base/format.h"
#include "framework/version.h"
#include "framework/win32/win32_backend.h"
#include "framework/win32/win32_native.h"
#include "res/resources.h"
#include "ui/main/dlg_plan.h"

// The one application object of the process.
CBrindle theApp;

namespace {

constexpr const char* kUsage =
    "Usage: brindle.exe\n\n"
    "Opens Brindle's window, which estimates how many hours of video a recorder keeps on a "
    "disk. The window has no options; --help and --version show this text and the version. "
    "brindle-calc.exe gives the same estimates on the command line.";

// The answer to the command line, or nothing when the window is to open.
struct Answer {
  bool openWindow = true;
  int exitCode = 0;
  std::string text;
};

Answer AnswerArguments(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h" || arg == "/?") return {false, 0, kUsage};
    if (arg == "--version") return {false, 0, std::string("brindle ") + BRINDLE_VERSION};
  }
  if (argc > 1) {
    return {false, 2,
            "brindle: unexpected argument \"" + ShownValue(argv[1]) +
                "\": the window takes none (see brindle.exe --help)"};
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const Answer answer = AnswerArguments(argc, argv);
  if (!answer.openWindow) {
    win32::ShowMessageBox(nullptr, "Brindle", answer.text);
    return answer.exitCode;
  }
  SetResourceLanguage(UserInterfaceIsKorean() ? Language::Korean : Language::English);
  CDlgPlan plan;
  theApp.FollowMainWindowWith(plan);
  return RunWithWin32();
}
