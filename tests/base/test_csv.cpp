// CSV as RFC 4180 writes it: a spreadsheet or a CSV reader must get back
// every field exactly as it was given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/csv.h"

namespace {

struct FieldCase {
  const char* what;
  std::string text;
  std::string written;
};

TEST(CsvField, QuotesOnlyWhatMustBeQuoted) {
  const FieldCase cases[] = {
      {"plain", "Front door", "Front door"},
      {"figure", "62.1", "62.1"},
      {"empty", "", ""},
      {"comma", "Gate, north", "\"Gate, north\""},
      {"quote", "the \"north\" gate", "\"the \"\"north\"\" gate\""},
      {"quote alone", "\"", "\"\"\"\""},
      {"comma and quotes", "Gate, \"north\"", "\"Gate, \"\"north\"\"\""},
      {"carriage return", "a\rb", "\"a\rb\""},
      {"line feed", "NTSC (PAL)\nAbout 247 (248) hours", "\"NTSC (PAL)\nAbout 247 (248) hours\""},
      {"CRLF", "a\r\nb", "\"a\r\nb\""},
      {"UTF-8", "정문 카메라 · Tür", "정문 카메라 · Tür"},
      {"UTF-8 with a comma", "정문, 1층", "\"정문, 1층\""},
      {"spaces kept", "  padded  ", "  padded  "},
      {"single quote", "it's", "it's"},
      {"tab", "a\tb", "a\tb"},
      {"semicolon", "a;b", "a;b"},
      {"bytes that are not UTF-8", "\xff\xfe", "\xff\xfe"},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(CsvField(c.text), c.written) << c.what;
  }
}

TEST(CsvRecord, JoinsFieldsWithCommasAndEndsInCrlf) {
  EXPECT_EQ(CsvRecord({"name", "model", "hours"}), "name,model,hours\r\n");
  EXPECT_EQ(CsvRecord({"Gate, \"north\"", "MQ4", "", "50.2"}),
            "\"Gate, \"\"north\"\"\",MQ4,,50.2\r\n");
  EXPECT_EQ(CsvRecord({"", "", ""}), ",,\r\n");
  EXPECT_EQ(CsvRecord({"one"}), "one\r\n");
  // A record of no fields is an empty line.
  EXPECT_EQ(CsvRecord({}), "\r\n");
}

// A minimal RFC 4180 reader: what a spreadsheet makes of the record.
std::vector<std::string> ReadRecord(const std::string& record) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < record.size(); ++i) {
    const char c = record[i];
    if (quoted) {
      if (c == '"' && i + 1 < record.size() && record[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == '\r' && record.compare(i, 2, "\r\n") == 0 && i + 2 == record.size()) {
      return fields;
    } else {
      fields.back() += c;
    }
  }
  ADD_FAILURE() << "the record does not end in CRLF";
  return fields;
}

TEST(CsvRecord, ReadsBackAsTheFieldsItWasGiven) {
  const std::vector<std::vector<std::string>> records = {
      {"plain", "Gate, \"north\"", "", "a\rb", "c\nd", "a\r\n", "정문", "\"", ",", "\"\""},
      {""},
      {",", ","},
  };
  for (const std::vector<std::string>& fields : records) {
    EXPECT_EQ(ReadRecord(CsvRecord(fields)), fields);
  }
}

}  // namespace
