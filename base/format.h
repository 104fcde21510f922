#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// printf-style formatting into a string, always in the "C" locale: a result
// reads "50.2" whatever locale the desktop (or the toolkit) has set.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A value from the command line or a file as a message shows it: control
// bytes and bytes that are not UTF-8 escaped (\n, \t, \r, \xNN), so that
// the message stays one line and sends nothing to the terminal, and at most
// `maxCharacters` characters, the rest as "...".
std::string ShownValue(std::string_view value, size_t maxCharacters = 60);

// A whole message with its control bytes escaped, whatever its length.
std::string PrintableLine(std::string_view text);

// A plain decimal number, "30" or "7.5": digits, and a point with digits after
// it. strtod alone would take " 5", a sign, 0x10, 1e-300, inf and nan as well.
std::optional<double> PlainDecimal(const std::string& text);
