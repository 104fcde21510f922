#include "framework/win32/win32_backend.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "framework/app.h"
#include "framework/dialog.h"
#include "framework/user_actions.h"
#include "framework/window.h"

namespace {

// Null before Make has succeeded and again after Destroying, so callers test it before using the
// handle.
win32::Handle Peer(const Window& window) {
  return window.Peer();
}

// The key is the window's own address, as Make puts it into the dialog and control specs. It is
// dereferenced unchecked: callbacks that can be handed a null key test it first.
Window& WindowOf(win32::Key key) {
  return *static_cast<Window*>(key);
}

win32::ControlClass ClassOf(WindowKind kind) {
  switch (kind) {
    case WindowKind::PushButton: return win32::ControlClass::PushButton;
    case WindowKind::CheckBox: return win32::ControlClass::CheckBox;
    case WindowKind::GroupBox: return win32::ControlClass::GroupBox;
    case WindowKind::ComboBox: return win32::ControlClass::ComboBox;
    case WindowKind::TabControl: return win32::ControlClass::TabControl;
    case WindowKind::Edit: return win32::ControlClass::Edit;
    case WindowKind::ListView: return win32::ControlClass::ListView;
    case WindowKind::Static:
    case WindowKind::Dialog: break;
  }
  return win32::ControlClass::Static;
}

// The style a control is made with: its template's, and its state now.
DWORD StyleNow(const Window& control) {
  // Both bits are cleared first because the template's values may be out of date: a control hidden
  // before its window exists must not appear just because its template says WS_VISIBLE.
  DWORD style = control.Style() & ~(WS_VISIBLE | WS_DISABLED);
  if (control.IsVisibleFlag()) style |= WS_VISIBLE;
  if (!control.IsEnabled()) style |= WS_DISABLED;
  // Without Tab reaching the tab strip, no page but the first could be chosen
  // from the keyboard.
  if (control.Kind() == WindowKind::TabControl) style |= WS_TABSTOP;
  return style;
}

// Tab follows the layer's order, not the stacking order (see the header).
void ApplyTabOrder(const Window& anyWindow) {
  // One chain covers the top-level window and its pages together, so a call for a page rebuilds
  // the order of the whole window.
  const Window& top = TopLevelOf(anyWindow);
  if (Peer(top) == nullptr) return;
  std::vector<win32::Handle> chain;
  for (const Window* control : TabOrder(top)) {
    // Controls of a page still waiting to be made have no handle and are left out; Make calls this
    // again once they have one.
    if (Peer(*control) != nullptr) chain.push_back(Peer(*control));
  }
  win32::SetTabOrder(Peer(top), chain);
}

// A list's item data. The layer reports no change when the program sets an
// entry's data, which it does right after adding the entry: the data is
// brought up to date whenever the list changes next (its next entry, its
// selection), as every fill of a list ends with a selection.
void ApplyEntryData(const Window& list, win32::Handle handle) {
  const std::vector<ListEntry>& entries = list.Entries();
  // The two lists can differ in length while a change is under way, so only positions present in
  // both are touched. An error count of -1 from the control gives no passes at all.
  const int shown = std::min(win32::ListCount(handle), static_cast<int>(entries.size()));
  for (int i = 0; i < shown; ++i) {
    win32::SetListEntryData(handle, i, entries[static_cast<std::size_t>(i)].data);
  }
}

void ApplyEntries(const Window& list, win32::Handle handle) {
  const std::vector<ListEntry>& entries = list.Entries();
  const int count = static_cast<int>(entries.size());
  // The layer reports each entry it appends and each emptying of the list, so
  // the list follows it one entry at a time.
  if (count == 0) {
    win32::ResetList(handle);
  } else if (count == win32::ListCount(handle) + 1) {
    // With three entries in the control and four in the layer, only the fourth is sent, which
    // keeps a long fill from rebuilding the list at each step.
    win32::AddListEntry(handle, entries.back().text, entries.back().data);
  } else {
    // Any other difference means the control cannot be caught up by one entry, as when a new
    // control holding none meets a layer list of four.
    win32::ResetList(handle);
    for (const ListEntry& entry : entries) win32::AddListEntry(handle, entry.text, entry.data);
  }
  ApplyEntryData(list, handle);
  // Comes last because emptying the list also drops its selection, and an index can only be
  // selected once its entry is there.
  win32::SetListSelection(handle, list.Selection());
}

// Fits the columns the layer leaves to the backend's width: to their
// headings and texts, the last one to the list's right edge. A column that
// was last when it was fitted is fitted again once another follows it.
void FitColumns(const Window& list, win32::Handle handle, const std::vector<bool>& changed) {
  const std::vector<ListColumn>& columns = list.Columns();
  for (std::size_t column = 0; column < columns.size() && column < changed.size(); ++column) {
    if (changed[column] && columns[column].width < 0) {
      win32::FitColumn(handle, static_cast<int>(column));
    }
  }
}

// A list view's columns. The layer only ever inserts them: the first
// heading that differs from the list's is where one went in.
void ApplyColumns(const Window& list, win32::Handle handle) {
  const std::vector<ListColumn>& columns = list.Columns();
  int shown = win32::ColumnCount(handle);
  bool inserted = false;
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    const ListColumn& column = columns[static_cast<std::size_t>(i)];
    if (i < shown && win32::ColumnHeading(handle, i) == column.heading) continue;
    win32::InsertColumn(handle, i, win32::NewColumn{column.heading, column.format, column.width});
    ++shown;
    inserted = true;
  }
  if (inserted) FitColumns(list, handle, std::vector<bool>(columns.size(), true));
}

