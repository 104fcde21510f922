/*
 * Keeps a tree of windows and their contents (text, state, list entries, tab items, rows) in
 * memory, independent of how they are drawn. A setter typically rejects bad input, skips a value
 * that is already there, stores the new one and then reports it to the backend through Changed. A
 * parent owns its children, while an owner and its owned windows are linked only by plain
 * pointers, which the destructor and SetOwner keep matched on both sides. The free functions at
 * the end only read this state, for example to work out the tab order or a caption's visible text.
 */
#include "framework/window.h"

#include <algorithm>

#include "framework/backend.h"

// Visible and enabled are taken from the style once. SetVisible and SetEnabled later change only
// the flags, so m_style still holds the bits it was made with.
Window::Window(Backend& backend, WindowKind kind, int id, std::string text, DWORD style)
    : m_backend(&backend),
      m_kind(kind),
      m_id(id),
      m_text(std::move(text)),
      m_style(style),
      m_visible((style & WS_VISIBLE) != 0),
      m_enabled((style & WS_DISABLED) == 0) {}

Window::~Window() {
  // Owned windows go first, then children, as a window system destroys them.
  while (!m_owned.empty()) {
    // OwnerDestroying may delete `owned`, whose destructor then takes it out of m_owned. The
    // pointer may therefore only be compared afterwards, and not followed until the list shows
    // that the window is still there.
    Window* owned = m_owned.back();
    if (owned->m_handler != nullptr) owned->m_handler->OwnerDestroying();
    // A handler that kept its window leaves it without an owner.
    if (!m_owned.empty() && m_owned.back() == owned) {
      owned->m_owner = nullptr;
      m_owned.pop_back();
    }
  }
  // Without this the owner would keep a dangling pointer and follow it in its own destructor.
  if (m_owner != nullptr) std::erase(m_owner->m_owned, this);
  while (!m_children.empty()) m_children.pop_back();
  // The children are gone by now, so the backend hears of them before their parent, and the
  // handler hears last.
  m_backend->Destroying(*this);
  if (m_handler != nullptr) m_handler->WindowDestroyed();
}

bool Window::IsDefaultButton() const {
  // The button type is a number in the low four bits, not a flag, so it is masked and compared
  // whole: type 3 also has the bit of BS_DEFPUSHBUTTON (1) set.
  return m_kind == WindowKind::PushButton && (m_style & 0x0Fu) == BS_DEFPUSHBUTTON;
}

// Takes ownership; the returned pointer stays good while the child lives. The backend is not told
// from here.
Window* Window::AddChild(std::unique_ptr<Window> child) {
  child->m_parent = this;
  m_children.push_back(std::move(child));
  return m_children.back().get();
}

// Does nothing for a window without a parent, for the parent it already has, or across backends.
// `newParent` must lie outside this window's own subtree, or the tree would close on itself.
void Window::Reparent(Window& newParent) {
  if (m_parent == nullptr || m_parent == &newParent || newParent.m_backend != m_backend) return;
  auto& siblings = m_parent->m_children;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Window>& w) { return w.get() == this; });
  // Ownership is moved out first, because erasing a slot that still held the window would delete
  // it.
  std::unique_ptr<Window> self = std::move(*it);
  siblings.erase(it);
  newParent.AddChild(std::move(self));
  Changed(Change::Parent);
}

// Looks at direct children only; of duplicate ids the first in child order wins.
Window* Window::FindChild(int id) const {
  for (const auto& child : m_children) {
    if (child->m_id == id) return child.get();
  }
  return nullptr;
}

// Depth first: a match nested inside the first child is found before a second child with the same
// id.
Window* Window::FindDescendant(int id) const {
  for (const auto& child : m_children) {
    if (child->m_id == id) return child.get();
    if (Window* found = child->FindDescendant(id)) return found;
  }
  return nullptr;
}

// Starts at the parent, so a dialog gets the dialog around it and never itself.
Window* Window::OwningDialog() const {
  for (Window* w = m_parent; w != nullptr; w = w->m_parent) {
    if (w->m_kind == WindowKind::Dialog) return w;
  }
  return nullptr;
}

