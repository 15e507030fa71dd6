// Glasshouse, scene 2: the fountain wall.
#include "art_builder.h"
#include "levels/level3/glasshouse_props.h"
#include "levels/level3/glasshouse_room.h"
#include "levels/level3/glasshouse_spots.h"
#include "registry.h"

namespace art::levels::level3 {
namespace {

void build(Doc& d) {
  Prop pots = flowerPots(), fount = fountain(), dial = sundial(), vine = trellis(), house = birdhouse();
  buildGlassScene(
      d, 2, glassWall, glassCloseWall, nullptr,
      {
          // m1 five flower pots, five switches under them
          lockSpot(pots, {190, 310, 230, 80}, Backing::Floor, {.puzzle = "Z_1_CLIP2", .reward = 13, .inPicture = point(pots, 0.5, 0.5)}),
          // m2 the fountain: the acorn goes in its basin, the snail shell comes up
          useSpot(fount, {460, 226, 160, 166}, Backing::Floor,
                  {.needs = 6, .hit = part(fount, 0.5, 0.35), .offers = 7, .pick = point(fount, 0.7, 0.65), .inPicture = point(fount, 0.7, 0.65)}),
          // m3 the sundial: the flower on its face, and the shadow shows the glass wall's switches
          useSpot(dial, {646, 280, 84, 110}, Backing::Floor,
                  {.needs = 4, .hit = part(dial, 0.5, 0.2),
                   .clue = comboCard({450, 110}, 2, {1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 2, 1}, "the twelve switches")}),
          // m4 the vine on its trellis: the pine cone goes in, a leaf falls
          useSpot(vine, {190, 84, 140, 170}, Backing::Wall,
                  {.needs = 10, .hit = part(vine, 0.5, 0.4), .offers = 11, .pick = point(vine, 0.5, 0.75), .inPicture = point(vine, 0.5, 0.75)}),
          // m5 the birdhouse: the speckled egg in its nest, and a card with three numbers
          useSpot(house, {560, 96, 90, 110}, Backing::Wall,
                  {.needs = 15, .hit = part(house, 0.5, 0.45), .clue = comboCard({450, 110}, 6, {6, 4, 2}, "the garden chest")}),
      });
}

Register reg("level3_scene2.json", build);

}  // namespace
}  // namespace art::levels::level3
