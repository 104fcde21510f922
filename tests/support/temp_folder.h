#pragma once

// A folder of the test's own, made fresh under the system's temporary folder
// and removed with everything in it at the end of the test. Fixed names would
// be shared with other users and earlier runs, whose files a test could then
// read as its own.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "brindle-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) m_path = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }

  // Empty when the folder could not be made.
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};
