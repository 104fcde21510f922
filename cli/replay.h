#pragma once

// brindle-calc --replay: performs a recorded list of user actions on the main
// window, built headlessly as brindle builds it, and writes the window's state
// after each action as one JSON line.

#include <istream>
#include <ostream>

// Reads actions until the end of `in` (or "click 1", which closes the window)
// and writes JSON Lines to `out`.
void Replay(std::istream& in, std::ostream& out);
