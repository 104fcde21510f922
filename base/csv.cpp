#include "base/csv.h"

namespace {

// The characters a spreadsheet takes as the start of a formula: "=", "+",
// "-" and "@", and a tab or a carriage return, which some spreadsheets pass
// over before they look for one.
bool StartsAFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

}  // namespace

std::string CsvField(std::string_view text) {
  const bool guarded = StartsAFormula(text);
  const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos;
  if (!guarded && !quoted) return std::string(text);
  std::string field;
  field.reserve(text.size() + 3);
  if (quoted) field += '"';
  if (guarded) field += '\'';
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  if (quoted) field += '"';
  return field;
}

std::string CsvRecord(const std::vector<std::string>& fields) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    record += CsvField(fields[i]);
  }
  record += "\r\n";
  return record;
}
