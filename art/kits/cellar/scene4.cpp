// Cellar, scene 4: the wall of the iron door (its extras, things, the way out and the
// bottle rack's card, by the names the level file gives them).
#include <algorithm>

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
// Its "art" gives the place; the handle it takes is its "needs", its dials its puzzle.
CellarSpot wayOut(const Entry& spot) {
  constexpr int kUsing = 2, kUsed = 3, kFace = 11, kOpening = 12, kOpen = kOpening + puzzles::kOpeningFrames;
  DoorArt door = ironDoor();
  CellarSpot s = placedSpot(spot);
  const int needs = spot.integer("needs");
  s.pictureFrames = doorPictureStarts(door);
  s.picture = [door, needs](Doc& d, Symbol& pic, const Pen& placed) {
    doorPicture(pic.name().substr(0, pic.name().find("_S")) + "_door", door)(d, pic, placed);
    std::string h = hit1Symbol(d, spotPrefix(pic) + "_seat", needs, handleSeat, 26);
    pic.child("hit1", h, placed.x(88), placed.y(170)).on(1).scale(placed.scale());
  };
  s.closeLooks = {{1, kOpen, 0}};
  s.dress = [needs, instance = spot.instance()](CloseUp& c) {
    c.labels({1, kUsing, kUsed, kFace, kOpening, kOpen});
    std::string h = hit1Symbol(c.doc(), spotPrefix(c.symbol()) + "_seat", needs, handleSeat, 26);
    Pt seat = c.at(88, 170);
    c.symbol().child("hit1", h, seat.x, seat.y).on(1, kFace - 1).scale(c.scale());
    c.tap("a1", c.at(Box{12, 12, 86, 248}));
    c.caption("the door will not move", 1, kUsing);
    c.tap("a2", Box{seat.x - 45, seat.y - 45, 90, 90});
    c.flyIn(needs, seat, kUsed, kFace - 1);
    c.flash(seat, 100, kUsed + 4, kFace - 1);
    c.veil(kFace, kOpen);
    c.puzzle(instance, {450, 250}, kFace, kOpen);
    c.flash({450, 250}, 180, kOpening + 4, kOpen);
  };
  return s;
}

// A card of the swap tiles the clue names, in rows of three under a line of words:
// {"card": "tileRows", "clueOf": "Z_4_CLIP1", "title": "the fuse box"} (the bottle rack's).
Draw tileRows(const Entry& clue) {
  return [values = clueValues(clue), title = clue.text("title")](const Pen& p) {
    p.add({rrect(580, 70, 200, 150, 12, "#2b3136"), rrect(580, 70, 200, 150, 12).stroke("#8a9099", 2),
           text(580, 74, 200, 22, title, 16, "#e8e4d8")});
    for (std::size_t row = 0; row * 3 < values.size(); ++row)
      puzzles::tileClue(p.at(680, 130 + static_cast<double>(row) * 54), puzzles::TileSet::Numerals,
                        {values.begin() + static_cast<long>(row * 3), values.begin() + static_cast<long>(std::min(values.size(), row * 3 + 3))},
                        56, 48);
  };
}

const bool kRegistered = [] {
  cellarExtras().add("doorWall", extras);
  cellarProps()
      .add("ironDoor", [] { return withLooks(doorProp(ironDoor())); })
      .add("pegboard", [] { return withLooks(pegboard(), {[](const Pen& p) { p.add(rect(4, 4, 122, 104, "#00000018")); }}); })
      .add("grinder", [] { return withLooks(grinderBench(), {[](const Pen& p) { p.add({circle(36, 34, 24).stroke("#c4cbd3", 2)}); }}); })
      .add("coat", [] { return withLooks(hangingCoat(), {[](const Pen& p) { hole(p, 44, 92, 18, 20); }}); })
      .add("bottleRack", [] { return withLooks(bottleRack(), {[](const Pen& p) { p.add({circle(74, 50, 9, "#1c1410")}); }}); })
      .add("strongbox", [] { return withLooks(strongbox(), {[](const Pen& p) { hole(p, 6, 16, 63, 62); }}); })
      .add("sink", [] { return withLooks(sink(), {[](const Pen& p) { hole(p, 44, 70, 12, 30); }}); })
      .add("wallSafe", [] { return withLooks(wallSafe(), {[](const Pen& p) { hole(p, 10, 10, 90, 80); }}); });
  cellarSpots().add("wayOut", wayOut);
  cellarClues().add("tileRows", tileRows);
  return true;
}();

}  // namespace
}  // namespace art::levels::level2
