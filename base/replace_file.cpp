#include "base/replace_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const std::string& utf8) {
  // Windows names files in UTF-16: the path is read as UTF-8 there too.
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Reason(int error) {
  return std::error_code(error != 0 ? error : EIO, std::generic_category()).message();
}

// A name beside the file that no other file has, as far as a random one goes:
// "site.csv.3f9a2c71.part".
fs::path Beside(const fs::path& file) {
  std::random_device random;
  const auto suffix = std::uniform_int_distribution<unsigned long>(0, 0xFFFFFFFFul)(random);
  char hex[9];
  for (int i = 7; i >= 0; --i) hex[7 - i] = "0123456789abcdef"[(suffix >> (4 * i)) & 0xFu];
  hex[8] = '\0';
  fs::path temporary = file;
  temporary += std::string(".") + hex + ".part";
  return temporary;
}

}  // namespace

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes) {
  const fs::path file = PathOf(path);
  std::error_code error;
  if (fs::is_directory(file, error)) return Reason(EISDIR);
  const fs::path temporary = Beside(file);
  {
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return Reason(errno);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      const int failure = errno;
      fs::remove(temporary, error);
      return Reason(failure);
    }
  }
  fs::rename(temporary, file, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return error.message();
  }
  return std::nullopt;
}
