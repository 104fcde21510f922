#pragma once

// A file written whole or not at all: the new bytes go to a file of their own
// beside it, which is then renamed over it, so that a failure half-way (a
// full disk, a folder that is not writable) leaves the file as it was and no
// reader ever sees half of it.

#include <optional>
#include <string>
#include <string_view>

// Replaces (or makes) the file at `path`, given in UTF-8, with `bytes`.
// Returns why it could not, in the system's words ("No such file or
// directory"); nothing once it is done. The file written beside it does not
// stay behind either way.
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes);
