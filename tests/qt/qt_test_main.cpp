// Runs the Qt backend's tests on Qt's offscreen platform: no display needed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "framework/qt/qt_fonts.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt warns on every start unless its runtime folder is private to the user.
  QTemporaryDir runtimeDir;
  if (runtimeDir.isValid()) setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().data(), 1);

  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  UseDialogFontForApplication();

  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
