// The system's side of the Win32 backend: dialog templates built in memory,
// the dialog procedure that turns the controls' notifications into input, and
// the calls that mirror the layer's state into the real controls. Nothing of
// the window layer is seen here (see win32_native.h).

#include "framework/win32/win32_native.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h first: the others need its types.
#include <commctrl.h>
#include <commdlg.h>
#include <uxtheme.h>
#include <windowsx.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace win32 {
namespace {

constexpr const wchar_t* kMenuProperty = L"Brindle.MenuCommands";
// A top-level dialog's template number, by which a tool that drives the
// program from outside tells its dialogs apart (a child's is its id).
constexpr const wchar_t* kTemplateProperty = L"Brindle.Dialog";
constexpr std::uint32_t kFontStyles = DS_SETFONT | DS_FIXEDSYS;

InputSink* g_sink = nullptr;
// The backend's window each system window shows. A window property would do,
// but under Wine each is a trip to the window server, and every control of a
// dialog gets a key when it is made.
std::unordered_map<HWND, Key> g_keys;
struct TabOrder {
  HWND dialog;
  std::vector<HWND> order;
};
std::vector<TabOrder> g_tabOrders;
// The first dialog made to measure a font, kept hidden until Stop for the
// others to be made in.
HWND g_probeHost = nullptr;
// While the backend writes into the controls, whatever they report is its own
// echo, never the user's.
int g_mirroring = 0;
// The context menu the keyboard asked for, while it is open.
HMENU g_keyboardMenu = nullptr;
// The program's top-level dialogs, in the order they were made: a modal
// loop gives each of them its keyboard (a modeless dialog's too).
std::vector<HWND> g_dialogs;
// The shortcuts of the windows that have any, as accelerator tables.
std::unordered_map<HWND, HACCEL> g_shortcuts;
// Posted to a dialog when a list view of it lost its chosen row: once the
// click that did it is over, whether another row was chosen is known.
constexpr UINT kRowLeftMessage = WM_APP + 1;

class Mirroring {
 public:
  Mirroring() { ++g_mirroring; }
  ~Mirroring() { --g_mirroring; }
  Mirroring(const Mirroring&) = delete;
  Mirroring& operator=(const Mirroring&) = delete;
};

std::wstring Wide(const std::string& text) {
  if (text.empty()) return std::wstring();
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string Utf8(const wchar_t* text, int length) {
  if (length <= 0) return std::string();
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

HWND H(Handle handle) {
  return static_cast<HWND>(handle);
}

Key KeyOf(HWND window) {
  const auto found = g_keys.find(window);
  return found != g_keys.end() ? found->second : nullptr;
}

void SetKey(HWND window, Key key) {
  if (window != nullptr && key != nullptr) g_keys[window] = key;
}

bool HasClass(HWND window, const wchar_t* name) {
  wchar_t found[64] = {};
  GetClassNameW(window, found, 64);
  return lstrcmpiW(found, name) == 0;
}

// A DLGTEMPLATEEX and its items, written as the dialog manager reads them:
// 16-bit words, each item on a 32-bit boundary.
class TemplateWriter {
 public:
  void Word(std::uint16_t value) { m_words.push_back(value); }
  void Dword(std::uint32_t value) {
    Word(static_cast<std::uint16_t>(value & 0xFFFFu));
    Word(static_cast<std::uint16_t>(value >> 16));
  }
  void Short(int value) { Word(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))); }
  void Text(const std::wstring& text) {
    for (wchar_t ch : text) Word(static_cast<std::uint16_t>(ch));
    Word(0);
  }
  void Ordinal(std::uint16_t value) {
    Word(0xFFFF);
    Word(value);
  }
  void AlignToDword() {
    if (m_words.size() % 2 != 0) Word(0);
  }
  const DLGTEMPLATE* Template() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

 private:
  std::vector<std::uint16_t> m_words;
};

void WriteClass(TemplateWriter& out, ControlClass kind) {
  switch (kind) {
    case ControlClass::PushButton:
    case ControlClass::CheckBox:
    case ControlClass::GroupBox: out.Ordinal(0x0080); break;  // Button
    case ControlClass::Static: out.Ordinal(0x0082); break;
    case ControlClass::ComboBox: out.Ordinal(0x0085); break;
    case ControlClass::TabControl: out.Text(WC_TABCONTROLW); break;
    case ControlClass::Edit: out.Ordinal(0x0081); break;
    case ControlClass::ListView: out.Text(WC_LISTVIEWW); break;
  }
}

void WriteTemplate(TemplateWriter& out, const DialogSpec& spec, std::uint32_t style) {
  out.Word(1);       // version
  out.Word(0xFFFF);  // extended template
  out.Dword(0);      // help id
  out.Dword(spec.exStyle);
  out.Dword(style | DS_SETFONT);
  out.Word(static_cast<std::uint16_t>(spec.controls.size()));
  out.Short(0);
  out.Short(0);
  out.Short(spec.cx);
  out.Short(spec.cy);
  out.Word(0);  // no menu
  out.Word(0);  // the dialog class
  out.Text(Wide(spec.caption));
  out.Word(static_cast<std::uint16_t>(spec.pointSize));
  out.Word(FW_NORMAL);
  out.Word(DEFAULT_CHARSET << 8);  // not italic, then the character set
  out.Text(Wide(spec.fontFace));
  for (const ControlSpec& control : spec.controls) {
    out.AlignToDword();
    out.Dword(0);  // help id
    std::uint32_t exStyle = 0;
    std::uint32_t controlStyle = control.style | WS_CHILD;
    if (control.kind == ControlClass::TabControl) {
      // The pages lie over the strip and are drawn above it.
      controlStyle |= WS_CLIPSIBLINGS;
    }
    if (control.kind == ControlClass::Edit || control.kind == ControlClass::ListView) {
      // A field and a list lie sunk into the dialog, as the dialog manager
      // draws a template's bordered field (WS_BORDER becomes the client edge).
      controlStyle &= ~static_cast<std::uint32_t>(WS_BORDER);
      exStyle |= WS_EX_CLIENTEDGE;
    }
    if (control.kind == ControlClass::Static && (controlStyle & SS_TYPEMASK) == SS_ICON) {
      // The picture is set once the static exists: a missing icon would
      // otherwise fail the whole dialog.
      controlStyle |= SS_REALSIZECONTROL;
    }
    out.Dword(exStyle);
    out.Dword(controlStyle);
    out.Short(control.x);
    out.Short(control.y);
    out.Short(control.cx);
    out.Short(control.cy);
    out.Dword(static_cast<std::uint32_t>(control.id));
    WriteClass(out, control.kind);
    out.Text(control.kind == ControlClass::Static && (controlStyle & SS_TYPEMASK) == SS_ICON
                 ? std::wstring()
                 : Wide(control.text));
    out.Word(0);  // no creation data
  }
}

// Enter, Escape and the window menu reach the dialog procedure as commands.
INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetKey(dialog, reinterpret_cast<Key>(lParam));
      // No focus yet: a dialog is made hidden, and the focus set in it would
      // make it the active window before it is on the screen, which Wine then
      // draws with an inactive caption. A modal loop gives the focus once the
      // dialog shows; the dialog manager gives it when a dialog is activated.
      return FALSE;
    case WM_COMMAND: {
      if (g_mirroring > 0 || g_sink == nullptr) return TRUE;
      const int id = LOWORD(wParam);
      const UINT code = HIWORD(wParam);
      const HWND control = reinterpret_cast<HWND>(lParam);
      // Escape comes as the Cancel command whether or not a Cancel button is
      // there; the layer decides what it does.
      if (id == IDCANCEL && code == BN_CLICKED) {
        g_sink->CancelPressed(KeyOf(GetAncestor(dialog, GA_ROOT)));
        return TRUE;
      }
      // A shortcut whose command the window menu does not hold comes as a
      // command of its own: code 1, from no control.
      if (code == 1 && control == nullptr) {
        g_sink->MenuCommandChosen(KeyOf(dialog), static_cast<unsigned>(id));
        return TRUE;
      }
      const Key key = KeyOf(control);
      if (key == nullptr) return FALSE;
      if (code == BN_CLICKED && HasClass(control, WC_BUTTONW)) {
        g_sink->Clicked(key);
      } else if (code == CBN_SELCHANGE && HasClass(control, WC_COMBOBOXW)) {
        g_sink->ListPicked(key, static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
      } else if (code == EN_CHANGE && HasClass(control, WC_EDITW)) {
        g_sink->TextTyped(key, Text(control));
      }
      return TRUE;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->code == TCN_SELCHANGE && g_mirroring == 0 && g_sink != nullptr) {
        if (const Key key = KeyOf(header->hwndFrom)) {
          g_sink->TabPicked(key, TabCtrl_GetCurSel(header->hwndFrom));
        }
      } else if (header->code == LVN_ITEMCHANGED && g_mirroring == 0 && g_sink != nullptr) {
        // A row's focus changes too, and each row that loses the choice says
        // so before the one that gains it: only a row chosen is the user's
        // choice.
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        const bool chosen = (change->uNewState & LVIS_SELECTED) != 0;
        const bool was = (change->uOldState & LVIS_SELECTED) != 0;
        if (const Key key = KeyOf(header->hwndFrom); key != nullptr && (change->uChanged & LVIF_STATE)) {
          if (chosen && !was && change->iItem >= 0) {
            g_sink->RowChosen(key, change->iItem);
          } else if (was && !chosen) {
            PostMessageW(dialog, kRowLeftMessage, reinterpret_cast<WPARAM>(header->hwndFrom), 0);
          }
        }
      }
      // TCN_SELCHANGING: the change is allowed; the layer asks its own handler.
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
      return TRUE;
    }
    case kRowLeftMessage: {
      const HWND list = reinterpret_cast<HWND>(wParam);
      if (g_sink != nullptr && IsWindow(list) && IsChild(dialog, list) && ChosenRow(list) < 0) {
        if (const Key key = KeyOf(list)) g_sink->RowLeft(key);
      }
      return TRUE;
    }
    case WM_CLOSE:
      if (g_sink != nullptr) g_sink->CloseRequested(KeyOf(dialog));
      return TRUE;
    case WM_SYSCOMMAND:
      // The system's own commands are 0xF000 and above; below are the program's.
      if ((wParam & 0xFFF0u) < 0xF000u && g_sink != nullptr) {
        g_sink->MenuCommandChosen(KeyOf(dialog), static_cast<unsigned>(wParam));
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
      }
      return FALSE;
    case WM_CONTEXTMENU: {
      if (g_sink == nullptr) return FALSE;
      // The keyboard's menu comes without a point (-1): it opens at the focus.
      const bool fromKeyboard = lParam == -1;
      int x = GET_X_LPARAM(lParam);
      int y = GET_Y_LPARAM(lParam);
      if (fromKeyboard) KeyboardMenuPoint(dialog, x, y);
      return g_sink->ContextMenu(KeyOf(dialog), x, y, fromKeyboard) ? TRUE : FALSE;
    }
    case WM_INITMENUPOPUP:
      // The system opens a popup menu with nothing highlighted, and Enter then
      // closes it choosing nothing. Home, taken by the menu's own loop once it
      // runs, highlights the first entry.
      if (g_keyboardMenu != nullptr && reinterpret_cast<HMENU>(wParam) == g_keyboardMenu) {
        const auto scanCode = static_cast<LPARAM>(MapVirtualKeyW(VK_HOME, MAPVK_VK_TO_VSC));
        PostMessageW(dialog, WM_KEYDOWN, VK_HOME, 1 | (scanCode << 16) | (LPARAM{1} << 24));
      }
      return FALSE;
    case WM_DESTROY:
      // The controls go after the dialog; a handle may be given again to a
      // window made later.
      for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr;
           control = GetWindow(control, GW_HWNDNEXT)) {
        g_keys.erase(control);
      }
      g_keys.erase(dialog);
      RemovePropW(dialog, kMenuProperty);
      RemovePropW(dialog, kTemplateProperty);
      std::erase(g_dialogs, dialog);
      if (const auto table = g_shortcuts.find(dialog); table != g_shortcuts.end()) {
        DestroyAcceleratorTable(table->second);
        g_shortcuts.erase(table);
      }
      return FALSE;
    default: return FALSE;
  }
}

