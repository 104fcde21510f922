#include "framework/window.h"

#include <algorithm>

#include "framework/backend.h"

Window::Window(Backend& backend, WindowKind kind, int id, std::string text, DWORD style)
    : m_backend(&backend),
      m_kind(kind),
      m_id(id),
      m_text(std::move(text)),
      m_style(style),
      m_visible((style & WS_VISIBLE) != 0),
      m_enabled((style & WS_DISABLED) == 0) {}

Window::~Window() {
  // Children go first, as a window system destroys them.
  while (!m_children.empty()) m_children.pop_back();
  m_backend->Destroying(*this);
  if (m_handler != nullptr) m_handler->WindowDestroyed();
}

bool Window::IsDefaultButton() const {
  return m_kind == WindowKind::PushButton && (m_style & 0x0Fu) == BS_DEFPUSHBUTTON;
}

Window* Window::AddChild(std::unique_ptr<Window> child) {
  child->m_parent = this;
  m_children.push_back(std::move(child));
  return m_children.back().get();
}

void Window::Reparent(Window& newParent) {
  if (m_parent == nullptr || m_parent == &newParent || newParent.m_backend != m_backend) return;
  auto& siblings = m_parent->m_children;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Window>& w) { return w.get() == this; });
  std::unique_ptr<Window> self = std::move(*it);
  siblings.erase(it);
  newParent.AddChild(std::move(self));
  Changed(Change::Parent);
}

Window* Window::FindChild(int id) const {
  for (const auto& child : m_children) {
    if (child->m_id == id) return child.get();
  }
  return nullptr;
}

Window* Window::FindDescendant(int id) const {
  for (const auto& child : m_children) {
    if (child->m_id == id) return child.get();
    if (Window* found = child->FindDescendant(id)) return found;
  }
  return nullptr;
}

Window* Window::OwningDialog() const {
  for (Window* w = m_parent; w != nullptr; w = w->m_parent) {
    if (w->m_kind == WindowKind::Dialog) return w;
  }
  return nullptr;
}

void Window::SetText(std::string text) {
  if (m_text == text) return;
  m_text = std::move(text);
  Changed(Change::Text);
}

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

bool Window::SetEntryData(int index, DWORD_PTR data) {
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return false;
  m_entries[static_cast<size_t>(index)].data = data;
  return true;
}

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
  if (index > count) index = count;
  m_tabItems.insert(m_tabItems.begin() + index, std::move(text));
  if (m_tabSelection < 0) m_tabSelection = 0;  // a tab strip selects its first item
  Changed(Change::TabItems);
  return index;
}

bool Window::SetTabSelection(int index) {
  if (index < 0 || index >= static_cast<int>(m_tabItems.size())) return false;
  if (m_tabSelection != index) {
    m_tabSelection = index;
    Changed(Change::Selection);
  }
  return true;
}

void Window::AddMenuCommand(UINT id, std::string text) {
  m_menuCommands.push_back(MenuCommand{id, std::move(text)});
  Changed(Change::MenuCommands);
}

void Window::SetIcon(HICON icon, bool big) {
  (big ? m_iconBig : m_iconSmall) = icon;
  Changed(Change::Icon);
}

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

DWORD_PTR SelectedData(const Window& list) {
  const int sel = list.Selection();
  return sel < 0 ? 0 : list.Entries()[static_cast<size_t>(sel)].data;
}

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

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

void CollectTabOrder(const Window& dialog, std::vector<const Window*>& order) {
  std::vector<const Window*> placed;
  const auto addPage = [&](const Window& page) {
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

bool DialogEnded(const Window& dialog) {
  return dialog.Handler() == nullptr || dialog.Handler()->IsEnded();
}

std::string CaptionText(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}
