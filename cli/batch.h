#pragma once

// brindle-calc --batch: one configuration a line, in the command line's own
// syntax ("MQ4 --ch 1=720p,30,high --disk 64GB"), and one result line each.

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/request.h"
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
};

// Reads configurations until the end of `in` ("#" comments and blank lines
// are skipped) and writes one line (a CSV row) each to `out`, in order. A bad
// line gets "brindle-calc: line N: ..." on `err` and, on `out`, an empty line,
// a JSON object of its name and the error, or a CSV row of its name and the
// error. Returns 0, or 2 when any line was bad. A line longer than 4 KiB is
// bad and ends the batch, and so does a first line that marks a UTF-16 file.
int Batch(std::FILE* in, std::FILE* out, std::FILE* err, const BatchAnswer& answer,
          const BatchLineParser& parse);