// A list view's rows, brought to what the layer holds with as few changes as
// the list takes: the layer reports each row inserted or deleted and each
// text set, so a row more or less goes in or out where the first row's text
// differs, and then only the texts that differ are set. A column the layer
// leaves to the backend's width is fitted again when its texts changed.
void ApplyRows(const Window& list, win32::Handle handle) {
  const std::vector<ListRow>& rows = list.Rows();
  const int wanted = static_cast<int>(rows.size());
  int shown = win32::RowCount(handle);
  const int columns = static_cast<int>(list.Columns().size());
  // A row that comes or goes may change any column's widest text.
  std::vector<bool> changed(static_cast<std::size_t>(columns), wanted != shown);
  if (wanted == 0) {
    if (shown > 0) win32::DeleteAllRows(handle);
    shown = 0;
  } else if (wanted == shown + 1 || wanted == shown - 1) {
    int at = 0;
    while (at < std::min(wanted, shown) && win32::CellText(handle, at, 0) == RowText(list, at, 0)) {
      ++at;
    }
    if (wanted > shown) {
      win32::InsertRow(handle, at, RowText(list, at, 0));
    } else {
      win32::DeleteRow(handle, at);
    }
    shown = wanted;
  }
  for (; shown < wanted; ++shown) win32::InsertRow(handle, shown, RowText(list, shown, 0));
  for (; shown > wanted; --shown) win32::DeleteRow(handle, shown - 1);

  for (int row = 0; row < wanted; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::string text = RowText(list, row, column);
      if (win32::CellText(handle, row, column) == text) continue;
      win32::SetCellText(handle, row, column, text);
      changed[static_cast<std::size_t>(column)] = true;
    }
  }
  FitColumns(list, handle, changed);
  if (win32::ChosenRow(handle) != list.RowSelection()) {
    win32::SetChosenRow(handle, list.RowSelection());
  }
}

// The most a classic edit field takes before it is told otherwise.
constexpr UINT kEditLimitAtStart = 32767;

void ApplyIcon(const Window& window, win32::Handle handle) {
  if (IsTopLevelDialog(window)) {
    if (window.Icon(true)) win32::SetWindowIcon(handle, window.Icon(true).resourceId, true);
    if (window.Icon(false)) win32::SetWindowIcon(handle, window.Icon(false).resourceId, false);
  } else if (IsStaticOfType(window, SS_ICON) && window.Icon(true)) {
    win32::SetStaticIcon(handle, window.Icon(true).resourceId);
  }
}

// A list just made is empty: its entries go in as they are, each with its
// item data, with the list's drawing held meanwhile.
void FillNewList(const Window& list, win32::Handle handle) {
  if (list.Entries().empty()) return;
  win32::HoldListDrawing(handle, true);
  for (const ListEntry& entry : list.Entries()) win32::AddListEntry(handle, entry.text, entry.data);
  if (list.Selection() >= 0) win32::SetListSelection(handle, list.Selection());
  win32::HoldListDrawing(handle, false);
}

