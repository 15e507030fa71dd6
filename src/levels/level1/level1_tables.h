// The old study's own tables: what closes each zoom spot, the tap orders of its two
// order-tap puzzles and the moves and goal of its ball puzzle. Tables are indexed from 1
// (entry 0 is the unused first place), like every table of the levels. The swap puzzles,
// dial locks and the level's glow are in puzzle_tables.h.
#pragma once

#include <array>
#include <vector>

#include "engine/tables.h"

namespace kh::level1 {

inline constexpr int kItems = 17;
inline constexpr int kFlags = 37;      // flag 38 joins the table the first time it is set
inline constexpr int kClueFlag = 38;   // the clue of the coloured lamp played to its end
inline constexpr std::array<int, 4> kSpots{5, 6, 5, 6};

// What closes spot n of scene s: one condition each.
std::vector<Cond> completion(int scene, int spot);

// Order-tap puzzles: the button to tap at each step.
extern const std::vector<int> Z3_ORDER_ARR;         // scene 3 spot 3, the typewriter: 11 taps of 16 keys
extern const std::vector<int> Z_6_CLIP4_ORDER_ARR;  // scene 4 spot 6, the chimes: 14 taps of 4 chimes

// Ball puzzle, scene 4 spot 1: 24 cells in 4 rows of 6, numbered row by row. Entry k of a
// direction table lists the cell a ball on cell k moves to, or nothing at an edge.
inline constexpr int kCols = 6, kRows = 4, kCells = kCols * kRows;
extern const std::vector<std::vector<int>> Arr1;  // arrow 1: one row up
extern const std::vector<std::vector<int>> Arr2;  // arrow 2: one cell right
extern const std::vector<std::vector<int>> Arr3;  // arrow 3: one row down
extern const std::vector<std::vector<int>> Arr4;  // arrow 4: one cell left
// The cell each ball must stand on: balls 4 and 3 above balls 2 and 1 in the middle.
extern const std::vector<std::vector<int>> CrtArr;

}  // namespace kh::level1
