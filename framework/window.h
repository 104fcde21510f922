#pragma once

// The state of one window or control, kept by the layer itself so that every
// rule of the program can run and be inspected without a display. A backend
// shows this state; it never owns it.

#include <memory>
#include <string>
#include <vector>

#include "framework/dialog_template.h"
#include "framework/types.h"

class Backend;
struct Message;

// The object that handles a dialog's messages (CWnd and the dialogs built on
// it), as the layer and the backends see it: they reach a dialog's code only
// through this, never by its class.
class WindowHandler {
 public:
  // Routes a message through the handler's message map, with the default
  // handling when no entry takes it.
  virtual void HandleMessage(Message& message) = 0;
  // The window was destroyed under its handler.
  virtual void WindowDestroyed() = 0;
  // A dialog that has ended (EndDialog): its window is about to go.
  virtual bool IsEnded() const = 0;
  // The window this one belongs to is going: an owned window does not
  // outlive its owner, so the handler destroys its window now.
  virtual void OwnerDestroying() = 0;
  // A user action was taken on this top-level window, on one of its controls
  // or on a control of a page it holds, and the notifications it sent have
  // been handled; `line` is the action as an action line
  // (framework/action_lines.h). A window that something else follows (the
  // main window, which the desktop's Plan window follows) passes it on.
  virtual void UserActionTaken(const std::string& line) { static_cast<void>(line); }

 protected:
  ~WindowHandler() = default;
};

enum class WindowKind {
  Dialog,
  PushButton,
  CheckBox,
  GroupBox,
  Static,
  ComboBox,
  TabControl,
  Edit,      // a one-line edit field
  ListView,  // a list of rows in columns under headings (report view)
};

// What changed, so that a backend can mirror only that.
enum class Change {
  Text,
  Visible,
  Enabled,
  Geometry,
  Parent,
  ZOrder,
  Entries,    // a list's entries (texts or item data)
  Selection,  // a list's, a list view's or a tab strip's selected position
  Check,
  TabItems,
  Icon,
  MenuCommands,  // a dialog's window-menu commands
  TextLimit,     // the most an edit field takes
  Columns,       // a list view's columns
  Rows,          // a list view's rows or their texts
};

struct ListEntry {
  std::string text;
  DWORD_PTR data = 0;
};

// A key with modifiers that chooses a command without its menu: `key` is a
// capital letter or a digit, `modifiers` FCONTROL, FSHIFT and FALT.
struct MenuShortcut {
  UINT modifiers = 0;
  UINT key = 0;
  explicit operator bool() const { return key != 0; }
  bool operator==(const MenuShortcut&) const = default;
};

// A command a dialog adds to its window menu: choosing it sends the dialog
// WM_SYSCOMMAND with `id`. The text may carry an "&" before the access key.
struct MenuCommand {
  UINT id = 0;
  std::string text;
  MenuShortcut shortcut;  // none when `key` is 0
};

// A column of a list view: its heading, its alignment (LVCFMT_LEFT, ...) and
// its width in pixels (-1: as the backend sees fit for the heading).
struct ListColumn {
  std::string heading;
  int format = 0;
  int width = -1;
};

// A row of a list view: one text a column (the first is the item's own), and
// the item data the program keeps with it.
struct ListRow {
  std::vector<std::string> texts;
  DWORD_PTR data = 0;
};

class Window {
 public:
  // `backend` shows the window and hears of its changes for as long as it
  // lives; a window and every window under it have the same one.
  Window(Backend& backend, WindowKind kind, int id, std::string text, DWORD style);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowKind Kind() const { return m_kind; }
  int Id() const { return m_id; }
  DWORD Style() const { return m_style; }
  bool IsPushButton() const { return m_kind == WindowKind::PushButton; }
  bool IsDefaultButton() const;
  Backend& ShownBy() const { return *m_backend; }

