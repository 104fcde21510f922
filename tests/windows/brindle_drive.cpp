// brindle-drive.exe: drives brindle.exe's real window from another process,
// as a test tool or a user's macro program would: each control gets its own
// messages, and what the window shows is read back from the controls.
//
// Reads commands on standard input, one a line, and answers each with one
// line on standard output:
//
//   start PROGRAM       starts PROGRAM (brindle.exe) and waits for its window
//                       -> "ready" or "error: ..."
//   tab N               the tab strip's own keyboard path (TCM_SETCURFOCUS)
//   select ID POS       CB_SETCURSEL, then CBN_SELCHANGE to the list's dialog
//   click ID            BM_CLICK
//                       -> "done", or "closed" when the window went with it
//   other words         (an action brindle-calc refuses to read) -> "done"
//   state ID...         -> one JSON object: the tab, the pages shown (by
//                       their numbers), the result label and each control:
//                       a list's entries and data, selection and enabled
//                       flag, a check box's check and enabled flag, a text's
//                       text
//   where ID            -> the control's rectangle on the screen: "LEFT TOP RIGHT BOTTOM"
//                       ("where window": the main window's, "where about": the About box's,
//                       "where tab": the tab strip's chosen tab)
//   focus               -> "ID PAGE": the focused control and its page (0: the main window)
//   count               -> "WINDOWS LISTS": how many windows the main window holds,
//                       pages included, and how many of them are drop-down lists
//   shown               -> "window", "window about" (the About box is open) or "none"
//   menu                -> the program's open popup menu on the screen:
//                       "LEFT TOP RIGHT BOTTOM", or "none"
//   keyboard            -> which window has the keyboard focus: "window", "about"
//                       (the About box) or "none"
//   about               the window menu's About command (WM_SYSCOMMAND),
//                       then waits for the box -> {"caption": ..., "texts": [...]}
//   dismiss             BM_CLICK on the About box's button, then waits for
//                       the box to go -> "done"
//   answer PROGRAM ARGS starts PROGRAM with ARGS, waits for the message box it
//                       answers with, presses its button and waits for the
//                       program to end -> {"text": ..., "exit": N}
//   close               WM_CLOSE to the window, then waits for the program
//                       to end -> "closed"
//
// Controls are found by number in the main window, then in each page.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr DWORD kStartTimeoutMs = 30000;
constexpr DWORD kCloseTimeoutMs = 15000;
// How often a starting program's windows are looked for. bench/windows-start
// times the start by when "ready" comes: a longer wait would round away the
// tens of milliseconds it compares.
constexpr DWORD kStartPollMs = 5;
constexpr int kTabStrip = 1000;
constexpr int kResultLabel = 1003;

PROCESS_INFORMATION g_program{};
HWND g_window = nullptr;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length,
                      nullptr, nullptr);
  return out;
}

std::wstring Wide(const std::string& text) {
  if (text.empty()) return std::wstring();
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length);
  return out;
}