// What the template cannot say: a list's entries, a check, the tab items and
// the icons.
void ApplyContents(const Window& control, win32::Handle handle) {
  switch (control.Kind()) {
    case WindowKind::ComboBox: FillNewList(control, handle); break;
    case WindowKind::CheckBox:
      // A box is made unchecked.
      if (control.CheckState() != BST_UNCHECKED) win32::SetCheck(handle, true);
      break;
    case WindowKind::TabControl:
      win32::SetTabItems(handle, control.TabItems(), control.TabSelection());
      break;
    case WindowKind::Static: ApplyIcon(control, handle); break;
    case WindowKind::Edit:
      if (control.TextLimit() != kEditLimitAtStart) win32::SetEditLimit(handle, control.TextLimit());
      break;
    case WindowKind::ListView:
      ApplyColumns(control, handle);
      ApplyRows(control, handle);
      break;
    case WindowKind::Dialog:
    case WindowKind::PushButton:
    case WindowKind::GroupBox: break;
  }
}

// A window-menu entry as this desktop writes it: the shortcut after a tab,
// which the menu shows right-aligned ("Plan...\tCtrl+Shift+P").
std::string MenuText(const MenuCommand& command) {
  return command.shortcut ? command.text + "\t" + ShortcutText(command.shortcut) : command.text;
}

void ApplyShortcuts(const Window& dialog, win32::Handle handle) {
  std::vector<win32::Shortcut> shortcuts;
  for (const MenuCommand& command : dialog.MenuCommands()) {
    if (!command.shortcut) continue;
    const UINT modifiers = command.shortcut.modifiers;
    shortcuts.push_back(win32::Shortcut{command.id, command.shortcut.key,
                                        (modifiers & FCONTROL) != 0, (modifiers & FSHIFT) != 0,
                                        (modifiers & FALT) != 0});
  }
  if (!shortcuts.empty()) win32::SetShortcuts(handle, shortcuts);
}

}  // namespace

Win32Backend::Win32Backend() {
  // From here on the dialog procedure delivers input to this object; the destructor withdraws it,
  // after which messages find no sink.
  win32::Start(this);
}

Win32Backend::~Win32Backend() {
  win32::Stop();
}

BaseUnits Win32Backend::DialogBaseUnits(const std::string& face, int pointSize) {
  // Measuring creates and destroys a real dialog, so each pair of face and size is measured once
  // and then found here.
  for (const Measured& measured : m_baseUnits) {
    if (measured.face == face && measured.pointSize == pointSize) return measured.units;
  }
  // Every template here asks for the shell's dialog font (DS_SETFONT with
  // DS_FIXEDSYS), under which "MS Shell Dlg" is the system's current one.
  const win32::BaseUnits units = win32::MeasureBaseUnits(face, pointSize, DS_SETFONT | DS_FIXEDSYS);
  m_baseUnits.push_back(Measured{face, pointSize, BaseUnits{units.cx, units.cy}});
  return m_baseUnits.back().units;
}

win32::Handle Win32Backend::Owner() const {
  // The innermost running modal dialog, or null when no loop runs.
  return m_modalLoops.empty() ? nullptr : Peer(*m_modalLoops.back()->dialog);
}

void Win32Backend::Created(Window& dialog) {
  // A dialog's window is made when the dialog is first shown, from what it
  // holds by then: what its OnInitDialog set goes into the template and the
  // first fill of the controls, rather than into the window one change at a
  // time. Only one page of a tab strip shows at a time, so a page that is
  // never chosen gets no window at all.
  m_unshown.push_back(&dialog);
}

void Win32Backend::MakeDueDialogs() {
  for (;;) {
    // A modeless dialog shown while its owner is still being made (from its
    // OnInitDialog) is made once the owner has its window.
    const auto due = std::find_if(m_unshown.begin(), m_unshown.end(), [](const Window* dialog) {
      return dialog->IsVisibleFlag() &&
             (dialog->Parent() == nullptr || Peer(*dialog->Parent()) != nullptr) &&
             (dialog->Owner() == nullptr || Peer(TopLevelOf(*dialog->Owner())) != nullptr);
    });
    if (due == m_unshown.end()) return;
    Window& dialog = **due;
    m_unshown.erase(due);
    Make(dialog);
    if (Peer(dialog) != nullptr) Apply(dialog, Change::Visible);
  }
}