// Leaving the old owner's list first keeps a window in one list at most, and only once; nullptr
// just detaches it.
void Window::SetOwner(Window* owner) {
  if (m_owner != nullptr) std::erase(m_owner->m_owned, this);
  m_owner = owner;
  if (m_owner != nullptr) m_owner->m_owned.push_back(this);
}

void Window::SetText(std::string text) {
  if (m_text == text) return;
  m_text = std::move(text);
  Changed(Change::Text);
}

// A window's own flag is not enough: one hidden ancestor hides it. Owners do not count, only
// parents.
bool Window::IsShown() const {
  for (const Window* w = this; w != nullptr; w = w->m_parent) {
    if (!w->m_visible) return false;
  }
  return true;
}

void Window::SetVisible(bool visible) {
  if (m_visible == visible) return;
  m_visible = visible;
  Changed(Change::Visible);
}

bool Window::AcceptsInput() const {
  for (const Window* w = this; w != nullptr; w = w->m_parent) {
    if (!w->m_enabled) return false;
  }
  return true;
}

void Window::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  Changed(Change::Enabled);
}

void Window::SetGeometry(const Rect& rect) {
  if (m_rect == rect) return;
  m_rect = rect;
  Changed(Change::Geometry);
}

void Window::BringToTop() {
  if (m_parent != nullptr) {
    // The last child is drawn last, so it is on top; creation order (the tab
    // order) is kept apart from this by the backend.
    Changed(Change::ZOrder);
  }
}

// A dropped selection gets no Selection report of its own; the Entries report stands for both.
void Window::ClearEntries() {
  m_selection = -1;
  if (m_entries.empty()) return;
  m_entries.clear();
  Changed(Change::Entries);
}

int Window::AppendEntry(std::string text) {
  m_entries.push_back(ListEntry{std::move(text), 0});
  Changed(Change::Entries);
  return static_cast<int>(m_entries.size()) - 1;
}

// The backend is not told, unlike with a changed text or selection.
bool Window::SetEntryData(int index, DWORD_PTR data) {
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return false;
  m_entries[static_cast<size_t>(index)].data = data;
  return true;
}

// An index out of range clears the selection and returns false: with three entries, 5 stores -1.
// Passing -1 to clear it therefore returns false too.
bool Window::SetSelection(int index) {
  const bool valid = index >= 0 && index < static_cast<int>(m_entries.size());
  const int wanted = valid ? index : -1;
  if (m_selection != wanted) {
    m_selection = wanted;
    Changed(Change::Selection);
  }
  return valid;
}

void Window::SetCheckState(int state) {
  if (m_check == state) return;
  m_check = state;
  Changed(Change::Check);
}

int Window::InsertTabItem(int index, std::string text) {
  const int count = static_cast<int>(m_tabItems.size());
  if (index < 0) return -1;
  // Past the end means append: with two items, index 9 becomes 2, and 2 is returned.
  if (index > count) index = count;
  m_tabItems.insert(m_tabItems.begin() + index, std::move(text));
  if (m_tabSelection < 0) m_tabSelection = 0;  // a tab strip selects its first item
  Changed(Change::TabItems);
  return index;
}

// Unlike SetSelection, a bad index leaves the current selection alone.
bool Window::SetTabSelection(int index) {
  if (index < 0 || index >= static_cast<int>(m_tabItems.size())) return false;
  if (m_tabSelection != index) {
    m_tabSelection = index;
    Changed(Change::Selection);
  }
  return true;
}

void Window::SetTextLimit(UINT limit) {
  if (m_textLimit == limit) return;
  m_textLimit = limit;
  Changed(Change::TextLimit);
}

int Window::InsertColumn(int index, ListColumn column) {
  const int count = static_cast<int>(m_columns.size());
  if (index < 0) return -1;
  if (index > count) index = count;
  m_columns.insert(m_columns.begin() + index, std::move(column));
  // Every row holds a text for every column; the first column there is
  // shows the rows' own texts.
  if (count > 0) {
    // A row holds `count` texts here, so `index` is within range: inserting at 1 turns {a, b} into
    // {a, "", b}.
    for (ListRow& row : m_rows) row.texts.insert(row.texts.begin() + index, std::string());
  }
  Changed(Change::Columns);
  return index;
}

