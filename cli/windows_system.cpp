// brindle-calc.exe's dealings with Windows: its arguments, its standard
// streams and the files it is given. Nothing of framework/ may be included
// here, nor anything that includes it (see windows_system.h).

#include "cli/windows_system.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>
#include <thread>

#include "cli/input_file.h"

namespace {

std::wstring Utf16(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

// What Linux's strerror says of a file that Windows cannot open or look at
// for `error`. A name Windows cannot hold ("a?b", "a:b") is a file Linux
// does not find. Anything else is said in Windows' own words.
std::string LinuxReason(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return "No such file or directory";
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "Permission denied";
    case ERROR_FILENAME_EXCED_RANGE: return "File name too long";
    case ERROR_TOO_MANY_OPEN_FILES: return "Too many open files";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return "Cannot allocate memory";
    default: break;
  }
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = length > 0 ? Utf8(std::wstring_view(text, length)) : "";
  LocalFree(text);
  // Windows ends its sentences with a period and a line break; a message
  // holds the reason in parentheses.
  while (!reason.empty() && (reason.back() == '.' || reason.back() == '\r' ||
                             reason.back() == '\n' || reason.back() == ' ')) {
    reason.pop_back();
  }
  return reason.empty() ? "Windows error " + std::to_string(error) : reason;
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

bool WriteAll(HANDLE pipe, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 16));
    if (!WriteFile(pipe, bytes.data(), size, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// How much of `bytes` ends with a whole UTF-8 sequence. A write may end
// inside a character; its last bytes wait for the next write rather than
// show as two wrong characters.
std::size_t WholeSequences(std::string_view bytes) {
  const std::size_t size = bytes.size();
  for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(bytes[size - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    const std::size_t length = byte >= 0xF8   ? 1
                               : byte >= 0xF0 ? 4
                               : byte >= 0xE0 ? 3
                               : byte >= 0xC0 ? 2
                                              : 1;
    return length > back ? size - back : size;
  }
  return size;
}

// Passes the lines typed on `console` into `pipe` in UTF-8 until Ctrl+Z
// begins a line, the console has no more, or nobody reads the pipe.
void PassTypedLines(HANDLE console, HANDLE pipe) {
  wchar_t buffer[1024];
  std::wstring text;
  bool lineStart = true;
  for (bool ended = false; !ended;) {
    DWORD got = 0;
    if (!ReadConsoleW(console, buffer, static_cast<DWORD>(std::size(buffer)), &got, nullptr) ||
        got == 0) {
      break;
    }
    for (DWORD i = 0; i < got && !ended; ++i) {
      const wchar_t c = buffer[i];
      ended = lineStart && c == 0x1A;
      lineStart = c == L'\n';
      // The Enter key gives "\r\n"; a terminal on Linux gives "\n".
      if (!ended && c != L'\r') text += c;
    }
    // A character outside the BMP cut by the end of the buffer waits for
    // its second half.
    std::wstring cut;
    if (!ended && !text.empty() && IS_HIGH_SURROGATE(text.back())) {
      cut = text.back();
      text.pop_back();
    }
    if (!WriteAll(pipe, Utf8(text))) break;
    text = cut;
  }
  CloseHandle(pipe);
}

// A stream reading the lines typed on `console`; nullptr when the pipe
// cannot be made. Its thread may still wait for a line when the run ends,
// and ends with the process.
std::FILE* TypedLines(HANDLE console) {
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, nullptr, 0)) return nullptr;
  const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(readEnd), _O_RDONLY);
  std::FILE* stream = fd >= 0 ? _fdopen(fd, "rb") : nullptr;
  if (stream == nullptr) {
    if (fd >= 0) {
      _close(fd);
    } else {
      CloseHandle(readEnd);
    }
    CloseHandle(writeEnd);
    return nullptr;
  }
  _setmode(fd, _O_BINARY);
  std::thread(PassTypedLines, console, writeEnd).detach();
  return stream;
}

}  // namespace

