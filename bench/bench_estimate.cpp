// How long an estimate takes: the pure estimate functions, and a whole
// Calculation through the headless main window (build, user actions, label).

#include <benchmark/benchmark.h>

#include "estimate/eight_channel.h"
#include "estimate/hours.h"
#include "estimate/small_model.h"
#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "res/resource.h"
#include "ui/main/brindle_dlg.h"

namespace {

void EightChannelTotals(benchmark::State& state) {
  EightChannelInput input;
  for (int k = 0; k < kEightChannelCount; ++k) {
    input[static_cast<size_t>(k)] = {true, k % 2 == 0 ? 30u : 15u, k % 3 == 0, k % 9, k % 3};
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(EightChannelTotalsFor(input, TRV8110RateTable()));
  }
}
BENCHMARK(EightChannelTotals);

void SmallModelTotal(benchmark::State& state) {
  SmallModelInput input;
  input.audio = true;
  input.channels = {{true, 15, 2, 0}, {true, 10, 1, 2}, {true, 5, 0, 1}, {false, 0, 0, 0}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(SmallModelTotalByteRate(input));
    benchmark::DoNotOptimize(SmallModelHours(623625, 128));
  }
}
BENCHMARK(SmallModelTotal);

// What brindle-calc does for one answer, minus process start-up.
void HeadlessWindowCalculation(benchmark::State& state) {
  ScopedHeadlessBackend headless;
  for (auto _ : state) {
    CBrindleDlg dlg;
    dlg.Create(IDD_BRINDLE_DIALOG);
    Window& main = *dlg.GetSafeHwnd();
    SelectTab(*main.FindChild(IDC_TAB_MODELS), 2);
    ClickButton(*main.FindChild(IDC_BUTTON_CALCULATION));
    benchmark::DoNotOptimize(main.FindChild(IDC_STATIC_RESULT)->Text());
  }
}
BENCHMARK(HeadlessWindowCalculation);

}  // namespace

BENCHMARK_MAIN();
