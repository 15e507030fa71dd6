// Study, scene 2: the wall of the door, with its locks (its room extras and the way out,
// by the names the level file gives them).
#include <array>
#include <string>

#include "art_builder.h"
#include "kits/study/study_props.h"
#include "levels/data/item_art.h"
#include "kits/study/study_spots.h"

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

// The way out. In the scene: the door with its lamp (dark, lit once its lock is bared)
// and, once the key is in, the door clip that swings open. Close: the lock plate, whose
// round cover swings aside to bare the keyhole; the key goes in and turns.
// Its "art" gives the close-up's prop (the lock) and the place of the door in the scene,
// clear of the (never shown) Up arrow above it; the key it takes is its "needs".
StudySpot wayOut(const Entry& spot) {
  DoorArt a = door();
  StudySpot s = placedSpot(spot);
  s.closeThing = s.thing;
  s.thing = Thing{a.w, a.h, [](const Pen&, int) {}};
  s.pictureFrames = doorPictureStarts(a);
  s.picture = doorPicture("L" + std::to_string(levelOf(spot)) + "_door", a);
  s.closeLooks = {{1, 5, 0}, {6, 19, 1}, {20, 25, 2}};
  s.dress = [key = spot.integer("needs")](CloseUp& c) {
    c.labels({1, 2, 12, 13, 25});
    Pt keyhole = c.at(110, 100);
    c.tap("a1", Box{keyhole.x - 50, keyhole.y - 50, 100, 100});
    c.flash(keyhole, 70, 3, 9);
    c.tap("a3", Box{keyhole.x - 45, keyhole.y - 50, 90, 100});
    c.flyIn(key, keyhole, 13, 19, 2.2);
    c.flash(keyhole, 110, 18, 25);
  };
  return s;
}

const bool kRegistered = [] {
  studyExtras().add("doorWall", extras);
  studySpots().add("wayOut", wayOut);
  return true;
}();

}  // namespace
}  // namespace art::levels::level1