// A stream into a pipe whose read end a thread writes to a console in
// UTF-16 as soon as bytes arrive: output shows as it is written.
class StandardStreams::ConsoleWriter {
 public:
  // `buffered` as standard output is; else every write reaches the console
  // at once.
  ConsoleWriter(HANDLE console, bool buffered) : m_console(console) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, nullptr, 1 << 16)) return;
    m_thread = std::thread(&ConsoleWriter::Relay, this, readEnd);
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(writeEnd), 0);
    m_stream = fd >= 0 ? _fdopen(fd, "wb") : nullptr;
    if (m_stream == nullptr) {
      if (fd >= 0) {
        _close(fd);
      } else {
        CloseHandle(writeEnd);
      }
      return;
    }
    _setmode(fd, _O_BINARY);
    if (!buffered) std::setvbuf(m_stream, nullptr, _IONBF, 0);
  }
  ConsoleWriter(const ConsoleWriter&) = delete;
  ConsoleWriter& operator=(const ConsoleWriter&) = delete;
  // Closes the stream and waits until the console shows what it held.
  ~ConsoleWriter() {
    if (m_stream != nullptr) std::fclose(m_stream);
    if (m_thread.joinable()) m_thread.join();
  }

  // nullptr when the pipe could not be made.
  std::FILE* Stream() const { return m_stream; }

 private:
  // Until the stream is closed, or the console takes no more: the pipe is
  // then closed, and the program's next write fails as a write to a closed
  // terminal fails on Linux.
  void Relay(HANDLE readEnd) {
    char buffer[1 << 14];
    std::string pending;
    DWORD got = 0;
    bool shown = true;
    while (shown && ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) {
      pending.append(buffer, got);
      const std::size_t whole = WholeSequences(pending);
      shown = Show(std::string_view(pending).substr(0, whole));
      pending.erase(0, whole);
    }
    // A character cut by the end of the output shows as U+FFFD.
    if (shown && !pending.empty()) Show(pending);
    CloseHandle(readEnd);
  }

  bool Show(std::string_view bytes) {
    const std::wstring text = Utf16(bytes);
    std::wstring_view rest = text;
    while (!rest.empty()) {
      DWORD size = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 8192));
      // A surrogate pair goes to the console in one piece.
      if (size < rest.size() && IS_HIGH_SURROGATE(rest[size - 1])) --size;
      DWORD written = 0;
      if (!WriteConsoleW(m_console, rest.data(), size, &written, nullptr) || written == 0) {
        return false;
      }
      rest.remove_prefix(written);
    }
    return true;
  }

  HANDLE m_console;
  std::FILE* m_stream = nullptr;
  std::thread m_thread;
};

StandardStreams::StandardStreams(bool readsInput) : m_in(stdin), m_out(stdout), m_err(stderr) {
  // A stream without a handle (a program started with none) has no file
  // number to set, and keeps failing its writes as it would.
  for (std::FILE* stream : {stdin, stdout, stderr}) {
    if (_fileno(stream) >= 0) _setmode(_fileno(stream), _O_BINARY);
  }
  const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  const bool typing = readsInput && IsConsole(in);
  const bool outConsole = IsConsole(out);
  const bool errConsole = IsConsole(err);
  if (outConsole || errConsole) {
    // Standard output and standard error on the console are one stream, so
    // that they show in the order they were written. It is buffered as
    // standard output is, but while lines are typed the answer to each shows
    // at once, as on a terminal.
    m_writer = std::make_unique<ConsoleWriter>(outConsole ? out : err, outConsole && !typing);
    if (std::FILE* stream = m_writer->Stream()) {
      if (outConsole) m_out = stream;
      if (errConsole) m_err = stream;
    }
  }
  if (typing) {
    if (std::FILE* stream = TypedLines(in)) m_in = stream;
  }
}

StandardStreams::~StandardStreams() {
  m_writer.reset();
  if (m_in != stdin) std::fclose(m_in);
}

std::vector<std::string> Utf8Arguments(int argc, const wchar_t* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(Utf8(argv[i]));
  return arguments;
}

std::FILE* OpenForReading(const std::string& path, std::string& reason) {
  // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, as Linux does; its first
  // read then fails. The sharing lets a file be read that another program
  // holds open, even for writing, as Linux lets it.
  const HANDLE file = CreateFileW(Utf16(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    reason = LinuxReason(GetLastError());
    return nullptr;
  }
  const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_RDONLY);
  std::FILE* stream = fd >= 0 ? _fdopen(fd, "rb") : nullptr;
  if (stream == nullptr) {
    reason = std::strerror(errno);
    if (fd >= 0) {
      _close(fd);
    } else {
      CloseHandle(file);
    }
    return nullptr;
  }
  _setmode(fd, _O_BINARY);
  return stream;
}

std::optional<bool> ReadsAFolder(std::FILE* stream, std::string& reason) {
  const HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  // A pipe or a device is no folder.
  if (GetFileType(file) != FILE_TYPE_DISK) return false;
  // Only the attributes are asked for: Wine cannot give the whole of
  // GetFileInformationByHandle for a folder handed over as standard input.
  FILE_BASIC_INFO information{};
  if (!GetFileInformationByHandleEx(file, FileBasicInfo, &information, sizeof information)) {
    reason = LinuxReason(GetLastError());
    return std::nullopt;
  }
  return (information.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string StreamFailureReason(std::FILE* stream, int error) {
  // The runtime keeps the Windows error it made errno of in _doserrno.
  if (error == EINVAL) {
    switch (_doserrno) {
      // Windows says that the pipe is being closed, Wine that no process is
      // on its other end.
      case ERROR_NO_DATA:
      case ERROR_PIPE_NOT_CONNECTED: return "Broken pipe";
      case ERROR_INVALID_FUNCTION: {
        std::string unknown;
        if (ReadsAFolder(stream, unknown).value_or(false)) return "Is a directory";
        break;
      }
      default: break;
    }
  }
  return std::strerror(error);
}
