#include "base/format.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifndef _WIN32
#include <locale.h>
#endif

std::string FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // A lone whole number, as most frame-rate list entries are, takes no locale
  // and no parsing of the format: the lists are refilled on each change.
  if (std::strcmp(format, "%d") == 0) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, va_arg(args, int)).ptr;
    va_end(args);
    return std::string(digits, end);
  }

#ifndef _WIN32
  // A toolkit may have set the user's locale; the texts are the program's own.
  // (On Windows nothing here calls setlocale, so the C runtime's stays "C".)
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const locale_t previous = uselocale(cLocale);
#endif

  // Most texts are short: one pass into a buffer on the stack, a second only
  // for a longer one.
  char shortText[128];
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(shortText, sizeof shortText, format, copy);
  va_end(copy);
  std::string text;
  if (length > 0 && static_cast<size_t>(length) < sizeof shortText) {
    text.assign(shortText, static_cast<size_t>(length));
  } else if (length > 0) {
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    text.assign(buffer.data(), static_cast<size_t>(length));
  }
  va_end(args);

#ifndef _WIN32
  uselocale(previous);
#endif
  return text;
}

namespace {

// The length of the UTF-8 sequence at `at` that is a printable character, or
// 0 for a control character or a byte that does not start a valid sequence.
size_t PrintableLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x20 || lead == 0x7f) return 0;
  if (lead < 0x80) return 1;
  const size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                        : lead >= 0xe0 && lead <= 0xef ? 3
                        : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                       : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
  }
  // U+0080 to U+009F are controls too; some terminals take U+009B for ESC [.
  if (lead == 0xc2 && byte(at + 1) < 0xa0) return 0;
  return length;
}

std::string Escaped(std::string_view text, size_t maxCharacters) {
  std::string shown;
  size_t characters = 0;
  for (size_t at = 0; at < text.size(); ++characters) {
    if (characters == maxCharacters) return shown + "...";
    const size_t length = PrintableLength(text, at);
    if (length > 0) {
      shown.append(text, at, length);
      at += length;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[at++]);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\r') {
      shown += "\\r";
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      shown += {'\\', 'x', kHex[c >> 4], kHex[c & 0xf]};
    }
  }
  return shown;
}

}  // namespace

std::string ShownValue(std::string_view value, size_t maxCharacters) {
  return Escaped(value, maxCharacters);
}

std::string PrintableLine(std::string_view text) {
  return Escaped(text, std::string_view::npos);
}

std::optional<double> PlainDecimal(const std::string& text) {
  const auto digits = [&](size_t from, size_t to) {
    if (to <= from) return false;
    for (size_t i = from; i < to; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
  };
  const size_t point = text.find('.');
  const bool plain = point == std::string::npos
                         ? digits(0, text.size())
                         : digits(0, point) && digits(point + 1, text.size());
  if (!plain) return std::nullopt;
  return std::strtod(text.c_str(), nullptr);
}
