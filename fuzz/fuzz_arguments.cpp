// brindle-calc's command line: the input, split at NUL bytes, is its argv.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "fuzz/contract.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  for (const std::string& a : args) {
    // --replay reads files: only "-" (an empty standard input) and the names
    // of the fuzzer's own empty working folder, never /dev/stdin or the like.
    if (a.find('/') != std::string::npos) return -1;
  }
  // A batch from the (empty) standard input holds no configuration and rightly
  // prints nothing (with --csv, the header alone).
  fuzz::Asked asked;
  try {
    const CommandLine line = ReadCommandLine(args);
    asked.batch = line.Given(kBatch);
    asked.csv = line.ask == CommandLine::Ask::Run && line.Given(kCsv);
  } catch (const ArgumentError&) {
  }
  fuzz::CheckContract(fuzz::RunCalc(args, ""), asked);
  return 0;
}
