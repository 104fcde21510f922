// The floor for brindle.exe's start under Wine in the shape every program of
// its kind has: a main dialog with a tab strip, and the recorder's page a
// child dialog of its own, made from its own template over the strip. The
// window is brindle.exe's as it opens, made with plain Win32 and nothing
// more: the same controls in the same places and fonts, the same entries in
// the lists with the same selections, the checks, the tab items, the icons,
// the window menu's About entry, and (tabbed_dialog.rc) the same manifest.
// Filling the lists is a tenth of this program's start under Wine: a floor
// with empty lists would not be one for a window that shows their entries.
// Only the page on view is made, as brindle.exe makes only that one. It shows
// itself and runs until closed.
//
//   tabbed-dialog.exe

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h first: the others need its types.
#include <commctrl.h>
#include <uxtheme.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kIcon = 128;
constexpr int kTabStrip = 1000;
constexpr int kDiskSize = 1004;
constexpr int kSchema = 1116;
constexpr UINT kAboutCommand = 0x0010;

// A CH row's numbers: CH1's plus the row.
constexpr int kFirstCheck = 1102;
constexpr int kFirstResolution = 1026;
constexpr int kFirstFps = 1010;
constexpr int kFirstQuality = 1018;
constexpr int kFirstAudio = 1034;
constexpr int kRows = 8;

struct Entry {
  const wchar_t* text;
  LPARAM data;
};

constexpr Entry kResolutions[] = {{L"CIF", 5}, {L"HD1", 4},  {L"D1", 3},
                                  {L"WD1", 7}, {L"720p", 0}, {L"1080p", 6}};
constexpr Entry kFrameRates[] = {{L"1", 1}, {L"2", 2}, {L"3", 3},   {L"4", 4},
                                 {L"5", 5}, {L"6", 6}, {L"10", 10}, {L"15 (12)", 15}};
constexpr Entry kQualities[] = {{L"Normal", 0}, {L"High", 1}, {L"Super", 2}};
constexpr Entry kSchemas[] = {{L"8ch Mode", 0}, {L"4ch RealTime Mode", 1}};
constexpr Entry kDiskSizes[] = {{L"128 GB", 128}, {L"256 GB", 256}, {L"512 GB", 512},
                                {L"1 TB", 1024},  {L"2 TB", 2048},  {L"3 TB", 3072}};
constexpr const wchar_t* kTabs[] = {L"TRV8010", L"TRV8110", L"MQ4/MQ4X", L"MQ2", L"LQ2"};
constexpr const wchar_t* kChannels[kRows] = {L"CH1", L"CH2", L"CH3", L"CH4",
                                             L"CH5", L"CH6", L"CH7", L"CH8"};

constexpr WORD kButton = 0x0080;
constexpr WORD kStatic = 0x0082;
constexpr WORD kComboBox = 0x0085;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kHeading = SS_CENTER | WS_GROUP | WS_VISIBLE;

// A DLGTEMPLATEEX and its items: 16-bit words, each item on a 32-bit boundary.
class Template {
 public:
  Template(DWORD style, DWORD exStyle, WORD controls, short cx, short cy, const wchar_t* caption,
           WORD pointSize) {
    Word(1);
    Word(0xFFFF);
    Dword(0);
    Dword(exStyle);
    Dword(style | DS_SETFONT | DS_FIXEDSYS);
    Word(controls);
    for (short v : {short{0}, short{0}, cx, cy}) Word(static_cast<WORD>(v));
    Word(0);
    Word(0);
    Text(caption);
    Word(pointSize);
    Word(FW_NORMAL);
    Word(DEFAULT_CHARSET << 8);
    Text(L"MS Shell Dlg");
  }
  void Item(DWORD style, short x, short y, short cx, short cy, int id, WORD ordinal,
            const wchar_t* className, const wchar_t* text) {
    if (m_words.size() % 2 != 0) Word(0);
    Dword(0);
    Dword(0);
    Dword(style | WS_CHILD);
    for (short v : {x, y, cx, cy}) Word(static_cast<WORD>(v));
    Dword(static_cast<DWORD>(id));
    if (className != nullptr) {
      Text(className);
    } else {
      Word(0xFFFF);
      Word(ordinal);
    }
    Text(text);
    Word(0);
  }
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

 private:
  void Word(WORD value) { m_words.push_back(value); }
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  void Text(const wchar_t* text) {
    for (; *text != L'\0'; ++text) Word(static_cast<WORD>(*text));
    Word(0);
  }
  std::vector<WORD> m_words;
};

