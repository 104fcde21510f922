#pragma once

// The Qt 6 Widgets backend. Every window of the layer gets one widget, placed
// with the layer's pixel rectangle (the templates are the layout, so there are
// no Qt layouts); a hidden page's controls get theirs when the page is first
// shown. The widgets mirror the layer's state without reporting it;
// any other change of a widget's state (the mouse, the keyboard, an
// accessibility action) reaches the layer once, as the user action that
// matches it (framework/user_actions.h). Tab moves through a dialog's controls in template
// order, a page's controls right after the tab strip it lies on; screen readers
// get each control's name from the layout (framework/control_names.h).
//
// Implements: widgets for every window (a hidden page's when it is first
// shown), input from the mouse, the keyboard and assistive tools as user
// actions, the Tab order, names for screen readers, edit fields (QLineEdit:
// a validator for number-only fields, the text limit as its maximum length),
// list views (a read-only QTableWidget with column headings, whole rows
// chosen one at a time), modeless dialogs (a window of their own beside their
// owner, which stays on top of it and goes on running when they close), the
// window-menu commands on a context menu with their shortcuts (QShortcut,
// shown in the menu), modal loops, message boxes, file dialogs (QFileDialog),
// the clipboard (QClipboard), the session's restart hint and the
// organisation's name. Leaves out: painting a minimised window's icon (the
// desktop shows it), a system menu of the program's own (this desktop offers
// none to extend), and component services, which are always there.

#include <QAccessible>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/backend.h"

class QEventLoop;
class QWidget;

class QtBackend : public Backend, private QAccessible::ActivationObserver {
 public:
  // A QApplication must exist for as long as the backend does.
  QtBackend();
  ~QtBackend() override;
  QtBackend(const QtBackend&) = delete;
  QtBackend& operator=(const QtBackend&) = delete;

  BaseUnits DialogBaseUnits(const std::string& face, int pointSize) override;
  void Created(Window& dialog) override;
  void Changed(Window& window, Change what) override;
  void Destroying(Window& window) override;
  void RunModalLoop(Window& dialog) override;
  void EndModalLoop(Window& dialog) override;
  void ShowMessageBox(const std::string& caption, const std::string& text) override;
  std::optional<std::string> AskFileName(const FileDialogRequest& request) override;
  bool SetClipboardText(const std::string& text) override;
  void SetOrganizationName(const std::string& name) override;
  void RequestRestartBySession() override;

  // The widget that shows a window; nullptr for a window this backend did not
  // create. A control of a page not shown yet gets its page's widgets here, as
  // it would when the page is first shown.
  static QWidget* WidgetOf(const Window& window);

 private:
  struct ModalLoop {
    Window* dialog = nullptr;
    QEventLoop* loop = nullptr;
    bool ended = false;
  };

  // Assistive tools reach a list's entries through its popup; the lists watch
  // their popups from the moment accessibility is on (see ListBox).
  void accessibilityActiveChanged(bool active) override;

  QWidget* CreateTopLevel(Window& dialog);
  QWidget* CreateControl(Window& control, QWidget* parent);
  // Gives a dialog's controls their widgets, showing all the state the layer
  // holds for them.
  void CreateControls(Window& dialog);
  // A page's controls get their widgets when the page is first shown, or as
  // soon as assistive tools are on: they reach hidden pages too.
  void CreatePageControls(Window& page);
  bool IsPagePending(const Window& window) const;
  // The window a new top-level dialog or a message box belongs to.
  QWidget* OwnerForNewWindow() const;

  void Apply(Window& window, Change what);
  void ApplyAll(Window& window);
  // After a user action: the widget shows what the layer now holds, also when
  // the action was refused or a handler undid it.
  void Resync(Window& window);
  // Takes a user action and shows its outcome; nothing while the backend is
  // writing the layer's state into the widgets, whose signals are then echoes.
  template <class Action>
  void Act(Window& window, Action action);
  // Input for a top-level window is being handled while this lives: a window
  // destroyed meanwhile keeps its widget until Qt has delivered the event.
  class InputScope;
  bool HandlingInputFor(const Window& topLevel) const;
  // A window-menu command just added gets its shortcut.
  void AddShortcut(Window& dialog);

  void PressEnter(Window& dialog);
  void PressEscape(Window& dialog);
  bool RequestClose(Window& dialog);
  void ShowSystemMenu(Window& dialog, int globalX, int globalY, bool fromKeyboard);

  std::map<std::pair<std::string, int>, BaseUnits> m_baseUnits;  // by font face and size
  std::vector<ModalLoop> m_modalLoops;                           // innermost last
  std::vector<Window*> m_pendingPages;                           // pages without control widgets
  std::vector<const Window*> m_handlingInput;  // top-level windows, innermost last
  int m_mirroring = 0;                         // nesting of Apply, ApplyAll and Resync
  bool m_assistiveTools = false;
  bool m_restartRequested = false;
};
