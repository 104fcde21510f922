#include "framework/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "framework/action_lines.h"
#include "framework/app.h"
#include "framework/control_names.h"
#include "framework/dialog.h"
#include "framework/user_actions.h"
#include "framework/window.h"
#include "framework/wnd.h"

// The page's view (web_view.js). Handles name the layer's windows; 0 is none.
extern "C" {
void brindle_view_measure_font(const char* family, int pointSize, double* widthAscentDescent);
void brindle_view_dialog(int handle, int parent, int id, int topLevel, const char* family,
                         int pointSize);
// marked: a centred static, or the dialog's default push button.
void brindle_view_control(int handle, int dialog, int kind, int id, int marked);
void brindle_view_text(int handle, const char* text);
void brindle_view_visible(int handle, int visible);
void brindle_view_enabled(int handle, int enabled);
void brindle_view_geometry(int handle, int x, int y, int width, int height);
void brindle_view_parent(int handle, int parent);
void brindle_view_place_after(int handle, int previous);
void brindle_view_entries(int handle, const char* texts, const std::uint32_t* data, int count,
                          int selection);
void brindle_view_selection(int handle, int position);
void brindle_view_check(int handle, int checked);
void brindle_view_tabs(int handle, const char* texts, int count);
void brindle_view_tab_page(int handle, int tab, int page);
void brindle_view_icon(int handle, const char* small, const char* large);
// What the layout says of a list or check box: its name for screen readers,
// and the windows that label its row and head its column.
void brindle_view_labels(int handle, const char* name, int row, int column);
// A dialog's window-menu commands: their numbers and texts (joined by 0x1f).
void brindle_view_commands(int dialog, const unsigned* ids, const char* texts, int count);
void brindle_view_destroy(int handle);
void brindle_view_message_box(const char* caption, const char* text);
// Suspends until the user acts (Asyncify); fills kind, handle and value.
void brindle_view_next_event(int* event);
// Has the event being waited for be none, once the page's script that called
// the program has returned.
void brindle_view_wake();
// Lets the browser run before the program goes on, if the view can wait
// (Asyncify): see WebBackend::LetBrowserRun.
void brindle_view_yield();
char* brindle_view_language();
}

namespace {

// The kinds of windows and of events, as the view knows them.
enum ViewKind { kDialog, kPushButton, kCheckBox, kGroupBox, kStatic, kIcon, kComboBox, kTabs };
enum EventKind {
  kNone = 0,      // only wakes the loop (brindle_view_wake)
  kSelect = 1,    // value: the entry
  kClick = 2,     // a push button or check box
  kTab = 3,       // value: the tab
  kClose = 4,     // a dialog's close box
  kEnter = 5,     // Enter in a dialog, not on a push button
  kEscape = 6,    // Escape in a dialog
  kCommand = 7,   // value: a window-menu command
  kMessageOk = 8  // the message box's OK
};

// A closed drop-down list is 12 dialog units tall; its template height is that
// of the list when dropped.
constexpr int kClosedListHeight = 12;

// A menu entry as a link: without the "(&A)" that names its access key.
std::string LinkText(const std::string& text) {
  const std::size_t open = text.find("(&");
  if (open != std::string::npos && open + 3 < text.size() && text[open + 3] == ')') {
    return CaptionText(text.substr(0, open) + text.substr(open + 4));
  }
  return CaptionText(text);
}

std::string DisplayText(const Window& window) {
  switch (window.Kind()) {
    case WindowKind::PushButton:
    case WindowKind::CheckBox:
    case WindowKind::GroupBox: return CaptionText(window.Text());
    case WindowKind::Static:
      return (window.Style() & SS_NOPREFIX) != 0 ? window.Text() : CaptionText(window.Text());
    default: return window.Text();
  }
}

int ViewKindOf(const Window& window) {
  switch (window.Kind()) {
    case WindowKind::Dialog: return kDialog;
    case WindowKind::PushButton: return kPushButton;
    case WindowKind::CheckBox: return kCheckBox;
    case WindowKind::GroupBox: return kGroupBox;
    case WindowKind::Static: return IsStaticOfType(window, SS_ICON) ? kIcon : kStatic;
    case WindowKind::ComboBox: return kComboBox;
    case WindowKind::TabControl: return kTabs;
    case WindowKind::Edit:
    case WindowKind::ListView: break;
  }
  return kStatic;
}

// Texts joined by a separator that no text holds.
std::string UnitSeparated(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& t : texts) joined += t + '\x1f';
  return joined;
}

}  // namespace

