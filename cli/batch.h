#pragma once

// brindle-calc --batch: one configuration a line, in the command line's own
// syntax ("MQ4 --ch 1=720p,30,high --disk 64GB"), and one result line each.

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/request.h"
#include "plan/retention.h"
#include "session/session.h"

// A line split into words as a POSIX shell splits a command line: blanks
// separate words; '...' keeps everything literally, "..." all but \" and \\,
// and a backslash outside quotes keeps the next character. Throws InputError
// for a quote that is not closed.
std::vector<std::string> ShellWords(const std::string& line);

// Turns a line into the request the same arguments make on the command line;
// throws InputError with the reason a line is refused. The line's --name is
// set in `name` before anything else is checked, so that a refused line keeps
// its name whatever its fault, unless its words cannot be told apart (a quote
// that is not closed).
using BatchLineParser =
    std::function<CalcRequest(const std::string& line, std::optional<std::string>& name)>;

// How a batch answers each configuration.
struct BatchAnswer {
  // Text: the result as brindle-calc prints it, its lines joined with " / ";
  // Json: one JSON object, with "name" first when the line has one; Csv: a
  // header, then the row of site/csv.h.
  enum class Form { Text, Json, Csv } form = Form::Text;
  // --hours-per-day for every line: the text gets the days line too; JSON
  // and CSV give the days at 24 hours a day without it.
  std::optional<int> hoursPerDay;
  // --need-days, --min-days and --max-days: each line's recorder checked
  // against them (plan/retention.h), in the text after its result, in the
  // JSON's "checks" and in the CSV's columns of each.
  std::vector<RetentionAsked> retention;
};

// The header lines a batch may begin with, before its first configuration:
// what the site's report says of it, "KEY: VALUE" with the key in any case,
// the value as it stands (no quoting). Notes may be given on many lines, each
// a line of the notes; the others once. Their names, as a header line gives
// them.
inline constexpr const char* kHeaderKeys[] = {"Title",    "Location", "Prepared by",
                                              "Date",     "Revision", "Notes"};

// Reads configurations until the end of `in` ("#" comments and blank lines
// are skipped) and writes one line (a CSV row) each to `out`, in order. A bad
// line gets "brindle-calc: line N: ..." on `err` and, on `out`, an empty line,
// a JSON object of its name and the error, or a CSV row of its name and the
// error. Returns 0, or 2 when any line was bad. A line longer than 4 KiB is
// bad and ends the batch, and so does a first line that marks a UTF-16 file.
// Header lines (kHeaderKeys) give nothing on `out` but the CSV's columns of
// the report's fields, the same in every row, when there is any; a bad one,
// or one after a configuration, is named on `err` as a bad line is.
int Batch(std::FILE* in, std::FILE* out, std::FILE* err, const BatchAnswer& answer,
          const BatchLineParser& parse);
