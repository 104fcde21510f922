#pragma once

// Comma-separated values as RFC 4180 writes them: a field holding a comma, a
// double quote, a carriage return or a line feed is put in double quotes, a
// double quote inside it doubled; every other field, UTF-8 or not, is written
// as it stands.
//
// With one departure, because these files are opened in spreadsheets: a field
// that begins with "=", "+", "-", "@", a tab or a carriage return would be
// read there as a formula (a recorder's name comes from a link anyone can
// send, and "=HYPERLINK(...)" in it would become a live link). Such a field
// gets an apostrophe in front, which a spreadsheet shows as text and does not
// evaluate, and is then quoted as above: =HYPERLINK("a","b") is written
// "'=HYPERLINK(""a"",""b"")". Only the first character counts; " =1" and
// "a=b" are written as they stand. A reader that is no spreadsheet gets the
// field back with the apostrophe.

#include <string>
#include <string_view>
#include <vector>

// One field, guarded against being read as a formula and quoted only when it
// must be.
std::string CsvField(std::string_view text);

// A record: its fields joined with "," and ended with "\r\n", the line break
// RFC 4180 gives a record (spreadsheets read it, and a reader that splits at
// "\n" still sees whole lines).
std::string CsvRecord(const std::vector<std::string>& fields);
