// Study, scene 2: the wall of the door, with its locks.
#include <array>
#include <string>

#include "art_builder.h"
#include "levels/level1/study_props.h"
#include "levels/level1/study_room.h"
#include "registry.h"

namespace art::levels::level1 {
namespace {

DoorArt door() {
  DoorArt a;
  a.w = 140;
  a.h = 280;
  a.frame = [](const Pen& p) {
    p.add({rect(0, 50, 140, 230, "#352011"), rect(8, 58, 124, 222, "#4a2c14"), rect(0, 44, 140, 10, "#b07a48"),
           rect(0, 42, 140, 3, "#4a2c14")});
  };
  a.leafX = 14;
  a.leafY = 64;
  a.leafW = 112;
  a.leafH = 216;
  a.leaf = [](const Pen& p) {
    const std::string wood = "#8a5a33", dark = "#4a2c14";
    p.add({rect(0, 0, 112, 216, "#6b3f22"), rect(0, 0, 112, 216).stroke(dark, 2)});
    for (auto [x, y, w, h] : {std::array<double, 4>{10, 12, 40, 80}, {62, 12, 40, 80}, {10, 106, 40, 96}, {62, 106, 40, 96}})
      p.add({rect(x, y, w, h, dark), rect(x + 3, y + 3, w - 6, h - 6, wood), rect(x + 3, y + 3, w - 6, 3, "#ffffff18")});
    p.add({circle(98, 102, 7, "#7a5219"), circle(97, 101, 5, "#d9a441"), rect(92, 112, 10, 18, "#d9a441"),
           rect(95.5, 116, 3, 9, "#352011")});
  };
  a.signOff = [](const Pen& p) { doorLamp(p.at(0, 30), false); };
  a.signOn = [](const Pen& p) { doorLamp(p.at(0, 30), true); };
  return a;
}

void extras(const Pen& p) {
  // a small portrait and a shelf bracket line between the locks
  p.add({rect(300, 96, 56, 70, "#7a5219"), rect(304, 100, 48, 62, "#3a2a20"), ellipse(316, 110, 24, 28, "#c99a70"),
         poly({{308, 162}, {314, 138}, {342, 138}, {348, 162}}, "#23461a")});
  p.add({ellipse(360, 410, 220, 40, "#00000030")});
}

void build(Doc& d) {
  DoorArt a = door();
  Spot exit{doorProp(a), 380, 114, 140, 250, Backing::Floor};
  exit.picture = doorPicture("L1_door", a);
  buildScene(d, studyScene(2, extras,
                           {
                               exit,                                                    // m1 the way out
                               {shelfLockbox(), 190, 150, 110, 80, Backing::Wall},       // m2 lockbox of four dials
                               {floorSafe(), 188, 290, 124, 114, Backing::Floor},        // m3 safe of three dials
                               {longcaseClock(), 560, 84, 82, 296, Backing::Floor},      // m4 longcase clock
                               {glassDome(), 650, 250, 80, 140, Backing::Table},         // m5 glass dome
                               {candleSconce(), 662, 104, 70, 100, Backing::Wall},       // m6 candle sconce
                           }));
}

Register reg("level1_scene2.json", build);

}  // namespace
}  // namespace art::levels::level1