int WebBackend::HandleOf(const Window& window) const {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(window.Peer()));
}

Window* WebBackend::WindowOf(int handle) const {
  if (handle <= 0 || handle > static_cast<int>(m_windows.size())) return nullptr;
  return m_windows[static_cast<std::size_t>(handle - 1)];
}

BaseUnits WebBackend::DialogBaseUnits(const std::string& face, int pointSize) {
  const std::string family = DialogFontFamily(face);
  for (const MeasuredFont& font : m_fonts) {
    if (font.face == family && font.pointSize == pointSize) return font.units;
  }
  // The classic way: the average width of the 52 Latin letters, and the
  // height with ascent and descent each rounded up, as the Qt backend counts.
  double measured[3] = {0, 0, 0};
  brindle_view_measure_font(family.c_str(), pointSize, measured);
  const int width = static_cast<int>(std::lround(measured[0]));
  const BaseUnits units{(width / 26 + 1) / 2, static_cast<int>(std::ceil(measured[1])) +
                                                  static_cast<int>(std::ceil(measured[2]))};
  m_fonts.push_back(MeasuredFont{family, pointSize, units});
  return units;
}

void WebBackend::Created(Window& dialog) {
  // The page shows no modeless dialog (see the header): it lives in the
  // layer alone, and nothing of it reaches the view.
  if (TopLevelOf(dialog).Owner() != nullptr) return;
  m_windows.push_back(&dialog);
  const int handle = static_cast<int>(m_windows.size());
  dialog.SetPeer(reinterpret_cast<void*>(static_cast<std::intptr_t>(handle)));
  const bool topLevel = IsTopLevelDialog(dialog);
  if (topLevel && m_main == nullptr) m_main = &dialog;
  brindle_view_dialog(handle, dialog.Parent() != nullptr ? HandleOf(*dialog.Parent()) : 0,
                      dialog.Id(), topLevel ? 1 : 0, DialogFontFamily(dialog.FontFace()).c_str(),
                      dialog.FontPointSize());
  // A hidden page gets its controls' elements when it is first shown: most
  // of a start-up is making the elements of the pages nobody looks at yet.
  if (!topLevel && !dialog.IsVisibleFlag()) {
    m_pendingPages.push_back(&dialog);
  } else {
    CreateControls(dialog);
  }
  ApplyAll(dialog);
  LetBrowserRun();
}

void WebBackend::CreateControls(Window& dialog) {
  std::erase(m_pendingPages, &dialog);
  const int handle = HandleOf(dialog);
  for (const auto& child : dialog.Children()) {
    if (child->Kind() == WindowKind::Dialog || child->Peer() != nullptr) continue;
    CreateControl(*child, handle);
  }
  NameControls(dialog);
}

void WebBackend::CreateControl(Window& control, int dialogHandle) {
  m_windows.push_back(&control);
  const int handle = static_cast<int>(m_windows.size());
  control.SetPeer(reinterpret_cast<void*>(static_cast<std::intptr_t>(handle)));
  const bool marked = control.IsDefaultButton() ||
                      (control.Kind() == WindowKind::Static && IsStaticOfType(control, SS_CENTER));
  brindle_view_control(handle, dialogHandle, ViewKindOf(control), control.Id(), marked ? 1 : 0);
  ApplyAll(control);
}

void WebBackend::ApplyAll(Window& window) {
  Apply(window, Change::Text);
  Apply(window, Change::Entries);
  Apply(window, Change::TabItems);
  Apply(window, Change::Check);
  Apply(window, Change::Icon);
  Apply(window, Change::MenuCommands);
  Apply(window, Change::Geometry);
  Apply(window, Change::Enabled);
  Apply(window, Change::Visible);
}

void WebBackend::Changed(Window& window, Change what) {
  if (window.Peer() == nullptr) return;
  if (what == Change::Visible && window.IsVisibleFlag() &&
      std::find(m_pendingPages.begin(), m_pendingPages.end(), &window) != m_pendingPages.end()) {
    CreateControls(window);
  }
  Apply(window, what);
  if ((what == Change::Text || what == Change::Geometry) && NamesOthers(window)) {
    if (const Window* dialog = window.OwningDialog()) NameControls(*dialog);
  }
  if ((what == Change::Parent || what == Change::Geometry) && window.Kind() == WindowKind::Dialog &&
      window.Parent() != nullptr) {
    PlacePages(*window.Parent());
  }
}

