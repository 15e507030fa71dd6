// Study, scene 1: the desk wall under the window.
#include "art_builder.h"
#include "levels/level1/study_props.h"
#include "levels/level1/study_room.h"
#include "registry.h"

namespace art::levels::level1 {
namespace {

void extras(const Pen& p) {
  // the window with the moon over the hollow, and its curtains
  p.add({rect(410, 70, 140, 170, "#4e2d17"), rect(418, 78, 124, 154, "#26304e"), circle(510, 112, 14, "#f7ecd0"),
         poly({{418, 200}, {470, 176}, {542, 196}, {542, 232}, {418, 232}}, "#182034"), rect(477, 78, 6, 154, "#4e2d17"),
         rect(418, 152, 124, 6, "#4e2d17"), rect(400, 236, 160, 10, "#b07a48"),
         poly({{396, 64}, {424, 64}, {416, 246}, {392, 250}}, "#6b1f24"), poly({{536, 64}, {564, 64}, {568, 250}, {544, 246}}, "#6b1f24"),
         rect(388, 60, 184, 8, "#d9a441")});
  // a rug in front of the desk
  p.add({ellipse(260, 408, 400, 60, "#6b1f24"), ellipse(276, 414, 368, 48, "#8c2a30"), ellipse(300, 422, 320, 32).stroke("#d9a441", 2)});
}

void build(Doc& d) {
  buildScene(d, studyScene(1, extras,
                           {
                               {writingDesk(), 420, 244, 226, 156, Backing::Floor},       // m1 desk drawer
                               {wallCupboard(), 572, 80, 130, 130, Backing::Wall},       // m2 wall cupboard
                               {musicBoxTable(), 192, 292, 122, 112, Backing::Floor},    // m3 music box
                               {landscapePainting(), 224, 92, 150, 120, Backing::Wall},  // m4 painting
                               {stainedLamp(), 660, 216, 70, 180, Backing::Floor},       // m5 lamp of coloured glass
                           }));
}

Register reg("level1_scene1.json", build);

}  // namespace
}  // namespace art::levels::level1
