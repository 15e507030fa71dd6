// Cellar, scene 3: the boiler wall (its extras, things and the radio, by the names the
// level file gives them).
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
  hangingBulb(p, 520, 50, true);
  // pipes from the boiler into the wall
  p.add({rect(360, 160, 240, 10, "#8a5a3a"), rect(360, 160, 240, 3, "#b8804a"), rect(590, 160, 10, 190, "#8a5a3a")});
}

void hole(const Pen& p, double x, double y, double w, double h) {
  p.add({rect(x, y, w, h, "#101418"), rect(x, y, w, 4, "#00000080"), rect(x, y, w, h).stroke("#25282d", 2)});
}

// The old radio: its dial lit once mended, and its power lamp once playing.
Thing radioThing() {
  auto lit = [](const Pen& p) { p.add({rect(48, 70, 64, 12, "#fff2b0"), circle(80, 44, 40, "#ffe08a20")}); };
  return withLooks(radioTable(), {lit, [lit](const Pen& p) {
                                    lit(p);
                                    p.add(circle(140, 4, 5, "#2f9a3a"));
                                  }});
}

// The pliers mend its loose wire; every turn of its dial brings the numbers of the lock
// its "clueOf" names out of the hiss, one after another, in the faces of that lock's dials.
CellarSpot radio(const Entry& spot) {
  constexpr int kUsing = 2, kView = 10, kPlaying = 11, kEnd = 41;
  CellarSpot s = placedSpot(spot);
  Entry a = spot.at("art");
  const std::vector<int> values = clueValues(a);
  if (values.size() != 3) a.fail("clueOf", "the radio plays three numbers");
  const int faces = a.spotNamed("clueOf").integer("faces");
  s.pictureLooks = {0, 1, 2};
  s.closeLooks = {{1, kView - 1, 0}, {kView, kEnd, 1}};
  s.dress = [needs = spot.integer("needs"), values, faces](CloseUp& c) {
    c.labels({1, kUsing, kView, kPlaying, kEnd});
    Box wire = c.at(Box{100, 84, 40, 12});
    c.stage(1, 1).add(line(wire.x, wire.y, wire.x + wire.w, wire.y + 20, "#b6432f", 3));
    c.tap("a1", wire);
    c.flyIn(needs, wire.centre(), kUsing, 9);
    Box dial = c.at(Box{40, 64, 80, 30});
    c.tap("a3", dial);
    c.caption("turn the dial", kView, kView);
    // the three numbers, each for ten frames, in the faces of the locker's dials
    for (std::size_t i = 0; i < values.size(); ++i) {
      int first = kPlaying + static_cast<int>(i) * 10;
      Pen p = c.stage(first, first + 8);
      p.add({rrect(360, 50, 180, 150, 14, "#00000090"), text(360, 56, 180, 24, std::to_string(i + 1) + " of " + std::to_string(values.size()), 16, "#e8e4d8")});
      puzzles::dialFace(p.at(450, 136), faces, values[i]);
    }
  };
  return s;
}

const bool kRegistered = [] {
  cellarExtras().add("boilerWall", extras);
  cellarProps()
      .add("boiler", [] { return withLooks(boiler(), {[](const Pen& p) { hole(p, 54, 128, 62, 50); }}); })
      .add("radio", radioThing)
      .add("wallHatch", [] {
        return withLooks(wallHatch(), {[](const Pen& p) {
                                         hole(p, 6, 6, 100, 100);
                                         p.add({circle(56, 56, 12, "#8a9099"), rect(52, 44, 8, 24, "#5d6670")});
                                       },
                                       [](const Pen& p) {
                                         hole(p, 6, 6, 100, 100);
                                         p.add({circle(56, 56, 12, "#8a9099"), rect(44, 52, 24, 8, "#5d6670"),
                                                circle(56, 56, 30, "#bfe0ff20")});
                                       }});
      })
      .add("drain", [] {
        return withLooks(drainGrate(), {[](const Pen& p) {
                           p.add({ellipse(8, 16, 108, 52, "#15171a"), ellipse(8, 16, 108, 52).stroke("#8a9099", 2),
                                  rect(90, 0, 34, 20, "#4d5158")});
                         }});
      });
  cellarSpots().add("radio", radio);
  return true;
}();

}  // namespace
}  // namespace art::levels::level2
