/*
 * Checks that the application's icon is compiled into the Qt resource at each size that has a
 * folder in the source tree. The folders are listed at run time, so a new size folder fails here
 * until the resource has it too.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The sizes the source tree holds, from the folder names of res/icons/ ("16x16").
std::vector<int> SizesInSourceTree() {
  std::vector<int> sizes;
  for (const auto& entry : std::filesystem::directory_iterator(BRINDLE_ICONS_DIR)) {
    const std::string name = entry.path().filename().string();
    const auto x = name.find('x');
    if (entry.is_directory() && x != std::string::npos) {
      sizes.push_back(std::stoi(name.substr(0, x)));
    }
  }
  return sizes;
}

QString ResourcePath(int size) {
  // Both %1 places take the one size: 16 gives "16x16".
  return QStringLiteral(":/icons/%1x%1/" BRINDLE_APP_ID ".png").arg(size);
}

TEST(IconResource, HoldsEverySizeOfTheSourceTreeAtThatSize) {
  const std::vector<int> sizes = SizesInSourceTree();
  // With no sizes the loop would pass without checking an image.
  ASSERT_FALSE(sizes.empty()) << "no NxN folders in " << BRINDLE_ICONS_DIR;
  for (int size : sizes) {
    const QString path = ResourcePath(size);
    const QImage image(path);
    if (image.isNull()) {
      ADD_FAILURE() << path.toStdString() << " is not in the resource";
      continue;
    }
    EXPECT_EQ(image.width(), size) << path.toStdString();
    EXPECT_EQ(image.height(), size) << path.toStdString();
  }
}

}  // namespace
