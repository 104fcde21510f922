#pragma once

// Opening a file named on the command line (--batch FILE, --replay FILE) is
// what brindle-calc does differently on each system: Linux opens the name's
// bytes, Windows the name in UTF-16, so that a file named in Korean opens
// there too. A folder opens on both, as it does on Linux: reading it is what
// fails. A reason is in the words of Linux's strerror ("No such file or
// directory") on either system, as messages show it.

#include <cstdio>
#include <optional>
#include <string>

// `path` (UTF-8) open for reading, or nullptr with `reason` set.
std::FILE* OpenForReading(const std::string& path, std::string& reason);

// Whether `stream` reads a folder; nullopt, with `reason` set, when the
// system cannot tell.
std::optional<bool> ReadsAFolder(std::FILE* stream, std::string& reason);
