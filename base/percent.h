#pragma once

// Percent-encoding of text in a web address (RFC 3986), as the browser's
// encodeURIComponent and decodeURIComponent do it for UTF-8 text.

#include <optional>
#include <string>
#include <string_view>

// Every byte but letters, digits and - _ . ! ~ * ' ( ) as %XX.
std::string PercentEncoded(std::string_view text);

// The text with every %XX turned back into its byte; empty when a "%" is not
// followed by two hexadecimal digits.
std::optional<std::string> PercentDecoded(std::string_view text);
