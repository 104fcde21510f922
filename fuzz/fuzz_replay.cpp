// brindle-calc --replay -: the input is the file of user actions.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/contract.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string actions(reinterpret_cast<const char*>(data), size);
  const fuzz::Run run = fuzz::RunCalc({"--replay", "-"}, actions);
  fuzz::CheckContract(run, {.replay = true});
  if (run.exitCode == 1) fuzz::Broken("a replay exits with 0 or 2", run);
  return 0;
}
