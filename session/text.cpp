/*
 * Compares, joins and cuts the short texts in which settings are given; the comparisons fold
 * copies of both sides to lower case and leave their arguments as they are.
 */
#include "session/text.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Folded(std::string_view text, bool dropSpaces) {
  std::string folded;
  for (const char c : text) {
    // The cast matters: isspace and tolower are undefined for a negative char, which a byte above
    // 127 can be.
    if (dropSpaces && std::isspace(static_cast<unsigned char>(c)) != 0) continue;
    folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded;
}

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return Folded(a, false) == Folded(b, false);
}

bool SameIgnoringCaseAndSpaces(std::string_view a, std::string_view b) {
  return Folded(a, true) == Folded(b, true);
}

std::string CommaList(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& t : texts) joined += (joined.empty() ? "" : ", ") + t;
  return joined;
}

std::string OrList(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& t : texts) joined += (joined.empty() ? "" : " or ") + t;
  return joined;
}

std::string LeadingNumber(const std::string& text) {
  const size_t space = text.find(' ');
  return space == std::string::npos ? text : text.substr(0, space);
}

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Text of blanks alone ends here; substr would throw on a start of npos.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