// The gap between the two windows is a dialog's margin, 4 dialog units
// across, so that it grows with the font and the screen's scale. Where
// neither side has room, the dialog goes to the screen's edge on the side
// with more, covering as little of its owner as the screen allows.
void PlaceBesideOwner(HWND dialog, HWND owner) {
  RECT own{};
  RECT beside{};
  GetWindowRect(dialog, &own);
  GetWindowRect(owner, &beside);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  const RECT& room = monitor.rcWork;
  RECT gap{0, 0, 4, 0};
  MapDialogRect(dialog, &gap);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  const int right = beside.right + gap.right;
  const int left = beside.left - gap.right - width;
  int x = right;
  if (right + width > room.right) {
    x = left >= room.left                                        ? left
        : room.right - beside.right >= beside.left - room.left ? room.right - width
                                                               : room.left;
  }
  const int y = std::max<int>(room.top, std::min<int>(beside.top, room.bottom - height));
  SetWindowPos(dialog, nullptr, std::max<int>(x, room.left), y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void Start(InputSink* sink) {
  g_sink = sink;
  INITCOMMONCONTROLSEX controls{sizeof(controls),
                                ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

void Stop() {
  g_sink = nullptr;
  if (g_probeHost != nullptr) DestroyWindow(g_probeHost);
  g_probeHost = nullptr;
}

BaseUnits MeasureBaseUnits(const std::string& face, int pointSize, std::uint32_t dialogStyle) {
  // An empty dialog of that font, never shown: the dialog manager's own
  // conversion is the one every template goes through. The first is a window
  // of its own and is kept; the others are made in it, as a window on the
  // desktop costs the system many times what a child costs.
  DialogSpec probe;
  probe.fontFace = face;
  probe.pointSize = pointSize;
  probe.cx = 4;
  probe.cy = 8;
  TemplateWriter out;
  WriteTemplate(out, probe,
                (g_probeHost != nullptr ? WS_CHILD : WS_POPUP) | (dialogStyle & kFontStyles));
  const HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), out.Template(),
                                                 g_probeHost, DialogProc, 0);
  if (window == nullptr) return BaseUnits{6, 13};
  RECT rect{0, 0, 4, 8};
  MapDialogRect(window, &rect);
  if (g_probeHost == nullptr) {
    g_probeHost = window;
  } else {
    DestroyWindow(window);
  }
  return BaseUnits{rect.right, rect.bottom};
}

Handle CreateDialogWindow(const DialogSpec& spec, Handle parent, std::vector<Handle>& controls) {
  std::uint32_t style = spec.style & ~static_cast<std::uint32_t>(WS_VISIBLE);
  const bool child = (style & WS_CHILD) != 0;
  if (child) {
    // A page: Tab and the arrows move into its controls as into the parent's.
    // A child has no window menu, whatever its template says.
    style = (style | DS_CONTROL) & ~static_cast<std::uint32_t>(WS_SYSMENU);
  } else {
    style |= DS_CENTER;
  }
  TemplateWriter out;
  WriteTemplate(out, spec, style);
  const HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), out.Template(),
                                                 H(parent), DialogProc,
                                                 reinterpret_cast<LPARAM>(spec.key));
  if (window == nullptr) return nullptr;
  if (child) {
    SetWindowLongPtrW(window, GWLP_ID, spec.id);
    // A page over a tab strip takes the strip's themed background.
    EnableThemeDialogTexture(window, ETDT_ENABLETAB);
  } else {
    g_dialogs.push_back(window);
    SetPropW(window, kTemplateProperty,
             reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(spec.id)));
    if (spec.besideOwner && parent != nullptr) PlaceBesideOwner(window, H(parent));
  }
  // The controls were made in template order; their stacking order is that
  // order too.
  std::size_t next = 0;
  for (HWND control = GetWindow(window, GW_CHILD); control != nullptr && next < spec.controls.size();
       control = GetWindow(control, GW_HWNDNEXT)) {
    SetKey(control, spec.controls[next].key);
    controls.push_back(control);
    if (spec.controls[next].kind == ControlClass::ListView) {
      // A click anywhere on a row chooses it; the texts are never edited in
      // place (the template asks for no LVS_EDITLABELS).
      const Mirroring mirroring;
      const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
      SendMessageW(control, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    }
    if (spec.controls[next].kind == ControlClass::PushButton &&
        (spec.controls[next].style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      SendMessageW(window, DM_SETDEFID, static_cast<WPARAM>(spec.controls[next].id), 0);
    }
    ++next;
  }
  return window;
}

void Destroy(Handle window) {
  const Mirroring mirroring;
  std::erase_if(g_tabOrders, [&](const TabOrder& order) { return order.dialog == H(window); });
  g_keys.erase(H(window));
  if (IsWindow(H(window))) DestroyWindow(H(window));
}

void SetText(Handle window, const std::string& text) {
  const Mirroring mirroring;
  SetWindowTextW(H(window), Wide(text).c_str());
}

void Show(Handle window, bool visible) {
  const Mirroring mirroring;
  ShowWindow(H(window), visible ? SW_SHOW : SW_HIDE);
}

void Enable(Handle window, bool enabled) {
  const Mirroring mirroring;
  EnableWindow(H(window), enabled ? TRUE : FALSE);
}

void Place(Handle window, bool topLevel, int left, int top, int width, int height) {
  const Mirroring mirroring;
  const HWND hwnd = H(window);
  if (topLevel) {
    RECT client{};
    GetClientRect(hwnd, &client);
    if (client.right == width && client.bottom == height) return;
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
    SetWindowPos(hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  SetWindowPos(hwnd, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetParent(Handle window, Handle parent) {
  const Mirroring mirroring;
  ::SetParent(H(window), H(parent));
}

void Raise(Handle window, Handle below) {
  const Mirroring mirroring;
  HWND after = HWND_TOP;
  if (below != nullptr) {
    const HWND previous = GetWindow(H(below), GW_HWNDPREV);
    if (previous == H(window)) return;
    if (previous != nullptr) after = previous;
  }
  SetWindowPos(H(window), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int ListCount(Handle list) {
  return static_cast<int>(SendMessageW(H(list), CB_GETCOUNT, 0, 0));
}

void ResetList(Handle list) {
  const Mirroring mirroring;
  SendMessageW(H(list), CB_RESETCONTENT, 0, 0);
}

void AddListEntry(Handle list, const std::string& text, std::uintptr_t data) {
  const Mirroring mirroring;
  const LRESULT index = SendMessageW(H(list), CB_ADDSTRING, 0,
                                     reinterpret_cast<LPARAM>(Wide(text).c_str()));
  if (index >= 0) {
    SendMessageW(H(list), CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
  }
}

void SetListEntryData(Handle list, int index, std::uintptr_t data) {
  const Mirroring mirroring;
  SendMessageW(H(list), CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
}

void SetListSelection(Handle list, int index) {
  const Mirroring mirroring;
  SendMessageW(H(list), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void HoldListDrawing(Handle list, bool held) {
  const Mirroring mirroring;
  // The list passes this on to its drop-down part, where the cost is: a trip
  // to the window server for its scroll bar and one for its redrawing, for
  // every entry.
  SendMessageW(H(list), WM_SETREDRAW, held ? FALSE : TRUE, 0);
}

void SetCheck(Handle box, bool checked) {
  const Mirroring mirroring;
  SendMessageW(H(box), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void SetTabItems(Handle tabs, const std::vector<std::string>& items, int selection) {
  const Mirroring mirroring;
  const HWND hwnd = H(tabs);
  TabCtrl_DeleteAllItems(hwnd);
  int index = 0;
  for (const std::string& text : items) {
    std::wstring wide = Wide(text);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = wide.data();
    SendMessageW(hwnd, TCM_INSERTITEMW, static_cast<WPARAM>(index++), reinterpret_cast<LPARAM>(&item));
  }
  TabCtrl_SetCurSel(hwnd, selection);
}

void SetTabSelection(Handle tabs, int index) {
  const Mirroring mirroring;
  TabCtrl_SetCurSel(H(tabs), index);
}

std::string Text(Handle window) {
  const auto length = static_cast<int>(SendMessageW(H(window), WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  const auto got = static_cast<int>(SendMessageW(H(window), WM_GETTEXT, text.size(),
                                                 reinterpret_cast<LPARAM>(text.data())));
  return Utf8(text.data(), got);
}

void SetEditText(Handle edit, const std::string& text) {
  if (Text(edit) == text) return;
  const Mirroring mirroring;
  SetWindowTextW(H(edit), Wide(text).c_str());
}

void SetEditLimit(Handle edit, unsigned limit) {
  const Mirroring mirroring;
  SendMessageW(H(edit), EM_SETLIMITTEXT, limit, 0);
}

int ColumnCount(Handle list) {
  const auto header = reinterpret_cast<HWND>(SendMessageW(H(list), LVM_GETHEADER, 0, 0));
  return header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

std::string ColumnHeading(Handle list, int column) {
  wchar_t text[256] = {};
  LVCOLUMNW asked{};
  asked.mask = LVCF_TEXT;
  asked.pszText = text;
  asked.cchTextMax = 256;
  if (SendMessageW(H(list), LVM_GETCOLUMNW, static_cast<WPARAM>(column),
                   reinterpret_cast<LPARAM>(&asked)) == 0) {
    return std::string();
  }
  return Utf8(text, lstrlenW(text));
}

void InsertColumn(Handle list, int column, const NewColumn& wanted) {
  const Mirroring mirroring;
  std::wstring heading = Wide(wanted.heading);
  LVCOLUMNW added{};
  added.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM | (wanted.width >= 0 ? LVCF_WIDTH : 0);
  added.fmt = wanted.format == LVCFMT_RIGHT    ? LVCFMT_RIGHT
              : wanted.format == LVCFMT_CENTER ? LVCFMT_CENTER
                                             : LVCFMT_LEFT;
  added.cx = wanted.width;
  added.pszText = heading.data();
  added.iSubItem = column;
  SendMessageW(H(list), LVM_INSERTCOLUMNW, static_cast<WPARAM>(column),
               reinterpret_cast<LPARAM>(&added));
}

void FitColumn(Handle list, int column) {
  const Mirroring mirroring;
  // Under the heading's width, the widest text of the column; the last
  // column also reaches the list's right edge.
  SendMessageW(H(list), LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
               MAKELPARAM(LVSCW_AUTOSIZE_USEHEADER, 0));
}

int RowCount(Handle list) {
  return static_cast<int>(SendMessageW(H(list), LVM_GETITEMCOUNT, 0, 0));
}

std::string CellText(Handle list, int row, int column) {
  std::wstring text(64, L'\0');
  for (;;) {
    LVITEMW asked{};
    asked.iSubItem = column;
    asked.pszText = text.data();
    asked.cchTextMax = static_cast<int>(text.size());
    const auto length = static_cast<int>(SendMessageW(H(list), LVM_GETITEMTEXTW,
                                                      static_cast<WPARAM>(row),
                                                      reinterpret_cast<LPARAM>(&asked)));
    // A text that fills the buffer may have been cut: asked again with more room.
    if (length + 1 < static_cast<int>(text.size())) return Utf8(text.data(), length);
    text.assign(text.size() * 2, L'\0');
  }
}

void InsertRow(Handle list, int row, const std::string& text) {
  const Mirroring mirroring;
  std::wstring wide = Wide(text);
  LVITEMW added{};
  added.mask = LVIF_TEXT;
  added.iItem = row;
  added.pszText = wide.data();
  SendMessageW(H(list), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&added));
}

void SetCellText(Handle list, int row, int column, const std::string& text) {
  const Mirroring mirroring;
  std::wstring wide = Wide(text);
  LVITEMW changed{};
  changed.iSubItem = column;
  changed.pszText = wide.data();
  SendMessageW(H(list), LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
               reinterpret_cast<LPARAM>(&changed));
}

void DeleteRow(Handle list, int row) {
  const Mirroring mirroring;
  SendMessageW(H(list), LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
}

void DeleteAllRows(Handle list) {
  const Mirroring mirroring;
  SendMessageW(H(list), LVM_DELETEALLITEMS, 0, 0);
}

int ChosenRow(Handle list) {
  return static_cast<int>(SendMessageW(H(list), LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                       MAKELPARAM(LVNI_SELECTED, 0)));
}

void SetChosenRow(Handle list, int row) {
  const Mirroring mirroring;
  LVITEMW state{};
  if (row < 0) {
    state.stateMask = LVIS_SELECTED;
    SendMessageW(H(list), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(&state));
    return;
  }
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(H(list), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
               reinterpret_cast<LPARAM>(&state));
  SendMessageW(H(list), LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

void SetWindowIcon(Handle window, int id, bool big) {
  const int size = GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON);
  const HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size,
                                 size, LR_SHARED);
  if (icon == nullptr) return;
  const Mirroring mirroring;
  SendMessageW(H(window), WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

void SetStaticIcon(Handle window, int id) {
  const int size = GetSystemMetrics(SM_CXICON);
  const HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size,
                                 size, LR_SHARED);
  if (icon == nullptr) return;
  const Mirroring mirroring;
  SendMessageW(H(window), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

void AddMenuCommand(Handle window, unsigned id, const std::string& text) {
  const HMENU menu = GetSystemMenu(H(window), FALSE);
  if (menu == nullptr) return;
  // The program's commands follow the system's, after a separator.
  if (GetPropW(H(window), kMenuProperty) == nullptr) {
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    SetPropW(H(window), kMenuProperty, reinterpret_cast<HANDLE>(1));
  }
  AppendMenuW(menu, MF_STRING, id, Wide(text).c_str());
}

void SetShortcuts(Handle window, const std::vector<Shortcut>& shortcuts) {
  if (const auto known = g_shortcuts.find(H(window)); known != g_shortcuts.end()) {
    DestroyAcceleratorTable(known->second);
    g_shortcuts.erase(known);
  }
  std::vector<ACCEL> table;
  for (const Shortcut& shortcut : shortcuts) {
    BYTE modifiers = FVIRTKEY;
    if (shortcut.control) modifiers |= FCONTROL;
    if (shortcut.shift) modifiers |= FSHIFT;
    if (shortcut.alt) modifiers |= FALT;
    // A capital letter's and a digit's virtual key is the character itself.
    table.push_back(ACCEL{modifiers, static_cast<WORD>(shortcut.key),
                          static_cast<WORD>(shortcut.command)});
  }
  if (table.empty()) return;
  if (const HACCEL made = CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()))) {
    g_shortcuts[H(window)] = made;
  }
}

unsigned TrackMenu(Handle owner, const std::vector<MenuEntry>& entries, int screenX, int screenY,
                   bool fromKeyboard) {
  const HMENU menu = CreatePopupMenu();
  if (menu == nullptr) return 0;
  for (const MenuEntry& entry : entries) {
    AppendMenuW(menu, MF_STRING, entry.id, Wide(entry.text).c_str());
  }
  // The owner hears of the menu (WM_INITMENUPOPUP) so that a menu the
  // keyboard asked for gets its entry highlighted; the choice itself comes
  // back here, not as a command.
  if (fromKeyboard) g_keyboardMenu = menu;
  const BOOL chosen =
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screenX, screenY, 0, H(owner), nullptr);
  g_keyboardMenu = nullptr;
  DestroyMenu(menu);
  return static_cast<unsigned>(chosen);
}

void KeyboardMenuPoint(Handle window, int& screenX, int& screenY) {
  POINT point{0, 0};
  const HWND focus = GetFocus();
  if (focus != nullptr && IsChild(H(window), focus)) {
    RECT rect{};
    GetWindowRect(focus, &rect);
    // A tab strip's window holds the pane the pages lie on; the keyboard is
    // on its chosen tab.
    const int tab = HasClass(focus, WC_TABCONTROLW) ? TabCtrl_GetCurSel(focus) : -1;
    if (tab >= 0 && TabCtrl_GetItemRect(focus, tab, &rect)) {
      MapWindowPoints(focus, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    }
    point = POINT{rect.left, rect.bottom};
  } else {
    ClientToScreen(H(window), &point);
  }
  screenX = point.x;
  screenY = point.y;
}

void SetTabOrder(Handle dialog, const std::vector<Handle>& order) {
  for (TabOrder& known : g_tabOrders) {
    if (known.dialog == H(dialog)) {
      known.order.assign(order.size(), nullptr);
      for (std::size_t i = 0; i < order.size(); ++i) known.order[i] = H(order[i]);
      return;
    }
  }
  TabOrder added{H(dialog), {}};
  for (Handle handle : order) added.order.push_back(H(handle));
  g_tabOrders.push_back(std::move(added));
}

namespace {

bool TakesTab(HWND window) {
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  return IsWindowVisible(window) && IsWindowEnabled(window) && (style & WS_TABSTOP) != 0;
}

// Tab or Shift+Tab in a dialog with an order of its own: the focus moves to
// the next control of that order that takes it. False: the dialog manager's
// own order applies (a dialog without one, or the focus outside it).
bool MoveFocusInOrder(HWND dialog, const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if ((GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_MENU) & 0x8000) != 0) {
    return false;
  }
  const auto known = std::find_if(g_tabOrders.begin(), g_tabOrders.end(),
                                  [&](const TabOrder& order) { return order.dialog == dialog; });
  if (known == g_tabOrders.end() || known->order.empty()) return false;
  const std::vector<HWND>& order = known->order;
  const HWND focus = GetFocus();
  std::size_t at = order.size();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == focus || IsChild(order[i], focus)) at = i;  // a list's edit field, say
  }
  if (at == order.size()) return false;
  const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  for (std::size_t step = 1; step <= order.size(); ++step) {
    const std::size_t next = back ? (at + order.size() - step) % order.size() : (at + step) % order.size();
    if (TakesTab(order[next])) {
      SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(order[next]), TRUE);
      return true;
    }
  }
  return true;
}

// Shift+F10 or the Menu key in a dialog: its context menu opens, at the
// control that has the focus, whatever that control is. The system hands both
// to the control: Shift+F10 as the key, which a drop-down list swallows, and
// the Menu key as a WM_CONTEXTMENU without a point that it posts for the
// control when the key is released, which an edit field (a list's own edit
// field too) would answer with a menu of its own. No control here has a menu
// of its own, so both go to the dialog. While a list is open, they open
// nothing: the list keeps the keyboard. False: neither key.
bool OpenMenuFromKeyboard(HWND dialog, const MSG& message) {
  const bool shiftF10 = message.message == WM_SYSKEYDOWN && message.wParam == VK_F10 &&
                        (message.lParam & (LPARAM{1} << 29)) == 0 &&  // not with Alt
                        (GetKeyState(VK_SHIFT) & 0x8000) != 0 &&
                        (GetKeyState(VK_CONTROL) & 0x8000) == 0;
  const bool menuKey = message.message == WM_CONTEXTMENU && message.lParam == -1;
  if (!shiftF10 && !menuKey) return false;
  const HWND focus = menuKey ? message.hwnd : GetFocus();
  if (focus == nullptr || (focus != dialog && !IsChild(dialog, focus))) return false;
  const HWND list = HasClass(focus, WC_COMBOBOXW)              ? focus
                    : HasClass(GetParent(focus), WC_COMBOBOXW) ? GetParent(focus)
                                                               : nullptr;
  if (list == nullptr || SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) == 0) {
    SendMessageW(dialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(focus), -1);
  }
  return true;
}

// The dialog whose keyboard a message is: the modal loop's own dialog, or
// another of the program's top-level dialogs that the message's window lies
// in (a modeless one beside it), whose Tab, Enter, Escape and mnemonics the
// dialog manager then gives.
HWND KeyboardDialog(HWND modal, const MSG& message) {
  if (g_dialogs.size() < 2 || message.hwnd == nullptr || message.message < WM_KEYFIRST ||
      message.message > WM_KEYLAST) {
    return modal;
  }
  const HWND root = GetAncestor(message.hwnd, GA_ROOT);
  return root != modal && std::find(g_dialogs.begin(), g_dialogs.end(), root) != g_dialogs.end()
             ? root
             : modal;
}

// A key of the shortcuts of the window the keyboard is in, or of the window
// that owns that modeless dialog. A modal dialog's owner takes no input, so
// its shortcuts rest while the modal dialog is open.
bool TranslateShortcut(HWND modal, HWND keyboard, MSG& message) {
  if (g_shortcuts.empty() || (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)) {
    return false;
  }
  HWND window = keyboard;
  auto table = g_shortcuts.find(window);
  if (table == g_shortcuts.end() && keyboard != modal) {
    window = GetWindow(keyboard, GW_OWNER);
    table = g_shortcuts.find(window);
  }
  return table != g_shortcuts.end() && TranslateAcceleratorW(window, table->second, &message) != 0;
}

}  // namespace

void RunModal(Handle dialog, Handle owner, const bool* ended) {
  const HWND hwnd = H(dialog);
  const HWND ownerWindow = H(owner);
  const bool ownerEnabled = ownerWindow != nullptr && IsWindowEnabled(ownerWindow);
  if (ownerEnabled) EnableWindow(ownerWindow, FALSE);
  if (!*ended) {
    SetForegroundWindow(hwnd);
    if (const HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE)) {
      SendMessageW(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    }
  }
  MSG message;
  while (!*ended) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the loop outside this one
      break;
    }
    if (got < 0) break;
    const HWND keyboard = KeyboardDialog(hwnd, message);
    if (TranslateShortcut(hwnd, keyboard, message)) continue;
    if (MoveFocusInOrder(keyboard, message) ||
        (keyboard == hwnd && OpenMenuFromKeyboard(hwnd, message))) {
      continue;
    }
    if (!IsWindow(keyboard) || !IsDialogMessageW(keyboard, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // The owner takes input again before the dialog goes, so that it, and not
  // another program, becomes the active window.
  if (ownerEnabled) {
    EnableWindow(ownerWindow, TRUE);
    SetActiveWindow(ownerWindow);
  }
}

void Wake(Handle dialog) {
  PostMessageW(H(dialog), WM_NULL, 0, 0);
}

void ShowMessageBox(Handle owner, const std::string& caption, const std::string& text) {
  MessageBoxW(H(owner), Wide(text).c_str(), Wide(caption).c_str(), MB_OK);
}

bool AskSaveFileName(Handle owner, const SaveFileQuestion& question, std::string& path) {
  // The common dialogs' library brings the shell's with it: it is loaded
  // when first asked for, so that the window's start does not pay for it.
  using SaveFileName = BOOL(WINAPI*)(OPENFILENAMEW*);
  static const auto ask = [] {
    const HMODULE library = LoadLibraryW(L"comdlg32.dll");
    return library != nullptr
               ? reinterpret_cast<SaveFileName>(
                     reinterpret_cast<void*>(GetProcAddress(library, "GetSaveFileNameW")))
               : nullptr;
  }();
  if (ask == nullptr) return false;
  std::wstring filter;
  for (const auto& [name, patterns] : question.filter) {
    filter += Wide(name);
    filter.push_back(L'\0');
    filter += Wide(patterns);
    filter.push_back(L'\0');
  }
  filter.push_back(L'\0');
  const std::wstring extension = Wide(question.defaultExtension);
  std::wstring file = Wide(path);
  file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');
  OPENFILENAMEW asked{};
  asked.lStructSize = sizeof(asked);
  asked.hwndOwner = H(owner);
  asked.lpstrFilter = question.filter.empty() ? nullptr : filter.c_str();
  asked.nFilterIndex = 1;
  asked.lpstrFile = file.data();
  asked.nMaxFile = static_cast<DWORD>(file.size());
  asked.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // The process's working folder stays where it was, whatever folder the
  // user goes to. A folder that is not there is the program's to report,
  // unless it asks the dialog to refuse it (OFN_PATHMUSTEXIST).
  asked.Flags = question.options | OFN_EXPLORER | OFN_NOCHANGEDIR;
  // The dialog takes the input of its owner only; the program's other
  // windows are held too, as a modal dialog of the program holds them.
  std::vector<HWND> held;
  for (const HWND dialog : g_dialogs) {
    if (dialog != H(owner) && IsWindowEnabled(dialog)) {
      EnableWindow(dialog, FALSE);
      held.push_back(dialog);
    }
  }
  const bool chosen = ask(&asked) != 0;
  for (const HWND dialog : held) {
    if (IsWindow(dialog)) EnableWindow(dialog, TRUE);
  }
  if (owner != nullptr && IsWindow(H(owner))) SetActiveWindow(H(owner));
  if (chosen) path = Utf8(file.c_str(), lstrlenW(file.c_str()));
  return chosen;
}

bool CopyToClipboard(Handle owner, const std::string& text) {
  // Text on the clipboard ends its lines in CR LF.
  std::wstring wide;
  for (const wchar_t ch : Wide(text)) {
    if (ch == L'\n' && (wide.empty() || wide.back() != L'\r')) wide.push_back(L'\r');
    wide.push_back(ch);
  }
  // Another program may hold the clipboard for a moment.
  bool opened = false;
  for (int attempt = 0; attempt < 10 && !opened; ++attempt) {
    opened = OpenClipboard(H(owner)) != 0;
    if (!opened) Sleep(10);
  }
  if (!opened) return false;
  bool copied = false;
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  if (EmptyClipboard()) {
    if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
      if (void* data = GlobalLock(memory)) {
        std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, static_cast<wchar_t*>(data));
        GlobalUnlock(memory);
        copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
      }
      // The clipboard owns the memory once it took it.
      if (!copied) GlobalFree(memory);
    }
  }
  CloseClipboard();
  return copied;
}

void RegisterForRestart() {
  RegisterApplicationRestart(L"", 0);
}

bool UserLanguageIsKorean() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_KOREAN;
}

}  // namespace win32
