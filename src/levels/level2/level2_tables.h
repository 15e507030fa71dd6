// The cellar's own tables: what closes each zoom spot. Tables are indexed from 1 (entry 0
// is the unused first place), like every table of the levels. The swap puzzles and dial
// locks are in puzzle_tables.h.
#pragma once

#include <array>
#include <vector>

#include "engine/tables.h"

namespace kh::level2 {

inline constexpr int kItems = 18;
inline constexpr int kFlags = 36;
inline constexpr std::array<int, 4> kSpots{5, 6, 4, 8};

// What closes spot n of scene s: one condition each, two for the tool board of scene 4.
std::vector<Cond> completion(int scene, int spot);

}  // namespace kh::level2
