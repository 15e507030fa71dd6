// Cellar, scene 4: the wall of the iron door.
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

// The bulb hangs in the corner right of the wall safe, where no spot's picture covers it.
void extras(const Pen& p) { hangingBulb(p, 735, 30, true); }

void hole(const Pen& p, double x, double y, double w, double h) {
  p.add({rect(x, y, w, h, "#101418"), rect(x, y, w, 4, "#00000080"), rect(x, y, w, h).stroke("#25282d", 2)});
}

// The iron door's handle seat: "a1" an empty square socket, "a2" the handle in it.
void handleSeat(const Pen& p) { p.add({rect(-10, -10, 20, 20, "#25282d"), rect(-6, -6, 12, 12, "#101418")}); }

// m7 the way out. In the scene: the door, its handle seat and, once its lock is solved,
// the door clip that swings open. Close: the door; the handle goes in its seat, and the
// handle bares its four dials.
CellarSpot wayOut() {
  constexpr int kUsing = 2, kUsed = 3, kFace = 11, kOpening = 12, kOpen = kOpening + puzzles::kOpeningFrames;
  DoorArt door = ironDoor();
  CellarSpot s;
  s.thing = withLooks(doorProp(door));
  s.place = {432, 112, 100, 250};
  s.backing = Backing::Floor;
  auto picture = doorPicture("L2_door", door);
  s.picture = [picture](Doc& d, Symbol& pic, const Pen& placed) {
    picture(d, pic, placed);
    std::string h = hit1Symbol(d, "L2_S4_m7_seat", 16, handleSeat, 26);
    pic.child("hit1", h, placed.x(88), placed.y(170)).on(1).scale(placed.scale());
  };
  s.closeLooks = {{1, kOpen, 0}};
  s.dress = [](CloseUp& c) {
    c.frames(kOpen).label("a1", 1).label("a2", kUsing).label("a3", kUsed).label("a4", kFace).label("a5", kOpening).label("a6", kOpen);
    std::string h = hit1Symbol(c.doc(), "L2_S4_m7_seat", 16, handleSeat, 26);
    Pt seat = c.at(88, 170);
    c.symbol().child("hit1", h, seat.x, seat.y).on(1, kFace - 1).scale(c.scale());
    c.tap("clickmc", c.at(Box{12, 12, 86, 248}), 1, 1);
    c.caption("the door will not move", 1, kUsing);
    c.tap("hitMc", Box{seat.x - 45, seat.y - 45, 90, 90}, kUsing, kUsing);
    c.flyIn(16, seat, kUsed, kFace - 1);
    c.flash(seat, 100, kUsed + 4, kFace - 1);
    c.veil(kFace, kOpen);
    c.puzzle(puzzles::pictureName(2, "Z_7_CLIP4"), {450, 250}, kFace, kOpen);
    c.flash({450, 250}, 180, kOpening + 4, kOpen);
  };
  return s;
}

void build(Doc& d) {
  buildCellarScene(
      d, 4, extras,
      {
          // m1 the tool board: the magnet draws the crank and the door handle down from behind it
          useSpot(withLooks(pegboard(), {[](const Pen& p) { p.add(rect(4, 4, 122, 104, "#00000018")); }}), {180, 84, 130, 112},
                  Backing::Wall,
                  {.needs = 14, .hit = {56, 14, 62, 54}, .offers = {15, 16}, .picks = {{69, 42}, {105, 42}},
                   .inPicture = {{69, 42}, {105, 42}}}),
          // m2 the grinder: the spring mends its guard, the valve wheel was jammed under it
          useSpot(withLooks(grinderBench(), {[](const Pen& p) { p.add({circle(36, 34, 24).stroke("#c4cbd3", 2)}); }}),
                  {180, 292, 140, 100}, Backing::Floor,
                  {.needs = 11, .hit = {50, 28, 40, 30}, .offers = {12}, .picks = {{104, 40}}, .inPicture = {{104, 44}}}),
          // m3 the coat: the crank prises its stuck pocket open, a folded note in it
          useSpot(withLooks(hangingCoat(), {[](const Pen& p) { hole(p, 44, 92, 18, 20); }}), {336, 96, 72, 160}, Backing::Wall,
                  {.needs = 15, .hit = {40, 86, 26, 30}, .offers = {17}, .picks = {{53, 120}}, .inPicture = {{53, 120}}}),
          // m4 the bottle rack: the battery lights the torch kept in its empty place, and a
          // card of six numbers lies behind it: the fuse box's tiles
          useSpot(withLooks(bottleRack(), {[](const Pen& p) { p.add({circle(74, 50, 9, "#1c1410")}); }}), {330, 292, 96, 100},
                  Backing::Floor,
                  {.needs = 3, .hit = {64, 38, 28, 28}, .offers = {18}, .picks = {{74, 50}}, .inPicture = {{74, 50}},
                   .clue = [](const Pen& p) {
                     p.add({rrect(580, 70, 200, 150, 12, "#2b3136"), rrect(580, 70, 200, 150, 12).stroke("#8a9099", 2),
                            text(580, 74, 200, 22, "the fuse box", 16, "#e8e4d8")});
                     puzzles::tileClue(p.at(680, 130), puzzles::TileSet::Numerals, {1, 2, 3}, 56, 48);
                     puzzles::tileClue(p.at(680, 184), puzzles::TileSet::Numerals, {4, 5, 6}, 56, 48);
                   }}),
          // m5 the strongbox of two ten-face dials: the battery inside
          lockSpot(withLooks(strongbox(), {[](const Pen& p) { hole(p, 6, 16, 63, 62); }}), {655, 300, 75, 86}, Backing::Floor,
                   {.puzzle = "Z_5_CLIP4", .reward = 3, .inPicture = {38, 50}}),
          // m6 the sink: the hammer knocks its trap loose, the pliers were caught in it
          useSpot(withLooks(sink(), {[](const Pen& p) { hole(p, 44, 70, 12, 30); }}), {545, 280, 100, 110}, Backing::Floor,
                  {.needs = 8, .hit = {36, 56, 28, 54}, .offers = {9}, .picks = {{50, 90}}, .inPicture = {{50, 90}}}),
          wayOut(),  // m7
          // m8 the wall safe of four dials: the light bulb inside
          lockSpot(withLooks(wallSafe(), {[](const Pen& p) { hole(p, 10, 10, 90, 80); }}), {560, 100, 110, 100}, Backing::Wall,
                   {.puzzle = "Z_8_CLIP4", .reward = 5, .inPicture = {55, 50}}),
      });
}

Register reg("level2_scene4.json", build);

}  // namespace
}  // namespace art::levels::level2
