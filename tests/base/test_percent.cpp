// Names in a site's address are percent-encoded by the page's script and
// decoded by the program: both must agree with the browser's own functions.

#include <gtest/gtest.h>

#include "base/percent.h"

namespace {

TEST(Percent, EncodesAsTheBrowserDoes) {
  // Each expected form is what encodeURIComponent gives.
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"Recorder 1", "Recorder%201"},
      {"Gate:north;A&B=C", "Gate%3Anorth%3BA%26B%3DC"},
      {"50% #2 +x", "50%25%20%232%20%2Bx"},
      {"it's (ok)!*~-_.", "it's%20(ok)!*~-_."},
      {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf%C3%A9%20%E2%82%AC"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PercentEncoded(c.text), c.encoded);
    EXPECT_EQ(PercentDecoded(c.encoded), c.text);
  }
}

TEST(Percent, DecodesEitherCaseAndRefusesBrokenEscapes) {
  EXPECT_EQ(PercentDecoded("a%3ab%3A"), "a:b:");
  EXPECT_EQ(PercentDecoded("plain+text"), "plain+text");  // "+" is not a space here
  for (const char* broken : {"%", "%4", "abc%", "%G1", "%1g", "x%%41"}) {
    EXPECT_EQ(PercentDecoded(broken), std::nullopt) << broken;
  }
}

}  // namespace
