// The Qt backend's share of a user's change on Qt's offscreen platform: the
// page's handler refills its lists through the layer, and the backend mirrors
// every change on the widgets. One iteration is one change of a list.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "framework/backend.h"
#include "framework/qt/qt_backend.h"
#include "framework/qt/qt_fonts.h"
#include "framework/user_actions.h"
#include "framework/window.h"
#include "res/resource.h"
#include "ui/main/brindle_dlg.h"
#include "ui/main/recorders.h"

namespace {

// Alternates a list of the page on `tab` between its first two entries.
void ToggleList(benchmark::State& state, RecorderTab tab, int listId) {
  QtBackend backend;
  InstallBackend(&backend);
  {
    CBrindleDlg dlg;
    dlg.Create(IDD_BRINDLE_DIALOG);
    Window& main = *dlg.GetSafeHwnd();
    SelectTab(*main.FindChild(IDC_TAB_MODELS), tab);
    QApplication::processEvents();
    Window& list = *main.FindDescendant(listId);
    int position = 0;
    for (auto _ : state) {
      position = 1 - position;
      if (SelectListEntry(list, position)) state.SkipWithError("the change was refused");
    }
  }
  InstallBackend(nullptr);
}

// TRV8010: Schema between 8ch Mode and 4ch RealTime Mode, which refills every
// channel's lists and switches four channels on or off.
BENCHMARK_CAPTURE(ToggleList, TRV8010Schema, kTabTRV8010, IDC_TRV8010_SCHEMA);
// MQ4: Video Type between NTSC and PAL, which refreshes the four FPS lists.
BENCHMARK_CAPTURE(ToggleList, MQ4RateRefresh, kTabMQ4, IDC_MQ4_VIDEO_TYPE);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir runtimeDir;
  if (runtimeDir.isValid()) setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().data(), 1);
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  UseDialogFontForApplication();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
