// Cellar, scene 2: the storeroom wall, dim until its lights come on.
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
  hangingBulb(p, 560, 34, false);
  p.add({rect(100, 40, 700, 440, "#0a0e1450"), poly({{600, 92}, {640, 92}, {720, 354}, {560, 354}}, "#9ab0c810")});
}

void hole(const Pen& p, double x, double y, double w, double h) {
  p.add({rect(x, y, w, h, "#101418"), rect(x, y, w, 4, "#00000080"), rect(x, y, w, h).stroke("#25282d", 2)});
}

// The lights of the storeroom, `LightMc`: "a1" dark, "a2" ... the bulb flickers and the
// room warms, "a3" lit. Nothing of it takes a tap.
void lights(Doc& d) {
  constexpr int kComing = 2, kLit = 16;
  Symbol& s = d.symbol("L2_S2_LightMc");
  s.frames(kLit).label("a1", 1).label("a2", kComing).label("a3", kLit);
  auto lit = [](const Pen& p) {
    p.add({circle(560, 113, 16, "#fff2b0").hit(false), circle(560, 113, 70, "#ffe08a30").hit(false),
           circle(560, 113, 150, "#ffe08a18").hit(false),
           poly({{540, 120}, {580, 120}, {760, 400}, {360, 400}}, "#ffe8a012").hit(false)});
  };
  // flickers, then steady
  for (int f : {3, 5, 6, 9, 12, 13, 14, 15}) lit(Pen(s).during(f, f));
  lit(Pen(s).during(kLit, kLit));
  Pen(s).during(kLit, kLit).add(rect(100, 40, 700, 440, "#ffe8a00c").hit(false));
  d.symbol("L2_Clip2").child("LightMc", s.name());
}

// m2 the crate: its lid lifts off, a small locked box sits in the straw; the copper key
// opens it and the hammer lies inside.
CellarSpot crateSpot() {
  Thing t = withLooks(crate(), {[](const Pen& p) {
                                  hole(p, 4, 12, 132, 30);
                                  p.add({rect(50, 18, 40, 22, "#6a747e"), rect(50, 18, 40, 22).stroke("#25282d", 2),
                                         circle(70, 28, 3, "#101418"), rect(69, 28, 2, 6, "#101418")});
                                },
                                [](const Pen& p) {
                                  hole(p, 4, 12, 132, 30);
                                  p.add({rect(50, 18, 40, 22, "#101418"), rect(50, 8, 40, 10, "#6a747e")});
                                }});
  return lidSpot(t, {196, 300, 140, 96}, Backing::Floor,
                 {.needs = 7, .hit = {50, 12, 40, 30}, .offers = 8, .pick = {70, 22}, .inPicture = {70, 26}});
}

// m3 the barrel: its lid lifts off over a hand pump with an empty cog seat; the cog sets
// it pumping and the water drains from under the loose bricks beside it.
CellarSpot barrelSpot() {
  Thing t = withLooks(barrel(), {[](const Pen& p) {
                                   p.add({ellipse(8, 4, 84, 20, "#101418"), rect(44, 0, 12, 14, "#6a747e"),
                                          circle(50, 0, 9).stroke("#8a9099", 3)});
                                 },
                                 [](const Pen& p) {
                                   p.add({ellipse(8, 4, 84, 20, "#101418"), rect(44, 0, 12, 14, "#6a747e")});
                                   gear(p.at(36, -14, 0.5), steelBlue);
                                 }});
  return lidSpot(t, {380, 266, 100, 130}, Backing::Floor, {.needs = 10, .hit = {30, -14, 40, 32}});
}

// m4 the light switch: an empty fuse holder, then the fuse in it, then the lever up.
CellarSpot switchSpot() {
  constexpr int kUsing = 2, kSwitch = 10, kSwitching = 11, kDone = 19;
  CellarSpot s;
  auto fuseIn = [](const Pen& p) { fuse(p.at(58, 60, 0.35), copper); };
  auto leverUp = [](const Pen& p) {
    p.add({rect(24, 26, 42, 58, "#2d3036"), rect(36, 54, 18, 8, "#8a9099"), line(45, 58, 45, 86, "#c4cbd3", 5),
           rect(36, 80, 18, 12, "#2f9a3a"), rect(30, 14, 30, 10, "#e6dcc2"), text(30, 14, 30, 10, "ON", 8, "#2d3036")});
  };
  s.thing = withLooks(leverSwitch(), {fuseIn, [fuseIn, leverUp](const Pen& p) {
                                        fuseIn(p);
                                        leverUp(p);
                                      }});
  s.place = {530, 116, 90, 110};
  s.backing = Backing::Wall;
  s.pictureLooks = {0, 1, 2};
  s.closeLooks = {{1, kSwitch - 1, 0}, {kSwitch, 15, 1}, {16, kDone, 2}};
  s.dress = [](CloseUp& c) {
    c.frames(kDone).label("a1", 1).label("a2", kUsing).label("a3", kSwitch).label("a4", kSwitching).label("a5", kDone);
    Box holder = c.at(Box{56, 58, 24, 28});
    c.stage(1, 1).add(rect(holder.x, holder.y, holder.w, holder.h).stroke("#ffe08a80", 3));
    c.tap("hitMc", holder, 1, 1);
    c.flyIn(4, holder.centre(), kUsing, 9);
    Box lever = c.at(Box{24, 20, 42, 64});
    c.tap("clickmc", lever, kSwitch, kSwitch);
    c.caption("throw the lever", kSwitch, kSwitch);
    c.flash(lever.centre(), 120, 13, kDone);
  };
  return s;
}

// m5 the chalkboard: four dials drawn on it, each with its face.
CellarSpot board() {
  CellarSpot s;
  s.thing = withLooks(chalkboard());
  s.place = {340, 118, 130, 96};
  s.backing = Backing::Wall;
  s.dress = [](CloseUp& c) {
    c.stage(1, 1).add({rect(200, 90, 500, 250, "#2c3a32"), rect(200, 90, 500, 250).stroke("#6b4428", 10),
                       text(200, 100, 500, 36, "the safe on the door wall", 24, "#e8e8e0")});
    puzzles::dialClue(c.stage(1, 1).at(450, 230, 1.2), 6, {3, 6, 4, 5}, 80);
  };
  return s;
}

void build(Doc& d) {
  buildCellarScene(
      d, 2, extras,
      {
          // m1 the pipe valve: the brass nut holds its wheel, and its gauge turns to two numbers
          useSpot(withLooks(pipeValve(), {[](const Pen& p) {
                    nut(p.at(52, 9, 0.32), brass);
                    p.add(line(90, 80, 84, 88, "#b6432f", 2));
                  }}),
                  {180, 96, 130, 112}, Backing::Wall,
                  {.needs = 2, .hit = {40, 0, 42, 38}, .clue = dialCard({450, 120}, 10, {5, 7}, "the strongbox by the sink")}),
          crateSpot(),   // m2
          barrelSpot(),  // m3
          switchSpot(),  // m4
          board(),       // m5
          // m6 the loose bricks: they fall away once the barrel drains, a spring behind them
          revealSpot(withLooks(looseBricks(), {[](const Pen& p) {
                       hole(p, 20, 20, 50, 44);
                       p.add({rect(10, 78, 30, 12, "#8a4a2a"), rect(50, 80, 26, 10, "#8a4a2a")});
                     }}),
                     {640, 262, 90, 90}, Backing::Wall, {.offers = 11, .pick = {45, 42}, .inPicture = {45, 42}}),
      });
  lights(d);
}

Register reg("level2_scene2.json", build);

}  // namespace
}  // namespace art::levels::level2
