// The 26 zoom spots of the glasshouse and the attic, one row each: the kind of the spot
// and its numbers (items needed and offered, flags set and read).
#include "levels/level3/spots.h"

#include "levels/level1/spot_kinds.h"
#include "levels/level3/puzzle_tables.h"
#include "levels/level3/spot_kinds.h"
#include "puzzles/dial_lock.h"

namespace kh::level3 {

namespace {

using level1::UseDef;
using level1::UseSpot;

std::unique_ptr<Spot> use(UseDef d) { return std::make_unique<UseSpot>(std::move(d)); }
std::unique_ptr<Spot> tapSwap(const SwapDef& d) { return std::make_unique<TapSwapSpot>(d); }

constexpr int key(int scene, int spot) { return scene * 10 + spot; }

}  // namespace

std::unique_ptr<Spot> makeSpot(int scene, int spot) {
  switch (key(scene, spot)) {
    // ---- scene 1: the wall of the glass door
    case key(1, 1):  // the seed cabinet of four dials
      return dialLockSpot(Z_1_CLIP1);
    case key(1, 2):  // the potting box of six dials; the locket's slip tells them
      return dialLockSpot(Z_2_CLIP1);
    case key(1, 3):  // the coloured panes: the lantern lights them, four panes to set
      return std::make_unique<ItemSwapSpot>(ItemSwapDef{.needs = 16, .used = 28, .puzzle = &Z_3_CLIP1});
    case key(1, 4):  // the planter: the seeds go in, the trowel lies beside it
      return use({.name = "Z_4_CLIP1", .needs = 2, .done = 3, .offers = 3});
    case key(1, 5):  // the bird bath: the snail shell wakes the three buttons of the attic
      return use({.name = "Z_5_CLIP1", .needs = 7, .done = 11, .offers = 0});
    case key(1, 6):  // the beehive: the feather calms it, a butterfly comes out
      return use({.name = "Z_6_CLIP1", .needs = 8, .done = 13, .offers = 9});
    case key(1, 7):  // the way out
      return std::make_unique<GlassDoorSpot>(GlassDoorDef{.needs = 17, .used = 30, .closed = 31});
    case key(1, 8):  // the water pump: the shears cut its vine, four numbers show
      return use({.name = "Z_8_CLIP1", .needs = 13, .done = 22, .offers = 0});
    case key(1, 9):  // the panel of twelve switches
      return dialLockSpot(Z_9_CLIP1);

    // ---- scene 2: the fountain wall
    case key(2, 1):  // five switches
      return dialLockSpot(Z_1_CLIP2);
    case key(2, 2):  // the acorn goes in, the snail shell comes out
      return use({.name = "Z_2_CLIP2", .needs = 6, .done = 10, .offers = 7});
    case key(2, 3):  // the flower wakes the twelve switches of the glass wall
      return use({.name = "Z_3_CLIP2", .needs = 4, .done = 6, .offers = 0});
    case key(2, 4):  // the pine cone goes in, a leaf comes out
      return use({.name = "Z_4_CLIP2", .needs = 10, .done = 16, .offers = 11});
    case key(2, 5):  // the speckled egg wakes the three dials of the potting room
      return use({.name = "Z_5_CLIP2", .needs = 15, .done = 26, .offers = 0});

    // ---- scene 3: the potting room
    case key(3, 1):  // the trowel wakes the eight switches of the attic
      return use({.name = "Z_1_CLIP3", .needs = 3, .done = 4, .offers = 0});
    case key(3, 2):  // three dials of six faces
      return dialLockSpot(Z_2_CLIP3);
    case key(3, 3):  // the leaf wakes the seed cabinet's four dials
      return use({.name = "Z_3_CLIP3", .needs = 11, .done = 17, .offers = 0});
    case key(3, 4):  // the butterfly wakes the four tiles of the attic
      return use({.name = "Z_4_CLIP3", .needs = 9, .done = 14, .offers = 0});
    case key(3, 5):  // four dials of five faces
      return dialLockSpot(Z_5_CLIP3);
    case key(3, 6):  // six tiles in a row, the first thing to solve
      return tapSwap(Z_6_CLIP3);

    // ---- scene 4: the attic corner
    case key(4, 1):  // three buttons pressed in order
      return dialLockSpot(Z_1_CLIP4);
    case key(4, 2):  // eight switches
      return dialLockSpot(Z_2_CLIP4);
    case key(4, 3):  // the firefly jar wakes the five switches of the fountain wall
      return use({.name = "Z_3_CLIP4", .needs = 12, .done = 19, .offers = 0});
    case key(4, 4):  // the mushroom goes in, an acorn comes out
      return use({.name = "Z_4_CLIP4", .needs = 5, .done = 9, .offers = 6});
    case key(4, 5):  // the watering can goes in, the seed packet comes out
      return use({.name = "Z_5_CLIP4", .needs = 1, .done = 2, .offers = 2});
    case key(4, 6):  // four tiles, true only once the butterfly is home
      return tapSwap(Z_6_CLIP4);
    default:
      return nullptr;
  }
}

}  // namespace kh::level3
