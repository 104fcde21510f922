#pragma once

// Comma-separated values as RFC 4180 writes them: a field holding a comma, a
// double quote, a carriage return or a line feed is put in double quotes, a
// double quote inside it doubled; every other field, UTF-8 or not, is written
// as it stands.

#include <string>
#include <string_view>
#include <vector>

// One field, quoted only when it must be.
std::string CsvField(std::string_view text);

// A record: its fields joined with "," and ended with "\r\n", the line break
// RFC 4180 gives a record (spreadsheets read it, and a reader that splits at
// "\n" still sees whole lines).
std::string CsvRecord(const std::vector<std::string>& fields);
