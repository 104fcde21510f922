#include "cli/io.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
// The Windows C runtime's name for a getc that takes no lock.
#define getc_unlocked _getc_nolock
#endif

namespace {

[[noreturn]] void WriteFailed() {
  throw WriteError(std::string("write error: ") +
                   (errno != 0 ? std::strerror(errno) : "nothing written"));
}

}  // namespace

void Write(std::FILE* out, std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) WriteFailed();
}

void Flush(std::FILE* out) {
  errno = 0;
  if (std::fflush(out) != 0 || std::ferror(out) != 0) {
    // What could not be written is dropped, so that a later flush does not
    // fail on the same bytes again.
    std::clearerr(out);
    WriteFailed();
  }
}

LineRead ReadLine(std::FILE* in, std::string& line, std::size_t maxBytes) {
  line.clear();
  for (;;) {
    const int byte = getc_unlocked(in);
    if (byte == EOF) {
      if (std::ferror(in) != 0) throw ReadError(std::strerror(errno));
      return line.empty() ? LineRead::End : LineRead::Read;
    }
    if (byte == '\n') return LineRead::Read;
    if (line.size() == maxBytes) return LineRead::TooLong;
    line += static_cast<char>(byte);
  }
}