void Win32Backend::Make(Window& dialog) {
  const BaseUnits base = DialogBaseUnits(dialog.FontFace(), dialog.FontPointSize());
  win32::DialogSpec spec;
  spec.id = dialog.Id();
  spec.caption = IsTopLevelDialog(dialog) ? dialog.Text() : std::string();
  spec.fontFace = dialog.FontFace();
  spec.pointSize = dialog.FontPointSize();
  spec.style = dialog.Style();
  spec.key = &dialog;
  spec.besideOwner = dialog.Owner() != nullptr;
  const Rect size = PixelsToDialogUnits(dialog.Geometry(), base);
  spec.cx = size.Width();
  spec.cy = size.Height();
  std::vector<Window*> controls;
  for (const auto& child : dialog.Children()) {
    if (child->Kind() == WindowKind::Dialog) continue;
    const Rect place = PixelsToDialogUnits(child->Geometry(), base);
    spec.controls.push_back(win32::ControlSpec{ClassOf(child->Kind()), child->Id(), child->Text(),
                                               StyleNow(*child), place.left, place.top,
                                               place.Width(), place.Height(), child.get()});
    controls.push_back(child.get());
  }
  // A modeless dialog belongs to the window that opened it: it stays above
  // it, and goes to the task bar's one button.
  win32::Handle parent = dialog.Parent() != nullptr  ? Peer(*dialog.Parent())
                         : dialog.Owner() != nullptr ? Peer(TopLevelOf(*dialog.Owner()))
                                                     : Owner();
  if (IsTopLevelDialog(dialog) && parent == nullptr) spec.exStyle |= WS_EX_APPWINDOW;

  std::vector<win32::Handle> handles;
  win32::Handle handle = win32::CreateDialogWindow(spec, parent, handles);
  if (handle == nullptr) return;
  dialog.SetPeer(handle);
  for (std::size_t i = 0; i < handles.size() && i < controls.size(); ++i) {
    controls[i]->SetPeer(handles[i]);
    ApplyContents(*controls[i], handles[i]);
  }
  ApplyIcon(dialog, handle);
  for (const MenuCommand& command : dialog.MenuCommands()) {
    win32::AddMenuCommand(handle, command.id, MenuText(command));
  }
  ApplyShortcuts(dialog, handle);
  if (dialog.Parent() != nullptr) {
    // A page takes the place and stacking it was given before it was shown.
    Apply(dialog, Change::Geometry);
    Apply(dialog, Change::ZOrder);
  }
  ApplyTabOrder(dialog);
  // The pages shown in it are made before it shows, so that it never shows
  // without them.
  MakeDueDialogs();
}

void Win32Backend::Changed(Window& window, Change what) {
  if (Peer(window) == nullptr) {
    // A dialog without a window yet is made, and shown, once it is due.
    if ((what == Change::Visible || what == Change::Parent) &&
        window.Kind() == WindowKind::Dialog) {
      MakeDueDialogs();
    }
    return;
  }
  Apply(window, what);
  // A page takes its place in the Tab order once it lies on its tab strip.
  if ((what == Change::Parent || what == Change::Geometry) && window.Kind() == WindowKind::Dialog &&
      window.Parent() != nullptr) {
    ApplyTabOrder(window);
  }
}

