// The study's builds for the kinds its own level does not use, so that any level file
// drawn in the study's look can hold them: the bookcase door (the key in, the way out
// opens), a plain thing to look at, a thing with something to read, a lid lifted before an
// item goes in, a thing that comes to light once a flag is set, a tap turned by a handle
// the player brings, tiles behind a cover, tiles behind a lock the player's key opens and
// a magic lantern that throws a lock's values on the wall once its lens is back. An
// ordered lock is the study's "lock" on a thing with buttons (buttonCasket). Every name
// of a symbol they add carries the level and the scene ("L<n>_S<s>_..."), so two levels in
// the study's look never share one.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "art_builder.h"
#include "common/palette.h"
#include "kits/study/study_things.h"
#include "kits/study/study_spots.h"
#include "levels/data/item_art.h"
#include "levels/data/placing.h"
#include "puzzles/puzzle_art.h"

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
// "keyhole": [x, y]}; in the room, once the key is in, the case swings open.
StudySpot door(const Entry& spot) { return keyDoorSpot(spot, studyDoors().find(spot.at("art"), "door")()); }

// ---------------------------------------------------------------- a plain thing (plain)

// A plain spot: the close-up shows the thing as it is; its art's "words", if any, on a
// slip of paper under it, and its "clue", if any, a card pinned beside it.
StudySpot plain(const Entry& spot) {
  StudySpot s = placedSpot(spot);
  Entry a = spot.at("art");
  s.dress = [words = a.text("words", ""), clue = clueOf(a)](CloseUp& c) {
    c.labels({1});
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
    c.labels({1});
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
  if (offers) s.pictureItems = {{offers, a.point("inPicture")}};
  s.closeLooks = {{1, kOpening, 0}, {kOpening + 1, 5, 3}, {6, 17, 1}, {18, kDone, 2}};
  const double tw = s.thing.w, th = s.thing.h;
  s.dress = [=, clue = clueOf(a)](CloseUp& c) {
    c.labels({1, kOpening, kWaiting, kUsing, kDone});
    c.tap("a1", c.at(Box{0, 0, tw, th}));
    c.caption("open it", 1, 1);
    c.flash(c.at(tw / 2, th / 3), 100, kOpening + 2, kWaiting - 1);
    Box h = c.at(hit);
    c.ghost(needs, h.centre(), kWaiting, kWaiting);
    c.tap("a3", h);
    c.flyIn(needs, h.centre(), kUsing, 17);
    c.flash(h.centre(), 90, 15, kDone - 1);
    if (clue) c.fadeIn("clue", clue, 16, 19, kDone);
    if (offers) c.pick(offers, c.at(pick));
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
  s.pictureItems = {{offers, a.point("inPicture")}};
  s.pictureExtra = [thing = s.thing](Doc& d, Symbol& pic, const Pen& placed) {
    Symbol& rising = d.symbol(pic.name() + "_rising");
    thing.draw(Pen(rising).at(placed.x(0), placed.y(0), placed.scale()), 1);
    pic.child("", rising.name()).on(kRevealing, kRevealed - 1).key(kRevealing, 0, 0, 0).key(kRevealed - 1, 0, 0, 1);
  };
  s.closeLooks = {{1, 1, 0}, {2, 2, 1}};
  s.dress = [offers, pick = a.point("pick")](CloseUp& c) {
    c.labels({1, 2});
    c.pick(offers, c.at(pick));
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
    c.labels({1, kUsing, kLever, kSwitching, kDone});
    Box h = c.at(hit);
    c.ghost(needs, h.centre(), 1, 1);
    c.tap("a1", h);
    c.flyIn(needs, h.centre(), kUsing, kLever - 1);
    c.flash(h.centre(), 80, 7, kLever - 1);
    Box l = c.at(lever);
    c.tap("a3", l);
    c.caption("turn it", kLever, kLever);
    c.flash(l.centre(), 110, kSwitching, kDone - 1);
  };
  return s;
}

// ---------------------------------------------------------------- tiles behind a cover (swap)

// A plate of the tiles as they must lie, in rows of three, on the right of the stage.
TargetDrawing tilePlate(puzzles::TileSet set) {
  return [set](const Pen& p, const std::vector<int>& solution) {
    const int rows = (static_cast<int>(solution.size()) + 2) / 3;
    const double h = 44 + rows * 40.0;
    p.add({rrect(652, 150, 136, h, 12, pal::goldDeep), rrect(657, 155, 126, h - 10, 10, "#4a2f1c"),
           text(652, 160, 136, 20, "set them so", 15, pal::parchment)});
    for (std::size_t i = 0; i < solution.size(); ++i)
      puzzles::tileFace(p.at(680 + static_cast<double>(i % 3) * 40, 206 + static_cast<double>(i / 3) * 40), set, solution[i], 36);
  };
}

// The tiles' puzzle of a swap spot from frame `puzzle` on: the plate of the tiles as they
// belong beside it, the tiles, then the compartment opening with the reward on `done`.
struct TilesArt {
  std::string puzzle;
  Pt at{450, 250};
  double scale = 1;
  int reward = 0;
  Draw target;
};

TilesArt tilesArt(const Entry& spot) {
  Entry a = spot.at("art");
  TilesArt t;
  t.puzzle = spot.instance();
  t.reward = offeredItem(spot);
  t.at = a.point("puzzleAt", t.at);
  t.scale = a.number("puzzleScale", 1);
  if (a.has("target")) {
    TargetDrawing target = studyTargets().find(a, "target");
    t.target = [target, solution = spot.integers("solution")](const Pen& p) { target(p, solution); };
  }
  return t;
}

void dressTiles(CloseUp& c, const TilesArt& t, int puzzle, int success, int done) {
  c.veil(puzzle, done);
  if (t.target) t.target(c.stage(puzzle, puzzle));
  c.puzzle(t.puzzle, t.at, puzzle, done - 1, t.scale)
      .key(success, t.at.x, t.at.y, 1, t.scale)
      .key(done - 3, t.at.x, t.at.y + 40, 0, t.scale * 0.9);
  openCompartment(c, t.at, success + 2, done, t.reward);
}

// {"build": "coverSwap", "prop": ..., "inPicture": [x, y], "target": plate, "puzzle":
// {...}, "puzzleAt", "puzzleScale"}: the prop's look 1 is its cover open, the recess
// behind emptied. Close: "a1" the cover (clickmc), "a2" the tiles over the opened thing,
// "a3" solved, "a4" the compartment with the reward. Scene picture "a1" shut, "a2" open
// with the reward.
StudySpot coverSwap(const Entry& spot) {
  constexpr int kPuzzle = 2, kSuccess = 3, kDone = 14;
  StudySpot s = placedSpot(spot);
  const TilesArt t = tilesArt(spot);
  s.pictureLooks = {0, 1};
  s.pictureItems = {{t.reward, spot.at("art").point("inPicture")}};
  s.closeLooks = {{1, 1, 0}, {kPuzzle, kDone, 1}};
  const double tw = s.thing.w, th = s.thing.h;
  s.dress = [t, tw, th](CloseUp& c) {
    c.labels({1, kPuzzle, kSuccess, kDone});
    c.tap("a1", c.at(Box{0, 0, tw, th}));
    c.caption("open it", 1, 1);
    dressTiles(c, t, kPuzzle, kSuccess, kDone);
  };
  return s;
}

// ---------------------------------------------------------------- an item, then tiles (itemSwap)

// `hit1`: a brass plate about the place the item goes, bare ("a1") or with the item in
// it, catching the light ("a2").
Symbol& itemMark(Doc& d, const std::string& name, int level, int item) {
  if (d.has(name)) return d.symbol(name);
  Symbol& m = d.symbol(name).frames(2).label("a1", 1).label("a2", 2);
  Pen(m).add({circle(1.5, 2.5, 26, "#00000050"), circle(0, 0, 26, brassDark), circle(0, 0, 22, brass), circle(0, 0, 22).stroke(brassLight + "80", 1.2)});
  Pen(m).during(1).add({circle(0, -4, 4.5, hollow), poly({{-2.5, -2}, {2.5, -2}, {4, 11}, {-4, 11}}, hollow)});
  Pen(m).during(2).add({circle(0, 0, 34, "#ffd36a30"), circle(0, 0, 18, "#3a2a14")});
  m.child("", iconName(level, item)).on(2).scale(0.55);
  return m;
}

// {"build": "itemSwap", "prop": ..., "hit": [x, y, w, h], "inPicture", "target", "puzzle",
// ...}: the item (its "needs") goes in at "hit" and the thing opens (look 1) on its tiles.
// Close: "a1" shut (clickmc; hit1 shows whether the item is in), "a2" waiting (hitMc),
// "a3" the item goes in, "a4" the tiles, "a5" solved, "a6" the compartment with the
// reward. Scene picture "a1" shut (with hit1), "a2" open with the reward.
StudySpot itemSwap(const Entry& spot) {
  constexpr int kUsing = 2, kUsed = 3, kPuzzle = 14, kSuccess = 15, kDone = 26;
  StudySpot s = placedSpot(spot);
  Entry a = spot.at("art");
  const TilesArt t = tilesArt(spot);
  const int needs = spot.integer("needs"), level = levelOf(spot);
  const Box hit = a.box("hit");
  s.pictureLooks = {0, 1};
  s.pictureItems = {{t.reward, a.point("inPicture")}};
  s.pictureExtra = [hit, needs, level](Doc& d, Symbol& pic, const Pen& placed) {
    Symbol& mark = itemMark(d, pic.name() + "_hit1", level, needs);
    const Pt at = hit.centre();
    pic.child("hit1", mark.name(), placed.x(at.x), placed.y(at.y)).on(1).scale(placed.scale() * std::min(hit.w, hit.h) / 52);
  };
  s.closeLooks = {{1, 9, 0}, {10, kDone, 1}};
  const double tw = s.thing.w, th = s.thing.h;
  s.dress = [=](CloseUp& c) {
    c.labels({1, kUsing, kUsed, kPuzzle, kSuccess, kDone});
    Box h = c.at(hit);
    Symbol& mark = itemMark(c.doc(), c.name() + "_hit1", level, needs);
    c.symbol().child("hit1", mark.name(), h.centre().x, h.centre().y).on(1).scale(std::max(h.w, h.h) / 52);
    c.tap("a1", c.at(Box{0, 0, tw, th}));
    c.ghost(needs, h.centre(), kUsing, kUsing);
    c.tap("a2", h);
    c.caption("it is locked", kUsing, kUsing);
    c.flyIn(needs, h.centre(), kUsed, 8);
    c.placed(needs, h.centre(), 9, kPuzzle - 1, 0.8);
    c.flash(h.centre(), 90, 7, 13);
    dressTiles(c, t, kPuzzle, kSuccess, kDone);
  };
  return s;
}

// ---------------------------------------------------------------- a view played again (replay)

// {"build": "magicLantern", "place", "backing", "clueOf": "Z_2_CLIP1"}: the magic
// lantern, mended with its lens (its "needs"); a tap lights it and it throws the lock's
// values on the wall one slide at a time (an ordered lock's buttons as their faces, any
// other lock's as numbers), as often as the player likes. Once that lock is open a
// rosette hangs on its chimney.
// Close: "a1" waiting (hitMc at the lens tube), "a2" the lens goes in, "a3" mended
// (clickmc over it), "a4" the slides play, "a5" their end. Scene picture "a1" as found,
// "a2" mended, "a3" the rosette on it.
StudySpot lanternSpot(const Entry& spot) {
  constexpr int kUsing = 2, kMended = 10, kPlaying = 11, kEach = 9;
  Entry a = spot.at("art");
  const std::vector<int> values = clueValues(a);
  const bool buttons = a.spotNamed("clueOf").text("kind") == "ordered";
  StudySpot s = placedThing(spot, level1::magicLantern());
  const int end = kPlaying + 4 + kEach * static_cast<int>(values.size());
  s.pictureLooks = {0, 1, 2};
  s.closeLooks = {{1, kMended - 1, 0}, {kMended, end, 1}};
  const double tw = s.thing.w, th = s.thing.h;
  s.dress = [=, needs = spot.integer("needs")](CloseUp& c) {
    c.labels({1, kUsing, kMended, kPlaying, end});
    const Pt lens = c.at(104, 58);
    c.ghost(needs, lens, 1, 1);
    c.tap("a1", Box{lens.x - 40, lens.y - 40, 80, 80});
    c.caption("its lens is gone", 1, 1);
    c.flyIn(needs, lens, kUsing, kMended - 1);
    c.flash(lens, 80, 7, kMended - 1);
    c.tap("a3", c.at(Box{0, 0, tw, th}));
    c.caption("light it", kMended, kMended);
    // the lamp alight and the beam to the wall, the slides one after another in its circle
    lanternLit(c.thing(kPlaying, end - 1));
    const Pt wall{690, 150};
    c.stage(kPlaying + 1, end - 1)
        .add({poly({{lens.x + 6, lens.y - 22}, {wall.x - 30, wall.y - 78}, {wall.x + 30, wall.y + 78}, {lens.x + 6, lens.y + 22}}, "#fff2c02c"),
              circle(wall.x, wall.y, 80, "#fff2c030"), circle(wall.x, wall.y, 68, "#fff6d860")});
    for (std::size_t i = 0; i < values.size(); ++i) {
      const int from = kPlaying + 2 + kEach * static_cast<int>(i);
      Pen slide = c.stage(from, from + kEach - 2);
      slide.add(text(wall.x - 60, wall.y - 64, 120, 20, std::to_string(i + 1) + " of " + std::to_string(values.size()), 15, inkBrown));
      if (buttons && values[i] >= 1 && values[i] <= 3)
        puzzles::pressButton(slide.at(wall.x, wall.y + 6, 0.9), values[i]);
      else
        slide.add(text(wall.x - 50, wall.y - 44, 100, 96, std::to_string(values[i]), 78, inkBrown).bold());
    }
  };
  return s;
}

// ---------------------------------------------------------------- the buttons' card

// An ordered lock's buttons on a card, in the order they open it, an arrow between each
// and the next: {"card": "buttons", "clueOf": "Z_3_CLIP1", "at": [x, y], "emblem": prop}.
// The lock's three faces (moon, star, sun) show as themselves, a button past them by its
// number.
Draw buttonsCard(const Entry& clue) {
  std::optional<Thing> emblem;
  if (clue.has("emblem")) emblem = studyProps().find(clue, "emblem")(clue);
  return [c = clue.point("at"), values = clueValues(clue), emblem](const Pen& p) {
    const double step = 84, n = static_cast<double>(values.size());
    const double w = n * step + (emblem ? 110 : 40), h = 150;
    clueCard(p, c, w, h, emblem ? &*emblem : nullptr);
    const double left = c.x - w / 2 + (emblem ? 96 : 20);
    for (std::size_t i = 0; i < values.size(); ++i) {
      const double x = left + (static_cast<double>(i) + 0.5) * step, y = c.y + 4;
      if (values[i] >= 1 && values[i] <= 3)
        puzzles::pressButton(p.at(x, y, 0.62), values[i]);
      else
        p.add({circle(x, y, 27, pal::goldDeep), circle(x, y, 24, "#4a2f1c"), text(x - 24, y - 20, 48, 40, std::to_string(values[i]), 30, pal::parchment).bold()});
      p.add(text(x - 20, y + 32, 40, 22, std::to_string(i + 1), 16, inkBrown));
      if (i + 1 < values.size())
        p.add(poly({{x + step / 2 - 6, y - 8}, {x + step / 2 + 6, y}, {x + step / 2 - 6, y + 8}}, inkBrown));
    }
  };
}

const bool kRegistered = [] {
  for (auto [name, make] : std::initializer_list<std::pair<const char*, Thing (*)()>>{
           {"globeStand", globeStand}, {"readingStand", readingStand}, {"writingSlope", writingSlope},
           {"wainscotPanel", wainscotPanel}, {"gasBracket", gasBracket}, {"tileCabinet", tileCabinet},
           {"marquetryCasket", marquetryCasket}, {"magicLantern", magicLantern}, {"buttonCasket", buttonCasket}})
    studyProps().add(name, [make = make](const Entry&) { return make(); });
  studyProps().add("bookcaseDoor", [](const Entry&) { return withLooks(doorProp(bookcaseDoor())); });
  studySpots().add("door", door).add("plain", plain).add("look", look).add("lid", lid).add("reveal", reveal).add("switch", switchBuild)
      .add("coverSwap", coverSwap).add("itemSwap", itemSwap).add("magicLantern", lanternSpot);
  studyClues().add("buttons", buttonsCard);
  studyTargets().add("numeralsPlate", tilePlate(puzzles::TileSet::Numerals)).add("shapesPlate", tilePlate(puzzles::TileSet::Shapes));
  return true;
}();

}  // namespace
}  // namespace art::levels::level1
