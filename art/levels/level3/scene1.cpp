// Glasshouse, scene 1: the wall of the glass door, crowded with seed boxes and the hive.
#include "art_builder.h"
#include "levels/level3/glasshouse_props.h"
#include "levels/level3/glasshouse_room.h"
#include "registry.h"

namespace art::levels::level3 {
namespace {

// the shelf the hive stands on
void extras(const Pen& p) {
  p.add({rect(632, 240, 104, 8, "#8a6a44"), rect(632, 240, 104, 2, "#b8946a"), poly({{650, 248}, {662, 248}, {650, 268}}, "#4a3820"),
         poly({{718, 248}, {706, 248}, {718, 268}}, "#4a3820")});
}

void build(Doc& d) {
  DoorArt door = glassDoor();
  Spot exit{doorProp(door), 440, 112, 110, 250, Backing::Floor};
  exit.picture = doorPicture("L3_door", door);
  buildScene(d, glasshouseScene(1, glassWall, glassCloseWall, extras,
                                {
                                    {seedCabinet(), 180, 90, 110, 110, Backing::Wall},    // m1 seed cabinet of four dials
                                    {pottingBox(), 180, 300, 120, 90, Backing::Floor},    // m2 potting box of six dials
                                    {stainedPanel(), 310, 80, 100, 100, Backing::Wall},   // m3 coloured panes
                                    {planterBed(), 310, 300, 110, 90, Backing::Floor},    // m4 planter
                                    {birdBath(), 640, 290, 90, 100, Backing::Floor},      // m5 bird bath
                                    {beehive(), 640, 130, 90, 110, Backing::Floor},       // m6 beehive
                                    exit,                                                 // m7 the way out
                                    {waterPump(), 560, 250, 70, 140, Backing::Floor},     // m8 water pump
                                    {switchPanel(), 560, 90, 70, 120, Backing::Wall},     // m9 twelve switches
                                }));
}

Register reg("level3_scene1.json", build);

}  // namespace
}  // namespace art::levels::level3