void Win32Backend::Apply(Window& window, Change what) {
  const win32::Handle handle = Peer(window);
  switch (what) {
    case Change::Text:
      if (window.Kind() == WindowKind::Edit) {
        win32::SetEditText(handle, window.Text());
      } else if (window.Kind() == WindowKind::Dialog
                     ? IsTopLevelDialog(window)
                     : window.Kind() != WindowKind::ComboBox &&
                           window.Kind() != WindowKind::TabControl &&
                           window.Kind() != WindowKind::ListView &&
                           !IsStaticOfType(window, SS_ICON)) {
        win32::SetText(handle, window.Text());
      }
      break;
    case Change::Visible: win32::Show(handle, window.IsVisibleFlag()); break;
    case Change::Enabled: win32::Enable(handle, window.IsEnabled()); break;
    case Change::Geometry: {
      const Rect& rect = window.Geometry();
      win32::Place(handle, IsTopLevelDialog(window), rect.left, rect.top, rect.Width(),
                   rect.Height());
      break;
    }
    case Change::Parent:
      // The position stays in the new parent's coordinates.
      if (window.Parent() != nullptr && Peer(*window.Parent()) != nullptr) {
        win32::SetParent(handle, Peer(*window.Parent()));
        const Rect& rect = window.Geometry();
        win32::Place(handle, false, rect.left, rect.top, rect.Width(), rect.Height());
      }
      break;
    case Change::ZOrder: {
      const Window* strip = TabStripUnder(window);
      win32::Raise(handle, strip != nullptr ? Peer(*strip) : nullptr);
      break;
    }
    case Change::Entries:
      if (window.Kind() == WindowKind::ComboBox) ApplyEntries(window, handle);
      break;
    case Change::Selection:
      if (window.Kind() == WindowKind::ComboBox) {
        ApplyEntryData(window, handle);
        win32::SetListSelection(handle, window.Selection());
      } else if (window.Kind() == WindowKind::TabControl) {
        win32::SetTabSelection(handle, window.TabSelection());
      } else if (window.Kind() == WindowKind::ListView &&
                 win32::ChosenRow(handle) != window.RowSelection()) {
        win32::SetChosenRow(handle, window.RowSelection());
      }
      break;
    case Change::Check:
      if (window.Kind() == WindowKind::CheckBox) {
        win32::SetCheck(handle, window.CheckState() != BST_UNCHECKED);
      }
      break;
    case Change::TabItems:
      if (window.Kind() == WindowKind::TabControl) {
        win32::SetTabItems(handle, window.TabItems(), window.TabSelection());
      }
      break;
    case Change::Icon: ApplyIcon(window, handle); break;
    case Change::MenuCommands:
      // Commands are only ever added, one at a time.
      if (IsTopLevelDialog(window) && !window.MenuCommands().empty()) {
        const MenuCommand& added = window.MenuCommands().back();
        win32::AddMenuCommand(handle, added.id, MenuText(added));
        if (added.shortcut) ApplyShortcuts(window, handle);
      }
      break;
    case Change::TextLimit:
      if (window.Kind() == WindowKind::Edit) win32::SetEditLimit(handle, window.TextLimit());
      break;
    case Change::Columns:
      if (window.Kind() == WindowKind::ListView) {
        ApplyColumns(window, handle);
        ApplyRows(window, handle);  // the texts of a column inserted among others
      }
      break;
    case Change::Rows:
      if (window.Kind() == WindowKind::ListView) ApplyRows(window, handle);
      break;
  }
}

void Win32Backend::Resync(Window& window) {
  const win32::Handle handle = Peer(window);
  if (handle == nullptr) return;
  if (window.Kind() == WindowKind::ComboBox || window.Kind() == WindowKind::TabControl ||
      window.Kind() == WindowKind::ListView) {
    Apply(window, Change::Selection);
  } else if (window.Kind() == WindowKind::CheckBox) {
    Apply(window, Change::Check);
  } else if (window.Kind() == WindowKind::Edit) {
    Apply(window, Change::Text);
  }
}

template <class Action>
void Win32Backend::Act(Window& window, Action action) {
  const std::size_t before = m_destroyed.size();
  ++m_acting;
  action();  // a refused action leaves the layer as it was; the resync shows that
  --m_acting;
  // A handler may have destroyed the control with its dialog (a modeless
  // dialog's Close button, say).
  if (std::find(m_destroyed.begin() + static_cast<std::ptrdiff_t>(before), m_destroyed.end(),
                &window) == m_destroyed.end()) {
    Resync(window);
  }
  if (m_acting == 0) m_destroyed.clear();
}

void Win32Backend::Clicked(win32::Key control) {
  Window& button = WindowOf(control);
  Act(button, [&] { return ClickButton(button); });
}

void Win32Backend::ListPicked(win32::Key list, int position) {
  Window& combo = WindowOf(list);
  Act(combo, [&] { return SelectListEntry(combo, position); });
}

void Win32Backend::TabPicked(win32::Key tabs, int index) {
  Window& strip = WindowOf(tabs);
  Act(strip, [&] { return SelectTab(strip, index); });
}

void Win32Backend::TextTyped(win32::Key edit, const std::string& text) {
  Window& field = WindowOf(edit);
  Act(field, [&] { return TypeText(field, text); });
}

void Win32Backend::RowChosen(win32::Key list, int row) {
  Window& rows = WindowOf(list);
  Act(rows, [&] { return ChooseListRow(rows, row); });
}

void Win32Backend::RowLeft(win32::Key list) {
  // The user cannot leave a list without a chosen row; the layer's stays.
  Resync(WindowOf(list));
}

void Win32Backend::CancelPressed(win32::Key dialog) {
  if (dialog == nullptr) return;
  Window& window = WindowOf(dialog);
  // The key is that of the root window, so Escape pressed inside a page is looked up in the
  // top-level dialog.
  Window* cancel = window.FindChild(IDCANCEL);
  Act(cancel != nullptr ? *cancel : window, [&] { return ::PressEscape(window); });
}

