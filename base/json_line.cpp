#include "base/json_line.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace {

// Printable ASCII but the quote and the backslash: written as it is.
bool Plain(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7e || c == '"' || c == '\\') return false;
  }
  return true;
}

}  // namespace

void JsonLine::Open(char bracket) {
  BeforeValue();
  m_text += bracket;
  m_comma = false;
}

void JsonLine::Close(char bracket) {
  m_text += bracket;
  m_comma = true;
}

void JsonLine::BeforeValue() {
  if (m_comma) m_text += ',';
}

void JsonLine::Key(std::string_view key) {
  BeforeValue();
  Escaped(key);
  m_text += ':';
  m_comma = false;
}

void JsonLine::String(std::string_view text) {
  BeforeValue();
  Escaped(text);
  m_comma = true;
}

void JsonLine::Escaped(std::string_view text) {
  if (Plain(text)) {
    m_text += '"';
    m_text += text;
    m_text += '"';
    return;
  }
  // Escapes and the replacement of bad bytes are left to the library, so that
  // they are its own to the byte.
  m_text += nlohmann::ordered_json(std::string(text))
                .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class Whole>
void JsonLine::WholeNumber(Whole value) {
  BeforeValue();
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  m_text.append(digits, result.ptr);
  m_comma = true;
}

void JsonLine::Integer(std::int64_t value) {
  WholeNumber(value);
}

void JsonLine::Unsigned(std::uint64_t value) {
  WholeNumber(value);
}

void JsonLine::Bool(bool value) {
  BeforeValue();
  m_text += value ? "true" : "false";
  m_comma = true;
}

void JsonLine::Double(double value) {
  BeforeValue();
  m_comma = true;
  // The library's dump of the number itself: its shortest-digits conversion
  // (Grisu2) now and then gives a digit more than std::to_chars does (about
  // one double in a thousand, 6.9211800857188784e+16 against
  // 6.921180085718878e+16), and the line must be what the library dumps.
  m_text += nlohmann::ordered_json(value).dump();
}
