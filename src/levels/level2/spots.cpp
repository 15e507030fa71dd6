// The 23 zoom spots of the cellar, one row each: the kind of the spot and its numbers
// (items needed and offered, flags set and read).
#include "levels/level2/spots.h"

#include "levels/level1/spot_kinds.h"
#include "levels/level2/puzzle_tables.h"
#include "levels/level2/spot_kinds.h"
#include "puzzles/dial_lock.h"

namespace kh::level2 {

namespace {

std::unique_ptr<Spot> use(level1::UseDef d) { return std::make_unique<level1::UseSpot>(std::move(d)); }
std::unique_ptr<Spot> lid(LidDef d) { return std::make_unique<LidSpot>(std::move(d)); }
std::unique_ptr<Spot> reveal(RevealDef d) { return std::make_unique<RevealSpot>(std::move(d)); }

constexpr int key(int scene, int spot) { return scene * 10 + spot; }

}  // namespace

std::unique_ptr<Spot> makeSpot(int scene, int spot) {
  switch (key(scene, spot)) {
    // ---- scene 1: the workbench wall
    case key(1, 1):  // the workbench: the rope frees the vice, a magnet in its jaws
      return use({.name = "Z_1_CLIP1", .needs = 13, .done = 29, .offers = 14});
    case key(1, 2):  // the wall of twelve tiles: light above, dark below, turned the other way round
      return std::make_unique<PlainSwapSpot>(Z_2_CLIP1);
    case key(1, 3):  // the locker of three dials
      return dialLockSpot(Z_3_CLIP1);
    case key(1, 4):  // the fuse box: the torch lights its panel, six tiles inside
      return std::make_unique<BehindItemSwapSpot>(
          BehindItemDef{.name = "Z_4_CLIP1", .needs = 18, .used = 8, .puzzle = &Z_4_CLIP1});
    case key(1, 5):  // the tool chest: the bulb lights its lock, the tin lies inside
      return use({.name = "Z_5_CLIP1", .needs = 5, .done = 15, .offers = 6});

    // ---- scene 2: the storeroom wall
    case key(2, 1):  // the pipe valve: the brass nut fits it, two numbers show on its gauge
      return use({.name = "Z_1_CLIP2", .needs = 2, .done = 5, .offers = 0});
    case key(2, 2):  // the crate: its lid comes off, the copper key opens its box, a hammer inside
      return lid({.name = "Z_2_CLIP2", .opened = 17, .needs = 7, .done = 18, .offers = 8});
    case key(2, 3):  // the barrel: its lid comes off, the cog works its pump, the loose bricks fall
      return lid({.name = "Z_3_CLIP2", .opened = 23, .needs = 10, .done = 24,
                  .shutWhenDone = true, .scene = 2, .shownDone = 26, .rebind = 6});
    case key(2, 4):  // the light switch: the fuse goes in, the lever throws the lights on
      return std::make_unique<SwitchSpot>(SwitchDef{.name = "Z_4_CLIP2", .needs = 4, .used = 10, .switched = 11});
    case key(2, 5):  // the chalkboard, readable once the lights are on
      return std::make_unique<LookSpot>(13);
    case key(2, 6):  // the loose bricks: the spring lies behind them once they fall
      return reveal({.name = "Z_6_CLIP2", .trigger = 24, .revealed = 25, .offers = 11});

    // ---- scene 3: the boiler wall
    case key(3, 1):  // the boiler: the valve wheel opens its door, a rope inside
      return use({.name = "Z_1_CLIP3", .needs = 12, .done = 28, .offers = 13});
    case key(3, 2):  // the old radio: the pliers mend it, every turn of its dial plays three numbers
      return std::make_unique<ReplaySpot>(
          ReplayViewDef{.name = "Z_2_CLIP3", .needs = 9, .used = 20, .played = 21, .solvedElsewhere = 22});
    case key(3, 3):  // the hatch: its cover comes off, the wrench turns its bolt, the drain opens
      return lid({.name = "Z_3_CLIP3", .opened = 2, .needs = 1, .done = 3});
    case key(3, 4):  // the drain: the brass nut lies in it once it opens
      return reveal({.name = "Z_4_CLIP3", .trigger = 3, .revealed = 4, .offers = 2});

    // ---- scene 4: the wall of the iron door
    case key(4, 1):  // the tool board: the magnet draws down the crank and the door handle
      return std::make_unique<PairUseSpot>(PairUseDef{.name = "Z_1_CLIP4", .needs = 14, .done = 30, .offers = {15, 16}});
    case key(4, 2):  // the grinder: the spring mends it, the valve wheel lay beneath
      return use({.name = "Z_2_CLIP4", .needs = 11, .done = 27, .offers = 12});
    case key(4, 3):  // the coat: the crank opens its pocket, a note inside
      return use({.name = "Z_3_CLIP4", .needs = 15, .done = 31, .offers = 17});
    case key(4, 4):  // the bottle rack: the battery lights a torch, six tiles drawn beside it
      return use({.name = "Z_4_CLIP4", .needs = 3, .done = 7, .offers = 18});
    case key(4, 5):  // the strongbox of two ten-face dials
      return dialLockSpot(Z_5_CLIP4);
    case key(4, 6):  // the sink: the hammer breaks its trap, the pliers inside
      return use({.name = "Z_6_CLIP4", .needs = 8, .done = 19, .offers = 9});
    case key(4, 7):  // the way out
      return std::make_unique<IronDoorSpot>(IronDoorDef{.name = "Z_7_CLIP4", .needs = 16, .used = 34, .closed = 35},
                                            Z_7_CLIP4);
    case key(4, 8):  // the wall safe of four dials
      return dialLockSpot(Z_8_CLIP4);
    default:
      return nullptr;
  }
}

}  // namespace kh::level2
