/*
 * Wraps the Window state objects in classic desktop-style classes: each wrapper call turns its
 * arguments and flags into calls on the Window behind m_pWindow, and turns the outcome back into
 * classic return values. The wrappers keep no copy of that state, and a wrapper without a window
 * answers with a neutral or error value instead of failing. Messages take a second path:
 * SendMessage builds a Message, HandleMessage routes it through the chain of message maps, and
 * DefWindowProc handles what no entry took. The base handlers end in DefWindowProc too, which
 * turns a close command into WM_CLOSE.
 */
#include "framework/wnd.h"

#include <algorithm>

#include "framework/backend.h"

// A marker known by its address alone: SetWindowPos compares its insertAfter pointer with &wndTop,
// so a copy of this object would not bring a window to the top.
const CWnd wndTop;

// The root of every chain of maps: its null base ends the loop in RouteMessage.
const MessageMap* CCmdTarget::GetThisMessageMap() {
  static constexpr MessageMap map{nullptr, {}};
  return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const {
  return GetThisMessageMap();
}

// Walks from the map GetMessageMap returns towards the root and stops at the first matching entry,
// so an entry nearer the start of the chain hides one for the same message further along. True
// means that a handler ran, whatever it left in the message's result.
bool CCmdTarget::RouteMessage(Message& message) {
  for (const MessageMap* map = GetMessageMap(); map != nullptr;
       map = map->base != nullptr ? map->base() : nullptr) {
    for (const MessageMapEntry& entry : map->entries) {
      if (entry.Matches(message)) {
        entry.thunk(*this, message);
        return true;
      }
    }
  }
  return false;
}

const MessageMap* CWnd::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapMessage<&CWnd::OnSysCommand>(WM_SYSCOMMAND),
      MapMessage<&CWnd::OnClose>(WM_CLOSE),
      MapMessage<&CWnd::OnPaint>(WM_PAINT),
  };
  static constexpr MessageMap map{&CCmdTarget::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CWnd::GetMessageMap() const {
  return GetThisMessageMap();
}

CWnd::~CWnd() = default;

// Any command but SW_HIDE shows the window. The return value is the window's own earlier flag,
// which can be TRUE while a hidden ancestor kept it off the screen.
BOOL CWnd::ShowWindow(int command) {
  if (m_pWindow == nullptr) return FALSE;
  const BOOL wasVisible = m_pWindow->IsVisibleFlag() ? TRUE : FALSE;
  m_pWindow->SetVisible(command != SW_HIDE);
  return wasVisible;
}

// The return value tells whether the window was disabled before: enabling a disabled window gives
// TRUE, disabling an enabled one FALSE.
BOOL CWnd::EnableWindow(BOOL enable) {
  if (m_pWindow == nullptr) return FALSE;
  const BOOL wasDisabled = m_pWindow->IsEnabled() ? FALSE : TRUE;
  m_pWindow->SetEnabled(enable != FALSE);
  return wasDisabled;
}

// Looks at the window's own flag only, unlike IsWindowVisible, which takes the ancestors into
// account.
BOOL CWnd::IsWindowEnabled() const {
  return m_pWindow != nullptr && m_pWindow->IsEnabled();
}

BOOL CWnd::IsWindowVisible() const {
  return m_pWindow != nullptr && m_pWindow->IsShown();
}

BOOL CWnd::IsIconic() const {
  return m_pWindow != nullptr && m_pWindow->IsIconic();
}

void CWnd::SetWindowText(const std::string& text) {
  if (m_pWindow != nullptr) m_pWindow->SetText(text);
}

std::string CWnd::GetWindowText() const {
  return m_pWindow != nullptr ? m_pWindow->Text() : "";
}

void CWnd::SetParent(CWnd* newParent) {
  if (m_pWindow == nullptr || newParent == nullptr || newParent->m_pWindow == nullptr) return;
  m_pWindow->Reparent(*newParent->m_pWindow);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  if (m_pWindow == nullptr) return FALSE;
  // Starting from the present rectangle lets each flag keep its part. With {10, 20, 110, 70}, a
  // move to 0, 0 under SWP_NOSIZE gives {0, 0, 100, 50}.
  Rect rect = m_pWindow->Geometry();
  if ((flags & SWP_NOMOVE) == 0) {
    const int width = rect.Width();
    const int height = rect.Height();
    rect = Rect{x, y, x + width, y + height};
  }
  // Must follow the move, because the new right and bottom edges are measured from the final left
  // and top.
  if ((flags & SWP_NOSIZE) == 0) {
    rect.right = rect.left + cx;
    rect.bottom = rect.top + cy;
  }
  m_pWindow->SetGeometry(rect);
  // Only &wndTop changes the order; any other insertAfter is ignored.
  if ((flags & SWP_NOZORDER) == 0 && insertAfter == &wndTop) m_pWindow->BringToTop();
  // Hiding comes before showing, so a call with both flags leaves the window visible.
  if ((flags & SWP_HIDEWINDOW) != 0) m_pWindow->SetVisible(false);
  if ((flags & SWP_SHOWWINDOW) != 0) m_pWindow->SetVisible(true);
  return TRUE;
}

void CWnd::GetClientRect(Rect* rect) const {
  if (m_pWindow == nullptr) {
    *rect = Rect{};
    return;
  }
  // The stored rectangle is placed relative to the parent, so only its size is kept: {10, 20, 110,
  // 70} becomes {0, 0, 100, 50}.
  const Rect& geometry = m_pWindow->Geometry();
  *rect = Rect{0, 0, geometry.Width(), geometry.Height()};
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  if (m_pWindow == nullptr) return HICON{};
  // Read before SetIcon replaces it, since the caller gets the earlier icon back.
  const HICON previous = m_pWindow->Icon(bigIcon != FALSE);
  m_pWindow->SetIcon(icon, bigIcon != FALSE);
  return previous;
}

HICON CWnd::GetIcon(BOOL bigIcon) const {
  return m_pWindow != nullptr ? m_pWindow->Icon(bigIcon != FALSE) : HICON{};
}

void CWnd::AddWindowMenuCommand(UINT id, const std::string& text, MenuShortcut shortcut) {
  if (m_pWindow != nullptr) m_pWindow->AddMenuCommand(id, text, shortcut);
}

BOOL CWnd::DestroyWindow() {
  return FALSE;
}

BOOL CWnd::CopyTextToClipboard(const std::string& text) {
  return m_pWindow != nullptr && m_pWindow->ShownBy().SetClipboardText(text) ? TRUE : FALSE;
}

// Runs the handler before returning, so the result is ready when the call ends.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  Message m;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  HandleMessage(m);
  return m.result;
}

