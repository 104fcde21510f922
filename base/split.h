#pragma once

// Text cut at a separator: "a,b,,c" at "," is "a", "b", "", "c". Every field
// is kept, empty ones too, so that a field's place says what it is; the
// empty text is one empty field.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> Split(std::string_view text, char separator);
