// Cellar, scene 3: the boiler wall.
#include "art_builder.h"
#include "common/icons.h"
#include "common/palette.h"
#include "levels/level2/cellar_props.h"
#include "levels/level2/cellar_room.h"
#include "levels/level2/cellar_spots.h"
#include "puzzles/puzzle_art.h"
#include "registry.h"

namespace art::levels::level2 {
namespace {

using namespace art::icons;

void extras(const Pen& p) {
  hangingBulb(p, 520, 50, true);
  // pipes from the boiler into the wall
  p.add({rect(360, 160, 240, 10, "#8a5a3a"), rect(360, 160, 240, 3, "#b8804a"), rect(590, 160, 10, 190, "#8a5a3a")});
}

void hole(const Pen& p, double x, double y, double w, double h) {
  p.add({rect(x, y, w, h, "#101418"), rect(x, y, w, 4, "#00000080"), rect(x, y, w, h).stroke("#25282d", 2)});
}

// m2 the old radio: the pliers mend its loose wire; every turn of its dial brings three
// numbers out of the hiss, one after another, each on a dial of four faces.
CellarSpot radio() {
  constexpr int kUsing = 2, kView = 10, kPlaying = 11, kEnd = 41;
  CellarSpot s;
  auto lit = [](const Pen& p) { p.add({rect(48, 70, 64, 12, "#fff2b0"), circle(80, 44, 40, "#ffe08a20")}); };
  s.thing = withLooks(radioTable(), {lit, [lit](const Pen& p) {
                                       lit(p);
                                       p.add(circle(140, 4, 5, "#2f9a3a"));
                                     }});
  s.place = {420, 244, 160, 150};
  s.backing = Backing::Floor;
  s.pictureLooks = {0, 1, 2};
  s.closeLooks = {{1, kView - 1, 0}, {kView, kEnd, 1}};
  s.dress = [](CloseUp& c) {
    c.frames(kEnd).label("a1", 1).label("a2", kUsing).label("a3", kView).label("a4", kPlaying).label("a5", kEnd);
    Box wire = c.at(Box{100, 84, 40, 12});
    c.stage(1, 1).add(line(wire.x, wire.y, wire.x + wire.w, wire.y + 20, "#b6432f", 3));
    c.tap("hitMc", wire, 1, 1);
    c.flyIn(9, wire.centre(), kUsing, 9);
    Box dial = c.at(Box{40, 64, 80, 30});
    c.tap("clickmc", dial, kView, kView);
    c.caption("turn the dial", kView, kView);
    // the three numbers, each for ten frames, in the faces of the locker's dials
    const int values[] = {4, 2, 3};
    for (int i = 0; i < 3; ++i) {
      int first = kPlaying + i * 10;
      Pen p = c.stage(first, first + 8);
      p.add({rrect(360, 50, 180, 150, 14, "#00000090"), text(360, 56, 180, 24, std::to_string(i + 1) + " of 3", 16, "#e8e4d8")});
      puzzles::dialFace(p.at(450, 136), 4, values[i]);
    }
  };
  return s;
}

void build(Doc& d) {
  buildCellarScene(
      d, 3, extras,
      {
          // m1 the boiler: the valve wheel opens its firebox door, a coil of rope inside
          useSpot(withLooks(boiler(), {[](const Pen& p) { hole(p, 54, 128, 62, 50); }}), {190, 130, 170, 262}, Backing::Floor,
                  {.needs = 12, .hit = {62, 0, 46, 46}, .offers = {13}, .picks = {{85, 150}}, .inPicture = {{85, 154}}}),
          radio(),  // m2
          // m3 the hatch: its cover comes off, the wrench turns the drain's bolt behind it
          lidSpot(withLooks(wallHatch(), {[](const Pen& p) {
                                            hole(p, 6, 6, 100, 100);
                                            p.add({circle(56, 56, 12, "#8a9099"), rect(52, 44, 8, 24, "#5d6670")});
                                          },
                                          [](const Pen& p) {
                                            hole(p, 6, 6, 100, 100);
                                            p.add({circle(56, 56, 12, "#8a9099"), rect(44, 52, 24, 8, "#5d6670"),
                                                   circle(56, 56, 30, "#bfe0ff20")});
                                          }}),
                  {612, 112, 112, 112}, Backing::Wall, {.needs = 1, .hit = {36, 36, 40, 40}}),
          // m4 the drain: its grate lifts as the water goes, a brass nut caught beneath
          revealSpot(withLooks(drainGrate(), {[](const Pen& p) {
                       p.add({ellipse(8, 16, 108, 52, "#15171a"), ellipse(8, 16, 108, 52).stroke("#8a9099", 2),
                              rect(90, 0, 34, 20, "#4d5158")});
                     }}),
                     {606, 318, 124, 74}, Backing::Floor, {.offers = 2, .pick = {62, 40}, .inPicture = {62, 40}}),
      });
}

Register reg("level2_scene3.json", build);

}  // namespace
}  // namespace art::levels::level2
