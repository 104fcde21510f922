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
      const Key key = KeyOf(control);
      if (key == nullptr) return FALSE;
      if (code == BN_CLICKED && HasClass(control, WC_BUTTONW)) {
        g_sink->Clicked(key);
      } else if (code == CBN_SELCHANGE && HasClass(control, WC_COMBOBOXW)) {
        g_sink->ListPicked(key, static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
      }
      return TRUE;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->code == TCN_SELCHANGE && g_mirroring == 0 && g_sink != nullptr) {
        if (const Key key = KeyOf(header->hwndFrom)) {
          g_sink->TabPicked(key, TabCtrl_GetCurSel(header->hwndFrom));
        }
      }
      // TCN_SELCHANGING: the change is allowed; the layer asks its own handler.
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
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
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace

void Start(InputSink* sink) {
  g_sink = sink;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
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
  }
  // The controls were made in template order; their stacking order is that
  // order too.
  std::size_t next = 0;
  for (HWND control = GetWindow(window, GW_CHILD); control != nullptr && next < spec.controls.size();
       control = GetWindow(control, GW_HWNDNEXT)) {
    SetKey(control, spec.controls[next].key);
    controls.push_back(control);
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
    if (MoveFocusInOrder(hwnd, message) || OpenMenuFromKeyboard(hwnd, message)) continue;
    if (!IsWindow(hwnd) || !IsDialogMessageW(hwnd, &message)) {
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

void RegisterForRestart() {
  RegisterApplicationRestart(L"", 0);
}

bool UserLanguageIsKorean() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_KOREAN;
}

}  // namespace win32
