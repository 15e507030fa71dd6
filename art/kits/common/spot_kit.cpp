/*
 * Turns spots whose things change look into scene pictures and close-ups. The builders in the
 * second half only fill in a ThingSpot, leaving its drawing to lambdas that hold their own copies.
 * buildThingScene then runs these in two passes: building the room draws each thing and records
 * the pen it was drawn with, and dressing afterwards uses that pen to turn thing units into stage
 * positions.
 */
#include "kits/common/spot_kit.h"

#include <memory>
#include <utility>

#include "art_builder.h"
#include "levels/data/placing.h"
#include "levels/level_frame.h"
#include "puzzles/puzzle_art.h"

namespace art::levels {

namespace {

std::string num(int n) { return std::to_string(n); }

// An item lying in a scene picture is drawn about this many stage units across.
constexpr double kPictureItem = 22;

}  // namespace

Prop Thing::prop(int look) const {
  // The lambda takes a copy of the draw function rather than reaching it through this, so the prop
  // stays usable after its Thing is gone.
  Look d = draw;
  return {w, h, [d, look](const Pen& p) { d(p, look); }};
}

// A look outside 1 to changes.size(), or one whose change is an empty function, shows the base
// alone. With one change, look 1 is base plus change, while looks 0 and 2 are just the base.
Thing withLooks(Prop base, std::vector<Draw> changes) {
  return {base.w, base.h, [base, changes = std::move(changes)](const Pen& p, int look) {
            base.draw(p);
            if (look >= 1 && look <= static_cast<int>(changes.size()) && changes[static_cast<std::size_t>(look - 1)])
              changes[static_cast<std::size_t>(look - 1)](p);
          }};
}

// ---------------------------------------------------------------- the room

void buildThingScene(Doc& d, int level, int scene, const std::function<Scene(std::vector<Spot>)>& room,
                     const CloseUpStyle& style, const std::vector<ThingSpot>& spots) {
  // One slot per spot, shared because copies of the prop's lambda must all write to the same
  // vector. A slot stays empty until its close-up is drawn, which happens inside buildScene.
  auto pens = std::make_shared<std::vector<std::optional<Pen>>>(spots.size());
  std::vector<Spot> kit;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const ThingSpot& s = spots[i];
    const Thing close = s.closeThing ? *s.closeThing : s.thing;
    Prop prop{close.w, close.h, [close, looks = s.closeLooks, pens, i](const Pen& p) {
                (*pens)[i] = p;
                for (const LookSpan& l : looks) close.draw(p.during(l.first, l.last), l.look);
              }};
    Spot k{prop, s.place.x, s.place.y, s.place.w, s.place.h, s.backing, {}, s.kind, s.pictureFrames};
    // The same default is worked out again inside the picture lambda below; the two must agree, or
    // labels and looks would start on different frames.
    if (!s.picture && k.pictureStarts.empty())
      for (int f = 1; f <= static_cast<int>(s.pictureLooks.size()); ++f) k.pictureStarts.push_back(f);
    // The scene picture is drawn in the scene thing's own units, whatever the close-up shows.
    k.picture = [s, level](Doc& d, Symbol& pic, const Pen&) {
      Pen placed = fitted(Pen(pic), s.thing.w, s.thing.h, s.place.x, s.place.y, s.place.w, s.place.h);
      if (s.picture) {
        s.picture(d, pic, placed);
        return;
      }
      // one look per label, from the frame it starts on to the next label
      const int n = static_cast<int>(s.pictureLooks.size());
      std::vector<int> at = s.pictureFrames;
      if (at.empty())
        for (int f = 1; f <= n; ++f) at.push_back(f);
      for (int l = 0; l < n; ++l) {
        int first = at[static_cast<std::size_t>(l)];
        // Each look ends just before the next label, and the last one ends on the final start.
        // Starts {1, 8} with two looks give look 0 frames 1 to 7 and look 1 frame 8 alone. Given
        // starts must number at least as many as the looks.
        int last = l + 1 < n ? at[static_cast<std::size_t>(l + 1)] - 1 : at.back();
        s.thing.draw(placed.during(first, last), s.pictureLooks[static_cast<std::size_t>(l)]);
      }
      for (const ThingSpot::Item& it : s.pictureItems)
        pic.child("obj" + num(it.item) + "_0", iconName(level, it.item), placed.x(it.at.x), placed.y(it.at.y))
            .on(offeredFrame(pic, s.kind, LabelsOf::Picture, at), at.back())
            .scale(kPictureItem / 56);
      if (s.pictureExtra) s.pictureExtra(d, pic, placed);
    };
    kit.push_back(std::move(k));
  }
  buildScene(d, room(std::move(kit)));
  for (std::size_t i = 0; i < spots.size(); ++i) {
    // Symbols count spots from 1, so the first spot of level 3, scene 2 is "L3_S2_m1_1". The order
    // of the list therefore decides which close-up gets which dressing.
    Symbol& close = d.symbol("L" + num(level) + "_S" + num(scene) + "_m" + num(static_cast<int>(i) + 1) + "_1");
    // a close-up left undressed shows the thing as it is, on the one frame of its "a1"
    if (!spots[i].dress) layLabels(close, spots[i].kind, LabelsOf::CloseUp, {1});
    if (!spots[i].dress || !(*pens)[i]) continue;
    CloseUp c(d, close, *(*pens)[i], style, spots[i].kind);
    spots[i].dress(c);
  }
}

