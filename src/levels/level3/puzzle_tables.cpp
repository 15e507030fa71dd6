// Level 3's swap puzzles and dial locks. Every swap puzzle sits in a deeper view that its
// success ends; every lock counts as opened at its solving tap.
#include "levels/level3/puzzle_tables.h"

namespace kh::level3 {

// These constants describe the level's puzzles as data: glows and number tables come first, then
// one row per puzzle that ties them to a scene, a spot and the flags that link it to the other
// spots. The spot rows in spots.cpp hand each row to the spot that runs it, and the two functions
// at the end list the rows by address. Objects here are initialised from top to bottom, so a table
// has to stay above the row that reads it.
const Glow Z_3_CLIP1_glow2 = glowOf(0x00FFFF, 8, 7, 7, 7, 5);
const Glow Z_6_CLIP3_glow2 = glowOf(0x00FF00, 8, 7, 7, 7, 5);
const Glow Z_6_CLIP4_glow2 = glowOf(0x00FF00, 8, 7, 7, 7, 5);
const Glow Z_1_CLIP4_Ansglow = glowOf(0x00FF00, 1, 30, 30, 2, 3, /*inner=*/true);
const Glow Z_1_CLIP4_Frmglow = glowOf(0xFF0000, 1, 30, 30, 2, 3, /*inner=*/true);

// ---- swap puzzles ----

const std::vector<int> Z_3_CLIP1_PuzzfrmArr2 = table({3, 4, 2, 1});
// Free trading matters here because this puzzle locks matched tiles: with neighbours only, a
// locked tile could cut the others off from their places.
const std::vector<std::vector<int>> Z_3_CLIP1_PuzznextArr2 = swap::allPartners(4);
const std::vector<int> Z_3_CLIP1_PuzzAnsArr2 = table({1, 2, 3, 4});

// Equal numbers are interchangeable tiles. Each of the three 1s has to pass all three 2s, so
// trading neighbours takes at least 3 x 3 = 9 swaps.
const std::vector<int> Z_6_CLIP3_PuzzfrmArr2 = table({2, 2, 2, 1, 1, 1});
const std::vector<std::vector<int>> Z_6_CLIP3_PuzznextArr2 = swap::rowNeighbours(6);
const std::vector<int> Z_6_CLIP3_PuzzAnsArr2 = table({1, 1, 1, 2, 2, 2});

// Two swaps solve it: places 1 and 3 give 1, 4, 3, 2, then places 2 and 4 give 1, 2, 3, 4.
const std::vector<int> Z_6_CLIP4_PuzzfrmArr2 = table({3, 4, 1, 2});
const std::vector<std::vector<int>> Z_6_CLIP4_PuzznextArr2 = swap::allPartners(4);
const std::vector<int> Z_6_CLIP4_PuzzAnsArr2 = table({1, 2, 3, 4});

// The labels start at "a4" because ItemSwapSpot uses "a1" to "a3" for putting the item in. No
// precondition stands here: that spot opens the tiles only once its own flag 28 is set.
const SwapDef Z_3_CLIP1{
    .level = 3, .name = "Z_3_CLIP1", .scene = 1, .spot = 3, .tiles = 4,
    .initial = Z_3_CLIP1_PuzzfrmArr2, .partners = Z_3_CLIP1_PuzznextArr2, .target = Z_3_CLIP1_PuzzAnsArr2,
    .selection = Z_3_CLIP1_glow2, .swapSeconds = 0.3, .lockOnMatch = true,
    .solvedFlag = 29, .setupLabel = "a4", .successLabel = "a5", .endLabel = "a6", .successDelayMs = 500,
    .endsDeeperView = true, .reward = 17,
    .names = {"Z_3_CLIP1_MoveFun2", "Z_3_CLIP1_fun2", "Z_3_CLIP1_endFun1", "Z_3_CLIP1_checkFun1",
              "Z_3_CLIP1_TweenEndFun1"}};

// It has no precondition, and its item 1 starts the chain: that item goes into scene 4 spot 5,
// which gives item 2.
const SwapDef Z_6_CLIP3{
    .level = 3, .name = "Z_6_CLIP3", .scene = 3, .spot = 6, .tiles = 6,
    .initial = Z_6_CLIP3_PuzzfrmArr2, .partners = Z_6_CLIP3_PuzznextArr2, .target = Z_6_CLIP3_PuzzAnsArr2,
    .selection = Z_6_CLIP3_glow2, .swapSeconds = 0.4,
    .solvedFlag = 1, .setupLabel = "a2", .successLabel = "a3", .endLabel = "a4", .successDelayMs = 700,
    .endsDeeperView = true, .reward = 1,
    .names = {"Z_6_CLIP3_MoveFun2", "Z_6_CLIP3_fun2", "Z_6_CLIP3_endFun1", "Z_6_CLIP3_checkFun1", ""}};

// Flag 14 comes from scene 3 spot 4, and that spot in turn closes on flag 15, so both numbers must
// agree with spots.cpp and completion().
const SwapDef Z_6_CLIP4{
    .level = 3, .name = "Z_6_CLIP4", .scene = 4, .spot = 6, .tiles = 4,
    .initial = Z_6_CLIP4_PuzzfrmArr2, .partners = Z_6_CLIP4_PuzznextArr2, .target = Z_6_CLIP4_PuzzAnsArr2,
    .selection = Z_6_CLIP4_glow2, .swapSeconds = 0.4, .precondition = 14,
    .solvedFlag = 15, .setupLabel = "a2", .successLabel = "a3", .endLabel = "a4", .successDelayMs = 700,
    .endsDeeperView = true, .reward = 10,
    .names = {"Z_6_CLIP4_MoveFun2", "Z_6_CLIP4_fun2", "Z_6_CLIP4_endFun1", "Z_6_CLIP4_checkFun1", ""}};

// ---- dial locks ----

const std::vector<int> Z_1_CLIP1_FIN_ARR = table({5, 7, 3, 1});
// A target needs one entry per dial, each from 1 to the row's faces: here six entries, none above
// 4.
const std::vector<int> Z_2_CLIP1_FIN_ARR = table({4, 2, 3, 2, 3, 2});
const std::vector<int> Z_9_CLIP1_FIN_ARR = table({1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 2, 1});
const std::vector<int> Z_1_CLIP2_FIN_ARR = table({1, 2, 2, 1, 2});
const std::vector<int> Z_2_CLIP3_FIN_ARR = table({6, 4, 2});
const std::vector<int> Z_5_CLIP3_FIN_ARR = table({5, 3, 4, 2});
const std::vector<int> Z_2_CLIP4_FIN_ARR = table({2, 1, 2, 1, 1, 2, 1, 2});
const std::vector<int> Z_1_CLIP4_Arr = table({1, 2, 3});

const DialDef Z_1_CLIP1{
    .level = 3, .name = "Z_1_CLIP1", .scene = 1, .spot = 1, .mode = DialDef::Dials, .count = 4, .faces = 8,
    .target = Z_1_CLIP1_FIN_ARR, .precondition = 17, .solvedFlag = 18, .timing = DialDef::AtSolve,
    .usedUp = 0, .delayMs = 300, .offered = {12}};

// No use spot sets flag 24; level3Def() ties it to the inspect window of item 14, the item this
// lock uses up.
const DialDef Z_2_CLIP1{
    .level = 3, .name = "Z_2_CLIP1", .scene = 1, .spot = 2, .mode = DialDef::Dials, .count = 6, .faces = 4,
    .target = Z_2_CLIP1_FIN_ARR, .precondition = 24, .solvedFlag = 25, .timing = DialDef::AtSolve,
    .usedUp = 14, .delayMs = 300, .offered = {15}};

const DialDef Z_9_CLIP1{
    .level = 3, .name = "Z_9_CLIP1", .scene = 1, .spot = 9, .mode = DialDef::Dials, .count = 12, .faces = 2,
    .target = Z_9_CLIP1_FIN_ARR, .precondition = 6, .solvedFlag = 7, .timing = DialDef::AtSolve,
    .usedUp = 0, .delayMs = 500, .offered = {5}, .solvedLevelChild = "m9_Mc"};

const DialDef Z_1_CLIP2{
    .level = 3, .name = "Z_1_CLIP2", .scene = 2, .spot = 1, .mode = DialDef::Dials, .count = 5, .faces = 2,
    .target = Z_1_CLIP2_FIN_ARR, .precondition = 19, .solvedFlag = 20, .timing = DialDef::AtSolve,
    .usedUp = 0, .delayMs = 300, .offered = {13}};

const DialDef Z_2_CLIP3{
    .level = 3, .name = "Z_2_CLIP3", .scene = 3, .spot = 2, .mode = DialDef::Dials, .count = 3, .faces = 6,
    .target = Z_2_CLIP3_FIN_ARR, .precondition = 26, .solvedFlag = 27, .timing = DialDef::AtSolve,
    .usedUp = 0, .delayMs = 300, .offered = {16}};

const DialDef Z_5_CLIP3{
    .level = 3, .name = "Z_5_CLIP3", .scene = 3, .spot = 5, .mode = DialDef::Dials, .count = 4, .faces = 5,
    .target = Z_5_CLIP3_FIN_ARR, .precondition = 22, .solvedFlag = 23, .timing = DialDef::AtSolve,
    .usedUp = 0, .delayMs = 300, .offered = {14}};

const DialDef Z_2_CLIP4{
    .level = 3, .name = "Z_2_CLIP4", .scene = 4, .spot = 2, .mode = DialDef::Dials, .count = 8, .faces = 2,
    .target = Z_2_CLIP4_FIN_ARR, .precondition = 4, .solvedFlag = 5, .timing = DialDef::AtSolve,
    .usedUp = 0, .delayMs = 500, .offered = {4}};

// Faces is 0 because the target holds the order of the presses, not the faces to show.
const DialDef Z_1_CLIP4{
    .level = 3, .name = "Z_1_CLIP4", .scene = 4, .spot = 1, .mode = DialDef::Ordered, .count = 3, .faces = 0,
    .target = Z_1_CLIP4_Arr, .precondition = 11, .solvedFlag = 12, .timing = DialDef::AtSolve,
    .usedUp = 0, .delayMs = 700, .offered = {8},
    .answerGlow = Z_1_CLIP4_Ansglow, .errorGlow = Z_1_CLIP4_Frmglow, .errorBlockMs = 200};

// A new puzzle has to be added to this list by hand. The list is built at the first call and holds
// pointers to the constants above, so callers own nothing.
const std::vector<const SwapDef*>& swapPuzzles() {
  static const std::vector<const SwapDef*> all{&Z_3_CLIP1, &Z_6_CLIP3, &Z_6_CLIP4};
  return all;
}

const std::vector<const DialDef*>& dialLocks() {
  static const std::vector<const DialDef*> all{&Z_1_CLIP1, &Z_2_CLIP1, &Z_9_CLIP1, &Z_1_CLIP2,
                                              &Z_2_CLIP3, &Z_5_CLIP3, &Z_2_CLIP4, &Z_1_CLIP4};
  return all;
}

}  // namespace kh::level3