std::string Json(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
          out += escaped;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

std::wstring ClassName(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::string WindowText(HWND window) {
  const auto length = static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(length) + 1,
               reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return Utf8(text);
}

struct Search {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindShownDialog(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // A window of this program that is on the screen with its tab strip: not
  // one still being made, nor one closing.
  if (process == search->process && IsWindowVisible(window) && ClassName(window) == L"#32770" &&
      GetDlgItem(window, kTabStrip) != nullptr) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// The pages: the main window's children that are dialogs.
std::vector<HWND> Pages() {
  std::vector<HWND> pages;
  for (HWND child = GetWindow(g_window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassName(child) == L"#32770") pages.push_back(child);
  }
  return pages;
}

HWND FindControl(int id) {
  if (HWND control = GetDlgItem(g_window, id)) return control;
  for (HWND page : Pages()) {
    if (HWND control = GetDlgItem(page, id)) return control;
  }
  return nullptr;
}

bool WaitForEnd() {
  if (g_program.hProcess == nullptr) return true;
  const bool ended = WaitForSingleObject(g_program.hProcess, kCloseTimeoutMs) == WAIT_OBJECT_0;
  CloseHandle(g_program.hProcess);
  CloseHandle(g_program.hThread);
  g_program = PROCESS_INFORMATION{};
  g_window = nullptr;
  return ended;
}

std::string Start(const std::string& program, WNDENUMPROC find) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  // "PROGRAM.exe ARGUMENTS": the program's path may hold spaces.
  const std::size_t exe = program.rfind(".exe");
  const std::string path = exe == std::string::npos ? program : program.substr(0, exe + 4);
  const std::string arguments = exe == std::string::npos ? "" : program.substr(exe + 4);
  std::wstring commandLine = L"\"" + Wide(path) + L"\"" + Wide(arguments);
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &g_program)) {
    return "error: cannot start " + program + " (error " + std::to_string(GetLastError()) + ")";
  }
  const DWORD started = GetTickCount();
  while (GetTickCount() - started < kStartTimeoutMs) {
    Search search{g_program.dwProcessId, nullptr};
    EnumWindows(find, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) {
      g_window = search.found;
      return "ready";
    }
    if (WaitForSingleObject(g_program.hProcess, kStartPollMs) == WAIT_OBJECT_0) {
      DWORD code = 0;
      GetExitCodeProcess(g_program.hProcess, &code);
      WaitForEnd();
      return "error: " + program + " ended with exit code " + std::to_string(code);
    }
  }
  return "error: no window of " + program + " within " + std::to_string(kStartTimeoutMs / 1000) +
         " s";
}

bool Number(const std::string& word, int& value) {
  if (word.empty()) return false;
  std::size_t used = 0;
  try {
    value = std::stoi(word, &used);
  } catch (...) {
    return false;
  }
  return used == word.size();
}

// One action as a user's tool would take it; the program decides what it does.
void Act(const std::vector<std::string>& words) {
  int first = 0;
  int second = 0;
  if (words.size() == 2 && words[0] == "tab" && Number(words[1], first)) {
    SendMessageW(GetDlgItem(g_window, kTabStrip), TCM_SETCURFOCUS, static_cast<WPARAM>(first), 0);
  } else if (words.size() == 3 && words[0] == "select" && Number(words[1], first) &&
             Number(words[2], second)) {
    if (HWND list = FindControl(first)) {
      SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(second), 0);
      SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(first, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
    }
  } else if (words.size() == 2 && words[0] == "click" && Number(words[1], first)) {
    if (HWND button = FindControl(first)) SendMessageW(button, BM_CLICK, 0, 0);
  }
}

std::string ControlState(HWND control) {
  const std::string enabled = IsWindowEnabled(control) ? "true" : "false";
  const std::wstring kind = ClassName(control);
  if (lstrcmpiW(kind.c_str(), L"ComboBox") == 0) {
    std::string items = "[";
    const auto count = static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      const auto length = static_cast<int>(SendMessageW(control, CB_GETLBTEXTLEN, i, 0));
      std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
      SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
      text.resize(static_cast<std::size_t>(std::max(length, 0)));
      const auto data = static_cast<unsigned long long>(SendMessageW(control, CB_GETITEMDATA, i, 0));
      items += (i > 0 ? "," : "") + std::string("[") + Json(Utf8(text)) + "," +
               std::to_string(data) + "]";
    }
    const auto selection = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
    return "{\"items\":" + items + "],\"sel\":" + std::to_string(selection) +
           ",\"enabled\":" + enabled + "}";
  }
  if (lstrcmpiW(kind.c_str(), L"Button") == 0) {
    const bool checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    return std::string("{\"checked\":") + (checked ? "true" : "false") + ",\"enabled\":" + enabled +
           "}";
  }
  return "{\"text\":" + Json(WindowText(control)) + "}";
}

std::string State(const std::vector<std::string>& ids) {
  const HWND tabs = GetDlgItem(g_window, kTabStrip);
  std::string visible;
  for (HWND page : Pages()) {
    if (!IsWindowVisible(page)) continue;
    visible += (visible.empty() ? "" : ",") + std::to_string(GetDlgCtrlID(page));
  }
  std::string controls;
  for (const std::string& word : ids) {
    int id = 0;
    if (!Number(word, id)) continue;
    const HWND control = FindControl(id);
    controls += (controls.empty() ? "" : ",") + Json(word) + ":" +
                (control != nullptr ? ControlState(control) : "null");
  }
  return "{\"tab\":" + std::to_string(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)) + ",\"visible\":[" +
         visible + "],\"label\":" + Json(WindowText(GetDlgItem(g_window, kResultLabel))) +
         ",\"controls\":{" + controls + "}}";
}

