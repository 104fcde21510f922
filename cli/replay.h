#pragma once

// brindle-calc --replay: performs a recorded list of user actions on the main
// window, built headlessly as brindle builds it, and writes the window's state
// after each action as one JSON line.

#include <cstddef>
#include <cstdio>
#include <stdexcept>

// A line of actions longer than this ends the replay: no action comes near.
constexpr std::size_t kMaxReplayLine = 4096;

// Input a replay cannot go on with: what() names the line, e.g. "line 3: ...".
class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads actions until the end of `in` (or "click 1", which closes the window)
// and writes JSON Lines to `out`, flushing each; returns how many actions were
// refused. Throws ReplayError for a line longer than kMaxReplayLine and for a
// failed read, after writing the states before it.
int Replay(std::FILE* in, std::FILE* out);
