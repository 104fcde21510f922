#include "cli/io.h"

#include <cerrno>
#include <cstring>
#include <string>

#ifdef _WIN32
#include "cli/windows_system.h"
// The Windows C runtime's name for a getc that takes no lock.
#define getc_unlocked _getc_nolock
#endif

namespace {

// Why the read or write of `stream` that just failed did, as Linux words it.
std::string FailureReason([[maybe_unused]] std::FILE* stream) {
#ifdef _WIN32
  return StreamFailureReason(stream, errno);
#else
  return std::strerror(errno);
#endif
}

WriteError WriteFailed(std::FILE* out) {
  return WriteError("write error: " + (errno != 0 ? FailureReason(out) : "nothing written"));
}

}  // namespace

void Write(std::FILE* out, std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) throw WriteFailed(out);
}

void Flush(std::FILE* out) {
  errno = 0;
  if (std::fflush(out) != 0 || std::ferror(out) != 0) {
    const WriteError failure = WriteFailed(out);
    // What could not be written is dropped, so that a later flush does not
    // fail on the same bytes again.
    std::clearerr(out);
    throw failure;
  }
}

LineRead ReadLine(std::FILE* in, std::string& line, std::size_t maxBytes) {
  line.clear();
  for (;;) {
    const int byte = getc_unlocked(in);
    if (byte == EOF) {
      if (std::ferror(in) != 0) throw ReadError(FailureReason(in));
      return line.empty() ? LineRead::End : LineRead::Read;
    }
    if (byte == '\n') return LineRead::Read;
    if (line.size() == maxBytes) return LineRead::TooLong;
    line += static_cast<char>(byte);
  }
}

bool TakeByteOrderMark(std::string& firstLine) {
  const std::string_view line = firstLine;
  if (line.starts_with("\xEF\xBB\xBF")) {
    firstLine.erase(0, 3);
    return true;
  }
  return !line.starts_with("\xFF\xFE") && !line.starts_with("\xFE\xFF");
}