void Win32Backend::CloseRequested(win32::Key dialog) {
  // The dialog procedure answers WM_CLOSE itself, so the window stays open unless the layer
  // decides to close it.
  if (dialog != nullptr) CloseDialog(WindowOf(dialog));
}

void Win32Backend::MenuCommandChosen(win32::Key dialog, unsigned command) {
  // The menu's entry or its shortcut: a user's choice, as the action line
  // "menu N" makes it.
  if (dialog != nullptr) ChooseMenuCommand(WindowOf(dialog), command);
}

bool Win32Backend::ContextMenu(win32::Key dialog, int screenX, int screenY, bool fromKeyboard) {
  if (dialog == nullptr) return false;
  Window& window = WindowOf(dialog);
  if (window.MenuCommands().empty()) return false;
  std::vector<win32::MenuEntry> entries;
  for (const MenuCommand& command : window.MenuCommands()) {
    entries.push_back(win32::MenuEntry{command.id, MenuText(command)});
  }
  if (const unsigned chosen =
          win32::TrackMenu(Peer(window), entries, screenX, screenY, fromKeyboard)) {
    ChooseMenuCommand(window, chosen);
  }
  return true;
}

void Win32Backend::Destroying(Window& window) {
  std::erase(m_unshown, &window);
  if (m_acting > 0) m_destroyed.push_back(&window);
  const win32::Handle handle = Peer(window);
  if (handle == nullptr) return;
  window.SetPeer(nullptr);
  for (const auto& loop : m_modalLoops) {
    if (loop->dialog == &window) loop->ended = true;
  }
  win32::Destroy(handle);
}

void Win32Backend::RunModalLoop(Window& dialog) {
  // Read before the new loop is pushed; afterwards Owner would return this very dialog.
  const win32::Handle owner = Owner();
  // Each loop is allocated separately because RunModal holds a pointer to its flag, which must
  // stay put when a nested loop makes the vector grow.
  m_modalLoops.push_back(std::make_unique<ModalLoop>(ModalLoop{&dialog, false}));
  ModalLoop* loop = m_modalLoops.back().get();
  if (Peer(dialog) != nullptr) win32::RunModal(Peer(dialog), owner, &loop->ended);
  // Removed by identity rather than by position, so that no other loop's entry is taken.
  std::erase_if(m_modalLoops, [&](const auto& running) { return running.get() == loop; });
}

void Win32Backend::EndModalLoop(Window& dialog) {
  for (const auto& loop : m_modalLoops) {
    if (loop->dialog == &dialog && !loop->ended) {
      loop->ended = true;
      // Setting the flag is not enough: the loop may be blocked waiting for a message, and this
      // posts one so that it looks at the flag again.
      if (Peer(dialog) != nullptr) win32::Wake(Peer(dialog));
    }
  }
}

void Win32Backend::ShowMessageBox(const std::string& caption, const std::string& text) {
  win32::ShowMessageBox(Owner(), caption, text);
}

std::optional<std::string> Win32Backend::AskFileName(const FileDialogRequest& request) {
  // Only the save dialog is asked for.
  if (!request.save) return std::nullopt;
  win32::SaveFileQuestion question;
  for (const FileDialogRequest::Filter& filter : request.filters) {
    question.filter.emplace_back(filter.description, filter.patterns);
  }
  question.defaultExtension = request.defaultExtension;
  question.options = request.flags;
  const win32::Handle owner =
      request.owner != nullptr ? Peer(TopLevelOf(*request.owner)) : Owner();
  std::string path = request.fileName;
  if (!win32::AskSaveFileName(owner, question, path)) return std::nullopt;
  return path;
}

bool Win32Backend::SetClipboardText(const std::string& text) {
  // The clipboard takes a text from a window of the program's.
  const win32::Handle owner = Owner();
  return owner != nullptr && win32::CopyToClipboard(owner, text);
}

void Win32Backend::RequestRestartBySession() {
  win32::RegisterForRestart();
}

int RunWithWin32() {
  Win32Backend backend;
  // Installed before the application starts, so that its first dialog already finds a backend, and
  // withdrawn below before the local object is destroyed.
  InstallBackend(&backend);
  const int exitCode = AfxWinMain();
  InstallBackend(nullptr);
  return exitCode;
}

bool UserInterfaceIsKorean() {
  return win32::UserLanguageIsKorean();
}
