// Glasshouse, scene 2: the fountain wall.
#include "art_builder.h"
#include "levels/level3/glasshouse_props.h"
#include "levels/level3/glasshouse_room.h"
#include "registry.h"

namespace art::levels::level3 {
namespace {

void build(Doc& d) {
  buildScene(d, glasshouseScene(2, glassWall, glassCloseWall, nullptr,
                                {
                                    {flowerPots(), 190, 310, 230, 80, Backing::Floor},  // m1 five flower pots
                                    {fountain(), 460, 226, 160, 166, Backing::Floor},   // m2 fountain
                                    {sundial(), 646, 280, 84, 110, Backing::Floor},     // m3 sundial
                                    {trellis(), 190, 84, 140, 170, Backing::Wall},      // m4 vine on a trellis
                                    {birdhouse(), 560, 96, 90, 110, Backing::Wall},     // m5 birdhouse
                                }));
}

Register reg("level3_scene2.json", build);

}  // namespace
}  // namespace art::levels::level3
