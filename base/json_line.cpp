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

// How many bytes the well-formed UTF-8 sequence that starts at `at` holds, or
// 0 where none starts there; with `end` at the first byte that cannot continue
// it (Unicode's table of well-formed byte sequences, which the library's
// decoder follows).
std::size_t SequenceAt(std::string_view text, std::size_t at, std::size_t& end) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  end = at + 1;
  if (lead < 0x80) return 1;
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The second byte's range is narrower after some leads: no overlong form,
  // no surrogate, nothing past U+10FFFF.
  const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (std::size_t i = 1; i < length; ++i, ++end) {
    if (at + i >= text.size()) return 0;
    const unsigned char next = byte(at + i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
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


// As the library dumps a string with its replace handler: the quote, the
// backslash and the control characters escaped, and each byte sequence that
// is not UTF-8 replaced by U+FFFD, up to the byte that could not continue it,
// which then starts the next.
void JsonLine::Escaped(std::string_view text) {
  m_text += '"';
  if (Plain(text)) {
    m_text += text;
    m_text += '"';
    return;
  }
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = 0;
    const std::size_t length = SequenceAt(text, at, end);
    if (length == 0) {
      m_text += "\xEF\xBF\xBD";
      at = end;
      continue;
    }
    const char c = text[at];
    const char* escape = c == '"'    ? "\\\""
                         : c == '\\' ? "\\\\"
                         : c == '\b'  ? "\\b"
                         : c == '\t'  ? "\\t"
                         : c == '\n'  ? "\\n"
                         : c == '\f'  ? "\\f"
                         : c == '\r'  ? "\\r"
                                      : nullptr;
    if (escape != nullptr) {
      m_text += escape;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      m_text += "\\u00";
      m_text += kHex[c >> 4];
      m_text += kHex[c & 0xF];
    } else {
      m_text.append(text.substr(at, length));
    }
    at += length;
  }
  m_text += '"';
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

void JsonLine::Null() {
  BeforeValue();
  m_text += "null";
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
