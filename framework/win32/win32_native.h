#pragma once

// The Windows side of the Win32 backend, in plain C++. Only win32_native.cpp
// includes <windows.h>, and it sees nothing of the window layer: the layer's
// DWORD, TRUE and message numbers (framework/types.h) and the system's never
// meet in one file. win32_backend.cpp maps the layer's windows onto what is
// declared here; a window is an opaque handle (an HWND), and input comes back
// with the key the backend gave the window when it was made.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace win32 {

using Handle = void*;  // a window of the system (HWND)
using Key = void*;     // the backend's window that a system window shows

enum class ControlClass { PushButton, CheckBox, GroupBox, Static, ComboBox, TabControl, Edit, ListView };

// A control of a dialog template, in dialog units. Texts are UTF-8; styles are
// the classic window and control styles, with WS_VISIBLE and WS_DISABLED as
// the control is now.
struct ControlSpec {
  ControlClass kind = ControlClass::Static;
  int id = 0;
  std::string text;
  std::uint32_t style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  Key key = nullptr;
};

struct DialogSpec {
  int id = 0;
  std::string caption;
  std::string fontFace;
  int pointSize = 0;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  int cx = 0, cy = 0;  // dialog units
  std::vector<ControlSpec> controls;
  Key key = nullptr;
  // A modeless dialog opens beside the window that owns it, on its right
  // where the screen has room, else on its left, else at the screen's edge
  // on the side with more room.
  bool besideOwner = false;
};

// What the user did, as the system reports it. Each call is one action of the
// user's; the system's own echoes of what the backend set are never reported.
class InputSink {
 public:
  // A push button or check box was clicked (mouse, Space, Enter, a mnemonic).
  virtual void Clicked(Key control) = 0;
  // A drop-down list's selection was changed to `position` (-1: none).
  virtual void ListPicked(Key list, int position) = 0;
  // A tab strip's selection was changed to `index`.
  virtual void TabPicked(Key tabs, int index) = 0;
  // An edit field's text was changed by the user (typing, pasting, cutting,
  // undoing) to `text`.
  virtual void TextTyped(Key edit, const std::string& text) = 0;
  // A list view's row `row` was chosen (a click, the arrows, a letter).
  virtual void RowChosen(Key list, int row) = 0;
  // A list view lost its chosen row without another being chosen (a click
  // below the rows): the row the program holds is to be shown again.
  virtual void RowLeft(Key list) = 0;
  // Escape, or the dialog's Cancel command.
  virtual void CancelPressed(Key dialog) = 0;
  // The close box, Alt+F4 or Close on the window menu.
  virtual void CloseRequested(Key dialog) = 0;
  // A command the program added to the window menu.
  virtual void MenuCommandChosen(Key dialog, unsigned command) = 0;
  // The context menu key, Shift+F10 or a right click, at a point on the screen.
  // False: the dialog has no menu of its own.
  virtual bool ContextMenu(Key dialog, int screenX, int screenY, bool fromKeyboard) = 0;

 protected:
  ~InputSink() = default;
};

// Starts the common controls (the tab strip's and the list view's classes)
// and sets where input goes; Stop sends it nowhere again.
void Start(InputSink* sink);
void Stop();

// The dialog base units the dialog manager uses for a font: pixels per 4
// horizontal and per 8 vertical dialog units.
struct BaseUnits {
  int cx = 0;
  int cy = 0;
};
BaseUnits MeasureBaseUnits(const std::string& face, int pointSize, std::uint32_t dialogStyle);

// Makes a dialog and its controls from a template built in memory, so that the
// dialog manager gives them its keyboard, fonts and scaling. `parent` is the
// window a child dialog lies in, or the owner of a top-level one (nullptr for
// none). Nothing is shown yet. The handles of the controls, in template order,
// are appended to `controls`.
Handle CreateDialogWindow(const DialogSpec& spec, Handle parent, std::vector<Handle>& controls);
void Destroy(Handle window);

void SetText(Handle window, const std::string& text);
void Show(Handle window, bool visible);
void Enable(Handle window, bool enabled);
// Client rectangle of a top-level window, or a child's place in its parent's
// client area, in pixels.
void Place(Handle window, bool topLevel, int left, int top, int width, int height);
void SetParent(Handle window, Handle parent);
// Puts a window at the top of its siblings' stacking order, or, when `below`
// is given, just above that sibling (which is then drawn under it).
void Raise(Handle window, Handle below);

