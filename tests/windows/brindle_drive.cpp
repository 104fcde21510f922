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
//   type ID TEXT        WM_SETTEXT with TEXT (percent-encoded, as the action
//                       lines write it; none empties the field), after which
//                       the field itself sends EN_CHANGE
//   row ID N            LVM_SETITEMSTATE choosing row N of a list view
//   menu N              WM_SYSCOMMAND N to the main window, as its window menu
//                       or the command's shortcut sends it
//   close D             WM_CLOSE to the modeless dialog D
//                       -> "done", or "closed" when the window went with it
//                       (when the program opens its window anew instead,
//                       the new one is driven from then on: "done");
//                       a dialog an action opens is answered as brindle-calc
//                       --replay answers it: a file dialog as "file" said
//                       beforehand, any other by its close box
//   file [PATH]         the next file dialog's answer: PATH typed into it and
//                       OK (a file that is there is replaced), or Cancel
//   other words         (an action brindle-calc refuses to read) -> "done"
//   state ID...         -> one JSON object: the tab, the pages shown (by
//                       their numbers), the result label and each control:
//                       a list's entries and data, selection and enabled
//                       flag, a check box's check and enabled flag, a push
//                       button's enabled flag, an edit field's text and
//                       enabled flag, a list view's column headings, rows
//                       of texts and chosen row, a text's text
//   where ID            -> the control's rectangle on the screen: "LEFT TOP RIGHT BOTTOM"
//                       ("where window": the main window's, "where about": the About box's,
//                       "where tab": the tab strip's chosen tab, "where ID N": row N of a
//                       list view, "where dialog D": the modeless dialog D's)
//   focus               -> "ID PAGE": the focused control and its page (0: the main window),
//                       or the template number of the modeless dialog it lies in
//   count               -> "WINDOWS LISTS": how many windows the main window holds,
//                       pages included, and how many of them are drop-down lists
//   shown               -> "window", "window about" (the About box is open) or "none"
//   menu                -> the program's open popup menu on the screen:
//                       "LEFT TOP RIGHT BOTTOM", or "none"
//   keyboard            -> which window has the keyboard focus: "window", "about"
//                       (the About box), a modeless dialog's template number
//                       or "none"
//   about               the window menu's About command (WM_SYSCOMMAND),
//                       then waits for the box -> {"caption": ..., "texts": [...]}
//   dismiss             BM_CLICK on the About box's button, then waits for
//                       the box to go -> "done"
//   answer PROGRAM ARGS starts PROGRAM with ARGS, waits for the message box it
//                       answers with, presses its button and waits for the
//                       program to end -> {"text": ..., "exit": N}
//   close               WM_CLOSE to the window, then waits for the program
//                       to end -> "closed"
//   dialogs             -> the program's modeless dialogs on the screen, by
//                       their template numbers ("140"), or "none"
//   clipboard           -> the text on the clipboard, as JSON
//
// Controls are found by number in the main window, then in each page; a
// number "D:ID" is control ID of the program's modeless dialog made from
// template D, which the program names by a window property.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>
#include <dlgs.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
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
// The window property by which the program names a top-level dialog's template.
constexpr const wchar_t* kTemplateProperty = L"Brindle.Dialog";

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

