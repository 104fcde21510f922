#include <cerrno>
#include <cstring>

#include "clip/library_calls.h"

// The library is linked in, built from the source of the version Debian 12
// has (cmake/mediainfo-windows.cmake).
const LibraryCalls& Library() {
  static const LibraryCalls calls = [] {
    LibraryCalls linked;
    linked.New = &MediaInfo_New;
    linked.Delete = &MediaInfo_Delete;
    linked.Option = &MediaInfo_Option;
    linked.BufferInit = &MediaInfo_Open_Buffer_Init;
    linked.BufferContinue = &MediaInfo_Open_Buffer_Continue;
    linked.BufferGoToGet = &MediaInfo_Open_Buffer_Continue_GoTo_Get;
    linked.BufferFinalize = &MediaInfo_Open_Buffer_Finalize;
    linked.Get = &MediaInfo_Get;
    return linked;
  }();
  return calls;
}

// Windows' C runtime counts a file's offsets in a long of 32 bits; its own
// 64-bit calls reach past 2 GB.
std::optional<std::uint64_t> StreamSize(std::FILE* stream, std::string& reason) {
  const __int64 here = _ftelli64(stream);
  if (here < 0 || _fseeki64(stream, 0, SEEK_END) != 0) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  const __int64 size = _ftelli64(stream);
  if (size < 0 || _fseeki64(stream, here, SEEK_SET) != 0) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(size);
}

bool SeekStream(std::FILE* stream, std::uint64_t offset, std::string& reason) {
  if (offset > static_cast<std::uint64_t>(INT64_MAX) ||
      _fseeki64(stream, static_cast<__int64>(offset), SEEK_SET) != 0) {
    reason =
        offset > static_cast<std::uint64_t>(INT64_MAX) ? "Invalid argument" : std::strerror(errno);
    return false;
  }
  return true;
}