int ListCount(Handle list);
void ResetList(Handle list);
void AddListEntry(Handle list, const std::string& text, std::uintptr_t data);
void SetListEntryData(Handle list, int index, std::uintptr_t data);
void SetListSelection(Handle list, int index);
// While a list's drawing is held, an entry added does not update its scroll
// bar and redraw it: a list filled at once is brought up to date once.
void HoldListDrawing(Handle list, bool held);
void SetCheck(Handle box, bool checked);
void SetTabItems(Handle tabs, const std::vector<std::string>& items, int selection);
void SetTabSelection(Handle tabs, int index);

// Edit fields. The text is set only when it differs from the field's, so
// that the caret stays where the user's typing left it.
std::string Text(Handle window);
void SetEditText(Handle edit, const std::string& text);
void SetEditLimit(Handle edit, unsigned limit);

// List views in report view, rows chosen by the whole row.
struct NewColumn {
  std::string heading;
  int format = 0;  // LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER
  int width = -1;  // pixels; -1: none yet (see FitColumn)
};
int ColumnCount(Handle list);
std::string ColumnHeading(Handle list, int column);
void InsertColumn(Handle list, int column, const NewColumn& wanted);
// Sizes a column to the widest of its heading and its texts.
void FitColumn(Handle list, int column);
int RowCount(Handle list);
std::string CellText(Handle list, int row, int column);
void InsertRow(Handle list, int row, const std::string& text);
void SetCellText(Handle list, int row, int column, const std::string& text);
void DeleteRow(Handle list, int row);
void DeleteAllRows(Handle list);
int ChosenRow(Handle list);  // -1: none
// Chooses a row (-1: none) and scrolls it into view.
void SetChosenRow(Handle list, int row);

// The program's icon resource `id` as a window's big or small icon, or as the
// picture of an icon static.
void SetWindowIcon(Handle window, int id, bool big);
void SetStaticIcon(Handle window, int id);

// Adds a command to a top-level window's window menu (the system menu). The
// text may end in a tab and the shortcut's name, which the menu shows on the
// right.
void AddMenuCommand(Handle window, unsigned id, const std::string& text);
// A key with modifiers that chooses a command of a top-level window's menu
// while the window, or a dialog it owns, is active: `key` is a capital
// letter or a digit.
struct Shortcut {
  unsigned command = 0;
  unsigned key = 0;
  bool control = false;
  bool shift = false;
  bool alt = false;
};
// The window's shortcuts, all of them (an accelerator table).
void SetShortcuts(Handle window, const std::vector<Shortcut>& shortcuts);
// A popup menu of these commands at a point on the screen; the chosen id or 0.
// One the keyboard asked for opens with its first entry highlighted, so that
// Enter chooses it.
struct MenuEntry {
  unsigned id = 0;
  std::string text;
};
unsigned TrackMenu(Handle owner, const std::vector<MenuEntry>& entries, int screenX, int screenY,
                   bool fromKeyboard);
// Where a context menu asked for by the keyboard opens: just below the
// focused control's left end (a tab strip's chosen tab), or at the window's
// client origin, on the screen.
void KeyboardMenuPoint(Handle window, int& screenX, int& screenY);

// The order Tab and Shift+Tab move the focus in, through a top-level dialog's
// controls and those of its pages. The dialog manager's own order is the
// stacking order, in which a page must lie above the strip it is drawn on.
void SetTabOrder(Handle dialog, const std::vector<Handle>& order);

// Runs the system's messages until `*ended` is true, with the dialog
// manager's keyboard for `dialog` and for every dialog open beside it (a
// modeless one), and the shortcuts of the window each belongs to; the owner
// of `dialog` takes no input meanwhile.
void RunModal(Handle dialog, Handle owner, const bool* ended);
// Wakes the modal loop of `dialog` so that it sees its end.
void Wake(Handle dialog);

void ShowMessageBox(Handle owner, const std::string& caption, const std::string& text);

// The system's Save As dialog over `owner`: `filter` as pairs of a name and
// its patterns ("CSV files (*.csv)", "*.csv"), `path` the file name offered
// on the way in and the one chosen on the way out. While it is open, none of
// the program's windows takes input. False: cancelled, or it could not open.
struct SaveFileQuestion {
  std::vector<std::pair<std::string, std::string>> filter;
  std::string defaultExtension;
  // The classic dialog's options, as the program gives them
  // (OFN_OVERWRITEPROMPT, OFN_PATHMUSTEXIST, OFN_HIDEREADONLY, ...).
  std::uint32_t options = 0;
};
bool AskSaveFileName(Handle owner, const SaveFileQuestion& question, std::string& path);

// Puts a text on the clipboard as Unicode text; false when the clipboard
// could not be had.
bool CopyToClipboard(Handle owner, const std::string& text);

// Asks the system to start the program again after an update or a crash
// restarts the session (the Restart Manager), with no arguments.
void RegisterForRestart();

// Whether the user's interface language is Korean.
bool UserLanguageIsKorean();

}  // namespace win32
