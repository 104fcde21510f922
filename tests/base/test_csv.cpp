// CSV as RFC 4180 writes it: a spreadsheet or a CSV reader must get back
// every field exactly as it was given, save that a field a spreadsheet would
// run as a formula comes back as text, behind an apostrophe.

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

// What a spreadsheet takes for a formula is the first character alone: "=",
// "+", "-", "@", a tab or a carriage return. The apostrophe goes in first,
// and the field is then quoted as any other.
TEST(CsvField, KeepsASpreadsheetFromRunningAFieldAsAFormula) {
  const FieldCase cases[] = {
      {"a link", "=HYPERLINK(\"http://evil.example/\",\"Open\")",
       "\"'=HYPERLINK(\"\"http://evil.example/\"\",\"\"Open\"\")\""},
      {"equals", "=1+1", "'=1+1"},
      {"plus", "+1+1", "'+1+1"},
      {"minus", "-2+3", "'-2+3"},
      {"at", "@SUM(A1)", "'@SUM(A1)"},
      {"tab", "\t=1+1", "'\t=1+1"},
      {"carriage return", "\r=1+1", "\"'\r=1+1\""},
      {"the sign alone", "-", "'-"},
      {"a comma after the sign", "=1,2", "\"'=1,2\""},
      {"a quote after the sign", "@\"", "\"'@\"\"\""},
      {"a line feed after the sign", "+\nx", "\"'+\nx\""},
      // Written as they stand: the sign is not first.
      {"equals inside", "Gate=north", "Gate=north"},
      {"minus inside", "North-east 2", "North-east 2"},
      {"a space first", " =1+1", " =1+1"},
      {"an apostrophe first", "'=1+1", "'=1+1"},
      {"a line feed first", "\n=1", "\"\n=1\""},
      {"plain", "Front door", "Front door"},
      {"empty", "", ""},
      {"UTF-8 first", "정문=1", "정문=1"},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(CsvField(c.text), c.written) << c.what;
  }
  // A record guards each of its fields, not only its first.
  EXPECT_EQ(CsvRecord({"=A1", "MQ4", "-", "@x,y"}), "'=A1,MQ4,'-,\"'@x,y\"\r\n");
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
  // A field guarded against a spreadsheet reads back as itself behind the
  // apostrophe, its quotes and line breaks intact, and its neighbours as
  // they were.
  EXPECT_EQ(ReadRecord(CsvRecord({"=HYPERLINK(\"a\",\"b\")", "\r\n@x", "-", "b"})),
            (std::vector<std::string>{"'=HYPERLINK(\"a\",\"b\")", "'\r\n@x", "'-", "b"}));
}

}  // namespace
