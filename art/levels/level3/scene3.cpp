// Level 3, scene 3: the potting room beside the glasshouse.
#include "art_builder.h"
#include "levels/level3/glasshouse_props.h"
#include "levels/level3/glasshouse_room.h"
#include "levels/level3/glasshouse_spots.h"
#include "registry.h"

namespace art::levels::level3 {
namespace {

void extras(const Pen& p) {
  // a potting bench along the wall behind the terrarium
  p.add({rect(190, 84, 120, 5, "#4a3820"), circle(246, 86, 4, "#7a5219")});
  p.add({rect(470, 282, 160, 10, "#8a6a44"), rect(476, 292, 8, 60, "#4a3820"), rect(616, 292, 8, 60, "#4a3820")});
}

void build(Doc& d) {
  Prop bin = compostBin(), chest = gardenChest(), tank = terrarium(), basket = hangingBasket(), drawers = seedDrawers(),
       boxes = windowBoxes();
  buildGlassScene(
      d, 3, pottingWall, pottingCloseWall, extras,
      {
          // m1 the compost bin: the trowel turns it, and eight switches are scratched on its lid
          useSpot(bin, {190, 290, 110, 100}, Backing::Floor,
                  {.needs = 3, .hit = part(bin, 0.5, 0.3),
                   .clue = comboCard({450, 110}, 2, {2, 1, 2, 1, 1, 2, 1, 2}, "the attic trunk")}),
          // m2 the chest of three dials
          lockSpot(chest, {330, 300, 130, 90}, Backing::Floor, {.puzzle = "Z_2_CLIP3", .reward = 16, .inPicture = point(chest, 0.5, 0.5)}),
          // m3 the terrarium: the leaf goes in, and the seed cabinet's numbers show in the glass
          useSpot(tank, {494, 182, 112, 100}, Backing::Table,
                  {.needs = 11, .hit = part(tank, 0.5, 0.5), .clue = comboCard({450, 110}, 8, {5, 7, 3, 1}, "the seed cabinet")}),
          // m4 the hanging basket: the butterfly settles, and the painting upstairs wakes
          useSpot(basket, {196, 88, 100, 120}, Backing::Wall,
                  {.needs = 9, .hit = part(basket, 0.5, 0.6),
                   .clue = tileCard({450, 110}, puzzles::TileSet::Numerals, {1, 2, 3, 4}, "the painting upstairs")}),
          // m5 the seed drawers of four dials
          lockSpot(drawers, {624, 150, 106, 236}, Backing::Floor, {.puzzle = "Z_5_CLIP3", .reward = 14, .inPicture = point(drawers, 0.5, 0.4)}),
          // m6 six flower boxes on a chain
          swapSpot(boxes, {330, 112, 260, 64}, Backing::Wall,
                   {.puzzle = "Z_6_CLIP3", .reward = 1, .inPicture = point(boxes, 0.5, 0.5),
                    .target = tileCard({450, 110}, puzzles::TileSet::SunMoon, {1, 1, 1, 2, 2, 2}, "moons first, then suns")}),
      });
}

Register reg("level3_scene3.json", build);

}  // namespace
}  // namespace art::levels::level3
