// A file replaced whole: the new bytes, and on a failure the file as it was,
// with nothing left beside it either way.

#include "base/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(ReplaceFile, WritesOrReplacesTheFileWithTheBytesExactly) {
  const TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  const fs::path file = folder.Path() / "site.csv";
  // CR LF and a NUL stay as they are: nothing is translated.
  const std::string first("name,model\r\nGate,LQ2\r\n\0end", 26);
  EXPECT_EQ(ReplaceFile(file.string(), first), std::nullopt);
  EXPECT_EQ(Read(file), first);
  EXPECT_EQ(ReplaceFile(file.string(), "short\r\n"), std::nullopt);
  EXPECT_EQ(Read(file), "short\r\n");
  EXPECT_EQ(FilesIn(folder.Path()), 1u) << "nothing beside it";

  // A name in Hangul, as a Korean user saves it.
  const fs::path korean = folder.Path() / fs::path(u8"현장.csv");
  EXPECT_EQ(ReplaceFile((folder.Path() / "현장.csv").string(), first), std::nullopt);
  EXPECT_EQ(Read(korean), first);
}

TEST(ReplaceFile, SaysWhyItCouldNotAndLeavesWhatWasThere) {
  const TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  const fs::path missing = folder.Path() / "no such folder" / "site.csv";
  EXPECT_EQ(ReplaceFile(missing.string(), "a,b\r\n"), "No such file or directory");
  EXPECT_FALSE(fs::exists(missing.parent_path()));

  // A folder where the file would go stays a folder, with what it holds.
  const fs::path taken = folder.Path() / "site.csv";
  fs::create_directory(taken);
  std::ofstream(taken / "kept.txt") << "kept";
  EXPECT_EQ(ReplaceFile(taken.string(), "a,b\r\n"), "Is a directory");
  EXPECT_TRUE(fs::is_directory(taken));
  EXPECT_EQ(Read(taken / "kept.txt"), "kept");
  EXPECT_EQ(FilesIn(folder.Path()), 1u) << "nothing beside it";
}

}  // namespace
