// Texts the program prints: numbers with a point whatever the desktop's locale.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/format.h"
#include "tests/support/temp_folder.h"

namespace {

// Qt sets the desktop's locale at start-up; a German desktop writes "50,2".
// Where the system has no German locale, one is built into a folder of this
// run (localedef comes with libc-bin, the definitions with the locales
// package); a test that could not build it fails rather than skips.
TEST(FormatText, PrintsAPointWhateverTheLocale) {
  const TempFolder dir;
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    ASSERT_FALSE(dir.Path().empty()) << "cannot make a temporary folder";
    const std::string build =
        "localedef -i de_DE -f UTF-8 '" + dir.Path().string() + "/de_DE.UTF-8' 2>&1";
    const int built = std::system(build.c_str());
    setenv("LOCPATH", dir.Path().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "cannot build a German locale (exit status " << built << "): " << build;
  }
  char plain[32];
  std::snprintf(plain, sizeof plain, "%0.1f", 50.15564);
  EXPECT_STREQ(plain, "50,2");  // the locale is really in force
  EXPECT_EQ(FormatText("About %0.1f hours", 50.15564), "About 50.2 hours");
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
}

}  // namespace
