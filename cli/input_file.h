#pragma once

// Opening a file named on the command line (--batch FILE, --replay FILE,
// --clip N=FILE) is what brindle-calc does differently on each system: Linux
// opens the name's bytes, Windows the name in UTF-16, so that a file named in
// Korean opens there too. A folder opens on both, as it does on Linux:
// reading it is what fails. A reason is in the words of Linux's strerror ("No
// such file or directory") on either system, as messages show it.

#include <cstdio>
#include <optional>
#include <string>

#include "cli/input_error.h"

// `path` (UTF-8) open for reading, or nullptr with `reason` set.
std::FILE* OpenForReading(const std::string& path, std::string& reason);

// Whether `stream` reads a folder; nullopt, with `reason` set, when the
// system cannot tell.
std::optional<bool> ReadsAFolder(std::FILE* stream, std::string& reason);

[[noreturn]] inline void CannotRead(const std::string& argument, const std::string& reason) {
  throw InputError(argument + ": cannot read the file (" + reason + ")");
}

// A file named on the command line, open for reading and closed however the
// run ends. `argument` names it in the message when it cannot be opened,
// e.g. "--batch days.txt".
class OpenFile {
 public:
  OpenFile(const std::string& path, const std::string& argument) : m_argument(argument) {
    std::string reason;
    m_stream = OpenForReading(path, reason);
    if (m_stream == nullptr) CannotRead(m_argument, reason);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { std::fclose(m_stream); }
  std::FILE* stream() const { return m_stream; }
  bool IsFolder() const {
    std::string reason;
    const std::optional<bool> folder = ReadsAFolder(m_stream, reason);
    if (!folder) CannotRead(m_argument, reason);
    return *folder;
  }

 private:
  std::string m_argument;
  std::FILE* m_stream = nullptr;
};
