// How a value from the command line or a file is shown in a message: one
// line, nothing a terminal acts on, at most 60 characters.

#include <gtest/gtest.h>

#include <string>

#include "base/format.h"

namespace {

struct ShownCase {
  const char* name;
  std::string value;
  std::string shown;
};

class ShownValueTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownValueTest, IsOnePrintableShortLine) {
  EXPECT_EQ(ShownValue(GetParam().value), GetParam().shown);
}

const std::string k60(60, 'x');

INSTANTIATE_TEST_SUITE_P(
    Values, ShownValueTest,
    ::testing::Values(
        ShownCase{"Plain", "512 GB", "512 GB"},
        ShownCase{"LineBreaksAndTabs", "MQ\n4\t\r", "MQ\\n4\\t\\r"},
        ShownCase{"EscapeSequence", "\x1b[31mred", "\\x1B[31mred"},
        ShownCase{"NulAndDelete", std::string("a\0b\x7f", 4), "a\\x00b\\x7F"},
        // U+009B is a one-character ESC [ to some terminals.
        ShownCase{"C1Control",
                  "a\xc2\x9b"
                  "31m",
                  "a\\xC2\\x9B31m"},
        ShownCase{"NotUtf8", "\xff\xfe ok \xe2\x82", "\\xFF\\xFE ok \\xE2\\x82"},
        ShownCase{"Hangul", "8채널 모드", "8채널 모드"}, ShownCase{"SixtyCharacters", k60, k60},
        ShownCase{"SixtyOneCharacters", k60 + "y", k60 + "..."},
        // Characters, not bytes: a sequence is never cut.
        ShownCase{"LongHangul", std::string(59, 'x') + "채널", std::string(59, 'x') + "채..."},
        ShownCase{"LongEscaped", std::string(59, 'x') + "\n\n", std::string(59, 'x') + "\\n..."}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return info.param.name; });

TEST(PrintableLine, EscapesWithoutShortening) {
  const std::string message = "--disk " + std::string(300, 'x') + "\x1b: not a disk size";
  EXPECT_EQ(PrintableLine(message), "--disk " + std::string(300, 'x') + "\\x1B: not a disk size");
}

TEST(PlainDecimal, TakesDigitsWithAtMostOnePointBetweenThem) {
  EXPECT_EQ(PlainDecimal("30"), 30.0);
  EXPECT_EQ(PlainDecimal("7.5"), 7.5);
  EXPECT_EQ(PlainDecimal("0.25"), 0.25);
  for (const char* refused : {"", ".5", "5.", "1.2.3", "+5", "-1", " 5", "5 ", "1e3", "0x10", "inf",
                              "nan", "12h", "1,5"}) {
    EXPECT_EQ(PlainDecimal(refused), std::nullopt) << '"' << refused << '"';
  }
}

}  // namespace