void WebBackend::Apply(Window& window, Change what) {
  const int handle = HandleOf(window);
  switch (what) {
    case Change::Text:
      if (window.Kind() == WindowKind::ComboBox || window.Kind() == WindowKind::TabControl ||
          IsStaticOfType(window, SS_ICON)) {
        break;
      }
      brindle_view_text(handle, DisplayText(window).c_str());
      break;
    case Change::Visible: brindle_view_visible(handle, window.IsVisibleFlag() ? 1 : 0); break;
    case Change::Enabled: brindle_view_enabled(handle, window.IsEnabled() ? 1 : 0); break;
    case Change::Geometry: ApplyGeometry(window); break;
    case Change::Parent:
      // A page moves from the tab strip it was created on to the window that
      // holds the strip, keeping its position in the new parent's coordinates.
      if (window.Parent() != nullptr) {
        brindle_view_parent(handle, HandleOf(*window.Parent()));
        ApplyGeometry(window);
        brindle_view_visible(handle, window.IsVisibleFlag() ? 1 : 0);
      }
      break;
    case Change::ZOrder: break;  // no two shown windows overlap
    case Change::Entries:
      if (window.Kind() != WindowKind::ComboBox) break;
      // Item data is set after an entry is added, without a notification: the
      // view gets the entries once the program has finished with them.
      if (std::find(m_pendingLists.begin(), m_pendingLists.end(), &window) ==
          m_pendingLists.end()) {
        m_pendingLists.push_back(&window);
      }
      break;
    case Change::Selection: ApplySelection(window); break;
    case Change::Check:
      if (window.Kind() == WindowKind::CheckBox) {
        brindle_view_check(handle, window.CheckState() != BST_UNCHECKED ? 1 : 0);
      }
      break;
    case Change::TabItems:
      if (window.Kind() == WindowKind::TabControl) {
        brindle_view_tabs(handle, UnitSeparated(window.TabItems()).c_str(),
                          static_cast<int>(window.TabItems().size()));
        ApplySelection(window);
        if (window.Parent() != nullptr) PlacePages(*window.Parent());
      }
      break;
    case Change::MenuCommands:
      if (window.Kind() == WindowKind::Dialog) ApplyMenuCommands(window);
      break;
    case Change::Icon:
      if (IsStaticOfType(window, SS_ICON)) {
        const HICON icon = window.Icon(true);
        const IconImages images = icon && m_hooks.iconImages
                                      ? m_hooks.iconImages(icon, GetSystemMetrics(SM_CXICON))
                                      : IconImages{};
        brindle_view_icon(handle, images.oneDevicePixel.c_str(), images.twoDevicePixels.c_str());
      }
      break;
    case Change::TextLimit:
    case Change::Columns:
    case Change::Rows: break;
  }
}

void WebBackend::ApplyGeometry(Window& window) {
  const Rect& rect = window.Geometry();
  int height = rect.Height();
  if (window.Kind() == WindowKind::ComboBox) {
    if (const Window* dialog = window.OwningDialog()) {
      const BaseUnits units = DialogBaseUnits(dialog->FontFace(), dialog->FontPointSize());
      height = DialogUnitsToPixels(Rect{0, 0, 0, kClosedListHeight}, units).bottom;
    }
  }
  brindle_view_geometry(HandleOf(window), rect.left, rect.top, rect.Width(), height);
}

void WebBackend::ApplyEntries(Window& window) {
  std::vector<std::string> texts;
  std::vector<std::uint32_t> data;
  for (const ListEntry& entry : window.Entries()) {
    texts.push_back(entry.text);
    data.push_back(static_cast<std::uint32_t>(entry.data));
  }
  brindle_view_entries(HandleOf(window), UnitSeparated(texts).c_str(), data.data(),
                       static_cast<int>(texts.size()), window.Selection());
}