int Window::InsertRow(int index, std::string text) {
  const int count = static_cast<int>(m_rows.size());
  if (index < 0) return -1;
  if (index > count) index = count;
  ListRow row;
  // At least one text even without columns, so that front() is valid and the first column added
  // later has something to show.
  row.texts.resize(std::max<std::size_t>(m_columns.size(), 1));
  row.texts.front() = std::move(text);
  // `index` is at least 0 here, so a selection of -1 is left alone below. With row 2 chosen,
  // inserting at 1 makes it 3, while inserting at 3 leaves it at 2.
  m_rows.insert(m_rows.begin() + index, std::move(row));
  // The selection stays on its row.
  if (m_rowSelection >= index) ++m_rowSelection;
  Changed(Change::Rows);
  return index;
}

bool Window::SetRowText(int row, int column, std::string text) {
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return false;
  // Column 0 is accepted even when there are no columns, since a row always has its first text.
  if (column < 0 || column >= std::max(static_cast<int>(m_columns.size()), 1)) return false;
  std::vector<std::string>& texts = m_rows[static_cast<std::size_t>(row)].texts;
  if (static_cast<int>(texts.size()) <= column) texts.resize(static_cast<std::size_t>(column) + 1);
  std::string& cell = texts[static_cast<std::size_t>(column)];
  // An equal text counts as success but causes no report.
  if (cell == text) return true;
  cell = std::move(text);
  Changed(Change::Rows);
  return true;
}

bool Window::SetRowData(int row, DWORD_PTR data) {
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return false;
  m_rows[static_cast<std::size_t>(row)].data = data;
  return true;
}

bool Window::DeleteRow(int row) {
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return false;
  m_rows.erase(m_rows.begin() + row);
  // Keeps the selection on the same row: with row 4 chosen, deleting row 1 makes it 3, and
  // deleting row 4 itself leaves none.
  if (m_rowSelection == row) {
    m_rowSelection = -1;
  } else if (m_rowSelection > row) {
    --m_rowSelection;
  }
  Changed(Change::Rows);
  return true;
}

void Window::DeleteAllRows() {
  if (m_rows.empty()) return;
  m_rows.clear();
  m_rowSelection = -1;
  Changed(Change::Rows);
}

// Here -1 is a valid request for no row and returns true; anything else out of range changes
// nothing.
bool Window::SetRowSelection(int row) {
  if (row < -1 || row >= static_cast<int>(m_rows.size())) return false;
  if (m_rowSelection != row) {
    m_rowSelection = row;
    Changed(Change::Selection);
  }
  return true;
}

void Window::AddMenuCommand(UINT id, std::string text, MenuShortcut shortcut) {
  m_menuCommands.push_back(MenuCommand{id, std::move(text), shortcut});
  Changed(Change::MenuCommands);
}

void Window::SetIcon(HICON icon, bool big) {
  (big ? m_iconBig : m_iconSmall) = icon;
  Changed(Change::Icon);
}

// Called after the new value is stored, so that a backend reading the window back sees the new
// state.
void Window::Changed(Change what) {
  m_backend->Changed(*this, what);
}

std::vector<std::string> EntryTexts(const Window& list) {
  std::vector<std::string> texts;
  for (const ListEntry& e : list.Entries()) texts.push_back(e.text);
  return texts;
}

std::string SelectedText(const Window& list) {
  const int sel = list.Selection();
  return sel < 0 ? std::string() : list.Entries()[static_cast<size_t>(sel)].text;
}

// 0 is also the data of an entry that was never given any, so it does not prove that nothing is
// selected.
DWORD_PTR SelectedData(const Window& list) {
  const int sel = list.Selection();
  return sel < 0 ? 0 : list.Entries()[static_cast<size_t>(sel)].data;
}

// A null box counts as unchecked, and the indeterminate state as checked.
bool IsChecked(const Window* box) {
  return box != nullptr && box->CheckState() != BST_UNCHECKED;
}

