// The test form of tests/support/tool_dialogs.h (edit fields, a list view, a
// modeless tool) on the Qt backend, for atspi_controls.py to drive through
// the accessibility bus: every notification its dialogs get is one line on
// stdout, so that the script sees each user action that reached the layer,
// and only those.

#include <cstdio>
#include <string>

#include "framework/app.h"
#include "framework/qt/qt_main.h"
#include "tests/support/tool_dialogs.h"

namespace {

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

class CControlsApp : public CWinApp {
 public:
  CControlsApp() : CWinApp("brindle-controls") {}
  BOOL InitInstance() override {
    CTestFormDlg dlg;
    dlg.echo = Say;
    Say(dlg.DoModal() == IDOK ? "closed" : "cancelled");
    return FALSE;
  }
};

CControlsApp theApp;

}  // namespace

int main(int argc, char** argv) {
  return RunWithQt(argc, argv);
}
