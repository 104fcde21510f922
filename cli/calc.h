#pragma once

// brindle-calc as a function: the command line in, the exit code out, with
// its standard streams passed in so that tests and fuzzers can run it in the
// process.

#include <cstdio>

// --need-hours or --need-days: no Disk Size keeps them; --replay: an action
// was refused.
constexpr int kExitNotMet = 1;
constexpr int kExitBadInput = 2;  // one line on `err` names what was wrong
constexpr int kExitFailed = 3;    // the output could not be written, or no memory

// Runs brindle-calc with argv[0] .. argv[argc - 1]. `in` is what --replay -
// and --batch - read. Everything `out` gets is flushed before this returns; a
// write error ends the run with kExitFailed.
// An error is one line on `err` beginning "brindle-calc: "; `out` then holds
// nothing, but for the states of the actions a replay took before it.
int RunBrindleCalc(int argc, const char* const* argv, std::FILE* in, std::FILE* out,
                   std::FILE* err);
