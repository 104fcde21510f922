// JsonLine writes what nlohmann::json would dump for the same document, byte
// for byte: scripts compare brindle-calc's lines with documents they dump.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "base/json_line.h"

namespace {

std::string Dumped(double value) {
  return nlohmann::json(value).dump();
}

std::string Written(double value) {
  JsonLine line;
  line.Double(value);
  return line.Text();
}

TEST(JsonLineDouble, IsTheLibrarysDumpAtEveryNotationsEdge) {
  const double cases[] = {
      0.0,
      -0.0,
      1.0,
      -1.0,
      0.5,
      0.1,
      50.2,
      1.0 / 3,
      2.0 / 3,
      12345.678,
      // where plain notation gives way to exponents, on both sides
      1e-4,
      1.5e-4,
      9.999e-5,
      1e-5,
      1.25e-5,
      1e14,
      1e15,
      123456789012345.0,
      999999999999999.0,
      1e16,
      1.5e16,
      1234567890123456.0,
      12345678901234567.0,
      4.35e15,
      // the exponent's width, subnormals and the extremes
      1e21,
      1e-7,
      1e100,
      1.7976931348623157e308,
      5e-324,
      2.2250738585072014e-308,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::min(),
      std::numeric_limits<double>::denorm_min(),
      -1.5e-300,
      // what a result holds: hours, days, Mbit/s, GB a day
      69.53287326388889,
      4.34375,
      3.0517578125e-05,
      1185.4,
  };
  for (const double value : cases) {
    EXPECT_EQ(Written(value), Dumped(value)) << value;
  }
  EXPECT_EQ(Written(std::nan("")), "null");
  EXPECT_EQ(Written(-std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonLineDouble, IsTheLibrarysDumpForRandomBitPatterns) {
  std::mt19937_64 random(20);
  int checked = 0;
  while (checked < 100000) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(Written(value), Dumped(value)) << "bits " << bits;
    ++checked;
  }
  // and values of the size results have, with few digits and with many
  for (int i = 0; i < 100000; ++i) {
    const double value = std::uniform_real_distribution<double>(0, 100000)(random);
    ASSERT_EQ(Written(value), Dumped(value));
    const double rounded = std::round(value * 10) / 10;
    ASSERT_EQ(Written(rounded), Dumped(rounded));
  }
}

std::string DumpedText(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WrittenText(const std::string& text) {
  JsonLine line;
  line.String(text);
  return line.Text();
}

// Texts of every length up to `length` made of these bytes, each handed to
// `check`.
template <class Check>
void EveryText(const std::vector<unsigned char>& bytes, std::size_t length, std::string& text,
               const Check& check) {
  check(text);
  if (text.size() == length) return;
  for (const unsigned char byte : bytes) {
    text.push_back(static_cast<char>(byte));
    EveryText(bytes, length, text, check);
    text.pop_back();
  }
}

// The escapes and the replacement of bytes that are not UTF-8, the library's
// to the byte: every text of one or two bytes, and every text of up to four
// of the bytes where UTF-8's rules change (the ends of each lead's range and
// of its continuations' ranges) and the ones JSON escapes.
TEST(JsonLineText, IsTheLibrarysDumpForEveryShortText) {
  std::vector<unsigned char> all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<unsigned char>(byte));
  std::string text;
  std::size_t mismatches = 0;
  const auto check = [&](const std::string& t) {
    if (WrittenText(t) != DumpedText(t) && ++mismatches <= 5) {
      ADD_FAILURE() << "text of bytes " << testing::PrintToString(t) << ": " << WrittenText(t)
                    << " against " << DumpedText(t);
    }
  };
  EveryText(all, 2, text, check);
  const std::vector<unsigned char> edges = {
      0x00, 0x01, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x1F, 0x20, 0x22, 0x41, 0x5C, 0x7E, 0x7F,
      0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE,
      0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
  EveryText(edges, 4, text, check);
  EXPECT_EQ(mismatches, 0u);
}

TEST(JsonLineText, IsTheLibrarysDumpForRandomTexts) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> length(0, 24);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 200000; ++round) {
    std::string text(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : text) c = static_cast<char>(byte(random));
    ASSERT_EQ(WrittenText(text), DumpedText(text)) << testing::PrintToString(text);
  }
}

TEST(JsonLine, WritesADocumentAsTheLibraryDumpsIt) {
  JsonLine line;
  line.BeginObject();
  line.Key("label");
  line.String("NTSC (PAL)\nAbout 12 (14) hours");
  line.Key("bad \xff byte");
  line.String("tab\there \"quoted\" \\ \x01");
  line.Key("n");
  line.Integer(-3);
  line.Key("u");
  line.Unsigned(18446744073709551615u);
  line.Key("flags");
  line.BeginArray();
  line.Bool(true);
  line.Bool(false);
  line.Double(7.5);
  line.EndArray();
  line.EndObject();
  const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(line.Text());
  EXPECT_EQ(line.Text(), parsed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace
