// Level 2's swap puzzles and dial locks. Both swap puzzles sit in a deeper view that
// their success ends; every lock counts as opened at its solving tap. The exit door's
// lock lives on the door's close-up labels "a4" (face), "a5" (opening) and "a6" (open).
#include "levels/level2/puzzle_tables.h"

namespace kh::level2 {

// Constants at this level are initialised from top to bottom, so the glows and tables must stay
// above the definitions built from them.
const Glow Z_2_CLIP1_glow = glowOf(0xFFFFFF, 8, 7, 7, 7, 3);
const Glow Z_2_CLIP1_Greenglow = glowOf(0x00FF00, 8, 7, 7, 7, 5);
const Glow Z_2_CLIP1_Pinkglow = glowOf(0xFF3366, 8, 7, 7, 7, 5);
const Glow Z_4_CLIP1_glow2 = glowOf(0x0000FF, 8, 5, 5, 5, 3);

// ---- swap puzzles ----

const std::vector<int> Z_2_CLIP1_PuzzfrmArr = table({1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
const std::vector<std::vector<int>> Z_2_CLIP1_PuzznextAr = swap::allPartners(12);
// The goal is the start with its halves exchanged: places 1 to 6 go from 1 to 2, places 7 to 12
// from 2 to 1. All twelve start wrong and a swap changes two, so at least six swaps are needed.
const std::vector<int> Z_2_CLIP1_PuzzAnsArr = table({2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1});

// No tile starts in its place, and three exchanges solve it: places 1 and 6, 2 and 4, 3 and 5.
const std::vector<int> Z_4_CLIP1_PuzzfrmArr2 = table({6, 4, 5, 2, 3, 1});
const std::vector<std::vector<int>> Z_4_CLIP1_PuzznextArr2 = swap::allPartners(6);
const std::vector<int> Z_4_CLIP1_PuzzAnsArr2 = table({1, 2, 3, 4, 5, 6});

// The two marks cover the same halves as the target table. Flag 1 and item 1 are separate
// numberings that happen to meet here.
const SwapDef Z_2_CLIP1{
    .level = 2, .name = "Z_2_CLIP1", .scene = 1, .spot = 2, .tiles = 12,
    .initial = Z_2_CLIP1_PuzzfrmArr, .partners = Z_2_CLIP1_PuzznextAr, .target = Z_2_CLIP1_PuzzAnsArr,
    .selection = Z_2_CLIP1_glow, .swapSeconds = 0.4,
    .marks = {{1, 6, Z_2_CLIP1_Greenglow}, {7, 12, Z_2_CLIP1_Pinkglow}},
    .solvedFlag = 1, .setupLabel = "a2", .successLabel = "a3", .endLabel = "a4", .successDelayMs = 700,
    .endsDeeperView = true, .reward = 1,
    // This spot's puzzle frame leaves input as the tap on its cover found it.
    .inputOnAtSetup = false,
    .names = {"Z_2_MoveFun", "Z_2_fun2", "Z_2_CLIP1_endFun1", "Z_2_CLIP1_checkFun1", ""}};

// Solved flag 9 is also what completion waits for at scene 4 spot 4, so solving this puzzle closes
// that spot as well.
const SwapDef Z_4_CLIP1{
    .level = 2, .name = "Z_4_CLIP1", .scene = 1, .spot = 4, .tiles = 6,
    .initial = Z_4_CLIP1_PuzzfrmArr2, .partners = Z_4_CLIP1_PuzznextArr2, .target = Z_4_CLIP1_PuzzAnsArr2,
    .selection = Z_4_CLIP1_glow2, .swapSeconds = 0.4, .precondition = 7,
    .solvedFlag = 9, .setupLabel = "a4", .successLabel = "a5", .endLabel = "a6", .successDelayMs = 500,
    .endsDeeperView = true, .reward = 4,
    .names = {"Z_4_CLIP1_MoveFun2", "Z_4_CLIP1_fun2", "Z_4_CLIP1_endFun1", "Z_4_CLIP1_checkFun1", ""}};

// ---- dial locks ----

const std::vector<int> Z_3_CLIP1_FIN_ARR = table({4, 2, 3});
// Each target has one entry per dial and none above the lock's number of faces: here two entries,
// the larger 7, for ten faces.
const std::vector<int> Z_5_CLIP4_FIN_ARR = table({5, 7});
const std::vector<int> Z_7_CLIP4_FIN_ARR = table({4, 5, 3, 2});
const std::vector<int> Z_8_CLIP4_FIN_ARR = table({3, 6, 4, 5});

// Flag 22 closes scene 3 spot 2 too, while this spot itself closes when item 10 is taken.
const DialDef Z_3_CLIP1{
    .level = 2, .name = "Z_3_CLIP1", .scene = 1, .spot = 3, .mode = DialDef::Dials, .count = 3, .faces = 4,
    .target = Z_3_CLIP1_FIN_ARR, .precondition = 21, .solvedFlag = 22, .timing = DialDef::AtSolve,
    .usedUp = 0, .delayMs = 300, .offered = {10}};

const DialDef Z_5_CLIP4{
    .level = 2, .name = "Z_5_CLIP4", .scene = 4, .spot = 5, .mode = DialDef::Dials, .count = 2, .faces = 10,
    .target = Z_5_CLIP4_FIN_ARR, .precondition = 5, .solvedFlag = 6, .timing = DialDef::AtSolve,
    .usedUp = 0, .delayMs = 300, .offered = {3}};

// Solved flag 33 is the level's doorReadyFlag, so this lock is what readies the exit. It offers
// nothing, and completion closes the spot on that flag instead of on an item.
const DialDef Z_7_CLIP4{
    .level = 2, .name = "Z_7_CLIP4", .scene = 4, .spot = 7, .mode = DialDef::Dials, .count = 4, .faces = 6,
    .target = Z_7_CLIP4_FIN_ARR, .precondition = 32, .solvedFlag = 33, .timing = DialDef::AtSolve,
    .usedUp = 17, .delayMs = 700, .offered = {},
    .closedLabel = "a1", .faceLabel = "a4", .openingLabel = "a5", .openLabel = "a6",
    .inputOnAtFace = true};

// Flag 14 also closes scene 2 spot 5 through completion.
const DialDef Z_8_CLIP4{
    .level = 2, .name = "Z_8_CLIP4", .scene = 4, .spot = 8, .mode = DialDef::Dials, .count = 4, .faces = 6,
    .target = Z_8_CLIP4_FIN_ARR, .precondition = 13, .solvedFlag = 14, .timing = DialDef::AtSolve,
    .usedUp = 0, .delayMs = 300, .offered = {5}};

// The list holds addresses of constants that live as long as the program. It is kept by hand, so a
// new swap puzzle must be added here.
const std::vector<const SwapDef*>& swapPuzzles() {
  static const std::vector<const SwapDef*> all{&Z_2_CLIP1, &Z_4_CLIP1};
  return all;
}

const std::vector<const DialDef*>& dialLocks() {
  static const std::vector<const DialDef*> all{&Z_3_CLIP1, &Z_5_CLIP4, &Z_7_CLIP4, &Z_8_CLIP4};
  return all;
}

}  // namespace kh::level2
