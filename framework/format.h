#pragma once

#include <string>

// printf-style formatting into a string, always in the "C" locale: a result
// reads "50.2" whatever locale the desktop (or the toolkit) has set.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