  Window* Parent() const { return m_parent; }
  // Children in creation order, which for a dialog is its template order and
  // therefore its tab order.
  const std::vector<std::unique_ptr<Window>>& Children() const { return m_children; }
  Window* AddChild(std::unique_ptr<Window> child);
  // Moves this window under another parent shown by the same backend; a
  // top-level window cannot move.
  void Reparent(Window& newParent);
  // The nearest direct child with this number, or nullptr.
  Window* FindChild(int id) const;
  // The first window with this number in the whole subtree below, or nullptr.
  Window* FindDescendant(int id) const;
  // The dialog this control belongs to (its nearest ancestor that is a dialog).
  Window* OwningDialog() const;

  // A top-level window may belong to another one (a modeless dialog to the
  // window that opened it): it is not its child, but it goes when its owner
  // does. Set before the backend hears of the window.
  Window* Owner() const { return m_owner; }
  void SetOwner(Window* owner);
  // The windows this one owns, in the order they were made.
  const std::vector<Window*>& OwnedWindows() const { return m_owned; }

  // The object that handles this dialog's messages; set for dialogs only.
  WindowHandler* Handler() const { return m_handler; }
  void SetHandler(WindowHandler* handler) { m_handler = handler; }

  const std::string& Text() const { return m_text; }
  void SetText(std::string text);

  bool IsVisibleFlag() const { return m_visible; }
  // Visible on screen: this window and all of its ancestors are visible.
  bool IsShown() const;
  void SetVisible(bool visible);
  bool IsEnabled() const { return m_enabled; }
  // Takes input: this window and all of its ancestors are enabled.
  bool AcceptsInput() const;
  void SetEnabled(bool enabled);
  bool IsIconic() const { return m_iconic; }
  void SetIconic(bool iconic) { m_iconic = iconic; }

  // In pixels, relative to the parent's client area (a top-level window's
  // rectangle is its client area on the screen).
  const Rect& Geometry() const { return m_rect; }
  void SetGeometry(const Rect& rect);
  void BringToTop();

  // A dialog's font and its base units (pixels per 4 horizontal and per 8
  // vertical dialog units).
  const std::string& FontFace() const { return m_fontFace; }
  int FontPointSize() const { return m_pointSize; }
  void SetFont(std::string face, int pointSize) {
    m_fontFace = std::move(face);
    m_pointSize = pointSize;
  }

  // Drop-down list.
  const std::vector<ListEntry>& Entries() const { return m_entries; }
  int Selection() const { return m_selection; }
  void ClearEntries();
  int AppendEntry(std::string text);
  bool SetEntryData(int index, DWORD_PTR data);
  bool SetSelection(int index);  // -1 clears; false (and cleared) if out of range

  // Check box.
  int CheckState() const { return m_check; }
  void SetCheckState(int state);

  // Edit field: its text is the window's text. The most characters a user
  // can give it, counted as the desktop counts them (UTF-16 units).
  UINT TextLimit() const { return m_textLimit; }
  void SetTextLimit(UINT limit);

  // List view. Rows are inserted with their first text; a row holds a text
  // for every column. One row at most is selected.
  const std::vector<ListColumn>& Columns() const { return m_columns; }
  int InsertColumn(int index, ListColumn column);  // -1 for a bad position
  const std::vector<ListRow>& Rows() const { return m_rows; }
  int InsertRow(int index, std::string text);  // the position it went to; -1 if bad
  bool SetRowText(int row, int column, std::string text);
  bool SetRowData(int row, DWORD_PTR data);
  bool DeleteRow(int row);
  void DeleteAllRows();
  int RowSelection() const { return m_rowSelection; }
  bool SetRowSelection(int row);  // -1 clears; false (and nothing changed) if out of range

  // Tab strip.
  const std::vector<std::string>& TabItems() const { return m_tabItems; }
  int InsertTabItem(int index, std::string text);
  int TabSelection() const { return m_tabSelection; }
  bool SetTabSelection(int index);