void WebBackend::ApplySelection(Window& window) {
  if (window.Kind() == WindowKind::ComboBox) {
    if (std::find(m_pendingLists.begin(), m_pendingLists.end(), &window) != m_pendingLists.end()) {
      return;  // sent with the entries
    }
    brindle_view_selection(HandleOf(window), window.Selection());
  } else if (window.Kind() == WindowKind::TabControl) {
    brindle_view_selection(HandleOf(window), window.TabSelection());
  }
}

void WebBackend::Flush() {
  std::vector<Window*> lists;
  lists.swap(m_pendingLists);
  for (Window* list : lists) {
    if (list->Peer() != nullptr) ApplyEntries(*list);
  }
}

// Screen readers get what the layout says about each control, as in the
// desktop window (framework/control_names.h): a list is named by it, a check
// box keeps its own text and is described by its row ("CH1 Audio"). The page
// gets the labels themselves too, to lay the window out by on a phone.
void WebBackend::NameControls(const Window& dialog) {
  for (const auto& child : dialog.Children()) {
    if (child->Peer() == nullptr) continue;
    if (child->Kind() != WindowKind::ComboBox && child->Kind() != WindowKind::CheckBox) continue;
    Rect shown = child->Geometry();
    if (child->Kind() == WindowKind::ComboBox) {
      const BaseUnits units = DialogBaseUnits(dialog.FontFace(), dialog.FontPointSize());
      shown.bottom =
          shown.top + DialogUnitsToPixels(Rect{0, 0, 0, kClosedListHeight}, units).bottom;
    }
    const LayoutLabels labels = LabelsFromLayout(*child, shown);
    brindle_view_labels(HandleOf(*child), NameFromLabels(*child, labels).text.c_str(),
                        labels.row != nullptr ? HandleOf(*labels.row) : 0,
                        labels.column != nullptr ? HandleOf(*labels.column) : 0);
  }
}

// Each tab strip's pages follow it, in the order of its tabs: in the
// document, which is the keyboard's order, and as the pages its tabs control.
void WebBackend::PlacePages(const Window& dialog) {
  for (const auto& strip : dialog.Children()) {
    if (strip->Kind() != WindowKind::TabControl || strip->Peer() == nullptr) continue;
    int previous = HandleOf(*strip);
    int tab = 0;
    for (const auto& page : dialog.Children()) {
      if (page->Peer() == nullptr || TabStripUnder(*page) != strip.get()) {
        continue;
      }
      brindle_view_place_after(HandleOf(*page), previous);
      if (tab < static_cast<int>(strip->TabItems().size())) {
        brindle_view_tab_page(HandleOf(*strip), tab++, HandleOf(*page));
      }
      previous = HandleOf(*page);
    }
  }
}

// The page has no system menu that a program extends: a dialog's window-menu
// commands are offered on a context menu of the dialog, and those of the main
// window also as links under it, for touch screens.
void WebBackend::ApplyMenuCommands(const Window& dialog) {
  std::vector<unsigned> ids;
  std::vector<std::string> texts;
  for (const MenuCommand& command : dialog.MenuCommands()) {
    ids.push_back(command.id);
    texts.push_back(LinkText(command.text));
  }
  brindle_view_commands(HandleOf(dialog), ids.data(), UnitSeparated(texts).c_str(),
                        static_cast<int>(ids.size()));
}

void WebBackend::Destroying(Window& window) {
  const int handle = HandleOf(window);
  if (handle == 0) return;
  window.SetPeer(nullptr);
  m_windows[static_cast<std::size_t>(handle - 1)] = nullptr;
  m_pendingLists.erase(std::remove(m_pendingLists.begin(), m_pendingLists.end(), &window),
                       m_pendingLists.end());
  std::erase(m_pendingPages, &window);
  for (ModalLoop& modal : m_modalLoops) {
    if (modal.dialog == &window) modal.ended = true;
  }
  if (&window == m_main) m_main = nullptr;
  brindle_view_destroy(handle);
}

void WebBackend::Settle() {
  Flush();
  // At start-up the application's answer to the first settling (the Plan
  // panel's) is a step of its own.
  LetBrowserRun();
  if (m_hooks.settled) m_hooks.settled();
}

void WebBackend::LetBrowserRun() {
  if (!m_mainWaited) brindle_view_yield();
}

template <class Done>
void WebBackend::RunEvents(Done done) {
  Settle();
  while (!done()) {
    int next[3] = {0, 0, 0};
    m_mainWaited = m_mainWaited || m_mainLoopStarted;
    m_waiting = true;
    brindle_view_next_event(next);
    m_waiting = false;
    Dispatch(Event{next[0], next[1], next[2]});
    Settle();
  }
}

