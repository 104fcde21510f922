/*
 * Copies each field out in one left-to-right scan.
 */
#include "base/split.h"

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    // After a final separator start equals text.size(), which substr accepts, yielding the last
    // empty field.
    start = end + 1;
  }
}
