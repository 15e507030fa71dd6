// The 22 zoom spots of the old study, one row each: the kind of the spot and its
// numbers (items needed and offered, flags set and read).
#include "levels/level1/spots.h"

#include "levels/level1/level1_puzzles.h"
#include "levels/level1/level1_tables.h"
#include "levels/level1/puzzle_tables.h"
#include "levels/level1/spot_kinds.h"
#include "puzzles/dial_lock.h"

namespace kh::level1 {

namespace {

std::unique_ptr<Spot> use(UseDef d) { return std::make_unique<UseSpot>(std::move(d)); }
std::unique_ptr<Spot> swapSpot(SwapSpotDef d) { return std::make_unique<SwapSpot>(std::move(d)); }
std::unique_ptr<Spot> order(OrderTapDef d) { return std::make_unique<OrderTapSpot>(std::move(d)); }

constexpr int key(int scene, int spot) { return scene * 10 + spot; }

}  // namespace

std::unique_ptr<Spot> makeSpot(int scene, int spot) {
  switch (key(scene, spot)) {
    // ---- scene 1: the desk wall
    case key(1, 1):  // the writing desk: the scroll opens its drawer, the matchbox lies inside
      return use({.name = "Z_1_CLIP1", .needs = 13, .done = 24, .offers = 14});
    case key(1, 2):  // the wall cupboard: the green book fits its gap, the pouch falls out
      return use({.name = "Z_2_CLIP1", .needs = 10, .done = 20, .offers = 11});
    case key(1, 3):  // the music box: the coin sets it playing, the screwdriver lay beneath
      return use({.name = "Z_3_CLIP1", .needs = 2, .done = 5, .offers = 3});
    case key(1, 4):  // the painting: oil frees its hinges, six tiles behind it
      return swapSpot({.name = "Z_4_CLIP1", .opened = 26, .needs = 15, .used = 27, .puzzle = &Z_4_CLIP1});
    case key(1, 5):  // the lamp of coloured glass: four stages of light
      return std::make_unique<ClueSpot>(ClueDef{.name = "Z_5_CLIP1", .clueFlag = kClueFlag});

    // ---- scene 2: the door wall
    case key(2, 1):  // the way out
      return std::make_unique<ExitDoorSpot>(DoorDef{.name = "Z_1_CLIP2", .opened = 31, .needs = 17, .used = 32});
    case key(2, 2):  // the lockbox of four dials
      return dialLockSpot(Z_2_CLIP2);
    case key(2, 3):  // the floor safe of three dials
      return dialLockSpot(Z_3_CLIP2);
    case key(2, 4):  // the longcase clock of four seven-face dials
      return dialLockSpot(Z_4_CLIP2);
    case key(2, 5):  // the glass dome: the lens fits its brass ring, the dome lifts off a quill
      return use({.name = "Z_5_CLIP2", .needs = 6, .done = 13, .offers = 7});
    case key(2, 6):  // the candle sconce: a match lights it, the oil can sits behind
      return use({.name = "Z_6_CLIP2", .needs = 14, .done = 25, .offers = 15});

    // ---- scene 3: the library wall
    case key(3, 1):  // the book box of two dials
      return dialLockSpot(Z_1_CLIP3);
    case key(3, 2):  // the mosaic: a candle lights it, seven tiles round the middle one
      return swapSpot({.name = "Z_2_CLIP3", .opened = 10, .needs = 5, .used = 11, .puzzle = &Z_2_CLIP3});
    case key(3, 3):  // the typewriter of sixteen keys
      return order({.name = "Z_3_CLIP3", .mode = OrderTapDef::Strict, .buttons = 16, .order = &Z3_ORDER_ARR,
                    .precondition = 14, .solvedFlag = 15, .offers = 8,
                    .startFun = "Z_3_CLIP3_StartFun", .clickFun = "Z3_ORDER_CLICK", .judgeFun = "checkfun2"});
    case key(3, 4):  // the low cupboard: the small key opens it, a card of three numbers inside
      return use({.name = "Z_4_CLIP3", .needs = 1, .done = 3, .offers = 0});
    case key(3, 5):  // the chess table: the screwdriver lifts its board, five tiles beneath
      return swapSpot({.name = "Z_5_CLIP3", .opened = 6, .needs = 3, .used = 7, .puzzle = &Z_5_CLIP3});

    // ---- scene 4: the fireplace wall
    case key(4, 1):  // the marble table: the knight opens its lid, four balls on a grid
      return std::make_unique<BallSpot>(
          BallDef{.name = "Z_1_CLIP4", .needs = 16, .used = 30, .solvedFlag = 29, .offers = 17});
    case key(4, 2):  // the marble bust: the ring wakes it, and it shows two numbers
      return std::make_unique<ReplayedEndingSpot>(ReplayDef{.name = "Z_2_CLIP4", .needs = 12, .done = 22});
    case key(4, 3):  // the owl with one eye: the ruby gives it back, four numbers appear
      return use({.name = "Z_3_CLIP4", .needs = 9, .done = 18, .offers = 0});
    case key(4, 4):  // the inkstand: the quill writes a path over sixteen keys
      return use({.name = "Z_4_CLIP4", .needs = 7, .done = 14, .offers = 0});
    case key(4, 5):  // the mantel clock: the gear sets it going, the candle lay inside
      return use({.name = "Z_5_CLIP4", .needs = 4, .done = 9, .offers = 5});
    case key(4, 6):  // the four chimes
      return order({.name = "Z_6_CLIP4", .mode = OrderTapDef::Counting, .buttons = 4, .order = &Z_6_CLIP4_ORDER_ARR,
                    .precondition = kClueFlag, .solvedFlag = 2, .offers = 1,
                    .startFun = "Z_6_CLIP4_StartFun", .clickFun = "Z_6_CLIP4_ORDER_CLICK", .judgeFun = "checkFun1"});
    default:
      return nullptr;
  }
}

}  // namespace kh::level1