void CWnd::HandleMessage(Message& message) {
  if (!RouteMessage(message)) DefWindowProc(message);
}

void CWnd::DefWindowProc(Message& message) {
  // The low four bits of a system command are masked off before the comparison: 0xF063 counts as
  // SC_CLOSE (0xF060). Sending WM_CLOSE through the maps gives a derived class's close handler its
  // turn.
  if (message.message == WM_SYSCOMMAND && (message.wParam & 0xFFF0u) == SC_CLOSE) {
    SendMessage(WM_CLOSE);
  }
}

// DefWindowProc acts on WM_SYSCOMMAND alone, so a WM_CLOSE that gets this far changes nothing.
void CWnd::OnClose() {
  Message m;
  m.message = WM_CLOSE;
  DefWindowProc(m);
}

void CWnd::OnPaint() {}

// Packs the arguments into a message again for the default handling. It calls DefWindowProc
// directly, because SendMessage would route the command back to this handler without end.
void CWnd::OnSysCommand(UINT id, LPARAM lParam) {
  Message m;
  m.message = WM_SYSCOMMAND;
  m.wParam = id;
  m.lParam = lParam;
  DefWindowProc(m);
}

int CButton::GetCheck() const {
  return m_pWindow != nullptr ? m_pWindow->CheckState() : 0;
}

void CButton::SetCheck(int state) {
  if (m_pWindow != nullptr) m_pWindow->SetCheckState(state);
}

