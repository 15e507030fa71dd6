// Cellar, scene 2: the storeroom wall, dim until its lights come on.
#include "art_builder.h"
#include "levels/level2/cellar_props.h"
#include "levels/level2/cellar_room.h"
#include "registry.h"

namespace art::levels::level2 {
namespace {

void extras(const Pen& p) {
  hangingBulb(p, 560, 34, false);
  p.add({rect(100, 40, 700, 440, "#0a0e1450"), poly({{600, 92}, {640, 92}, {720, 354}, {560, 354}}, "#9ab0c810")});
}

void build(Doc& d) {
  buildScene(d, cellarScene(2, extras,
                            {
                                {pipeValve(), 180, 96, 130, 112, Backing::Wall},      // m1 pipe valve
                                {crate(), 196, 300, 140, 96, Backing::Floor},         // m2 crate with a lid
                                {barrel(), 380, 266, 100, 130, Backing::Floor},       // m3 barrel with a lid
                                {leverSwitch(), 530, 116, 90, 110, Backing::Wall},    // m4 light switch
                                {chalkboard(), 340, 118, 130, 96, Backing::Wall},     // m5 chalkboard
                                {looseBricks(), 640, 262, 90, 90, Backing::Wall},     // m6 loose bricks
                            }));
}

Register reg("level2_scene2.json", build);

}  // namespace
}  // namespace art::levels::level2
