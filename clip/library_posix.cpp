#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "clip/library_calls.h"

namespace {

// Debian's package libmediainfo0v5 holds it. It is asked for by its name
// alone, so that only the system's folders are searched, never the current
// one.
constexpr const char* kLibrary = "libmediainfo.so.0";

template <class Call>
void Find(void* library, const char* name, Call& call, std::string& missing) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  if (call == nullptr && missing.empty()) missing = name;
}

}  // namespace

const LibraryCalls& Library() {
  static std::string failure;
  static const LibraryCalls calls = [] {
    LibraryCalls loaded;
    // A static program loads a library with a C library of its own: the two
    // meet only through these calls, which pass plain values and texts the
    // library keeps, and which read files through no name.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      const char* why = dlerror();
      failure = std::string("the container library ") + kLibrary + " cannot be loaded (" +
                (why != nullptr ? why : "no reason given") +
                "); on Debian it is in the package libmediainfo0v5";
      return loaded;
    }
    std::string missing;
    Find(library, "MediaInfo_New", loaded.New, missing);
    Find(library, "MediaInfo_Delete", loaded.Delete, missing);
    Find(library, "MediaInfo_Option", loaded.Option, missing);
    Find(library, "MediaInfo_Open_Buffer_Init", loaded.BufferInit, missing);
    Find(library, "MediaInfo_Open_Buffer_Continue", loaded.BufferContinue, missing);
    Find(library, "MediaInfo_Open_Buffer_Continue_GoTo_Get", loaded.BufferGoToGet, missing);
    Find(library, "MediaInfo_Open_Buffer_Finalize", loaded.BufferFinalize, missing);
    Find(library, "MediaInfo_Get", loaded.Get, missing);
    if (!missing.empty()) {
      failure = std::string("the container library ") + kLibrary + " has no " + missing;
      return LibraryCalls{};
    }
    return loaded;
  }();
  if (calls.New == nullptr) throw ClipError(failure);
  return calls;
}

std::optional<std::uint64_t> StreamSize(std::FILE* stream, std::string& reason) {
  struct stat status {};
  if (::fstat(::fileno(stream), &status) != 0) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(status.st_size);
}

bool SeekStream(std::FILE* stream, std::uint64_t offset, std::string& reason) {
  if (offset > static_cast<std::uint64_t>(INT64_MAX) ||
      ::fseeko(stream, static_cast<off_t>(offset), SEEK_SET) != 0) {
    reason =
        offset > static_cast<std::uint64_t>(INT64_MAX) ? "Invalid argument" : std::strerror(errno);
    return false;
  }
  return true;
}