// The TRV8010 page: column headings, each channel's Resolution, FPS, Quality
// and Audio, a row every 16 units, the channels' boxes, then the Schema.
Template PageTemplate() {
  Template page(WS_CHILD | DS_CONTROL, 0, 3 + kRows * 5 + 2, 231, 178, L"", 8);
  page.Item(kHeading, 37, 14, 49, 9, -1, kStatic, nullptr, L"Resolution");
  page.Item(kHeading, 90, 6, 42, 16, -1, kStatic, nullptr, L"NTSC (PAL)\nFPS");
  page.Item(kHeading, 135, 14, 49, 9, -1, kStatic, nullptr, L"Quality");
  for (short k = 0; k < kRows; ++k) {
    const auto y = static_cast<short>(26 + k * 16);
    page.Item(kList, 37, y, 49, 30, kFirstResolution + k, kComboBox, nullptr, L"");
    page.Item(kList, 90, y, 42, 30, kFirstFps + k, kComboBox, nullptr, L"");
    page.Item(kList, 135, y, 49, 30, kFirstQuality + k, kComboBox, nullptr, L"");
    page.Item(kBox, 189, static_cast<short>(y + 1), 34, 9, kFirstAudio + k, kButton, nullptr,
              L"Audio");
  }
  for (short k = 0; k < kRows; ++k) {
    page.Item(kBox, 8, static_cast<short>(27 + k * 16), 28, 9, kFirstCheck + k, kButton, nullptr,
              kChannels[k]);
  }
  page.Item(SS_LEFT | WS_GROUP | WS_VISIBLE, 37, 159, 49, 8, -1, kStatic, nullptr, L"Schema");
  page.Item(kList, 90, 157, 86, 30, kSchema, kComboBox, nullptr, L"");
  return page;
}

Template MainTemplate() {
  Template window(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_CENTER,
                  WS_EX_APPWINDOW, 8, 304, 185, L"Brindle", 9);
  window.Item(BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 202, 166, 97, 14, IDOK, kButton, nullptr,
              L"Close");
  window.Item(BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 227, 132, 50, 14, IDCANCEL, kButton,
              nullptr, L"Cancel");
  window.Item(TCS_RAGGEDRIGHT | WS_TABSTOP | WS_CLIPSIBLINGS | WS_VISIBLE, 4, 3, 195, 178,
              kTabStrip, 0, WC_TABCONTROLW, L"");
  window.Item(BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 210, 82, 83, 15, 1005, kButton, nullptr,
              L"Calculation");
  window.Item(BS_GROUPBOX | WS_VISIBLE, 202, 11, 97, 152, 1001, kButton, nullptr,
              L"Data Usage Calculation");
  window.Item(CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE, 251, 25, 42, 30, kDiskSize,
              kComboBox, nullptr, L"");
  window.Item(SS_LEFT | WS_GROUP | WS_VISIBLE, 210, 27, 37, 9, 1002, kStatic, nullptr,
              L"Disk Size");
  window.Item(SS_CENTER | WS_GROUP | WS_VISIBLE, 209, 48, 84, 27, 1003, kStatic, nullptr, L"");
  return window;
}

template <std::size_t N>
void Fill(HWND dialog, int id, const Entry (&entries)[N], std::size_t count, int selection) {
  const HWND list = GetDlgItem(dialog, id);
  for (std::size_t i = 0; i < count && i < N; ++i) {
    const LRESULT at =
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[i].text));
    SendMessageW(list, CB_SETITEMDATA, static_cast<WPARAM>(at), entries[i].data);
  }
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  // The odd channels offer 1080p; 720p and 1080p rows lose 30 frames a second
  // in 8ch Mode.
  for (int k = 0; k < kRows; ++k) {
    Fill(page, kFirstResolution + k, kResolutions, k % 2 == 0 ? 6 : 5, 4);
    Fill(page, kFirstFps + k, kFrameRates, 8, 6);
    Fill(page, kFirstQuality + k, kQualities, 3, 1);
    SendDlgItemMessageW(page, kFirstCheck + k, BM_SETCHECK, BST_CHECKED, 0);
  }
  Fill(page, kSchema, kSchemas, 2, 0);
  return FALSE;
}

void SetIcon(HWND dialog, bool big) {
  const int size = GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON);
  const HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIcon), IMAGE_ICON,
                                 size, size, LR_SHARED);
  SendMessageW(dialog, WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

INT_PTR CALLBACK MainProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      SetIcon(dialog, true);
      SetIcon(dialog, false);
      const HMENU menu = GetSystemMenu(dialog, FALSE);
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      AppendMenuW(menu, MF_STRING, kAboutCommand, L"&About Brindle...");

      const HWND tabs = GetDlgItem(dialog, kTabStrip);
      int index = 0;
      for (const wchar_t* name : kTabs) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(name);
        SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(index++),
                     reinterpret_cast<LPARAM>(&item));
      }
      RECT area{};
      GetClientRect(tabs, &area);
      const Template page = PageTemplate();
      const HWND shown =
          CreateDialogIndirectParamW(GetModuleHandleW(nullptr), page.Get(), dialog, PageProc, 0);
      // Over the strip, drawn on its themed background.
      EnableThemeDialogTexture(shown, ETDT_ENABLETAB);
      SetWindowPos(shown, HWND_TOP, 8, 27, area.right - 4, area.bottom - 24,
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);

      Fill(dialog, kDiskSize, kDiskSizes, 6, 2);
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) != IDOK) return FALSE;
      [[fallthrough]];
    case WM_CLOSE: PostQuitMessage(0); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

int main() {
  INITCOMMONCONTROLSEX init{sizeof(init), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&init);
  const Template window = MainTemplate();
  const HWND dialog =
      CreateDialogIndirectParamW(GetModuleHandleW(nullptr), window.Get(), nullptr, MainProc, 0);
  if (dialog == nullptr) return 1;
  ShowWindow(dialog, SW_SHOW);
  SetForegroundWindow(dialog);
  // The focus starts on Close, the default button, not in the page.
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDOK)), TRUE);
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
