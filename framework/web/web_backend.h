#pragma once

// The backend of the web face, compiled to WebAssembly: every window of the
// layer is one HTML element placed at the layer's pixel rectangle, made and
// changed by the view (web_view.js) inside the element the page gives it; the
// user's input comes back as events that become the layer's user actions
// (framework/user_actions.h), the path the Qt backend takes. JavaScript holds
// no state of the program: it shows what this backend tells it and forwards
// what the user does.
//
// Modal dialogs run their own event loop, as on the desktop, without holding
// the browser's thread: waiting for the next event suspends the WebAssembly
// stack (Asyncify) and the browser goes on; the user's next action resumes it.
//
// Whatever the page adds around the windows is the application's: the backend
// only tells it, through BrowserHooks, when the main window starts, which
// actions the user took and when the layer has settled after each event.
//
// Implements: the windows as elements (a hidden page's controls made when it
// is first shown), taking over the start state index.html already shows,
// input as user actions, modal loops, message boxes, the window-menu commands
// on the window's context menu, the icons' images, each list's and check
// box's name for screen readers with the controls that label its row and head
// its column (framework/control_names.h), and the hooks above.
// Leaves out: painting a minimised window's icon (a page has no such
// window), the session's restart and the organisation's name (a page keeps
// nothing), component services, which are always there, and what only the
// desktop's Plan window needs, which the page shows in a panel of its own:
// modeless dialogs (kept in the layer alone, with no element and so no
// input), edit fields and list views (an element of their text, which
// takes no input), the file dialog (answered as cancelled: the page
// downloads its own files), the clipboard (the page copies with the
// browser's) and the window menu's shortcuts (the page's keys are the
// browser's).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/backend.h"
#include "framework/types.h"
#include "framework/window.h"

// Where the images of an icon are: drawn for one device pixel to the CSS pixel
// and for two. Empty when there is nothing to show.
struct IconImages {
  std::string oneDevicePixel;
  std::string twoDevicePixels;
};

// What the application is told by the backend; any of these may be left empty.
struct BrowserHooks {
  // The main window, the first top-level dialog, is about to wait for the
  // user: actions performed on it now are shown as the user's would be.
  std::function<void(Window& mainWindow)> mainLoopStarting;
  // The user took an action (framework/action_lines.h) on a control of
  // `topLevel`, or on `topLevel` itself, and the layer did not refuse it.
  std::function<void(Window& topLevel, const std::string& line)> actionTaken;
  // An event has been performed and the page shows its outcome; also once
  // before each loop waits for its first event.
  std::function<void()> settled;
  // The images of an icon static's icon, shown `size` CSS pixels wide.
  std::function<IconImages(HICON icon, int size)> iconImages;
};

class WebBackend : public Backend {
 public:
  explicit WebBackend(BrowserHooks hooks = {}) : m_hooks(std::move(hooks)) {}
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
  // Makes the elements of a dialog's controls.
  void CreateControls(Window& dialog);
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
  // Performs a user action on a control and tells the application when it was
  // taken; the element shows the layer's state again either way.
  template <class Action>
  void Act(Window& control, const std::string& line, Action action);
  void PressEnter(Window& dialog);
  void PressEscape(Window& dialog);
  void Flush();
  // The view gets what it has yet to show, then the application hears that
  // the layer has settled.
  void Settle();
  // Until the main window first waits for the user, its start-up is cut into
  // steps between which the browser may run (draw, take input), so that a
  // phone does not stall for the whole start-up at once: after each dialog
  // is made, before the main loop replays what the application has for it,
  // and before the application answers the first settling. The view decides
  // whether it can wait (web_view.js): only while the page shows a copy of
  // the window, which stays as it is, and which the user acts on, until the
  // window first waits.
  void LetBrowserRun();

  std::vector<Window*> m_windows;       // by handle - 1
  std::vector<Window*> m_pendingLists;  // lists whose entries the view has yet to get
  std::vector<Window*> m_pendingPages;  // hidden pages whose controls have no elements yet
  std::vector<ModalLoop> m_modalLoops;  // innermost last
  std::vector<MeasuredFont> m_fonts;
  Window* m_main = nullptr;  // the first top-level dialog, shown in the page's element
  bool m_mainLoopStarted = false;
  bool m_mainWaited = false;  // the main window has waited for the user
  bool m_messageBoxOpen = false;
  bool m_waiting = false;  // for the user's next action
  BrowserHooks m_hooks;
};

// The browser's language as a locale name ("ko_KR" for "ko-KR").
std::string BrowserLocale();

// Runs the application object in the browser; returns its exit code when the
// main window has closed.
int RunInBrowser(BrowserHooks hooks = {});
