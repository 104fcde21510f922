#pragma once

// brindle-calc reads and writes through stdio, and tells a failed read or
// write from the end of a file (ferror): a folder read as a file, a full disk
// or a reader gone away ends the run with its reason instead of looking like
// a short file or being lost.

#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

// what() names the reason, e.g. "write error: No space left on device".
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// what() is the system's reason, e.g. "Is a directory".
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes all of `text` (stdio may keep it buffered); throws WriteError.
void Write(std::FILE* out, std::string_view text);
// Delivers what stdio still holds for `out`; throws WriteError.
void Flush(std::FILE* out);

enum class LineRead { Read, TooLong, End };
// The next line without its line break, of at most `maxBytes` bytes: Read for
// a line (the last one may lack its line break), End when nothing is left. A
// longer line gives TooLong with its first `maxBytes` bytes read and nothing
// more, so that no line costs more memory than that. A failed read throws
// ReadError.
LineRead ReadLine(std::FILE* in, std::string& line, std::size_t maxBytes);

// Windows tools may begin a text file with a byte-order mark. Drops UTF-8's
// from the file's first line; false for UTF-16's, which marks a file this
// program does not read (kUtf16File says so).
bool TakeByteOrderMark(std::string& firstLine);
inline constexpr const char* kUtf16File = "the file is UTF-16: save it as UTF-8";
