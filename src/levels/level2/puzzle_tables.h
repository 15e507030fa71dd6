// Level 2's swap puzzles and dial locks, by the name of the spot that hosts each, with
// the tables and glows they are made of.
#pragma once

#include <vector>

#include "puzzles/dial_lock.h"
#include "puzzles/swap_puzzle.h"

namespace kh::level2 {

// Glows: the selection of each swap puzzle and the correct marks of the twelve tiles.
extern const Glow Z_2_CLIP1_glow, Z_2_CLIP1_Greenglow, Z_2_CLIP1_Pinkglow, Z_4_CLIP1_glow2;

// Swap puzzles.
extern const std::vector<int> Z_2_CLIP1_PuzzfrmArr, Z_2_CLIP1_PuzzAnsArr;
extern const std::vector<std::vector<int>> Z_2_CLIP1_PuzznextAr;
extern const std::vector<int> Z_4_CLIP1_PuzzfrmArr2, Z_4_CLIP1_PuzzAnsArr2;
extern const std::vector<std::vector<int>> Z_4_CLIP1_PuzznextArr2;
extern const SwapDef Z_2_CLIP1;  // scene 1 spot 2: twelve tiles with correct marks, reward item 1
extern const SwapDef Z_4_CLIP1;  // scene 1 spot 4: six tiles, counts only after flag 7, reward item 4

// Dial locks.
extern const std::vector<int> Z_3_CLIP1_FIN_ARR, Z_5_CLIP4_FIN_ARR, Z_7_CLIP4_FIN_ARR, Z_8_CLIP4_FIN_ARR;
extern const DialDef Z_3_CLIP1;  // scene 1 spot 3: holds item 10
extern const DialDef Z_5_CLIP4;  // scene 4 spot 5: two ten-face dials, holds item 3
extern const DialDef Z_7_CLIP4;  // scene 4 spot 7: the exit door's lock, uses up item 17
extern const DialDef Z_8_CLIP4;  // scene 4 spot 8: holds item 5

const std::vector<const SwapDef*>& swapPuzzles();
const std::vector<const DialDef*>& dialLocks();

}  // namespace kh::level2
