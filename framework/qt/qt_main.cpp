#include "framework/qt/qt_main.h"

#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QStyle>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/app.h"
#include "framework/qt/qt_backend.h"
#include "framework/qt/qt_fonts.h"

namespace {

constexpr const char* kHint = "set DISPLAY to a running X server, or run under xvfb-run";

bool EnvironmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Qt's own command-line option, with one dash or two, as "-name value" or
// "-name=value".
bool HasQtOption(int argc, char** argv, const char* name) {
  const std::string single = std::string("-") + name;
  const std::string dashed = "-" + single;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    for (const std::string& option : {single, dashed}) {
      if (arg == option || arg.rfind(option + "=", 0) == 0) return true;
    }
  }
  return false;
}

// Whether a window system may be reachable. Qt aborts inside QApplication's
// constructor when none is, so this is decided before.
bool WindowSystemNamed(int argc, char** argv) {
  if (EnvironmentSet("QT_QPA_PLATFORM") || HasQtOption(argc, argv, "platform")) return true;
  return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY");
}

// While QApplication starts, Qt's messages are held back: a display that
// cannot be reached makes Qt print several lines and then abort, and the user
// gets one line instead. Once started, the held messages go out as usual.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

bool g_starting = true;
QtMessageHandler g_previousHandler = nullptr;
std::vector<HeldMessage> g_held;
QString g_platformProblem;  // the platform plugin's first complaint

void Forward(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (g_previousHandler != nullptr) {
    g_previousHandler(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  }
}

void StartUpMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (g_starting && type == QtFatalMsg) {
    QString reason = g_platformProblem.isEmpty() ? text : g_platformProblem;
    reason = reason.section(QLatin1Char('\n'), 0, 0).trimmed();
    std::fprintf(stderr, "brindle: cannot open the window: %s (%s)\n", qPrintable(reason), kHint);
    std::fflush(stderr);
    _exit(1);  // Qt would abort and leave a core
  }
  if (g_starting) {
    const char* category = context.category != nullptr ? context.category : "";
    if (g_platformProblem.isEmpty() && type != QtDebugMsg &&
        std::strncmp(category, "qt.qpa", 6) == 0) {
      g_platformProblem = text;
    }
    g_held.push_back(HeldMessage{type, QByteArray(category), text});
    return;
  }
  Forward(type, context, text);
}

void ReleaseHeldMessages() {
  g_starting = false;
  for (const HeldMessage& message : g_held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    Forward(message.type, context, message.text);
  }
  g_held.clear();
}

}  // namespace

int RunWithQt(int argc, char** argv) {
  if (!WindowSystemNamed(argc, argv)) {
    std::fprintf(stderr, "brindle: cannot open the window: no display (%s)\n", kHint);
    return 1;
  }
  g_previousHandler = qInstallMessageHandler(StartUpMessageHandler);

  QApplication app(argc, argv);
  ReleaseHeldMessages();

  // The templates place every control to the pixel, and their texts fit by the
  // metrics of this style; a style the user asks for explicitly still wins.
  if (!EnvironmentSet("QT_STYLE_OVERRIDE") && !HasQtOption(argc, argv, "style")) {
    QApplication::setStyle(QStringLiteral("Fusion"));
  }
  UseDialogFontForApplication();
  // Lets the desktop match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(BRINDLE_APP_ID));

  QtBackend backend;
  InstallBackend(&backend);
  const int exitCode = AfxWinMain();
  InstallBackend(nullptr);
  return exitCode;
}
