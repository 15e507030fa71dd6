// Every puzzle instance of the three levels with the fewest moves that solve it: swaps
// for the swap puzzles, dial taps (button presses) for the locks, as the levels' design
// counts them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "levels/level1/puzzle_tables.h"
#include "levels/level2/puzzle_tables.h"
#include "levels/level3/puzzle_tables.h"

namespace kh::test {

struct SwapCase {
  const SwapDef* def;
  int fewestSwaps;
};

struct DialCase {
  const DialDef* def;
  int fewestTaps;
};

inline std::vector<SwapCase> swapCases() {
  return {{&level1::Z_4_CLIP1, 3}, {&level1::Z_2_CLIP3, 7}, {&level1::Z_5_CLIP3, 3}, {&level2::Z_2_CLIP1, 6},
          {&level2::Z_4_CLIP1, 3}, {&level3::Z_3_CLIP1, 3}, {&level3::Z_6_CLIP3, 9}, {&level3::Z_6_CLIP4, 2}};
}

inline std::vector<DialCase> dialCases() {
  return {{&level1::Z_2_CLIP2, 7},  {&level1::Z_3_CLIP2, 6},  {&level1::Z_4_CLIP2, 15}, {&level1::Z_1_CLIP3, 4},
          {&level2::Z_3_CLIP1, 6},  {&level2::Z_5_CLIP4, 10}, {&level2::Z_7_CLIP4, 10}, {&level2::Z_8_CLIP4, 14},
          {&level3::Z_1_CLIP1, 12}, {&level3::Z_2_CLIP1, 10}, {&level3::Z_9_CLIP1, 4},  {&level3::Z_1_CLIP2, 3},
          {&level3::Z_2_CLIP3, 9},  {&level3::Z_5_CLIP3, 10}, {&level3::Z_2_CLIP4, 4},  {&level3::Z_1_CLIP4, 3}};
}

// "L2_Z_7_CLIP4", for test names.
template <class Def>
std::string instanceName(const Def& d) {
  return "L" + std::to_string(d.level) + "_" + d.name;
}

inline void PrintTo(const SwapCase& c, std::ostream* os) { *os << instanceName(*c.def); }
inline void PrintTo(const DialCase& c, std::ostream* os) { *os << instanceName(*c.def); }

}  // namespace kh::test