  // Icons: a dialog's big and small icon, or a static's picture.
  HICON Icon(bool big) const { return big ? m_iconBig : m_iconSmall; }
  void SetIcon(HICON icon, bool big);

  // A dialog's window-menu commands, in the order they were added.
  const std::vector<MenuCommand>& MenuCommands() const { return m_menuCommands; }
  void AddMenuCommand(UINT id, std::string text, MenuShortcut shortcut = {});

  // Backend's own data for this window (its widget, for example).
  void* Peer() const { return m_peer; }
  void SetPeer(void* peer) { m_peer = peer; }

  // Expires once the window is destroyed: a caller that holds the window
  // across a call that may destroy it (a modeless dialog's Close button)
  // asks this afterwards.
  std::weak_ptr<const char> Alive() const { return m_alive; }

 private:
  void Changed(Change what);

  std::shared_ptr<const char> m_alive = std::make_shared<const char>('\0');

  Backend* m_backend;
  WindowKind m_kind;
  int m_id;
  std::string m_text;
  DWORD m_style;
  Window* m_parent = nullptr;
  std::vector<std::unique_ptr<Window>> m_children;
  Window* m_owner = nullptr;
  std::vector<Window*> m_owned;
  WindowHandler* m_handler = nullptr;
  bool m_visible = false;
  bool m_enabled = true;
  bool m_iconic = false;
  Rect m_rect;
  std::string m_fontFace;
  int m_pointSize = 0;
  std::vector<ListEntry> m_entries;
  int m_selection = -1;
  int m_check = BST_UNCHECKED;
  UINT m_textLimit = 32767;  // what a classic edit field takes before it is told
  std::vector<ListColumn> m_columns;
  std::vector<ListRow> m_rows;
  int m_rowSelection = -1;
  std::vector<std::string> m_tabItems;
  int m_tabSelection = -1;
  HICON m_iconBig;
  HICON m_iconSmall;
  std::vector<MenuCommand> m_menuCommands;
  void* m_peer = nullptr;
};

// What a control shows: a list's entry texts, the text and item data of its
// selected entry ("" and 0 when nothing is selected), and whether a box that
// is there is checked. framework/wnd.h asks the same of a control's wrapper.
std::vector<std::string> EntryTexts(const Window& list);
std::string SelectedText(const Window& list);
DWORD_PTR SelectedData(const Window& list);
bool IsChecked(const Window* box);

// What every backend asks of a window before it shows it.
// A dialog without a parent: a window of its own on the screen.
bool IsTopLevelDialog(const Window& window);
// The top-level window a window lies in (itself, for a top-level one).
const Window& TopLevelOf(const Window& window);
// The tab strip a page lies over, among its siblings (the page is then shown
// as one of the strip's tabs), or nullptr.
const Window* TabStripUnder(const Window& page);
// The controls Tab moves through in a dialog, in order: its controls in
// template order, its pages' controls among them, and a page lying on a tab
// strip (made under the strip, or placed over it as its sibling) right after
// that strip. Which of them take the focus is each desktop's own rule.
std::vector<const Window*> TabOrder(const Window& dialog);
// A static text of this kind (SS_ICON, SS_CENTER, ...).
bool IsStaticOfType(const Window& window, DWORD type);
// A dialog that has ended, or that no handler runs any more.
bool DialogEnded(const Window& dialog);
// A caption as it is shown and read: "&&" is an ampersand, a lone "&" marks
// the access key.
std::string CaptionText(const std::string& text);
// A shortcut as a menu shows it on the classic desktop: "Ctrl+Shift+P".
std::string ShortcutText(const MenuShortcut& shortcut);
// The length of a text as edit fields count it: UTF-16 units.
std::size_t EditTextLength(const std::string& text);
// A number-only field takes this text: digits alone (or nothing).
bool IsDigitsOnly(const std::string& text);
// The text of a list view's cell; empty for a cell that does not exist.
std::string RowText(const Window& list, int row, int column);
