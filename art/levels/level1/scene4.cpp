// Study, scene 4: the fireplace wall.
#include "art_builder.h"
#include "levels/level1/study_props.h"
#include "levels/level1/study_room.h"
#include "registry.h"

namespace art::levels::level1 {
namespace {

void fireplace(const Pen& p) {
  p.add({rect(310, 222, 290, 14, "#b07a48"), rect(306, 234, 298, 6, "#4a2c14"), rect(318, 240, 274, 116, "#6e6660"),
         rect(318, 240, 274, 116).stroke("#3a3430", 2), rect(352, 262, 206, 94, "#1c1410"),
         poly({{352, 262}, {558, 262}, {540, 276}, {370, 276}}, "#2a201a")});
  for (double y = 248; y < 356; y += 18) p.add(line(318, y, 352, y, "#5a524c", 1.5));
  for (double y = 248; y < 356; y += 18) p.add(line(558, y, 592, y, "#5a524c", 1.5));
  // embers and a low fire
  p.add({rect(384, 336, 142, 12, "#3a2a20"), ellipse(396, 316, 40, 32, "#f0952a"), ellipse(430, 304, 46, 44, "#ffb84a"),
         ellipse(470, 314, 40, 34, "#f0952a"), ellipse(440, 320, 24, 24, "#fff27a"), ellipse(360, 280, 190, 80, "#ff9a4a18")});
  // a mirror over the mantel
  p.add({ellipse(382, 66, 146, 64, "#7a5219"), ellipse(388, 70, 134, 56, "#6f8ca0"), ellipse(400, 78, 50, 18, "#ffffff30")});
}

void build(Doc& d) {
  buildScene(d, studyScene(4, fireplace,
                           {
                               {marbleGameTable(), 188, 296, 142, 102, Backing::Floor},   // m1 marble game
                               {marbleBust(), 640, 196, 92, 194, Backing::Floor},         // m2 marble bust
                               {owlIdol(), 326, 142, 70, 80, Backing::Table},            // m3 owl with one eye
                               {inkstand(), 500, 140, 90, 82, Backing::Table},           // m4 inkstand
                               {mantelClock(), 412, 132, 80, 90, Backing::Table},        // m5 mantel clock
                               {chimePanel(), 196, 108, 100, 110, Backing::Wall},        // m6 four chimes
                           }));
}

Register reg("level1_scene4.json", build);

}  // namespace
}  // namespace art::levels::level1
