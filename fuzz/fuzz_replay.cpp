// brindle-calc --replay -: the input is the file of user actions.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/contract.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string actions(reinterpret_cast<const char*>(data), size);
  const fuzz::Run run = fuzz::RunCalc({"--replay", "-"}, actions);
  fuzz::CheckContract(run, {.replay = true});
  // 1 says an action was refused, and only then.
  const bool refused = run.out.find("\"refused\":") != std::string::npos;
  if ((run.exitCode == 1) != (refused && run.exitCode != 2 && run.exitCode != 3)) {
    fuzz::Broken("a replay exits with 1 exactly when an action was refused", run);
  }
  return 0;
}
