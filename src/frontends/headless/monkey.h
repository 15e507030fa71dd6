// Random play: a seeded monkey sends taps on live clips and random points, key presses,
// waits, background and return, restarts, network changes and advert closes to the game
// through the headless driver, and checks after every event that the game still holds
// together. A failing seed prints a short driver script that shows the fault again.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "shell/game_host.h"

namespace kh {

struct MonkeyResult {
  long events = 0;
  long faults = 0;
  long roundTrips = 0;  // save-then-Continue round trips checked
  double seconds = 0;
};

// Plays `events` random events from `seed` (options.dataDir empty: a fresh temporary
// directory); prints a summary line, and a reproducing script on a fault.
MonkeyResult runMonkey(const HostOptions& options, std::uint64_t seed, long events, std::ostream& out);

// A seed as the command line gives it: digits only, 0 to 18446744073709551615 (no sign,
// no wrap-around of -1, nothing past the largest); nothing otherwise.
std::optional<std::uint64_t> parseMonkeySeed(std::string_view text);

}  // namespace kh
