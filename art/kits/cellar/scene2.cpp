// Cellar, scene 2: the storeroom wall, dim until its lights come on (its extras, lights,
// things and spots of its own, by the names the level file gives them).
#include "art_builder.h"
#include "common/icons.h"
#include "common/palette.h"
#include "kits/cellar/cellar_props.h"
#include "kits/cellar/cellar_room.h"
#include "kits/cellar/cellar_spots.h"
#include "puzzles/puzzle_art.h"
#include "levels/data/item_art.h"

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
void lights(Doc& d, int level, int scene) {
  constexpr int kComing = 2, kLit = 16;
  const std::string room = "L" + std::to_string(level) + "_";
  Symbol& s = d.symbol(room + "S" + std::to_string(scene) + "_LightMc");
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
  d.symbol(room + "Clip" + std::to_string(scene)).child("LightMc", s.name());
}

// The crate: its lid lifts off, a small locked box sits in the straw; the copper key
// opens it and the hammer lies inside.
Thing crateThing() {
  return withLooks(crate(), {[](const Pen& p) {
                                  hole(p, 4, 12, 132, 30);
                                  p.add({rect(50, 18, 40, 22, "#6a747e"), rect(50, 18, 40, 22).stroke("#25282d", 2),
                                         circle(70, 28, 3, "#101418"), rect(69, 28, 2, 6, "#101418")});
                                },
                                [](const Pen& p) {
                                  hole(p, 4, 12, 132, 30);
                                  p.add({rect(50, 18, 40, 22, "#101418"), rect(50, 8, 40, 10, "#6a747e")});
                                }});
}

// The barrel: its lid lifts off over a hand pump with an empty cog seat; the cog sets it
// pumping and the water drains from under the loose bricks beside it.
Thing barrelThing() {
  return withLooks(barrel(), {[](const Pen& p) {
                                   p.add({ellipse(8, 4, 84, 20, "#101418"), rect(44, 0, 12, 14, "#6a747e"),
                                          circle(50, 0, 9).stroke("#8a9099", 3)});
                                 },
                                 [](const Pen& p) {
                                   p.add({ellipse(8, 4, 84, 20, "#101418"), rect(44, 0, 12, 14, "#6a747e")});
                                   gear(p.at(36, -14, 0.5), steelBlue);
                                 }});
}

// The light switch: an empty fuse holder, then the fuse in it, then the lever up.
Thing switchThing() {
  auto fuseIn = [](const Pen& p) { fuse(p.at(58, 60, 0.35), copper); };
  auto leverUp = [](const Pen& p) {
    p.add({rect(24, 26, 42, 58, "#2d3036"), rect(36, 54, 18, 8, "#8a9099"), line(45, 58, 45, 86, "#c4cbd3", 5),
           rect(36, 80, 18, 12, "#2f9a3a"), rect(30, 14, 30, 10, "#e6dcc2"), text(30, 14, 30, 10, "ON", 8, "#2d3036")});
  };
  return withLooks(leverSwitch(), {fuseIn, [fuseIn, leverUp](const Pen& p) {
                                     fuseIn(p);
                                     leverUp(p);
                                   }});
}

CellarSpot switchSpot(const Entry& spot) {
  constexpr int kUsing = 2, kSwitch = 10, kSwitching = 11, kDone = 19;
  CellarSpot s = placedSpot(spot);
  s.pictureLooks = {0, 1, 2};
  s.closeLooks = {{1, kSwitch - 1, 0}, {kSwitch, 15, 1}, {16, kDone, 2}};
  s.dress = [needs = spot.integer("needs")](CloseUp& c) {
    c.labels({1, kUsing, kSwitch, kSwitching, kDone});
    Box holder = c.at(Box{56, 58, 24, 28});
    c.stage(1, 1).add(rect(holder.x, holder.y, holder.w, holder.h).stroke("#ffe08a80", 3));
    c.tap("a1", holder);
    c.flyIn(needs, holder.centre(), kUsing, 9);
    Box lever = c.at(Box{24, 20, 42, 64});
    c.tap("a3", lever);
    c.caption("throw the lever", kSwitch, kSwitch);
    c.flash(lever.centre(), 120, 13, kDone);
  };
  return s;
}

// The chalkboard: the dials of the lock its "clueOf" names drawn on it, each with its
// face, under the words of its "title".
CellarSpot board(const Entry& spot) {
  CellarSpot s = placedSpot(spot);
  Entry a = spot.at("art");
  const int faces = a.spotNamed("clueOf").integer("faces");
  s.dress = [faces, values = clueValues(a), title = a.text("title")](CloseUp& c) {
    c.stage(1, 1).add({rect(200, 90, 500, 250, "#2c3a32"), rect(200, 90, 500, 250).stroke("#6b4428", 10),
                       text(200, 100, 500, 36, title, 24, "#e8e8e0")});
    puzzles::dialClue(c.stage(1, 1).at(450, 230, 1.2), faces, values, 80);
  };
  return s;
}

const bool kRegistered = [] {
  cellarExtras().add("storeroom", extras);
  cellarOvers().add("storeroomLights", lights);
  cellarProps()
      .add("pipeValve", [] {
        return withLooks(pipeValve(), {[](const Pen& p) {
                           nut(p.at(52, 9, 0.32), brass);
                           p.add(line(90, 80, 84, 88, "#b6432f", 2));
                         }});
      })
      .add("crate", crateThing)
      .add("barrel", barrelThing)
      .add("lightSwitch", switchThing)
      .add("chalkboard", [] { return withLooks(chalkboard()); })
      .add("looseBricks", [] {
        return withLooks(looseBricks(), {[](const Pen& p) {
                           hole(p, 20, 20, 50, 44);
                           p.add({rect(10, 78, 30, 12, "#8a4a2a"), rect(50, 80, 26, 10, "#8a4a2a")});
                         }});
      });
  cellarSpots().add("lightSwitch", switchSpot).add("chalkboard", board);
  return true;
}();

}  // namespace
}  // namespace art::levels::level2
