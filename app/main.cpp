/*
 * Answers the command line first and starts the window only if that answer asks for it.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/brindle.h"
#include "app/command_line.h"
#include "framework/qt/qt_main.h"
#include "res/resources.h"
#include "ui/main/dlg_plan.h"

// The one application object of the process.
CBrindle theApp;

int main(int argc, char** argv) {
  const CommandLineAnswer answer = AnswerCommandLine(argc, argv);
  if (answer.openWindow) {
    SetResourceLanguage(LanguageFromEnvironment());
    // theApp keeps a bare pointer to plan, which must outlive the run.
    CDlgPlan plan;
    theApp.FollowMainWindowWith(plan);
    return RunWithQt(argc, argv);
  }
  std::fputs(answer.err.c_str(), stderr);
  // Buffered text may fail only at the flush, so both calls are checked.
  if (std::fputs(answer.out.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "brindle: write error: %s\n", std::strerror(errno));
    return 3;
  }
  return answer.exitCode;
}
