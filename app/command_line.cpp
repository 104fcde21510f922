/*
 * Decides from the arguments alone whether the window opens, and otherwise which text goes to
 * which stream with which exit code. A first pass looks for help and version requests anywhere on
 * the line. A second checks the arguments against the two option lists and stops at the first that
 * does not fit. An answer left at its defaults lets the window open.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/format.h"
#include "framework/version.h"

namespace {

// Qt's own options (QGuiApplication, QApplication and the xcb platform), with
// one dash or two; those in the first list take a value, as the next argument
// or after "=".
constexpr std::array<std::string_view, 21> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "qwindowgeometry",
                                                                  "geometry",
                                                                  "qwindowicon",
                                                                  "icon",
                                                                  "qwindowtitle",
                                                                  "title",
                                                                  "session",
                                                                  "display",
                                                                  "name",
                                                                  "style",
                                                                  "stylesheet",
                                                                  "visual",
                                                                  "ncols",
                                                                  "im",
                                                                  "qmljsdebugger",
                                                                  "fontengine",
                                                                  "dialogs"};
// These take no value: -sync passes, -sync=1 is refused.
constexpr std::array<std::string_view, 7> kQtFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "cmap", "testability"};

constexpr const char* kUsage =
    "Usage: brindle [QT-OPTION...]\n"
    "Opens Brindle's window, which estimates how many hours of video a recorder keeps on a\n"
    "disk. The window has no options of its own, only Qt's, such as -platform offscreen or\n"
    "-style Fusion; --help and --version print this text and the version. brindle-calc gives\n"
    "the same estimates on the command line. See brindle(1).\n";

bool Contains(const auto& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The reason goes into the error text and the output text stays empty; exit code 2 marks a refused
// command line.
CommandLineAnswer Refused(const std::string& reason) {
  return {false, 2, "", "brindle: " + reason + " (see brindle --help)\n"};
}

}  // namespace

CommandLineAnswer AnswerCommandLine(int argc, const char* const* argv) {
  // Position does not matter in this pass, so --help wins even after a bad argument or where a
  // value would stand: -title --help prints the usage.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return {false, 0, kUsage, ""};
    if (arg == "--version") return {false, 0, std::string("brindle ") + BRINDLE_VERSION + "\n", ""};
  }
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // A lone dash is refused here; a bare -- goes on, loses both dashes and is refused below as an
    // unknown option with an empty name.
    if (arg.size() < 2 || arg[0] != '-') {
      return Refused("unexpected argument \"" + ShownValue(arg) + "\": the window takes none");
    }
    arg.remove_prefix(arg.rfind("--", 0) == 0 ? 2 : 1);
    const size_t equals = arg.find('=');
    // Without "=", equals is npos and the name is all that is left: -platform gives platform, and
    // --style=Fusion gives style.
    const std::string_view name = arg.substr(0, equals);
    if (Contains(kQtOptionsWithValue, name)) {
      // ++i runs only when there is no "=". It steps over the value unexamined, so -title -x is
      // accepted; with -platform as the last argument, i reaches argc and the value is missing.
      if (equals == std::string_view::npos && ++i == argc) {
        return Refused("-" + std::string(name) + " needs a value");
      }
    } else if (!Contains(kQtFlags, name) || equals != std::string_view::npos) {
      return Refused("unknown option \"" + ShownValue(argv[i]) +
                     "\": the window takes only Qt's options, such as -platform NAME");
    }
  }
  return {};
}