bool IsChecked(const CButton& box) {
  return IsChecked(box.GetSafeHwnd());
}

// With nothing selected, GetCurSel gives -1 and GetItemData gives CB_ERR, so the result is
// 0xFFFFFFFF and not 0.
DWORD SelectedData(const CComboBox& list) {
  return static_cast<DWORD>(list.GetItemData(list.GetCurSel()));
}

void CComboBox::ResetContent() {
  if (m_pWindow != nullptr) m_pWindow->ClearEntries();
}

int CComboBox::AddString(const std::string& text) {
  return m_pWindow != nullptr ? m_pWindow->AppendEntry(text) : CB_ERR;
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return m_pWindow != nullptr && m_pWindow->SetEntryData(index, data) ? 0 : CB_ERR;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
  if (m_pWindow == nullptr || index < 0 || index >= static_cast<int>(m_pWindow->Entries().size())) {
    return static_cast<DWORD_PTR>(CB_ERR);
  }
  return m_pWindow->Entries()[static_cast<size_t>(index)].data;
}

int CComboBox::SetCurSel(int index) {
  if (m_pWindow == nullptr) return CB_ERR;
  // An index out of range clears the selection and gives CB_ERR. Clearing with -1 returns that
  // same value, so the result can't tell the two apart.
  return m_pWindow->SetSelection(index) ? index : CB_ERR;
}

int CComboBox::GetCurSel() const {
  return m_pWindow != nullptr ? m_pWindow->Selection() : CB_ERR;
}

int CComboBox::GetCount() const {
  return m_pWindow != nullptr ? static_cast<int>(m_pWindow->Entries().size()) : CB_ERR;
}

std::string CComboBox::GetLBText(int index) const {
  if (m_pWindow == nullptr || index < 0 || index >= static_cast<int>(m_pWindow->Entries().size())) {
    return {};
  }
  return m_pWindow->Entries()[static_cast<size_t>(index)].text;
}

void CEdit::SetLimitText(UINT max) {
  // The most a one-line field holds.
  if (m_pWindow != nullptr) m_pWindow->SetTextLimit(max != 0 ? max : 0x7FFFFFFEu);
}

UINT CEdit::GetLimitText() const {
  return m_pWindow != nullptr ? m_pWindow->TextLimit() : 0;
}

namespace {

// Tests for the window as well as the range, so callers may use the list and the row once this is
// true.
bool IsRow(const Window* list, int item) {
  return list != nullptr && item >= 0 && item < static_cast<int>(list->Rows().size());
}

}  // namespace

int CListCtrl::InsertColumn(int column, const std::string& heading, int format, int width) {
  return m_pWindow != nullptr ? m_pWindow->InsertColumn(column, ListColumn{heading, format, width})
                              : -1;
}

int CListCtrl::GetColumnCount() const {
  return m_pWindow != nullptr ? static_cast<int>(m_pWindow->Columns().size()) : 0;
}

std::string CListCtrl::GetColumnHeading(int column) const {
  if (m_pWindow == nullptr || column < 0 || column >= GetColumnCount()) return {};
  return m_pWindow->Columns()[static_cast<std::size_t>(column)].heading;
}

int CListCtrl::GetColumnWidth(int column) const {
  if (m_pWindow == nullptr || column < 0 || column >= GetColumnCount()) return 0;
  return m_pWindow->Columns()[static_cast<std::size_t>(column)].width;
}

int CListCtrl::InsertItem(int index, const std::string& text) {
  return m_pWindow != nullptr ? m_pWindow->InsertRow(index, text) : -1;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const std::string& text) {
  return m_pWindow != nullptr && m_pWindow->SetRowText(item, subItem, text) ? TRUE : FALSE;
}

std::string CListCtrl::GetItemText(int item, int subItem) const {
  return m_pWindow != nullptr ? RowText(*m_pWindow, item, subItem) : std::string();
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  return m_pWindow != nullptr && m_pWindow->SetRowData(item, data) ? TRUE : FALSE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  return IsRow(m_pWindow, item) ? m_pWindow->Rows()[static_cast<std::size_t>(item)].data : 0;
}

