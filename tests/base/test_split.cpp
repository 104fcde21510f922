// A configuration's parts and a channel's fields are told apart by their
// place, so an empty field must be kept where it stands.

#include <gtest/gtest.h>

#include "base/split.h"

namespace {

TEST(Split, KeepsEveryFieldInItsPlace) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(Split("MQ4.64GB.NTSC", '.'), (Parts{"MQ4", "64GB", "NTSC"}));
  EXPECT_EQ(Split("720p,,H", ','), (Parts{"720p", "", "H"}));
  EXPECT_EQ(Split(",a,", ','), (Parts{"", "a", ""}));
  EXPECT_EQ(Split("", ','), (Parts{""}));
  EXPECT_EQ(Split("no separator", ';'), (Parts{"no separator"}));
}

}  // namespace