bool IsTopLevelDialog(const Window& window) {
  return window.Kind() == WindowKind::Dialog && window.Parent() == nullptr;
}

const Window& TopLevelOf(const Window& window) {
  const Window* top = &window;
  while (top->Parent() != nullptr) top = top->Parent();
  return *top;
}

namespace {

// Edges may touch: a rectangle contains itself.
bool Contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Follows child order, but puts a tab strip's pages straight after the strip, whether they are its
// children or siblings lying on it. Children strip, OK, page give strip, the page's controls, OK.
// Page dialogs themselves are not listed, only what they hold.
void CollectTabOrder(const Window& dialog, std::vector<const Window*>& order) {
  std::vector<const Window*> placed;
  const auto addPage = [&](const Window& page) {
    // A sibling page is met twice, through its strip and in the outer loop; its controls must be
    // listed once.
    if (std::find(placed.begin(), placed.end(), &page) != placed.end()) return;
    placed.push_back(&page);
    CollectTabOrder(page, order);
  };
  for (const auto& child : dialog.Children()) {
    if (child->Kind() == WindowKind::Dialog) {
      addPage(*child);
      continue;
    }
    order.push_back(child.get());
    if (child->Kind() != WindowKind::TabControl) continue;
    for (const auto& page : child->Children()) {
      if (page->Kind() == WindowKind::Dialog) addPage(*page);
    }
    for (const auto& sibling : dialog.Children()) {
      if (TabStripUnder(*sibling) == child.get()) addPage(*sibling);
    }
  }
}

}  // namespace

// The strip is recognised by geometry alone: the first sibling strip whose rectangle encloses the
// page's. Both rectangles must be relative to the same parent, which siblings guarantee.
const Window* TabStripUnder(const Window& page) {
  if (page.Kind() != WindowKind::Dialog || page.Parent() == nullptr) return nullptr;
  for (const auto& sibling : page.Parent()->Children()) {
    if (sibling->Kind() == WindowKind::TabControl &&
        Contains(sibling->Geometry(), page.Geometry())) {
      return sibling.get();
    }
  }
  return nullptr;
}

std::vector<const Window*> TabOrder(const Window& dialog) {
  std::vector<const Window*> order;
  CollectTabOrder(dialog, order);
  return order;
}

bool IsStaticOfType(const Window& window, DWORD type) {
  return window.Kind() == WindowKind::Static && (window.Style() & SS_TYPEMASK) == type;
}

// A dialog without a handler counts as ended.
bool DialogEnded(const Window& dialog) {
  return dialog.Handler() == nullptr || dialog.Handler()->IsEnded();
}

std::string CaptionText(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips the marker and copies what follows unexamined: "&Save" gives "Save", "A && B" gives "A
    // & B", and a lone & at the very end stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// The modifiers come in a fixed order: FSHIFT and FCONTROL with key C give "Ctrl+Shift+C".
std::string ShortcutText(const MenuShortcut& shortcut) {
  if (!shortcut) return {};
  std::string text;
  if ((shortcut.modifiers & FCONTROL) != 0) text += "Ctrl+";
  if ((shortcut.modifiers & FALT) != 0) text += "Alt+";
  if ((shortcut.modifiers & FSHIFT) != 0) text += "Shift+";
  text += static_cast<char>(shortcut.key);
  return text;
}

// Counts UTF-16 units in UTF-8 text by looking at lead bytes: a two-byte letter counts 1, a
// four-byte character 2.
std::size_t EditTextLength(const std::string& text) {
  std::size_t units = 0;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if ((byte & 0xC0u) == 0x80u) continue;  // a continuation byte
    units += byte >= 0xF0u ? 2 : 1;         // beyond the first 65536: a surrogate pair
  }
  return units;
}

// An empty text passes; a sign or a space does not.
bool IsDigitsOnly(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// A cell that does not exist reads the same as an empty one.
std::string RowText(const Window& list, int row, int column) {
  if (row < 0 || row >= static_cast<int>(list.Rows().size()) || column < 0) return {};
  const std::vector<std::string>& texts = list.Rows()[static_cast<std::size_t>(row)].texts;
  return column < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(column)]
                                                 : std::string();
}
