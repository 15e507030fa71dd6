// Cellar, scene 4: the wall of the iron door.
#include "art_builder.h"
#include "levels/level2/cellar_props.h"
#include "levels/level2/cellar_room.h"
#include "registry.h"

namespace art::levels::level2 {
namespace {

void extras(const Pen& p) { hangingBulb(p, 300, 30, true); }

void build(Doc& d) {
  DoorArt door = ironDoor();
  Spot exit{doorProp(door), 432, 112, 100, 250, Backing::Floor};
  exit.picture = doorPicture("L2_door", door);
  buildScene(d, cellarScene(4, extras,
                            {
                                {pegboard(), 180, 84, 130, 112, Backing::Wall},       // m1 tool board
                                {grinderBench(), 180, 292, 140, 100, Backing::Floor}, // m2 grinder
                                {hangingCoat(), 336, 96, 72, 160, Backing::Wall},     // m3 coat on a hook
                                {bottleRack(), 330, 292, 96, 100, Backing::Floor},    // m4 bottle rack
                                {strongbox(), 655, 300, 75, 86, Backing::Floor},      // m5 strongbox of two dials
                                {sink(), 545, 280, 100, 110, Backing::Floor},         // m6 sink
                                exit,                                                 // m7 the way out
                                {wallSafe(), 560, 100, 110, 100, Backing::Wall},      // m8 wall safe of four dials
                            }));
}

Register reg("level2_scene4.json", build);

}  // namespace
}  // namespace art::levels::level2
