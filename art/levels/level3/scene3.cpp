// Level 3, scene 3: the potting room beside the glasshouse.
#include "art_builder.h"
#include "levels/level3/glasshouse_props.h"
#include "levels/level3/glasshouse_room.h"
#include "registry.h"

namespace art::levels::level3 {
namespace {

void extras(const Pen& p) {
  // a potting bench along the wall behind the terrarium
  p.add({rect(190, 84, 120, 5, "#4a3820"), circle(246, 86, 4, "#7a5219")});
  p.add({rect(470, 282, 160, 10, "#8a6a44"), rect(476, 292, 8, 60, "#4a3820"), rect(616, 292, 8, 60, "#4a3820")});
}

void build(Doc& d) {
  buildScene(d, glasshouseScene(3, pottingWall, pottingCloseWall, extras,
                                {
                                    {compostBin(), 190, 290, 110, 100, Backing::Floor},    // m1 compost bin
                                    {gardenChest(), 330, 300, 130, 90, Backing::Floor},    // m2 chest of three dials
                                    {terrarium(), 494, 182, 112, 100, Backing::Table},     // m3 terrarium
                                    {hangingBasket(), 196, 88, 100, 120, Backing::Wall},   // m4 hanging basket
                                    {seedDrawers(), 624, 150, 106, 236, Backing::Floor},   // m5 seed drawers of four dials
                                    {windowBoxes(), 330, 112, 260, 64, Backing::Wall},     // m6 six flower boxes
                                }));
}

Register reg("level3_scene3.json", build);

}  // namespace
}  // namespace art::levels::level3
