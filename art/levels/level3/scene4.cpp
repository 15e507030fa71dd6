// Level 3, scene 4: the attic corner over the glasshouse.
#include "art_builder.h"
#include "levels/level3/glasshouse_props.h"
#include "levels/level3/glasshouse_room.h"
#include "levels/level3/glasshouse_spots.h"
#include "registry.h"

namespace art::levels::level3 {
namespace {

void build(Doc& d) {
  Prop lanterns = lanternPanel(), trunk = switchTrunk(), scope = telescope(), cage = birdcage(), horse = rockingHorse(),
       painting = flowerPainting();
  buildGlassScene(
      d, 4, atticWall, atticCloseWall, nullptr,
      {
          // m1 three lanterns pressed in order
          lockSpot(lanterns, {190, 100, 100, 110}, Backing::Wall, {.puzzle = "Z_1_CLIP4", .reward = 8, .inPicture = point(lanterns, 0.5, 0.5)}),
          // m2 the trunk of eight switches
          lockSpot(trunk, {190, 300, 170, 100}, Backing::Floor, {.puzzle = "Z_2_CLIP4", .reward = 4, .inPicture = point(trunk, 0.5, 0.5)}),
          // m3 the telescope: the firefly jar lights its lens on five switches
          useSpot(scope, {622, 130, 108, 256}, Backing::Floor,
                  {.needs = 12, .hit = part(scope, 0.5, 0.2), .clue = comboCard({450, 110}, 2, {1, 2, 2, 1, 2}, "the flower pots")}),
          // m4 the birdcage: the mushroom goes in, an acorn drops out
          useSpot(cage, {316, 84, 92, 130}, Backing::Wall,
                  {.needs = 5, .hit = part(cage, 0.5, 0.5), .offers = 6, .pick = point(cage, 0.5, 0.85), .inPicture = point(cage, 0.5, 0.85)}),
          // m5 the rocking horse: the watering can goes in its saddle bag, the seed packet falls
          useSpot(horse, {400, 270, 150, 120}, Backing::Floor,
                  {.needs = 1, .hit = part(horse, 0.45, 0.35), .offers = 2, .pick = point(horse, 0.75, 0.8), .inPicture = point(horse, 0.75, 0.8)}),
          // m6 the painting of four tiles
          swapSpot(painting, {470, 112, 124, 110}, Backing::Wall,
                   {.puzzle = "Z_6_CLIP4", .reward = 10, .inPicture = point(painting, 0.5, 0.5),
                    .target = tileCard({450, 96}, puzzles::TileSet::Numerals, {1, 2, 3, 4}, "in their order")}),
      });
}

Register reg("level3_scene4.json", build);

}  // namespace
}  // namespace art::levels::level3