constexpr UINT kAboutCommand = 0x0010;

struct OwnedSearch {
  HWND owner;
  HWND found;
};

BOOL CALLBACK FindOwnedDialog(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<OwnedSearch*>(data);
  if (GetWindow(window, GW_OWNER) == search->owner && IsWindowVisible(window) &&
      ClassName(window) == L"#32770") {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND OwnedDialog() {
  OwnedSearch search{g_window, nullptr};
  EnumWindows(FindOwnedDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string About() {
  // Posted: the box runs its own loop until it is dismissed.
  PostMessageW(g_window, WM_SYSCOMMAND, kAboutCommand, 0);
  const DWORD started = GetTickCount();
  HWND box = nullptr;
  while ((box = OwnedDialog()) == nullptr && GetTickCount() - started < kStartTimeoutMs) Sleep(20);
  if (box == nullptr) return "{\"error\":\"no About box\"}";
  std::string texts;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const std::string text = WindowText(child);
    if (!text.empty()) texts += (texts.empty() ? "" : ",") + Json(text);
  }
  return "{\"caption\":" + Json(WindowText(box)) + ",\"texts\":[" + texts + "]}";
}

std::string Dismiss() {
  const HWND box = OwnedDialog();
  if (box == nullptr) return "error: no About box";
  SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  const DWORD started = GetTickCount();
  while (IsWindow(box) && IsWindowVisible(box) && GetTickCount() - started < kCloseTimeoutMs) {
    Sleep(20);
  }
  return IsWindow(box) && IsWindowVisible(box) ? "error: the About box stayed" : "done";
}

BOOL CALLBACK FindMessageBox(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search->process && IsWindowVisible(window) && ClassName(window) == L"#32770") {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

std::string AnswerOf(const std::string& program) {
  if (g_window != nullptr) return "{\"error\":\"a window is open\"}";
  const std::string started = Start(program, FindMessageBox);
  if (started != "ready") return "{\"error\":" + Json(started) + "}";
  // The box's text is its static control (number 0xFFFF in a message box).
  std::string text;
  for (HWND child = GetWindow(g_window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassName(child) == L"Static" && !WindowText(child).empty()) text = WindowText(child);
  }
  SendMessageW(GetDlgItem(g_window, IDOK), BM_CLICK, 0, 0);
  DWORD code = STILL_ACTIVE;
  const HANDLE process = g_program.hProcess;
  if (WaitForSingleObject(process, kCloseTimeoutMs) == WAIT_OBJECT_0) GetExitCodeProcess(process, &code);
  WaitForEnd();
  return "{\"text\":" + Json(text) + ",\"exit\":" + std::to_string(code) + "}";
}

BOOL CALLBACK FindPopupMenu(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // A popup menu is a window of the system's menu class, #32768.
  if (process == search->process && IsWindowVisible(window) && ClassName(window) == L"#32768") {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

std::string OpenMenu() {
  Search search{g_program.dwProcessId, nullptr};
  EnumWindows(FindPopupMenu, reinterpret_cast<LPARAM>(&search));
  RECT rect{};
  if (search.found == nullptr || !GetWindowRect(search.found, &rect)) return "none";
  return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
         std::to_string(rect.right) + " " + std::to_string(rect.bottom);
}

// The tab strip's chosen tab, on the screen. The strip writes the rectangle
// into memory of its own process, so it is asked for there and read back.
bool ChosenTab(RECT& rect) {
  const HWND tabs = GetDlgItem(g_window, kTabStrip);
  const auto chosen = SendMessageW(tabs, TCM_GETCURSEL, 0, 0);
  if (chosen < 0) return false;
  void* remote = VirtualAllocEx(g_program.hProcess, nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE,
                                PAGE_READWRITE);
  if (remote == nullptr) return false;
  const bool got = SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(chosen),
                                reinterpret_cast<LPARAM>(remote)) != 0 &&
                   ReadProcessMemory(g_program.hProcess, remote, &rect, sizeof(rect), nullptr);
  VirtualFreeEx(g_program.hProcess, remote, 0, MEM_RELEASE);
  if (got) MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return got;
}

std::string Close() {
  if (g_window != nullptr && IsWindow(g_window)) PostMessageW(g_window, WM_CLOSE, 0, 0);
  return WaitForEnd() ? "closed" : "error: the program did not end";
}

std::string Answer(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  if (!words.empty() && words[0] == "start") {
    // The program, then the words it is given (after the path's last ".exe").
    const std::string rest = line.substr(line.find("start") + 6);
    return Start(rest, FindShownDialog);
  }
  if (!words.empty() && words[0] == "close") return Close();
  if (!words.empty() && words[0] == "answer") return AnswerOf(line.substr(line.find("answer") + 7));
  if (g_window == nullptr || !IsWindow(g_window)) return "error: no window";
  if (!words.empty() && words[0] == "about") return About();
  if (words.size() == 2 && words[0] == "where") {
    int id = 0;
    RECT rect{};
    const HWND control = words[1] == "window" ? g_window
                         : words[1] == "about" ? OwnedDialog()
                         : Number(words[1], id) ? FindControl(id)
                                                : nullptr;
    if (words[1] == "tab") {
      if (!ChosenTab(rect)) return "error: no chosen tab";
    } else if (control == nullptr || !GetWindowRect(control, &rect)) {
      return "error: no control " + words[1];
    }
    return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
           std::to_string(rect.right) + " " + std::to_string(rect.bottom);
  }
  if (!words.empty() && words[0] == "focus") {
    // The control with the keyboard focus, and the page it lies on (0: none).
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(g_window, nullptr), &info);
    const HWND parent = info.hwndFocus != nullptr ? GetParent(info.hwndFocus) : nullptr;
    return std::to_string(info.hwndFocus != nullptr ? GetDlgCtrlID(info.hwndFocus) : 0) + " " +
           std::to_string(parent != nullptr && parent != g_window ? GetDlgCtrlID(parent) : 0);
  }
  if (!words.empty() && words[0] == "count") {
    // The windows the main window holds, pages included, and how many of
    // them are drop-down lists. (A list's open part is a window of the
    // desktop's, not counted.)
    struct Count {
      int windows = 0;
      int lists = 0;
    } count;
    EnumChildWindows(
        g_window,
        [](HWND child, LPARAM data) {
          auto* counted = reinterpret_cast<Count*>(data);
          ++counted->windows;
          if (lstrcmpiW(ClassName(child).c_str(), L"ComboBox") == 0) ++counted->lists;
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return std::to_string(count.windows) + " " + std::to_string(count.lists);
  }
  if (!words.empty() && words[0] == "shown") {
    // Whether the main window and an About box over it are on the screen.
    return std::string(IsWindowVisible(g_window) ? "window" : "none") +
           (OwnedDialog() != nullptr ? " about" : "");
  }
  if (!words.empty() && words[0] == "menu") return OpenMenu();
  if (!words.empty() && words[0] == "keyboard") {
    // Which window the focused control lies in.
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(g_window, nullptr), &info);
    const HWND root = info.hwndFocus != nullptr ? GetAncestor(info.hwndFocus, GA_ROOT) : nullptr;
    if (root == nullptr) return "none";
    return root == g_window ? "window" : root == OwnedDialog() ? "about" : "none";
  }
  if (!words.empty() && words[0] == "dismiss") return Dismiss();
  if (!words.empty() && words[0] == "state") {
    return State(std::vector<std::string>(words.begin() + 1, words.end()));
  }
  Act(words);
  // Whatever the action set going has run once the window answers again; a
  // window that ended its dialog is gone by then, or going.
  SendMessageTimeoutW(g_window, WM_NULL, 0, 0, SMTO_NORMAL, kCloseTimeoutMs, nullptr);
  if (!IsWindow(g_window) || !IsWindowVisible(g_window)) {
    // The action ended the program's dialog: the program ends with it.
    return WaitForEnd() ? "closed" : "error: the window went but the program did not end";
  }
  return "done";
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::cout << Answer(line) << std::endl;
  }
  if (g_window != nullptr) Close();
  return 0;
}
