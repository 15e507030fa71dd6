// Level 1's swap puzzles and dial locks, by the name of the spot that hosts each, with
// the tables and the glow they are made of.
#pragma once

#include <vector>

#include "puzzles/dial_lock.h"
#include "puzzles/swap_puzzle.h"

namespace kh::level1 {

// The level's one highlight: selected swap tiles, tapped order buttons, the tapped ball.
extern const Glow glow;

// Swap puzzles.
extern const std::vector<int> Z_4_CLIP1_frmArr, Z4_FIN_ARR;
extern const std::vector<std::vector<int>> Z_4_CLIP1_nextArr;
extern const std::vector<int> Z_2_CLIP3_frmArr, Z2_FIN_ARR;
extern const std::vector<std::vector<int>> Z_2_CLIP3_nextArr;
extern const std::vector<int> Z_5_CLIP3_frmArr, Z5_FIN_ARR;
extern const std::vector<std::vector<int>> Z_5_CLIP3_nextArr;
extern const SwapDef Z_4_CLIP1;  // scene 1 spot 4: six tiles, reward item 16
extern const SwapDef Z_2_CLIP3;  // scene 3 spot 2: seven tiles around tile 4, reward item 6
extern const SwapDef Z_5_CLIP3;  // scene 3 spot 5: five tiles, reward item 4

// Dial locks.
extern const std::vector<int> Z_2_CLIP2_FIN_ARR, Z_3_CLIP2_FIN_ARR, Z_4_CLIP2_FIN_ARR, Z_1_CLIP3_FIN_ARR;
extern const DialDef Z_2_CLIP2;  // scene 2 spot 2: uses up item 8, holds item 9
extern const DialDef Z_3_CLIP2;  // scene 2 spot 3: holds item 2
extern const DialDef Z_4_CLIP2;  // scene 2 spot 4: holds item 10
extern const DialDef Z_1_CLIP3;  // scene 3 spot 1: holds item 13

// Every instance of the level.
const std::vector<const SwapDef*>& swapPuzzles();
const std::vector<const DialDef*>& dialLocks();

}  // namespace kh::level1
