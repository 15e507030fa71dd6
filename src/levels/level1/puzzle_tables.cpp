// Level 1's swap puzzles and dial locks. Every swap spot of this level keeps its close-up
// to itself: neither opening it nor solving it opens or ends a deeper view. Every lock
// counts as opened when its close-up reaches its opening frame.
#include "levels/level1/puzzle_tables.h"

namespace kh::level1 {

// Globals in one source file are initialised in order of definition, so glow and the tables must
// stay above the puzzles that read them.
const Glow glow = glowOf(0xFF0000, 5, 6, 6, 5, 5);

// ---- swap puzzles ----

const std::vector<int> Z_4_CLIP1_frmArr = table({1, 2, 3, 4, 5, 6});
const std::vector<std::vector<int>> Z_4_CLIP1_nextArr = swap::allPartners(6);
// Tile 3 starts with its goal frame. Three exchanges settle the rest: tiles 1 and 6, 2 and 4, then
// 4 and 5.
const std::vector<int> Z4_FIN_ARR = table({6, 4, 3, 5, 2, 1});

const std::vector<int> Z_2_CLIP3_frmArr = table({1, 3, 1, 2, 3, 1, 3});
const std::vector<std::vector<int>> Z_2_CLIP3_nextArr = swap::hubPartners(7, 4);
// Exchanges make no new frames, so the goal must use the same ones as the start: three 1s, one 2
// and three 3s. Tile 4, the one passed to hubPartners, has 2 in both, while the other six change
// between 1 and 3.
const std::vector<int> Z2_FIN_ARR = table({3, 1, 3, 2, 1, 3, 1});

const std::vector<int> Z_5_CLIP3_frmArr = table({1, 2, 3, 4, 5});
const std::vector<std::vector<int>> Z_5_CLIP3_nextArr = swap::allPartners(5);
// Reached by exchanging tiles 2 and 3, 1 and 4, then 4 and 5.
const std::vector<int> Z5_FIN_ARR = table({4, 3, 2, 5, 1});

// Reward 16 is the item completion() tests for scene 1 spot 4, so the two must change together.
// Rewards 6 and 4 below are tied to their spots in the same way.
const SwapDef Z_4_CLIP1{
    .level = 1, .name = "Z_4_CLIP1", .scene = 1, .spot = 4, .tiles = 6,
    .initial = Z_4_CLIP1_frmArr, .partners = Z_4_CLIP1_nextArr, .target = Z4_FIN_ARR,
    .selection = glow, .swapSeconds = 0.4, .solvedFlag = 28,
    .setupLabel = "a4", .successLabel = "a5", .endLabel = "a6", .successDelayMs = 0,
    .endsDeeperView = false, .reward = 16,
    .names = {"Z_4_CLIP1_MoveFun1", "Z_4_CLIP1_fun1", "Z_4_CLIP1_endFun", "Z_4_CLIP1_checkFun", ""}};

const SwapDef Z_2_CLIP3{
    .level = 1, .name = "Z_2_CLIP3", .scene = 3, .spot = 2, .tiles = 7,
    .initial = Z_2_CLIP3_frmArr, .partners = Z_2_CLIP3_nextArr, .target = Z2_FIN_ARR,
    .selection = glow, .swapSeconds = 0.4, .solvedFlag = 12,
    .setupLabel = "a4", .successLabel = "a5", .endLabel = "a6", .successDelayMs = 0,
    .endsDeeperView = false, .reward = 6,
    .names = {"Z_2_CLIP3_MoveFun1", "Z_2_CLIP3_fun1", "Z_2_CLIP3_endFun", "Z_2_CLIP3_checkFun", ""}};

const SwapDef Z_5_CLIP3{
    .level = 1, .name = "Z_5_CLIP3", .scene = 3, .spot = 5, .tiles = 5,
    .initial = Z_5_CLIP3_frmArr, .partners = Z_5_CLIP3_nextArr, .target = Z5_FIN_ARR,
    .selection = glow, .swapSeconds = 0.4, .solvedFlag = 8,
    .setupLabel = "a4", .successLabel = "a5", .endLabel = "a6", .successDelayMs = 0,
    .endsDeeperView = false, .reward = 4,
    .names = {"Z_5_CLIP3_MoveFun1", "Z_5_CLIP3_fun1", "Z_5_CLIP3_endFun", "Z_5_CLIP3_checkFun", ""}};

// ---- dial locks ----

const std::vector<int> Z_2_CLIP2_FIN_ARR = table({3, 2, 2, 4});
const std::vector<int> Z_3_CLIP2_FIN_ARR = table({4, 3, 2});
// A target has one entry per dial, none above the lock's faces; the 7 and 6 here need the seven
// faces of Z_4_CLIP2.
const std::vector<int> Z_4_CLIP2_FIN_ARR = table({7, 6, 4, 2});
const std::vector<int> Z_1_CLIP3_FIN_ARR = table({4, 2});

const DialDef Z_2_CLIP2{
    .level = 1, .name = "Z_2_CLIP2", .scene = 2, .spot = 2, .mode = DialDef::Dials, .count = 4, .faces = 4,
    .target = Z_2_CLIP2_FIN_ARR, .precondition = 16, .solvedFlag = 17, .timing = DialDef::AtOpening,
    .usedUp = 8, .delayMs = 300, .offered = {9}};

// Flag 4 has a second use: completion() closes scene 3 spot 4 on it, so renumbering it here alone
// would break that link.
const DialDef Z_3_CLIP2{
    .level = 1, .name = "Z_3_CLIP2", .scene = 2, .spot = 3, .mode = DialDef::Dials, .count = 3, .faces = 4,
    .target = Z_3_CLIP2_FIN_ARR, .precondition = 3, .solvedFlag = 4, .timing = DialDef::AtOpening,
    .usedUp = 0, .delayMs = 300, .offered = {2}};

const DialDef Z_4_CLIP2{
    .level = 1, .name = "Z_4_CLIP2", .scene = 2, .spot = 4, .mode = DialDef::Dials, .count = 4, .faces = 7,
    .target = Z_4_CLIP2_FIN_ARR, .precondition = 18, .solvedFlag = 19, .timing = DialDef::AtOpening,
    .usedUp = 0, .delayMs = 300, .offered = {10}};

// Flag 23 also closes scene 4 spot 2, while the offered item 13 closes this lock's own spot.
const DialDef Z_1_CLIP3{
    .level = 1, .name = "Z_1_CLIP3", .scene = 3, .spot = 1, .mode = DialDef::Dials, .count = 2, .faces = 4,
    .target = Z_1_CLIP3_FIN_ARR, .precondition = 22, .solvedFlag = 23, .timing = DialDef::AtOpening,
    .usedUp = 0, .delayMs = 300, .offered = {13}};

const std::vector<const SwapDef*>& swapPuzzles() {
  // Holds addresses of this file's globals, so callers must not free them.
  static const std::vector<const SwapDef*> all{&Z_4_CLIP1, &Z_2_CLIP3, &Z_5_CLIP3};
  return all;
}

const std::vector<const DialDef*>& dialLocks() {
  static const std::vector<const DialDef*> all{&Z_2_CLIP2, &Z_3_CLIP2, &Z_4_CLIP2, &Z_1_CLIP3};
  return all;
}

}  // namespace kh::level1
