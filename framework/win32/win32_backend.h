#pragma once

// The Win32 backend: the layer's windows shown as real Windows controls.
//
// Implements: every dialog made by the dialog manager from a template built
// in memory from the layer's window (dialog units from the real dialog base
// units of its font), so that the system gives Tab order, the default button,
// Enter and Escape, arrows, Alt+Down and mnemonics; the controls' own
// notifications (BN_CLICKED, CBN_SELCHANGE, TCN_SELCHANGE, EN_CHANGE, a list
// view's row chosen in LVN_ITEMCHANGED, WM_CLOSE, the window menu) as the
// layer's user actions, exactly once; the layer's state mirrored into the
// controls without notifying; edit fields (EDIT: the limit, ES_NUMBER,
// read-only), list views (SysListView32 in report view, a row chosen by
// the whole row, no editing in place; a column without a width fits its
// heading and its texts); modeless dialogs beside their owner, with the
// dialog manager's keyboard in the modal loop that runs; the window-menu
// commands a dialog adds, with their shortcuts (an accelerator table, the
// shortcut after a tab in the menu's text), in its system menu and on a
// context menu (Shift+F10, the menu key, a right click); modal loops that
// disable the owner; message boxes; the Save As dialog; Unicode text on the
// clipboard; the program's icon resource as the window's and the About
// box's icon; the Restart Manager's restart of the program.
//
// Leaves out: painting a minimised window's icon (the task bar shows it), the
// organisation's registry key (nothing is ever written there), the Open
// dialog (nothing asks for it), and everything the program's look does not
// need: no owner drawing, no themes of its own.
//
// A dialog's windows are made when it is first shown, pages too.
//
// A page that lies over a tab strip is stacked just above the strip, so it is
// drawn over it. The dialog manager's Tab order is the stacking order, which
// would put a page's controls before the strip's: Tab and Shift+Tab follow the
// template order instead, a page's controls right after the strip they lie
// on, as on the other desktops. The strip takes Tab, so that the arrows can
// switch the recorder.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/backend.h"
#include "framework/win32/win32_native.h"

class Win32Backend : public Backend, private win32::InputSink {
 public:
  Win32Backend();
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  BaseUnits DialogBaseUnits(const std::string& face, int pointSize) override;
  void Created(Window& dialog) override;
  void Changed(Window& window, Change what) override;
  void Destroying(Window& window) override;
  void RunModalLoop(Window& dialog) override;
  void EndModalLoop(Window& dialog) override;
  void ShowMessageBox(const std::string& caption, const std::string& text) override;
  std::optional<std::string> AskFileName(const FileDialogRequest& request) override;
  bool SetClipboardText(const std::string& text) override;
  void RequestRestartBySession() override;

 private:
  struct ModalLoop {
    Window* dialog = nullptr;
    bool ended = false;
  };
  struct Measured {
    std::string face;
    int pointSize = 0;
    BaseUnits units;
  };

  // win32::InputSink
  void Clicked(win32::Key control) override;
  void ListPicked(win32::Key list, int position) override;
  void TabPicked(win32::Key tabs, int index) override;
  void TextTyped(win32::Key edit, const std::string& text) override;
  void RowChosen(win32::Key list, int row) override;
  void RowLeft(win32::Key list) override;
  void CancelPressed(win32::Key dialog) override;
  void CloseRequested(win32::Key dialog) override;
  void MenuCommandChosen(win32::Key dialog, unsigned command) override;
  bool ContextMenu(win32::Key dialog, int screenX, int screenY, bool fromKeyboard) override;

  // Makes a dialog's window and its controls' windows, then those of the
  // pages shown in it.
  void Make(Window& dialog);
  // Makes and shows the dialogs not made yet that are visible and whose
  // parent has its window.
  void MakeDueDialogs();
  // Takes a user action, then shows what the layer holds afterwards, also
  // when the action was refused or a handler undid it.
  template <class Action>
  void Act(Window& window, Action action);
  void Resync(Window& window);
  void Apply(Window& window, Change what);
  // The window a new top-level dialog or message box belongs to.
  win32::Handle Owner() const;

  std::vector<Measured> m_baseUnits;
  std::vector<std::unique_ptr<ModalLoop>> m_modalLoops;  // innermost last
  std::vector<Window*> m_unshown;                        // dialogs never shown yet: no windows
  int m_acting = 0;                        // user actions running, the innermost last
  std::vector<const Window*> m_destroyed;  // windows destroyed while they ran
};

// Starts the Win32 backend, runs the application object and returns the
// process exit code.
int RunWithWin32();

// Whether the user's interface language on this system is Korean.
bool UserInterfaceIsKorean();