void WebBackend::RunModalLoop(Window& dialog) {
  m_modalLoops.push_back(ModalLoop{&dialog, false});
  const std::size_t depth = m_modalLoops.size();
  if (&dialog == m_main && !m_mainLoopStarted) {
    m_mainLoopStarted = true;
    LetBrowserRun();
    if (m_hooks.mainLoopStarting) m_hooks.mainLoopStarting(dialog);
  }
  RunEvents([&] { return m_modalLoops.size() < depth || m_modalLoops[depth - 1].ended; });
  if (m_modalLoops.size() >= depth) m_modalLoops.resize(depth - 1);
}

void WebBackend::EndModalLoop(Window& dialog) {
  for (ModalLoop& modal : m_modalLoops) {
    if (modal.dialog == &dialog) modal.ended = true;
  }
  // Ended by the page's script while the loop waits for the user (a function
  // the program offers the page), not by an event: the loop is woken to end.
  if (m_waiting) brindle_view_wake();
}

void WebBackend::ShowMessageBox(const std::string& caption, const std::string& text) {
  m_messageBoxOpen = true;
  brindle_view_message_box(caption.c_str(), text.c_str());
  RunEvents([&] { return !m_messageBoxOpen; });
}

void WebBackend::Dispatch(const Event& event) {
  if (event.kind == kNone) return;
  if (event.kind == kMessageOk) {
    m_messageBoxOpen = false;
    return;
  }
  Window* window = WindowOf(event.handle);
  if (window == nullptr) return;
  // While a modal dialog runs, only its own windows take input.
  if (!m_modalLoops.empty() && &TopLevelOf(*window) != m_modalLoops.back().dialog) return;
  switch (event.kind) {
    case kSelect:
      Act(*window, SelectActionLine(window->Id(), event.value),
          [&] { return SelectListEntry(*window, event.value); });
      break;
    case kClick:
      Act(*window, ClickActionLine(window->Id()), [&] { return ClickButton(*window); });
      break;
    case kTab:
      Act(*window, TabActionLine(event.value), [&] { return SelectTab(*window, event.value); });
      break;
    case kClose: CloseDialog(*window); break;
    case kEnter: PressEnter(*window); break;
    case kEscape: PressEscape(*window); break;
    case kCommand: SendSystemCommand(*window, static_cast<unsigned>(event.value)); break;
    default: break;
  }
}

template <class Action>
void WebBackend::Act(Window& control, const std::string& line, Action action) {
  // Held by handle: a handler may destroy the window the action was taken on.
  const int topLevel = HandleOf(TopLevelOf(control));
  const ActionRefusal refusal = action();
  // A refused action, or one a handler undid, leaves the element as the
  // layer has it.
  if (control.Peer() != nullptr) {
    if (control.Kind() == WindowKind::CheckBox) Apply(control, Change::Check);
    ApplySelection(control);
  }
  Window* window = WindowOf(topLevel);
  if (!refusal && window != nullptr && m_hooks.actionTaken) m_hooks.actionTaken(*window, line);
}

void WebBackend::PressEnter(Window& dialog) {
  for (const auto& child : dialog.Children()) {
    if (child->IsDefaultButton()) {
      Window& button = *child;
      Act(button, ClickActionLine(button.Id()), [&] { return ClickButton(button); });
      return;
    }
  }
}

void WebBackend::PressEscape(Window& dialog) {
  // Taken on a window that stays open, Escape was a click on Cancel (the
  // close box's rule closes the window).
  Window* cancel = dialog.FindChild(IDCANCEL);
  Act(cancel != nullptr ? *cancel : dialog, ClickActionLine(IDCANCEL),
      [&] { return ::PressEscape(dialog); });
}

std::string BrowserLocale() {
  char* language = brindle_view_language();
  std::string locale = language != nullptr ? language : "";
  std::free(language);
  std::replace(locale.begin(), locale.end(), '-', '_');
  return locale;
}

int RunInBrowser(BrowserHooks hooks) {
  WebBackend backend(std::move(hooks));
  InstallBackend(&backend);
  const int exitCode = AfxWinMain();
  InstallBackend(nullptr);
  return exitCode;
}
