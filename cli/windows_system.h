#pragma once

// What brindle-calc.exe needs of Windows, in plain C++ types. Only
// windows_system.cpp includes <windows.h>: framework/types.h defines a
// DWORD, TRUE and FALSE of its own, which must never meet the system's.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// wmain's arguments in UTF-8, as Linux hands them to main.
std::vector<std::string> Utf8Arguments(int argc, const wchar_t* const* argv);

// Why a read or a write of `stream` failed with `error` (the C runtime's
// errno), in the words Linux gives it. The runtime calls two failures that
// Linux tells apart "Invalid argument": a write to a pipe whose reader has
// gone ("Broken pipe") and a read of a folder ("Is a directory").
std::string StreamFailureReason(std::FILE* stream, int error);

// brindle-calc's standard streams, giving the bytes they give on Linux. A
// file or a pipe gets the bytes themselves, in binary mode: no "\r" is added
// before a "\n", and the CSV's "\r\n" stays as it is. A console takes text,
// not bytes in its code page: what is written for it goes through a pipe to a
// thread that turns the UTF-8 into UTF-16 for WriteConsoleW, so that a Korean
// name shows whatever the code page.
//
// With `readsInput`, a console as standard input gives the lines typed on it
// in UTF-8, without the "\r" of the Enter key; a line that begins with Ctrl+Z
// ends them, as it ends input at the Windows prompt.
class StandardStreams {
 public:
  explicit StandardStreams(bool readsInput);
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;
  // Returns once the console shows everything written.
  ~StandardStreams();

  std::FILE* In() const { return m_in; }
  std::FILE* Out() const { return m_out; }
  std::FILE* Err() const { return m_err; }

 private:
  class ConsoleWriter;
  std::unique_ptr<ConsoleWriter> m_writer;
  std::FILE* m_in = nullptr;
  std::FILE* m_out = nullptr;
  std::FILE* m_err = nullptr;
};