// The program's top-level windows, on the screen or not, the topmost first.
std::vector<HWND> ProgramWindows() {
  std::vector<HWND> windows;
  EnumWindows(
      [](HWND window, LPARAM data) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == g_program.dwProcessId) reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// The first of the program's windows for which `wanted` holds, or nullptr.
template <class Wanted>
HWND ProgramWindow(Wanted wanted) {
  const std::vector<HWND> windows = ProgramWindows();
  const auto found = std::find_if(windows.begin(), windows.end(), wanted);
  return found != windows.end() ? *found : nullptr;
}

bool IsShownDialog(HWND window) {
  return IsWindowVisible(window) && ClassName(window) == L"#32770";
}

// The template number a top-level dialog of the program carries (0: none).
std::intptr_t TemplateOf(HWND window) {
  return reinterpret_cast<std::intptr_t>(GetPropW(window, kTemplateProperty));
}

// The program's main window: on the screen with its tab strip, not one still
// being made, nor one closing. Another program of the window layer's
// (brindle-controls.exe) is known by its main dialog's template.
bool IsMainWindow(HWND window) {
  return IsShownDialog(window) &&
         (GetDlgItem(window, kTabStrip) != nullptr ||
          (GetWindow(window, GW_OWNER) == nullptr && TemplateOf(window) != 0));
}

// The program's top-level dialog made from template `id`, other than the main
// window, shown or not.
HWND TemplateDialog(int id) {
  return ProgramWindow([id](HWND window) {
    return window != g_window && ClassName(window) == L"#32770" && TemplateOf(window) == id;
  });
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

bool Number(const std::string& word, int& value);

// A control by its name in an action: "1004", or "140:1201" in dialog 140.
HWND FindControl(const std::string& word) {
  int id = 0;
  const std::size_t colon = word.find(':');
  if (colon == std::string::npos) return Number(word, id) ? FindControl(id) : nullptr;
  int dialog = 0;
  if (!Number(word.substr(0, colon), dialog) || !Number(word.substr(colon + 1), id)) {
    return nullptr;
  }
  const HWND window = TemplateDialog(dialog);
  return window != nullptr ? GetDlgItem(window, id) : nullptr;
}

// Memory in the program's process, for the messages whose answers the
// controls write through a pointer: the system carries no pointer of a
// list view's messages from one process to another.
class Remote {
 public:
  explicit Remote(std::size_t size)
      : m_size(size),
        m_at(VirtualAllocEx(g_program.hProcess, nullptr, size, MEM_COMMIT | MEM_RESERVE,
                            PAGE_READWRITE)) {}
  ~Remote() {
    if (m_at != nullptr) VirtualFreeEx(g_program.hProcess, m_at, 0, MEM_RELEASE);
  }
  Remote(const Remote&) = delete;
  Remote& operator=(const Remote&) = delete;

  explicit operator bool() const { return m_at != nullptr; }
  template <class T>
  T* At(std::size_t offset) const {
    return reinterpret_cast<T*>(static_cast<char*>(m_at) + offset);
  }
  bool Write(std::size_t offset, const void* data, std::size_t size) const {
    return offset + size <= m_size &&
           WriteProcessMemory(g_program.hProcess, At<char>(offset), data, size, nullptr) != 0;
  }
  bool Read(std::size_t offset, void* data, std::size_t size) const {
    return offset + size <= m_size &&
           ReadProcessMemory(g_program.hProcess, At<char>(offset), data, size, nullptr) != 0;
  }

 private:
  std::size_t m_size;
  void* m_at;
};

constexpr int kRemoteText = 1024;  // characters of one heading or cell read back

// A list view's column headings (LVM_GETCOLUMNW).
std::vector<std::string> ColumnHeadings(HWND list) {
  std::vector<std::string> headings;
  const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  const int count = header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
  const Remote remote(sizeof(LVCOLUMNW) + kRemoteText * sizeof(wchar_t));
  for (int column = 0; remote && column < count; ++column) {
    LVCOLUMNW asked{};
    asked.mask = LVCF_TEXT;
    asked.pszText = remote.At<wchar_t>(sizeof(LVCOLUMNW));
    asked.cchTextMax = kRemoteText;
    std::wstring text(kRemoteText, L'\0');
    if (remote.Write(0, &asked, sizeof(asked)) &&
        SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column),
                     reinterpret_cast<LPARAM>(remote.At<LVCOLUMNW>(0))) != 0 &&
        remote.Read(sizeof(LVCOLUMNW), text.data(), kRemoteText * sizeof(wchar_t))) {
      text.resize(static_cast<std::size_t>(lstrlenW(text.c_str())));
      headings.push_back(Utf8(text));
    } else {
      headings.push_back(std::string());
    }
  }
  return headings;
}

