// The yardstick for brindle.exe's start under Wine: a bare dialog of the
// dialog manager with as many controls, made from a template in memory, with
// the tab strip the driver looks for. It shows itself and runs until closed.
//
//   bare-dialog.exe CONTROLS LISTS
//
// LISTS of the controls are drop-down lists, as many as the window has: a
// list costs the dialog manager several times what a button or a text does.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::vector<std::uint16_t> g_words;

void Word(std::uint16_t value) {
  g_words.push_back(value);
}
void Dword(std::uint32_t value) {
  Word(static_cast<std::uint16_t>(value & 0xFFFFu));
  Word(static_cast<std::uint16_t>(value >> 16));
}
void Text(const wchar_t* text) {
  for (; *text != L'\0'; ++text) Word(static_cast<std::uint16_t>(*text));
  Word(0);
}

void Item(std::uint32_t style, int x, int y, int cx, int cy, int id, const wchar_t* className,
          std::uint16_t ordinal, const wchar_t* text) {
  if (g_words.size() % 2 != 0) Word(0);
  Dword(0);
  Dword(0);
  Dword(style | WS_CHILD | WS_VISIBLE);
  for (int v : {x, y, cx, cy}) Word(static_cast<std::uint16_t>(v));
  Dword(static_cast<std::uint32_t>(id));
  if (className != nullptr) {
    Text(className);
  } else {
    Word(0xFFFF);
    Word(ordinal);
  }
  Text(text);
  Word(0);
}

INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wParam) == IDOK)) {
    PostQuitMessage(0);
    return TRUE;
  }
  if (message == WM_INITDIALOG) {
    const HWND tabs = GetDlgItem(dialog, 1000);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    wchar_t name[] = L"Tab";
    item.pszText = name;
    for (int i = 0; i < 5; ++i) SendMessageW(tabs, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    return TRUE;
  }
  return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
  const int controls = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
  const int lists = argc > 2 ? std::atoi(argv[2]) : controls / 3;
  INITCOMMONCONTROLSEX init{sizeof(init), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&init);

  Word(1);
  Word(0xFFFF);
  Dword(0);
  Dword(0);
  Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT |
        DS_FIXEDSYS | DS_CENTER | WS_VISIBLE);
  Word(static_cast<std::uint16_t>(controls));
  for (int v : {0, 0, 304, 185}) Word(static_cast<std::uint16_t>(v));
  Word(0);
  Word(0);
  Text(L"Bare dialog");
  Word(9);
  Word(FW_NORMAL);
  Word(DEFAULT_CHARSET << 8);
  Text(L"MS Shell Dlg");
  Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 202, 166, 97, 14, IDOK, nullptr, 0x0080, L"Close");
  Item(WS_TABSTOP, 4, 3, 195, 178, 1000, WC_TABCONTROLW, 0, L"");
  // The rest as the pages have them: lists first, then check boxes and texts,
  // in rows.
  for (int i = 2; i < controls; ++i) {
    const int x = 10 + (i % 4) * 45;
    const int y = 30 + (i / 4 % 12) * 12;
    if (i - 2 < lists) {
      Item(CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, x, y, 40, 60, 1100 + i, nullptr, 0x0085, L"");
    } else if (i % 2 == 1) {
      Item(BS_AUTOCHECKBOX | WS_TABSTOP, x, y, 40, 10, 1100 + i, nullptr, 0x0080, L"CH");
    } else {
      Item(SS_LEFT, x, y, 40, 8, 1100 + i, nullptr, 0x0082, L"Text");
    }
  }
  const HWND dialog = CreateDialogIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(g_words.data()), nullptr, Proc, 0);
  if (dialog == nullptr) return 1;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!IsDialogMessageW(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  DestroyWindow(dialog);
  return 0;
}
