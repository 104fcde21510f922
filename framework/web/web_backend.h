#pragma once

// The backend of the web face, compiled to WebAssembly: every window of the
// layer is one HTML element placed at the layer's pixel rectangle, made and
// changed by the page's view (web_view.js); the user's input comes back as
// events that become the layer's user actions (framework/user_actions.h), the
// path the Qt backend takes. JavaScript holds no state of the program: it
// shows what this backend tells it and forwards what the user does.
//
// Modal dialogs run their own event loop, as on the desktop, without holding
// the browser's thread: waiting for the next event suspends the WebAssembly
// stack (Asyncify) and the browser goes on; the user's next action resumes it.
//
// The main window's actions are kept as action lines (framework/action_lines.h)
// in the address's fragment, so that the address can be shared; a page opened
// with such an address performs them before the user takes over.
//
// A page can have a panel beside the main window that the program fills (the
// Plan): after every action, and whenever the panel's own inputs change, the
// backend asks the program for what the panel shows, passing the panel's
// request as the page gives it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/backend.h"
#include "framework/window.h"

// What a panel shows for the main window and the panel's request.
using PanelAnswer = std::function<std::string(Window& mainWindow, const std::string& request)>;

class WebBackend : public Backend {
 public:
  explicit WebBackend(PanelAnswer panel = {}) : m_panel(std::move(panel)) {}
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  BaseUnits DialogBaseUnits(const std::string& face, int pointSize) override;
  void Created(Window& dialog) override;
  void Changed(Window& window, Change what) override;
  void Destroying(Window& window) override;
  void RunModalLoop(Window& dialog) override;
  void EndModalLoop(Window& dialog) override;
  void ShowMessageBox(const std::string& caption, const std::string& text) override;

 private:
  struct Event {
    int kind = 0;
    int handle = 0;
    int value = 0;
  };
  struct ModalLoop {
    Window* dialog = nullptr;
    bool ended = false;
  };
  struct MeasuredFont {
    std::string face;
    int pointSize = 0;
    BaseUnits units;
  };

  int HandleOf(const Window& window) const;
  Window* WindowOf(int handle) const;
  void CreateControl(Window& control, int dialogHandle);
  void Apply(Window& window, Change what);
  void ApplyAll(Window& window);
  void ApplyGeometry(Window& window);
  void ApplyEntries(Window& window);
  void ApplySelection(Window& window);
  void NameControls(const Window& dialog);
  void PlacePages(const Window& dialog);
  void ApplyMenuCommands(const Window& dialog);

  // Waits for the user's next action and performs it, until `done` is true.
  template <class Done>
  void RunEvents(Done done);
  void Dispatch(const Event& event);
  // Performs a user action on a control; a taken action of the main window is
  // recorded, and the element shows the layer's state again either way.
  template <class Action>
  void Act(Window& control, const std::string& line, Action action);
  void PressEnter(Window& dialog);
  void PressEscape(Window& dialog);
  void Flush();
  void AnswerPanel();

  bool MainWindowOpen() const;
  void ReplayAddress();
  void RecordAddress();

  std::vector<Window*> m_windows;       // by handle - 1
  std::vector<Window*> m_pendingLists;  // lists whose entries the view has yet to get
  std::vector<ModalLoop> m_modalLoops;  // innermost last
  std::vector<MeasuredFont> m_fonts;
  Window* m_main = nullptr;  // the first top-level dialog: the one the address records
  bool m_addressReplayed = false;
  std::vector<std::string> m_recorded;
  bool m_messageBoxOpen = false;
  PanelAnswer m_panel;
};

// The browser's language as a locale name ("ko_KR" for "ko-KR").
std::string BrowserLocale();

// Runs the application object in the browser, with the page's panel if it
// has one; returns its exit code when the main window has closed.
int RunInBrowser(PanelAnswer panel = {});
