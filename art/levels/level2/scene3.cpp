// Cellar, scene 3: the boiler wall.
#include "art_builder.h"
#include "levels/level2/cellar_props.h"
#include "levels/level2/cellar_room.h"
#include "registry.h"

namespace art::levels::level2 {
namespace {

void extras(const Pen& p) {
  hangingBulb(p, 520, 50, true);
  // pipes from the boiler into the wall
  p.add({rect(360, 160, 240, 10, "#8a5a3a"), rect(360, 160, 240, 3, "#b8804a"), rect(590, 160, 10, 190, "#8a5a3a")});
}

void build(Doc& d) {
  buildScene(d, cellarScene(3, extras,
                            {
                                {boiler(), 190, 130, 170, 262, Backing::Floor},      // m1 boiler
                                {radioTable(), 420, 244, 160, 150, Backing::Floor},  // m2 old radio
                                {wallHatch(), 612, 112, 112, 112, Backing::Wall},    // m3 hatch in the wall
                                {drainGrate(), 606, 318, 124, 74, Backing::Floor},   // m4 drain in the floor
                            }));
}

Register reg("level2_scene3.json", build);

}  // namespace
}  // namespace art::levels::level2