BOOL CListCtrl::DeleteItem(int item) {
  return m_pWindow != nullptr && m_pWindow->DeleteRow(item) ? TRUE : FALSE;
}

BOOL CListCtrl::DeleteAllItems() {
  if (m_pWindow == nullptr) return FALSE;
  m_pWindow->DeleteAllRows();
  return TRUE;
}

int CListCtrl::GetItemCount() const {
  return m_pWindow != nullptr ? static_cast<int>(m_pWindow->Rows().size()) : 0;
}

int CListCtrl::GetNextItem(int start, int flags) const {
  const int count = GetItemCount();
  // The search begins after `start`, so -1 covers the whole list and a row found can be passed
  // back to continue. With row 2 of 5 selected, LVNI_SELECTED gives 2 from -1, then -1 from 2.
  // Without a window the count is 0 and m_pWindow is never touched.
  for (int item = std::max(start + 1, 0); item < count; ++item) {
    if ((flags & LVNI_SELECTED) == 0 || item == m_pWindow->RowSelection()) return item;
  }
  return -1;
}

// Selection is the only state kept: a mask without LVIS_SELECTED succeeds and changes nothing. An
// item of -1 means every row.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  if (m_pWindow == nullptr || (item != -1 && !IsRow(m_pWindow, item))) return FALSE;
  if ((mask & LVIS_SELECTED) == 0) return TRUE;
  const bool select = (state & LVIS_SELECTED) != 0;
  // Deselecting all rows always clears the selection. Selecting all takes effect only in a list of
  // one row; with three rows the selection stays as it was, and the call still returns TRUE.
  if (item == -1) {
    // Every row at once: only a single row can hold the selection.
    if (!select || GetItemCount() == 1) m_pWindow->SetRowSelection(select ? 0 : -1);
    return TRUE;
  }
  if (select) {
    // Selecting a row takes the selection from the previous one. Deselecting matters only for the
    // row that holds it, so another row's selection survives.
    m_pWindow->SetRowSelection(item);
  } else if (m_pWindow->RowSelection() == item) {
    m_pWindow->SetRowSelection(-1);
  }
  return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  if (!IsRow(m_pWindow, item)) return 0;
  return item == m_pWindow->RowSelection() ? (LVIS_SELECTED & mask) : 0;
}

int CTabCtrl::InsertItem(UINT mask, int index, const std::string& text) {
  if (m_pWindow == nullptr) return -1;
  // Without TCIF_TEXT in the mask the text is ignored and the tab gets an empty label.
  return m_pWindow->InsertTabItem(index, (mask & TCIF_TEXT) != 0 ? text : std::string());
}

int CTabCtrl::GetCurSel() const {
  return m_pWindow != nullptr ? m_pWindow->TabSelection() : -1;
}

int CTabCtrl::SetCurSel(int index) {
  if (m_pWindow == nullptr) return -1;
  const int previous = m_pWindow->TabSelection();
  // Gives the tab selected before, so -1 can mean a refused index or that no tab was selected
  // until now.
  return m_pWindow->SetTabSelection(index) ? previous : -1;
}

int CTabCtrl::GetItemCount() const {
  return m_pWindow != nullptr ? static_cast<int>(m_pWindow->TabItems().size()) : 0;
}

std::string CTabCtrl::GetItemText(int index) const {
  if (m_pWindow == nullptr || index < 0 || index >= GetItemCount()) return {};
  return m_pWindow->TabItems()[static_cast<size_t>(index)];
}

// The drawing is left to the backend that shows the window; without a window nothing is drawn.
void CPaintDC::DrawIcon(int x, int y, HICON icon) {
  if (m_window != nullptr && m_window->GetSafeHwnd() != nullptr) {
    Window& window = *m_window->GetSafeHwnd();
    window.ShownBy().DrawIcon(window, x, y, icon);
  }
}

int GetSystemMetrics(int index) {
  // The standard icon size of the classic desktop.
  return index == SM_CXICON || index == SM_CYICON ? 32 : 0;
}
