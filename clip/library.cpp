#include "clip/library.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "clip/library_calls.h"

namespace {

// The library's answer to a buffer: bit 3 once it knows all it will know.
constexpr std::size_t kFinished = 0x08;
// Where it asks to go next when it wants no seek.
constexpr MediaInfo_int64u kNoSeek = static_cast<MediaInfo_int64u>(-1);
constexpr std::size_t kChunk = 64 * 1024;

// The library's texts are wide characters (UTF-32 on Linux, UTF-16 on
// Windows); ours are UTF-8.
std::string Utf8(const wchar_t* text) {
  std::string out;
  if (text == nullptr) return out;
  for (const wchar_t* p = text; *p != 0; ++p) {
    std::uint32_t c = static_cast<std::uint32_t>(*p);
    if constexpr (sizeof(wchar_t) == 2) {
      if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<std::uint32_t>(p[1]) - 0xDC00);
        ++p;
      }
    }
    if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;  // half a pair
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

[[noreturn]] void CannotRead(const std::string& reason) {
  throw ClipError("cannot read the file (" + reason + ")");
}

// One parse of one file; the library's state is freed however it ends.
class Parse {
 public:
  explicit Parse(const LibraryCalls& calls) : m_calls(calls), m_handle(calls.New()) {
    if (m_handle == nullptr) throw std::bad_alloc();
  }
  Parse(const Parse&) = delete;
  Parse& operator=(const Parse&) = delete;
  ~Parse() { m_calls.Delete(m_handle); }
  void* handle() const { return m_handle; }
  // A field of the file as a whole, or of its first video stream.
  std::string General(const wchar_t* field) const { return Field(MediaInfo_Stream_General, field); }
  std::string Video(const wchar_t* field) const { return Field(MediaInfo_Stream_Video, field); }

 private:
  std::string Field(MediaInfo_stream_C kind, const wchar_t* field) const {
    // The text returned lives until the next call: it is copied at once.
    return Utf8(m_calls.Get(m_handle, kind, 0, field, MediaInfo_Info_Text, MediaInfo_Info_Name));
  }
  const LibraryCalls& m_calls;
  void* m_handle;
};

}  // namespace

LibraryAnswers AskLibrary(std::FILE* stream) {
  const LibraryCalls& calls = Library();
  std::string reason;
  const std::optional<std::uint64_t> size = StreamSize(stream, reason);
  if (!size) CannotRead(reason);
  if (!SeekStream(stream, 0, reason)) CannotRead(reason);
  const Parse parse(calls);
  calls.BufferInit(parse.handle(), *size, 0);
  // The library reads a file's beginning and end and whatever it points to
  // between them, never past the size it was told (a device or a pipe, whose
  // size is 0, is given nothing). The bounds, several times the file, only
  // stop a parse that would go round for ever on a file made to trap it.
  const std::uint64_t mostToFeed = 4 * *size + 64 * kChunk;
  const std::uint64_t mostTurns = mostToFeed / kChunk + 1024;
  std::uint64_t at = 0;
  std::uint64_t fed = 0;
  std::vector<MediaInfo_int8u> chunk(kChunk);
  for (std::uint64_t turn = 0; turn < mostTurns && fed <= mostToFeed; ++turn) {
    const std::size_t want =
        at < *size ? static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, *size - at)) : 0;
    const std::size_t got = want > 0 ? std::fread(chunk.data(), 1, want, stream) : 0;
    if (std::ferror(stream)) CannotRead(std::strerror(errno));
    at += got;
    fed += got;
    const std::size_t state = calls.BufferContinue(parse.handle(), chunk.data(), got);
    if ((state & kFinished) != 0) break;
    const MediaInfo_int64u next = calls.BufferGoToGet(parse.handle());
    if (next == kNoSeek) {
      if (got == 0) break;  // the end of the file, and nothing more is asked for
      continue;
    }
    if (next > *size) break;
    if (!SeekStream(stream, next, reason)) CannotRead(reason);
    at = next;
    calls.BufferInit(parse.handle(), *size, next);
  }
  calls.BufferFinalize(parse.handle());

  LibraryAnswers answers;
  answers.fileSize = parse.General(L"FileSize");
  answers.duration = parse.General(L"Duration");
  answers.videoDuration = parse.Video(L"Duration");
  answers.videoCount = parse.General(L"VideoCount");
  answers.format = parse.General(L"Format");
  answers.truncated = parse.General(L"IsTruncated");
  return answers;
}

std::string LibraryVersion() {
  // Asked of a parse of its own: the library's answer to no parse lives as
  // long as the process unless a parse is deleted after it.
  const LibraryCalls& calls = Library();
  const Parse parse(calls);
  return Utf8(calls.Option(parse.handle(), L"Info_Version", L""));
}
