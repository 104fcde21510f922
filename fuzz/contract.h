#pragma once

// What every run of brindle-calc promises, whatever its input: exit code 0,
// 1 (--need-hours not met, an action of a replay refused) or 2 (bad input);
// on 0 whole lines on stdout, at least one unless a batch held no
// configuration (blank lines and comments only, or nothing); on stderr only
// notes on what the page's rules did ("brindle-calc: note: ...", one line
// each), and on 1 or 2 after them one short line beginning "brindle-calc: ",
// neither with a control byte in it; JSON that parses wherever JSON
// is printed; CSV records that end in "\r\n" and have as many fields as the
// header. A broken promise aborts, which libFuzzer reports with the input
// that broke it.

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calc.h"
#include "tests/support/calc_in_process.h"

namespace fuzz {

using Run = CalcRun;

// brindle-calc in this process, with `input` as its standard input.
inline Run RunCalc(const std::vector<std::string>& args, const std::string& input) {
  return RunCalcInProcess(args, input);
}

[[noreturn]] inline void Broken(const char* promise, const Run& run) {
  std::fprintf(stderr,
               "broken promise: %s\nexit code %d\nstdout (%zu bytes): %.2000s\nstderr: %.2000s\n",
               promise, run.exitCode, run.out.size(), run.out.c_str(), run.err.c_str());
  std::abort();
}

inline bool AllJsonLines(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!nlohmann::json::accept(line)) return false;
  }
  return text.empty() || text.back() == '\n';
}

// RFC 4180 records, each ended by "\r\n" (a quoted field may hold line
// breaks of its own), all with the header's number of fields.
inline bool AllCsvRecords(const std::string& text) {
  size_t headerFields = 0;
  size_t fields = 1;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        ++i;
      } else if (c == '"') {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      ++fields;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      if (headerFields == 0) headerFields = fields;
      if (fields != headerFields) return false;
      fields = 1;
      ++i;
    } else if (c == '\r' || c == '\n') {
      return false;  // a line break outside quotes that is not a record's
    }
  }
  return !quoted && fields == 1 && text.ends_with("\r\n");
}

// The states a replay prints, one JSON line each, begin with the start state.
inline bool IsReplayOutput(const std::string& out) {
  return out.rfind("{\"step\":0,", 0) == 0;
}

// What the run was asked to do, as far as the contract depends on it.
struct Asked {
  // to perform user actions: stdout holds JSON Lines, also before an error
  // that ended the replay
  bool replay = false;
  // to answer a batch of configurations, which may hold none
  bool batch = false;
  // to write CSV
  bool csv = false;
};

inline void CheckContract(const Run& run, Asked asked) {
  const bool replayAsked = asked.replay;
  const bool replay = replayAsked || IsReplayOutput(run.out);
  if (run.exitCode < 0 || run.exitCode > 2) Broken("exit code 0, 1 or 2", run);
  if (replayAsked && !IsReplayOutput(run.out)) Broken("a replay begins with the start", run);
  if (replay && !AllJsonLines(run.out)) Broken("a replay prints JSON Lines", run);
  // stderr: the notes, then on an error its one line.
  std::vector<std::string> lines;
  std::istringstream err(run.err);
  for (std::string line; std::getline(err, line);) lines.push_back(line);
  if (!run.err.empty() && run.err.back() != '\n') Broken("whole lines on stderr", run);
  const std::size_t notes = run.exitCode == 0 || lines.empty() ? lines.size() : lines.size() - 1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (i < notes && line.rfind("brindle-calc: note: ", 0) != 0) {
      Broken(run.exitCode == 0 ? "only notes on stderr on success" : "notes before the error",
             run);
    }
    if (line.size() > 1000) Broken("a line on stderr is short", run);
    for (const char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7f) Broken("a line on stderr has no control bytes", run);
    }
  }
  if (run.exitCode == 0) {
    if (run.out.empty()) {
      if (!asked.batch) Broken("a line on stdout", run);
      return;
    }
    if (run.out.back() != '\n') Broken("whole lines on stdout", run);
    if (asked.csv && !AllCsvRecords(run.out)) Broken("--csv prints RFC 4180 records", run);
    const char first = run.out.front();
    if (!replay && (first == '{' || first == '[') && !nlohmann::json::accept(run.out)) {
      Broken("--json prints one JSON document", run);
    }
    return;
  }
  if (lines.size() == notes || lines.back().rfind("brindle-calc: ", 0) != 0) {
    Broken("the error is a line that begins \"brindle-calc: \"", run);
  }
  if (!replay && !run.out.empty()) Broken("nothing on stdout on an error", run);
}

}  // namespace fuzz
