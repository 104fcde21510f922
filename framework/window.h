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

 protected:
  ~WindowHandler() = default;
};

enum class WindowKind { Dialog, PushButton, CheckBox, GroupBox, Static, ComboBox, TabControl };

// What changed, so that a backend can mirror only that.
enum class Change {
  Text,
  Visible,
  Enabled,
  Geometry,
  Parent,
  ZOrder,
  Entries,    // a list's entries (texts or item data)
  Selection,  // a list's or a tab strip's selected position
  Check,
  TabItems,
  Icon,
  MenuCommands,  // a dialog's window-menu commands
};

struct ListEntry {
  std::string text;
  DWORD_PTR data = 0;
};

// A command a dialog adds to its window menu: choosing it sends the dialog
// WM_SYSCOMMAND with `id`. The text may carry an "&" before the access key.
struct MenuCommand {
  UINT id = 0;
  std::string text;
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
  void AddMenuCommand(UINT id, std::string text);

  // Backend's own data for this window (its widget, for example).
  void* Peer() const { return m_peer; }
  void SetPeer(void* peer) { m_peer = peer; }

 private:
  void Changed(Change what);

  Backend* m_backend;
  WindowKind m_kind;
  int m_id;
  std::string m_text;
  DWORD m_style;
  Window* m_parent = nullptr;
  std::vector<std::unique_ptr<Window>> m_children;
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
