// Every puzzle instance of the three levels with the fewest moves that solve it: swaps
// for the swap puzzles, dial taps (button presses) for the locks, as the levels' design
// counts them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <stdexcept>

#include "levels/levels.h"
#include "puzzles/dial_lock.h"
#include "puzzles/swap_puzzle.h"

namespace kh::test {

// A puzzle instance of a level, as its file defines it, by the name of its spot.
inline const SwapDef& swapOf(int level, const std::string& name) {
  const LevelDef* def = levelDef(level);
  if (!def) throw std::runtime_error(levelError(level));
  for (const auto& d : def->swaps)
    if (d->name == name) return *d;
  throw std::runtime_error("level " + std::to_string(level) + " has no swap puzzle " + name);
}

inline const DialDef& dialOf(int level, const std::string& name) {
  const LevelDef* def = levelDef(level);
  if (!def) throw std::runtime_error(levelError(level));
  for (const auto& d : def->dials)
    if (d->name == name) return *d;
  throw std::runtime_error("level " + std::to_string(level) + " has no lock " + name);
}

struct SwapCase {
  const SwapDef* def;
  int fewestSwaps;
};

struct DialCase {
  const DialDef* def;
  int fewestTaps;
};

inline std::vector<SwapCase> swapCases() {
  return {{&swapOf(1, "Z_4_CLIP1"), 3}, {&swapOf(1, "Z_2_CLIP3"), 7}, {&swapOf(1, "Z_5_CLIP3"), 3}, {&swapOf(2, "Z_2_CLIP1"), 6},
          {&swapOf(2, "Z_4_CLIP1"), 3}, {&swapOf(3, "Z_3_CLIP1"), 3}, {&swapOf(3, "Z_6_CLIP3"), 9}, {&swapOf(3, "Z_6_CLIP4"), 2}};
}

inline std::vector<DialCase> dialCases() {
  return {{&dialOf(1, "Z_2_CLIP2"), 7},  {&dialOf(1, "Z_3_CLIP2"), 6},  {&dialOf(1, "Z_4_CLIP2"), 15}, {&dialOf(1, "Z_1_CLIP3"), 4},
          {&dialOf(2, "Z_3_CLIP1"), 6},  {&dialOf(2, "Z_5_CLIP4"), 10}, {&dialOf(2, "Z_7_CLIP4"), 10}, {&dialOf(2, "Z_8_CLIP4"), 14},
          {&dialOf(3, "Z_1_CLIP1"), 12}, {&dialOf(3, "Z_2_CLIP1"), 10}, {&dialOf(3, "Z_9_CLIP1"), 4},  {&dialOf(3, "Z_1_CLIP2"), 3},
          {&dialOf(3, "Z_2_CLIP3"), 9},  {&dialOf(3, "Z_5_CLIP3"), 10}, {&dialOf(3, "Z_2_CLIP4"), 4},  {&dialOf(3, "Z_1_CLIP4"), 3}};
}

// "L2_Z_7_CLIP4", for test names.
template <class Def>
std::string instanceName(const Def& d) {
  return "L" + std::to_string(d.level) + "_" + d.name;
}

inline void PrintTo(const SwapCase& c, std::ostream* os) { *os << instanceName(*c.def); }
inline void PrintTo(const DialCase& c, std::ostream* os) { *os << instanceName(*c.def); }

}  // namespace kh::test
