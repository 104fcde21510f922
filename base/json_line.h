#pragma once

// One line of JSON written straight into a string, for output of a fixed
// shape (a replay's states, a batch's results): no document is built and freed
// per line. Texts come out exactly as nlohmann::json writes them with
// error_handler_t::replace (bytes that are not UTF-8 become U+FFFD), and
// numbers as it writes them too, so a line is byte for byte what a document of
// the same keys would dump.

#include <cstdint>
#include <string>
#include <string_view>

class JsonLine {
 public:
  void Clear() {
    m_text.clear();
    m_comma = false;
  }
  const std::string& Text() const { return m_text; }

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // An object's key; its value follows.
  void Key(std::string_view key);

  void String(std::string_view text);
  void Integer(std::int64_t value);
  void Unsigned(std::uint64_t value);
  void Bool(bool value);
  void Null();
  // As the library writes it: digits that read back as the same double, ".0"
  // on a whole number; null for NaN and the infinities.
  void Double(double value);

 private:
  template <class Whole>
  void WholeNumber(Whole value);
  void Open(char bracket);
  void Close(char bracket);
  void BeforeValue();
  void Escaped(std::string_view text);

  std::string m_text;
  bool m_comma = false;  // the next value or key follows another
};
