// The study's builds for the kinds its own level does not use, so that any level file
// drawn in the study's look can hold them: the bookcase door (the key in, the way out
// opens), a plain thing to look at and a thing with something to read. Every name of a symbol they add carries the level
// and the scene ("L<n>_S<s>_..."), so two levels in the study's look never share one.
#include <string>
#include <vector>

#include "art_builder.h"
#include "common/palette.h"
#include "kits/study/kinds_props.h"
#include "kits/study/study_spots.h"
#include "levels/data/item_art.h"

namespace art::levels::level1 {
namespace {

using namespace ink;

// A slip of paper with a line of handwriting, in stage units.
void paperSlip(const Pen& p, double x, double y, double w, const std::string& words) {
  p.add({rrect(x + 4, y + 5, w, 36, 6, "#00000050"), rrect(x, y, w, 36, 6, paper), rrect(x, y, w, 36, 6).stroke(paperEdge, 1.5),
         text(x, y + 4, w, 28, words, 19, inkBrown)});
}

// ---------------------------------------------------------------- the way out (door)

const KitCatalogue<std::function<DoorArt()>>& studyDoors() {
  static const KitCatalogue<std::function<DoorArt()>> c =
      std::move(KitCatalogue<std::function<DoorArt()>>("door of the study").add("bookcaseDoor", bookcaseDoor));
  return c;
}

// The way out by a key: {"build": "door", "door": "bookcaseDoor", "place": [...],
// "keyhole": [x, y]} (the keyhole in the door's own units); the key is its "needs".
// Close: the door, the key's outline waiting at its keyhole; the key flies in and turns,
// light breaks round the case. In the room, once the key is in, the case swings open.
StudySpot door(const Entry& spot) {
  Entry a = spot.at("art");
  const DoorArt art = studyDoors().find(a, "door")();
  const int needs = spot.integer("needs");
  const Pt keyhole = a.point("keyhole");
  StudySpot s;
  s.thing = withLooks(doorProp(art));
  s.place = a.box("place");
  s.backing = Backing::Floor;
  s.picture = [art](Doc& d, Symbol& pic, const Pen& placed) {
    doorPicture(pic.name().substr(0, pic.name().find("_m")) + "_door", art)(d, pic, placed);
  };
  s.closeLooks = {{1, 12, 0}};
  s.dress = [needs, keyhole](CloseUp& c) {
    constexpr int kDone = 12;
    c.frames(kDone).label("a1", 1).label("a2", 2).label("a3", kDone);
    Pt k = c.at(keyhole);
    c.ghost(needs, k, 1, 1);
    c.tap("hitMc", Box{k.x - 40, k.y - 40, 80, 80}, 1, 1);
    c.caption("it is locked", 1, 1);
    c.flyIn(needs, k, 2, 9);
    c.placed(needs, k, 10, kDone, 0.8);
    c.flash(k, 120, 6, kDone);
  };
  return s;
}

// ---------------------------------------------------------------- a plain thing (plain)

// A plain spot: the close-up shows the thing as it is; its art's "words", if any, on a
// slip of paper under it, and its "clue", if any, a card pinned beside it.
StudySpot plain(const Entry& spot) {
  StudySpot s = placedSpot(spot);
  Entry a = spot.at("art");
  s.dress = [words = a.text("words", ""), clue = clueOf(a)](CloseUp& c) {
    c.frames(1).label("a1", 1);
    if (!words.empty()) paperSlip(c.stage(1, 1), 150, 414, 420, words);
    if (clue) clue(c.stage(1, 1));
  };
  return s;
}

// ---------------------------------------------------------------- something to read (look)

// A look spot: {"build": "look", "prop": ..., "clue": {"card": ...}} and/or "words": the
// close-up shows the thing with what there is to read laid over it, the card (the clue
// of a lock) and the line of words on a slip beneath.
StudySpot look(const Entry& spot) {
  StudySpot s = placedSpot(spot);
  Entry a = spot.at("art");
  if (!a.has("clue") && !a.has("words"))
    a.fail("build", "a look spot shows what there is to read: give it a \"clue\" card or \"words\"");
  s.dress = [words = a.text("words", ""), clue = clueOf(a)](CloseUp& c) {
    c.frames(1).label("a1", 1);
    if (clue) clue(c.stage(1, 1));
    if (!words.empty()) paperSlip(c.stage(1, 1), 150, 414, 420, words);
  };
  return s;
}

const bool kRegistered = [] {
  for (auto [name, make] : std::initializer_list<std::pair<const char*, Thing (*)()>>{
           {"globeStand", globeStand}, {"readingStand", readingStand}})
    studyProps().add(name, [make = make](const Entry&) { return make(); });
  studyProps().add("bookcaseDoor", [](const Entry&) { return withLooks(doorProp(bookcaseDoor())); });
  studySpots().add("door", door).add("plain", plain).add("look", look);
  return true;
}();

}  // namespace
}  // namespace art::levels::level1
