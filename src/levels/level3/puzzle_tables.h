// Level 3's swap puzzles and dial locks (the ordered lock of scene 4 among them), by the
// name of the spot that hosts each, with the tables and glows they are made of.
#pragma once

#include <vector>

#include "puzzles/dial_lock.h"
#include "puzzles/swap_puzzle.h"

namespace kh::level3 {

// Glows: the selection of each swap puzzle; the right and wrong press of the ordered lock.
extern const Glow Z_3_CLIP1_glow2, Z_6_CLIP3_glow2, Z_6_CLIP4_glow2;
extern const Glow Z_1_CLIP4_Ansglow, Z_1_CLIP4_Frmglow;

// Swap puzzles.
extern const std::vector<int> Z_3_CLIP1_PuzzfrmArr2, Z_3_CLIP1_PuzzAnsArr2;
extern const std::vector<std::vector<int>> Z_3_CLIP1_PuzznextArr2;
extern const std::vector<int> Z_6_CLIP3_PuzzfrmArr2, Z_6_CLIP3_PuzzAnsArr2;
extern const std::vector<std::vector<int>> Z_6_CLIP3_PuzznextArr2;
extern const std::vector<int> Z_6_CLIP4_PuzzfrmArr2, Z_6_CLIP4_PuzzAnsArr2;
extern const std::vector<std::vector<int>> Z_6_CLIP4_PuzznextArr2;
extern const SwapDef Z_3_CLIP1;  // scene 1 spot 3: four tiles that lock as they come right, reward item 17
extern const SwapDef Z_6_CLIP3;  // scene 3 spot 6: six tiles trading with their neighbours, reward item 1
extern const SwapDef Z_6_CLIP4;  // scene 4 spot 6: four tiles, counts only after flag 14, reward item 10

// Dial locks.
extern const std::vector<int> Z_1_CLIP1_FIN_ARR, Z_2_CLIP1_FIN_ARR, Z_9_CLIP1_FIN_ARR, Z_1_CLIP2_FIN_ARR,
    Z_2_CLIP3_FIN_ARR, Z_5_CLIP3_FIN_ARR, Z_2_CLIP4_FIN_ARR;
extern const std::vector<int> Z_1_CLIP4_Arr;  // the ordered lock's press order
extern const DialDef Z_1_CLIP1;  // scene 1 spot 1: holds item 12
extern const DialDef Z_2_CLIP1;  // scene 1 spot 2: uses up item 14, holds item 15
extern const DialDef Z_9_CLIP1;  // scene 1 spot 9: twelve switches, holds item 5
extern const DialDef Z_1_CLIP2;  // scene 2 spot 1: five switches, holds item 13
extern const DialDef Z_2_CLIP3;  // scene 3 spot 2: holds item 16
extern const DialDef Z_5_CLIP3;  // scene 3 spot 5: holds item 14
extern const DialDef Z_2_CLIP4;  // scene 4 spot 2: eight switches, holds item 4
extern const DialDef Z_1_CLIP4;  // scene 4 spot 1: three buttons in order, holds item 8

const std::vector<const SwapDef*>& swapPuzzles();
const std::vector<const DialDef*>& dialLocks();

}  // namespace kh::level3
