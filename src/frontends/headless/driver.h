// The headless driver: runs the whole game on the virtual clock from a script of
// commands, one per line, and prints JSON lines (see README, "Headless driver").
#pragma once

#include <iosfwd>

#include "shell/game_host.h"

namespace kh {

// Runs a script; returns 0, or 2 when a command could not run.
int runHeadless(const HostOptions& options, std::istream& script, std::ostream& out);

}  // namespace kh
