// The glasshouse's own tables: what closes each of its zoom spots. Tables are indexed
// from 1 (entry 0 is the unused first place), like every table of the levels. The swap
// puzzles and dial locks are in puzzle_tables.h.
#pragma once

#include <array>
#include <vector>

#include "engine/tables.h"

namespace kh::level3 {

inline constexpr int kItems = 17;
inline constexpr int kFlags = 32;  // flag 8 is never set
inline constexpr std::array<int, 4> kSpots{9, 5, 6, 6};

// What closes spot n of scene s: one condition each.
std::vector<Cond> completion(int scene, int spot);

}  // namespace kh::level3