// The texts of a list view's rows, a text a column (LVM_GETITEMTEXTW).
std::vector<std::vector<std::string>> RowTexts(HWND list, int columns) {
  std::vector<std::vector<std::string>> rows;
  const auto count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  const Remote remote(sizeof(LVITEMW) + kRemoteText * sizeof(wchar_t));
  for (int row = 0; remote && row < count; ++row) {
    std::vector<std::string> texts;
    for (int column = 0; column < columns; ++column) {
      LVITEMW asked{};
      asked.iSubItem = column;
      asked.pszText = remote.At<wchar_t>(sizeof(LVITEMW));
      asked.cchTextMax = kRemoteText;
      std::wstring text(kRemoteText, L'\0');
      int length = 0;
      if (remote.Write(0, &asked, sizeof(asked))) {
        length = static_cast<int>(SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                               reinterpret_cast<LPARAM>(remote.At<LVITEMW>(0))));
      }
      if (length > 0 && remote.Read(sizeof(LVITEMW), text.data(), kRemoteText * sizeof(wchar_t))) {
        text.resize(static_cast<std::size_t>(std::min(length, kRemoteText)));
      } else {
        text.clear();
      }
      texts.push_back(Utf8(text));
    }
    rows.push_back(std::move(texts));
  }
  return rows;
}

// Chooses a row as a click on it does: selected and focused (LVM_SETITEMSTATE).
void ChooseRow(HWND list, int row) {
  const Remote remote(sizeof(LVITEMW));
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  if (remote && remote.Write(0, &state, sizeof(state))) {
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(remote.At<LVITEMW>(0)));
  }
}

