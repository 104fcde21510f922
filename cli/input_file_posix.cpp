/*
 * Opens an input file as a stdio stream and asks the open stream itself, not the path, whether it
 * is a folder, since open() accepts a folder for reading.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/input_file.h"

std::FILE* OpenForReading(const std::string& path, std::string& reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    reason = std::strerror(errno);
    return nullptr;
  }
  std::FILE* stream = ::fdopen(fd, "r");
  if (stream == nullptr) {
    // The reason is taken before close(), which may change errno.
    reason = std::strerror(errno);
    ::close(fd);
  }
  return stream;
}

std::optional<bool> ReadsAFolder(std::FILE* stream, std::string& reason) {
  struct stat status {};
  if (::fstat(::fileno(stream), &status) != 0) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  return S_ISDIR(status.st_mode);
}