// ---------------------------------------------------------------- kinds

ThingSpot useSpot(Thing t, Box place, Backing b, UseThingArt a) {
  // The item flies in over frames 2 to 9 and the look changes on frame 10, under a flash lasting
  // from 7 to 14. Moving kCut alone would break that timing.
  constexpr int kCut = 10, kDone = 16;
  ThingSpot s;
  s.thing = std::move(t);
  s.place = place;
  s.backing = b;
  s.pictureLooks = {0, 1};
  // offers, inPicture and picks are parallel lists: both lists of points need an entry for every
  // offered item, as they are indexed without a check.
  for (std::size_t i = 0; i < a.offers.size(); ++i) s.pictureItems.push_back({a.offers[i], a.inPicture[i]});
  s.closeLooks = {{1, kCut - 1, 0}, {kCut, kDone, 1}};
  s.dress = [a](CloseUp& c) {
    c.labels({1, 2, kDone});
    Box hit = c.at(a.hit);
    c.tap("a1", hit);
    c.flyIn(a.needs, hit.centre(), 2, 9);
    c.flash(hit.centre(), 90, 7, 14);
    if (a.clue) c.fadeIn("clue", a.clue, 11, 15, kDone);
    for (std::size_t i = 0; i < a.offers.size(); ++i) c.pick(a.offers[i], c.at(a.picks[i]));
  };
  return s;
}

ThingSpot lockSpot(Thing t, Box place, Backing b, LockArt a) {
  // The open label follows the puzzle's own opening length, so a change to kOpeningFrames moves
  // the veil, the puzzle and the last label together.
  constexpr int kFace = 2, kOpening = 3, kOpen = kOpening + puzzles::kOpeningFrames;
  ThingSpot s;
  s.thing = std::move(t);
  s.place = place;
  s.backing = b;
  s.pictureLooks = {0, 1};
  s.pictureItems = {{a.reward, a.inPicture}};
  s.closeLooks = {{1, kOpen, 0}};
  double tw = s.thing.w, th = s.thing.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.labels({1, kFace, kOpening, kOpen});
    c.tap("a1", c.at(Box{0, 0, tw, th}));
    c.veil(kFace, kOpen);
    c.puzzle(a.puzzle, {450, 250}, kFace, kOpen);
    c.pick(a.reward, {450, 250});
  };
  return s;
}

// Only the thing, place and backing of `placed` carry over; looks, dressing or kind set on it are
// dropped.
ThingSpot lockSpot(const ThingSpot& placed, const Entry& spot) {
  Entry a = spot.at("art");
  return lockSpot(placed.thing, placed.place, placed.backing,
                  {.puzzle = spot.instance(), .reward = offeredItem(spot), .inPicture = a.point("inPicture")});
}

ThingSpot keyDoorSpot(const Entry& spot, const DoorArt& door) {
  Entry a = spot.at("art");
  const int needs = spot.integer("needs");
  const Pt keyhole = a.point("keyhole");
  ThingSpot s;
  s.thing = withLooks(doorProp(door));
  s.place = a.box("place");
  s.backing = Backing::Floor;
  s.pictureFrames = doorPictureStarts(door);
  // The door's symbol is named after the scene, not the spot: a picture name starting "L3_S2_m4"
  // gives "L3_S2_door".
  s.picture = [door](Doc& d, Symbol& pic, const Pen& placed) {
    doorPicture(pic.name().substr(0, pic.name().find("_m")) + "_door", door)(d, pic, placed);
  };
  s.closeLooks = {{1, 12, 0}};
  s.dress = [needs, keyhole](CloseUp& c) {
    constexpr int kDone = 12;
    c.labels({1, 2, kDone});
    Pt k = c.at(keyhole);
    // The key is handed on without a gap: outline on frame 1, flight over 2 to 9, resting in the
    // keyhole from 10 to 12.
    c.ghost(needs, k, 1, 1);
    c.tap("a1", Box{k.x - 40, k.y - 40, 80, 80});
    c.caption("it is locked", 1, 1);
    c.flyIn(needs, k, 2, 9);
    c.placed(needs, k, 10, kDone, 0.8);
    c.flash(k, 120, 6, kDone);
  };
  return s;
}

ThingSpot placedThing(const Entry& spot, Thing thing) {
  Entry a = spot.at("art");
  ThingSpot s;
  s.thing = std::move(thing);
  s.place = a.box("place");
  s.backing = backingOf(a);
  return s;
}

// `done` must be at least first + 3 for the flash to have a valid span. With first 20 and done 30
// it runs from 22 to 29, ending just before the done frame.
void openCompartment(CloseUp& c, const std::function<void(const Pen&, Pt)>& compartment, Pt at, int first, int done,
                     int reward) {
  c.fadeIn("compartment", [compartment, at](const Pen& p) { compartment(p, at); }, first, done - 2, done);
  c.flash(at, 140, first + 2, done - 1);
  c.pick(reward, {at.x, at.y + 4});
}

}  // namespace art::levels