// A text of an action line: "%" and two hexadecimal digits stand for a byte.
std::string Decoded(const std::string& word) {
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '%' && i + 2 < word.size() && std::isxdigit(static_cast<unsigned char>(word[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(word[i + 2]))) {
      out += static_cast<char>(std::stoi(word.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += word[i];
    }
  }
  return out;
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

std::string Start(const std::string& program, bool (*wanted)(HWND)) {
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
    if (const HWND found = ProgramWindow(wanted)) {
      g_window = found;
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

// The answer the next file dialog gets ("file"): a path, or Cancel.
struct FileAnswer {
  bool given = false;
  bool cancel = false;
  std::string path;
};
FileAnswer g_fileAnswer;

// A dialog of the program that an action opened, which holds its owner while
// it is open and takes input itself: a file dialog, a message box, the About
// box. A modeless dialog leaves its owner be, and one open before the action
// (held itself while the modal one is open) is not the action's.
HWND ModalDialog(const std::vector<HWND>& before) {
  return ProgramWindow([&before](HWND window) {
    const HWND owner = GetWindow(window, GW_OWNER);
    return IsShownDialog(window) && IsWindowEnabled(window) && owner != nullptr &&
           !IsWindowEnabled(owner) && std::find(before.begin(), before.end(), window) == before.end();
  });
}

// The program's top-level windows on the screen.
std::vector<HWND> ShownWindows() {
  std::vector<HWND> shown = ProgramWindows();
  std::erase_if(shown, [](HWND window) { return !IsWindowVisible(window); });
  return shown;
}

// The file name field of the system's file dialog: the explorer style's
// combo box, or its edit field.
HWND FileNameField(HWND dialog) {
  if (HWND combo = GetDlgItem(dialog, cmb13)) return combo;
  return GetDlgItem(dialog, edt1);
}

// Answers a dialog that an action opened, as brindle-calc --replay does: a
// file dialog with the answer given beforehand (a file that is there is
// replaced), any other with its close box.
void AnswerModal(HWND dialog) {
  const HWND owner = GetWindow(dialog, GW_OWNER);
  if (const HWND field = FileNameField(dialog); field != nullptr && g_fileAnswer.given) {
    if (g_fileAnswer.cancel) {
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    } else {
      const std::wstring path = Wide(g_fileAnswer.path);
      SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
      PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    }
    g_fileAnswer = FileAnswer{};
  } else if (owner != nullptr && FileNameField(owner) != nullptr && GetDlgItem(dialog, IDYES)) {
    // The file dialog asks before it replaces a file.
    PostMessageW(dialog, WM_COMMAND, IDYES, 0);
  } else {
    PostMessageW(dialog, WM_CLOSE, 0, 0);
  }
}

// Sends the program an action's message and waits until it is handled,
// answering whatever dialog it opens meanwhile (the send returns only once
// that dialog has gone).
void SendAnswering(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  struct Sent {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  } sent{window, message, wParam, lParam};
  const HANDLE sender = CreateThread(
      nullptr, 0,
      [](void* data) -> DWORD {
        const auto* what = static_cast<const Sent*>(data);
        SendMessageW(what->window, what->message, what->wParam, what->lParam);
        return 0;
      },
      &sent, 0, nullptr);
  if (sender == nullptr) return;
  std::vector<HWND> before = ShownWindows();
  const DWORD started = GetTickCount();
  while (WaitForSingleObject(sender, 5) == WAIT_TIMEOUT &&
         GetTickCount() - started < kStartTimeoutMs) {
    const HWND modal = ModalDialog(before);
    if (modal != nullptr) {
      AnswerModal(modal);
      before.push_back(modal);  // answered once
    }
  }
  WaitForSingleObject(sender, kCloseTimeoutMs);
  CloseHandle(sender);
}

// One action as a user's tool would take it; the program decides what it does.
void Act(const std::vector<std::string>& words) {
  int first = 0;
  int second = 0;
  if (words.size() == 2 && words[0] == "tab" && Number(words[1], first)) {
    SendMessageW(GetDlgItem(g_window, kTabStrip), TCM_SETCURFOCUS, static_cast<WPARAM>(first), 0);
  } else if (words.size() == 3 && words[0] == "select" && Number(words[2], second)) {
    if (HWND list = FindControl(words[1])) {
      SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(second), 0);
      SendAnswering(GetParent(list), WM_COMMAND,
                    MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    }
  } else if (words.size() == 2 && words[0] == "click") {
    if (HWND button = FindControl(words[1])) SendAnswering(button, BM_CLICK, 0, 0);
  } else if ((words.size() == 2 || words.size() == 3) && words[0] == "type") {
    if (HWND edit = FindControl(words[1])) {
      const std::wstring text = Wide(words.size() == 3 ? Decoded(words[2]) : std::string());
      SendAnswering(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
  } else if (words.size() == 3 && words[0] == "row" && Number(words[2], second)) {
    if (HWND list = FindControl(words[1])) ChooseRow(list, second);
  } else if (words.size() == 2 && words[0] == "menu" && Number(words[1], first)) {
    SendAnswering(g_window, WM_SYSCOMMAND, static_cast<WPARAM>(first), 0);
  } else if (words.size() == 2 && words[0] == "close" && Number(words[1], first)) {
    if (HWND dialog = TemplateDialog(first)) SendAnswering(dialog, WM_CLOSE, 0, 0);
  } else if ((words.size() == 1 || words.size() == 2) && words[0] == "file") {
    g_fileAnswer = FileAnswer{true, words.size() == 1, words.size() == 2 ? Decoded(words[1]) : ""};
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
  if (lstrcmpiW(kind.c_str(), WC_LISTVIEWW) == 0) {
    const std::vector<std::string> headings = ColumnHeadings(control);
    std::string columns;
    for (const std::string& heading : headings) columns += (columns.empty() ? "" : ",") + Json(heading);
    std::string rows;
    for (const std::vector<std::string>& texts : RowTexts(control, static_cast<int>(headings.size()))) {
      std::string row;
      for (const std::string& text : texts) row += (row.empty() ? "" : ",") + Json(text);
      rows += (rows.empty() ? "[" : ",[") + row + "]";
    }
    const auto chosen = static_cast<int>(SendMessageW(control, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                                      MAKELPARAM(LVNI_SELECTED, 0)));
    return "{\"columns\":[" + columns + "],\"rows\":[" + rows + "],\"sel\":" +
           std::to_string(chosen) + "}";
  }
  if (lstrcmpiW(kind.c_str(), WC_EDITW) == 0) {
    return "{\"text\":" + Json(WindowText(control)) + ",\"enabled\":" + enabled + "}";
  }
  if (lstrcmpiW(kind.c_str(), L"Button") == 0) {
    const auto type = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE)) & BS_TYPEMASK;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) return "{\"enabled\":" + enabled + "}";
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
    const HWND control = FindControl(word);
    controls += (controls.empty() ? "" : ",") + Json(word) + ":" +
                (control != nullptr ? ControlState(control) : "null");
  }
  return "{\"tab\":" + std::to_string(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)) + ",\"visible\":[" +
         visible + "],\"label\":" + Json(WindowText(GetDlgItem(g_window, kResultLabel))) +
         ",\"controls\":{" + controls + "}}";
}

constexpr UINT kAboutCommand = 0x0010;

constexpr std::intptr_t kAboutTemplate = 100;

// The About box (or a message box) over the main window, not a modeless
// dialog beside it.
HWND OwnedDialog() {
  return ProgramWindow([](HWND window) {
    const std::intptr_t id = TemplateOf(window);
    return GetWindow(window, GW_OWNER) == g_window && IsShownDialog(window) &&
           (id == 0 || id == kAboutTemplate);
  });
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

std::string AnswerOf(const std::string& program) {
  if (g_window != nullptr) return "{\"error\":\"a window is open\"}";
  const std::string started = Start(program, IsShownDialog);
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

std::string OpenMenu() {
  // A popup menu is a window of the system's menu class, #32768.
  const HWND menu = ProgramWindow(
      [](HWND window) { return IsWindowVisible(window) && ClassName(window) == L"#32768"; });
  RECT rect{};
  if (menu == nullptr || !GetWindowRect(menu, &rect)) return "none";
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

std::string ModelessDialogs() {
  std::string found;
  for (const HWND window : ProgramWindows()) {
    const std::intptr_t id = TemplateOf(window);
    if (window != g_window && id != 0 && IsWindowVisible(window) &&
        GetWindow(window, GW_OWNER) == g_window && IsWindowEnabled(g_window)) {
      found += (found.empty() ? "" : " ") + std::to_string(id);
    }
  }
  return found.empty() ? "none" : found;
}

std::string ClipboardText() {
  if (!OpenClipboard(nullptr)) return "{\"error\":\"the clipboard is held\"}";
  std::string text;
  bool found = false;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = Utf8(wide);
      found = true;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return found ? "{\"text\":" + Json(text) + "}" : "{\"error\":\"no text on the clipboard\"}";
}

// A list view's row on the screen, asked of the list in its own process.
bool RowPlace(HWND list, int row, RECT& rect) {
  const Remote remote(sizeof(RECT));
  RECT asked{};
  asked.left = LVIR_BOUNDS;
  const bool got = remote && remote.Write(0, &asked, sizeof(asked)) &&
                   SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                                reinterpret_cast<LPARAM>(remote.At<RECT>(0))) != 0 &&
                   remote.Read(0, &rect, sizeof(rect));
  if (got) MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return got;
}

std::string Close() {
  if (g_window != nullptr && IsWindow(g_window)) PostMessageW(g_window, WM_CLOSE, 0, 0);
  return WaitForEnd() ? "closed" : "error: the program did not end";
}

// The action ended the program's dialog: the program ends with it, or opens
// its window anew (the Plan window's Open does, to show a recorder of the
// site in it), which the next commands then drive.
std::string AfterTheWindowWent() {
  const HWND gone = g_window;
  const DWORD started = GetTickCount();
  while (GetTickCount() - started < kCloseTimeoutMs) {
    if (WaitForSingleObject(g_program.hProcess, kStartPollMs) == WAIT_OBJECT_0) {
      WaitForEnd();
      return "closed";
    }
    const HWND again = ProgramWindow([gone](HWND window) { return window != gone && IsMainWindow(window); });
    if (again != nullptr) {
      // The new window may show before its dialog has started (the Plan
      // window's Open shows it to take a recorder's actions): the program
      // answers once it waits for input again.
      g_window = again;
      SendMessageTimeoutW(g_window, WM_NULL, 0, 0, SMTO_NORMAL, kCloseTimeoutMs, nullptr);
      return "done";
    }
  }
  return "error: the window went but the program did not end";
}

std::string Answer(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  if (!words.empty() && words[0] == "start") {
    // The program, then the words it is given (after the path's last ".exe").
    const std::string rest = line.substr(line.find("start") + 6);
    return Start(rest, IsMainWindow);
  }
  if (words.size() == 1 && words[0] == "close") return Close();
  if (!words.empty() && words[0] == "answer") return AnswerOf(line.substr(line.find("answer") + 7));
  if (g_window == nullptr || !IsWindow(g_window)) return "error: no window";
  if (!words.empty() && words[0] == "about") return About();
  if ((words.size() == 2 || words.size() == 3) && words[0] == "where") {
    int row = 0;
    RECT rect{};
    const HWND control = words[1] == "window"   ? g_window
                         : words[1] == "about"  ? OwnedDialog()
                         : words[1] == "dialog" ? (Number(words.back(), row) ? TemplateDialog(row)
                                                                             : nullptr)
                                                : FindControl(words[1]);
    if (words[1] == "tab") {
      if (!ChosenTab(rect)) return "error: no chosen tab";
    } else if (words.size() == 3 && words[1] != "dialog") {
      if (control == nullptr || !Number(words[2], row) || !RowPlace(control, row, rect)) {
        return "error: no row " + words[2] + " in " + words[1];
      }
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
    // A modeless dialog's control: the dialog by its template number.
    const std::intptr_t dialog = parent != nullptr ? TemplateOf(parent) : 0;
    return std::to_string(info.hwndFocus != nullptr ? GetDlgCtrlID(info.hwndFocus) : 0) + " " +
           std::to_string(parent == nullptr || parent == g_window ? 0
                          : dialog != 0                           ? dialog
                                                                  : GetDlgCtrlID(parent));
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
  if (words.size() == 1 && words[0] == "menu") return OpenMenu();
  if (!words.empty() && words[0] == "keyboard") {
    // Which window the focused control lies in.
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(g_window, nullptr), &info);
    const HWND root = info.hwndFocus != nullptr ? GetAncestor(info.hwndFocus, GA_ROOT) : nullptr;
    if (root == nullptr) return "none";
    if (root == g_window) return "window";
    if (root == OwnedDialog()) return "about";
    // A modeless dialog, by its template number.
    const std::intptr_t id = TemplateOf(root);
    return id != 0 ? std::to_string(id) : "none";
  }
  if (!words.empty() && words[0] == "dismiss") return Dismiss();
  if (!words.empty() && words[0] == "dialogs") return ModelessDialogs();
  if (!words.empty() && words[0] == "clipboard") return ClipboardText();
  if (!words.empty() && words[0] == "state") {
    return State(std::vector<std::string>(words.begin() + 1, words.end()));
  }
  Act(words);
  // Whatever the action set going has run once the window answers again; a
  // window that ended its dialog is gone by then, or going.
  SendMessageTimeoutW(g_window, WM_NULL, 0, 0, SMTO_NORMAL, kCloseTimeoutMs, nullptr);
  if (!IsWindow(g_window) || !IsWindowVisible(g_window)) return AfterTheWindowWent();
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
