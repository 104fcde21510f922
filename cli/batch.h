#pragma once

// brindle-calc --batch: one configuration a line, in the command line's own
// syntax ("MQ4 --ch 1=720p,30,high --disk 64GB"), and one result line each.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "cli/request.h"
#include "settings/session.h"

// A line split into words as a POSIX shell splits a command line: blanks
// separate words; '...' keeps everything literally, "..." all but \" and \\,
// and a backslash outside quotes keeps the next character. Throws InputError
// for a quote that is not closed.
std::vector<std::string> ShellWords(const std::string& line);

// Turns a line into the request the same arguments make on the command line;
// throws InputError with the reason a line is refused.
using BatchLineParser = std::function<Request(const std::string& line)>;

// Reads configurations until the end of `in` ("#" comments and blank lines
// are skipped) and writes one line each to `out`: the result as brindle-calc
// prints it, its lines joined with " / ", or with `json` one JSON object. A bad
// line gets "brindle-calc: line N: ..." on `err` and an empty line on `out`.
// Returns 0, or 2 when any line was bad. A line longer than 4 KiB is bad and
// ends the batch.
int Batch(std::FILE* in, std::FILE* out, std::FILE* err, bool json, const BatchLineParser& parse);
