#pragma once

// brindle-calc run in the test's or the fuzzer's own process: the arguments
// after the program's name, its standard input as a text, and what it
// answers.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/calc.h"

struct CalcRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline CalcRun RunCalcInProcess(const std::vector<std::string>& args,
                                const std::string& input = "") {
  std::vector<const char*> argv{"brindle-calc"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::string text = input;
  std::FILE* in = text.empty() ? std::fopen("/dev/null", "r")
                               : fmemopen(text.data(), text.size(), "r");
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0;
  std::size_t errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  if (in == nullptr || out == nullptr || err == nullptr) std::abort();
  CalcRun run;
  run.exitCode = RunBrindleCalc(static_cast<int>(argv.size()), argv.data(), in, out, err);
  std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  run.out.assign(outText, outSize);
  run.err.assign(errText, errSize);
  std::free(outText);
  std::free(errText);
  return run;
}
