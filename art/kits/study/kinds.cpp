// The study's builds for the kinds its own level does not use, so that any level file
// drawn in the study's look can hold them: the bookcase door (the key in, the way out
// opens), a plain thing to look at, a thing with something to read, a lid lifted before an
// item goes in, a thing that comes to light once a flag is set and a tap turned by a
// handle the player brings. Every name of a symbol they add carries the level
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

// ---------------------------------------------------------------- a lid, then an item (lid)

// {"build": "lid", "prop": ..., "hit": [x, y, w, h], "pick", "inPicture": [x, y] (with an
// offered item), "clue": {...}} in the prop's units. The prop's looks: 0 shut, 1 the lid
// up with the place the item goes, 2 done (what the item opened, emptied once its
// offer is taken), 3 the lid half up as it lifts.
// Close: "a1" shut (clickmc over it), "a2" the lid lifts, "a3" waiting (hitMc, the item's
// outline), "a4" the item goes in, "a5" done with the offered item and the clue. Scene
// picture "a1" shut, "a2" open, "a3" done (shut again, with "shutWhenDone").
StudySpot lid(const Entry& spot) {
  constexpr int kOpening = 2, kWaiting = 10, kUsing = 11, kDone = 20;
  StudySpot s = placedSpot(spot);
  Entry a = spot.at("art");
  const int needs = spot.integer("needs"), offers = offeredItem(spot);
  const Box hit = a.box("hit");
  const Pt pick = offers ? a.point("pick") : Pt{};
  s.pictureLooks = {0, 1, spot.flag("shutWhenDone", false) ? 0 : 2};
  if (offers) s.pictureItems = {{3, offers, a.point("inPicture")}};
  s.closeLooks = {{1, kOpening, 0}, {kOpening + 1, 5, 3}, {6, 17, 1}, {18, kDone, 2}};
  const double tw = s.thing.w, th = s.thing.h;
  s.dress = [=, clue = clueOf(a)](CloseUp& c) {
    c.frames(kDone).label("a1", 1).label("a2", kOpening).label("a3", kWaiting).label("a4", kUsing).label("a5", kDone);
    c.tap("clickmc", c.at(Box{0, 0, tw, th}), 1, 1);
    c.caption("open it", 1, 1);
    c.flash(c.at(tw / 2, th / 3), 100, kOpening + 2, kWaiting - 1);
    Box h = c.at(hit);
    c.ghost(needs, h.centre(), kWaiting, kWaiting);
    c.tap("hitMc", h, kWaiting, kWaiting);
    c.flyIn(needs, h.centre(), kUsing, 17);
    c.flash(h.centre(), 90, 15, kDone - 1);
    if (clue) c.fadeIn("clue", clue, 16, 19, kDone);
    if (offers) c.pick(offers, c.at(pick), kDone);
  };
  return s;
}

// ---------------------------------------------------------------- something comes to light (reveal)

// {"build": "reveal", "prop": ..., "pick", "inPicture": [x, y]}: once its flag is set the
// thing takes its opened look (look 1) and the item lies in it. Scene picture "a1" as
// found, "a2" the opened look coming up over the found one for twelve frames, "a3" opened
// with the item; close-up "a1" as found, "a2" opened with the item.
StudySpot reveal(const Entry& spot) {
  constexpr int kRevealing = 2, kRevealed = 14;
  StudySpot s = placedSpot(spot);
  Entry a = spot.at("art");
  const int offers = spot.integer("offers");
  s.pictureLooks = {0, 0, 1};
  s.pictureFrames = {1, kRevealing, kRevealed};
  s.pictureItems = {{kRevealed, offers, a.point("inPicture")}};
  s.pictureExtra = [thing = s.thing](Doc& d, Symbol& pic, const Pen& placed) {
    Symbol& rising = d.symbol(pic.name() + "_rising");
    thing.draw(Pen(rising).at(placed.x(0), placed.y(0), placed.scale()), 1);
    pic.child("", rising.name()).on(kRevealing, kRevealed - 1).key(kRevealing, 0, 0, 0).key(kRevealed - 1, 0, 0, 1);
  };
  s.closeLooks = {{1, 1, 0}, {2, 2, 1}};
  s.dress = [offers, pick = a.point("pick")](CloseUp& c) {
    c.frames(2).label("a1", 1).label("a2", 2);
    c.pick(offers, c.at(pick), 2);
  };
  return s;
}

// ---------------------------------------------------------------- an item, then a lever (switch)

// {"build": "switch", "prop": ..., "hit": [x, y, w, h], "lever": [x, y, w, h]} in the
// prop's units. The prop's looks: 0 as found, 1 the item in, 2 thrown.
// Close: "a1" waiting (hitMc, the item's outline), "a2" the item goes in, "a3" the lever
// (clickmc), "a4" it is thrown, "a5" done. Scene picture "a1" as found, "a2" the item in,
// "a3" thrown.
StudySpot switchBuild(const Entry& spot) {
  constexpr int kUsing = 2, kLever = 10, kSwitching = 11, kThrown = 13, kDone = 18;
  StudySpot s = placedSpot(spot);
  Entry a = spot.at("art");
  s.pictureLooks = {0, 1, 2};
  s.closeLooks = {{1, kLever - 1, 0}, {kLever, kThrown - 1, 1}, {kThrown, kDone, 2}};
  s.dress = [needs = spot.integer("needs"), hit = a.box("hit"), lever = a.box("lever")](CloseUp& c) {
    c.frames(kDone).label("a1", 1).label("a2", kUsing).label("a3", kLever).label("a4", kSwitching).label("a5", kDone);
    Box h = c.at(hit);
    c.ghost(needs, h.centre(), 1, 1);
    c.tap("hitMc", h, 1, 1);
    c.flyIn(needs, h.centre(), kUsing, kLever - 1);
    c.flash(h.centre(), 80, 7, kLever - 1);
    Box l = c.at(lever);
    c.tap("clickmc", l, kLever, kLever);
    c.caption("turn it", kLever, kLever);
    c.flash(l.centre(), 110, kSwitching, kDone - 1);
  };
  return s;
}

const bool kRegistered = [] {
  for (auto [name, make] : std::initializer_list<std::pair<const char*, Thing (*)()>>{
           {"globeStand", globeStand}, {"readingStand", readingStand}, {"writingSlope", writingSlope},
           {"wainscotPanel", wainscotPanel}, {"gasBracket", gasBracket}})
    studyProps().add(name, [make = make](const Entry&) { return make(); });
  studyProps().add("bookcaseDoor", [](const Entry&) { return withLooks(doorProp(bookcaseDoor())); });
  studySpots().add("door", door).add("plain", plain).add("look", look).add("lid", lid).add("reveal", reveal).add("switch", switchBuild);
  return true;
}();

}  // namespace
}  // namespace art::levels::level1
