#pragma once

// Dialogs shown through the Qt backend on the offscreen platform, and a user
// who acts on them while a modal loop runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

#include "framework/backend.h"
#include "framework/qt/qt_backend.h"
#include "framework/window.h"

// Installs a Qt backend for as long as this object lives. Declare it before the
// dialogs it shows, so that they are destroyed while it is installed.
class ScopedQtBackend {
 public:
  ScopedQtBackend() { InstallBackend(&backend); }
  ~ScopedQtBackend() { InstallBackend(nullptr); }
  ScopedQtBackend(const ScopedQtBackend&) = delete;
  ScopedQtBackend& operator=(const ScopedQtBackend&) = delete;
  QtBackend backend;
};

inline QWidget* WidgetOf(const Window& window) {
  return QtBackend::WidgetOf(window);
}

// The visible top-level window with this title, or nullptr.
inline QWidget* TopLevelTitled(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowTitle() == title) return widget;
  }
  return nullptr;
}

// What a user does, one step after another, while the program waits in a
// modal loop. A step returns false while what it needs has not appeared yet.
// Each step runs on its own zero-time timer, so a step may open a menu or a
// modal dialog and the following steps still run inside that loop. A script
// that has not finished after a few seconds fails the test and closes every
// window so that the modal loops end.
class UserScript {
 public:
  using Step = std::function<bool()>;

  explicit UserScript(std::deque<Step> steps) : m_steps(std::move(steps)) {
    m_clock.start();
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    m_timer.start();
  }

  bool Finished() const { return m_steps.empty(); }

 private:
  void Tick() {
    if (m_steps.empty()) {
      m_timer.stop();
      return;
    }
    if (m_clock.elapsed() > 5000) {
      ADD_FAILURE() << "the user could not finish: " << m_steps.size() << " steps left";
      m_steps.clear();
      m_timer.stop();
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) widget->close();
      }
      return;
    }
    if (m_dispatched) return;
    m_dispatched = true;
    QTimer::singleShot(0, &m_timer, [this] {
      m_dispatched = false;
      if (m_steps.empty()) return;
      Step step = std::move(m_steps.front());
      m_steps.pop_front();
      if (!step()) m_steps.push_front(std::move(step));
    });
  }

  std::deque<Step> m_steps;
  bool m_dispatched = false;
  QTimer m_timer;
  QElapsedTimer m_clock;
};
