/*
 * Turns descriptions of puzzles into spots: a prop, its small scene picture and a dress function
 * that lays out the close-up frame by frame. The spot makers store these as lambdas;
 * buildGlassScene builds the scene, noting the pen a prop is drawn with, and then runs the dress
 * functions with a CloseUp based on that pen, which turns prop units into stage units. The frames
 * given to labels become "a1", "a2" and so on in order, so taps, flights and fades must move
 * together with them. The level number is state shared by the whole file.
 */
#include "kits/glasshouse/glasshouse_spots.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "art_builder.h"
#include "common/palette.h"
#include "common/ui.h"
#include "kits/glasshouse/glasshouse_room.h"
#include "levels/level_frame.h"

namespace art::levels::level3 {

namespace {

std::string num(int n) { return std::to_string(n); }

// Goes into the names of icons, pickable items and close-up symbols, so a change halfway through
// building would make them point at another level.
int gLevel = 3;

// An item lying in a scene picture is drawn about this many stage units across.
constexpr double kPictureItem = 22;

// An opened compartment behind a puzzle, centred on a stage point: moss, a clay dish; no
// light of its own, so that once the item in it is taken nothing seems to wait there.
void compartment(const Pen& p, Pt c) {
  // Later shapes cover earlier ones: rim, dark inside, two slanted side walls that narrow the
  // opening from 96 to 80 either side for depth, then the moss and the dish on top of it.
  p.add({rrect(c.x - 104, c.y - 78, 208, 156, 16, "#2e4a2a"), rrect(c.x - 96, c.y - 70, 192, 140, 12, "#16241a"),
         poly({{c.x - 96, c.y - 70}, {c.x - 80, c.y - 54}, {c.x - 80, c.y + 54}, {c.x - 96, c.y + 70}}, "#0c140e"),
         poly({{c.x + 96, c.y - 70}, {c.x + 80, c.y - 54}, {c.x + 80, c.y + 54}, {c.x + 96, c.y + 70}}, "#0c140e"),
         ellipse(c.x - 70, c.y + 4, 140, 52, "#4f8f3a"), ellipse(c.x - 56, c.y + 12, 112, 34, "#b0623a")});
}

// The scene picture of a use spot, on frames 1 and 2 (its labels start there): the thing
// is the same before and after, the item the player put in shows on the second.
std::function<void(Doc&, Symbol&, const Pen&)> twoLooks(Prop prop, std::function<void(Symbol&, const Pen&)> after) {
  // The prop is drawn with the pen as given, not limited to a frame, so the two looks differ just
  // by what `after` adds. An empty `after` leaves them alike.
  return [prop, after](Doc&, Symbol& pic, const Pen& placed) {
    prop.draw(placed);
    if (after) after(pic, placed);
  };
}

// The prop as a close-up shows it over its frames: shut on 1..shutLast, opened after.
Prop openingAfter(const Prop& p, int shutLast, int last) {
  // The returned prop splits the frames inside its own draw, so whoever draws it needs to know
  // nothing about opening. With shutLast 4 and last 20 the shut look covers 1 to 4 and the opened
  // one 5 to 20. Both looks get called, so p must have an opened one.
  return {p.w, p.h,
          [p, shutLast, last](const Pen& pen) {
            p.draw(pen.during(1, shutLast));
            p.opened(pen.during(shutLast + 1, last));
          },
          p.opened};
}

// `at` is in prop units and goes through the pen, but the scale does not: a drawing 56 across
// comes out 22 across however large the prop stands. An empty name means an item that merely lies
// there and takes the icon; a named one takes the pickable symbol.
void pictureItem(Symbol& pic, const Pen& placed, const std::string& name, int item, Pt at, int frame) {
  pic.child(name, name.empty() ? iconName(gLevel, item) : pickName(gLevel, item), placed.x(at.x), placed.y(at.y))
      .on(frame)
      .scale(kPictureItem / 56);
}

// The scene picture of a spot that opens, on frames 1 and 2 (its labels start there): the
// prop shut on the first, its opened look on the second (the kit refuses a prop without
// one).
std::function<void(Doc&, Symbol&, const Pen&)> shutAndOpen(Prop prop) {
  return [prop](Doc&, Symbol&, const Pen& placed) {
    prop.draw(placed.during(1));
    prop.opened(placed.during(2));
  };
}

// A spot of the prop standing in its place of the room, before its pictures and dressing.
GlassSpot standing(Prop p, Box place, Backing b) {
  GlassSpot s;
  s.prop = std::move(p);
  s.place = place;
  s.backing = b;
  return s;
}

// A spot of a thing that opens on the item it offers: its scene picture shut on "a1", open
// with the item (if any) at `inPicture` on "a2".
GlassSpot opensOnReward(const Prop& p, Box place, Backing b, int reward, Pt inPicture) {
  // A reward of 0 means that the thing opens on nothing, so no offer is recorded for the picture.
  GlassSpot s = standing(p, place, b);
  s.pictureStarts = {1, 2};
  if (reward) s.pictureOffers = {{reward, inPicture}};
  s.picture = shutAndOpen(p);
  return s;
}

}  // namespace

// Call this before the first spot is made and leave the level alone until the scene is built:
// doorSpot reads it at once, while the other makers read it later, when their pictures and dress
// functions run.
void setGlassLevel(int level) { gLevel = level; }
int glassLevel() { return gLevel; }

// ---------------------------------------------------------------- the room

void buildGlassScene(Doc& d, int scene, Draw wall, Draw closeWall, Draw extras, const std::vector<GlassSpot>& spots) {
  // One slot per spot, sized up front so that index i is valid inside the lambdas. Ownership is
  // shared because the lambdas move into the scene while this function still reads the slots at
  // the end.
  auto pens = std::make_shared<std::vector<std::optional<Pen>>>(spots.size());
  std::vector<Spot> kit;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const GlassSpot& s = spots[i];
    // Wraps the prop's draw to note the pen the kit places it with; a further drawing would
    // overwrite the slot, so the last one counts. The spot's own pictures captured the unwrapped
    // prop and therefore do not disturb the slot.
    Prop prop{s.prop.w, s.prop.h, [draw = s.prop.draw, pens, i](const Pen& p) {
                (*pens)[i] = p;
                draw(p);
              }};
    Spot k{prop, s.place.x, s.place.y, s.place.w, s.place.h, s.backing, s.picture, s.kind, s.pictureStarts};
    // the items offered lie in the picture on the label its kind offers them on
    if (!s.pictureOffers.empty())
      k.picture = [s](Doc& d, Symbol& pic, const Pen& placed) {
        // The picture is drawn first so that the offered items lie on top of it.
        s.picture(d, pic, placed);
        const int frame = offeredFrame(pic, s.kind, LabelsOf::Picture, s.pictureStarts);
        for (const GlassSpot::Offer& o : s.pictureOffers)
          pictureItem(pic, placed, "obj" + num(o.item) + "_0", o.item, o.at, frame);
      };
    kit.push_back(std::move(k));
  }
  buildScene(d, glasshouseScene(scene, std::move(wall), std::move(closeWall), std::move(extras), std::move(kit)));
  for (std::size_t i = 0; i < spots.size(); ++i) {
    // Spots count from 0 here but from 1 in the names: the second spot of scene 1 on level 3 has
    // the close-up L3_S1_m2_1. This loop must follow buildScene, as the pens are empty before it.
    Symbol& close = d.symbol("L" + num(gLevel) + "_S" + num(scene) + "_m" + num(static_cast<int>(i) + 1) + "_1");
    // a close-up left undressed shows the thing as it is, on the one frame of its "a1"
    if (!spots[i].dress) layLabels(close, spots[i].kind, LabelsOf::CloseUp, {1});
    // Without a recorded pen there is no way to turn prop units into stage units, so such a
    // close-up is left undressed.
    if (!spots[i].dress || !(*pens)[i]) continue;
    CloseUp c(d, close, *(*pens)[i], CloseUpStyle{gLevel, "#0c1410c8", {"#fffbe030", "#eaffd040", "#ffffff60"}, 1, 0.6},
              spots[i].kind);
    spots[i].dress(c);
  }
}

// ---------------------------------------------------------------- dressing a close-up

// ---------------------------------------------------------------- kinds

GlassSpot useSpot(Prop p, Box place, Backing b, UseArt a) {
  // The item flies in on frames 2 to 9 and rests from 10 to 16, one run starting right after the
  // other so that it is neither doubled nor missing. The flash from 7 to 14 bridges the landing,
  // and a clue comes up from 11 to 15.
  constexpr int kDone = 16;
  GlassSpot s = standing(p, place, b);
  s.pictureStarts = {1, 2};
  if (a.offers) s.pictureOffers = {{a.offers, a.inPicture}};
  s.picture = twoLooks(p, [a](Symbol& pic, const Pen& placed) {
    pictureItem(pic, placed, "", a.needs, a.hit.centre(), 2);
  });
  s.dress = [a](CloseUp& c) {
    c.labels({1, 2, kDone});
    Box hit = c.at(a.hit);
    c.ghost(a.needs, hit.centre(), 1, 1);
    c.tap("a1", hit);
    c.flyIn(a.needs, hit.centre(), 2, 9);
    c.placed(a.needs, hit.centre(), 10, kDone);
    c.flash(hit.centre(), 90, 7, 14);
    if (a.clue) c.fadeIn("clue", a.clue, 11, 15, kDone);
    if (a.offers) c.pick(a.offers, c.at(a.pick));
  };
  return s;
}

GlassSpot lockSpot(Prop p, Box place, Backing b, LockArt a) {
  // The last label depends on the puzzle kit's own opening length, so a longer opening there moves
  // the reward's frame here without further changes.
  constexpr int kFace = 2, kOpening = 3, kOpen = kOpening + puzzles::kOpeningFrames;
  GlassSpot s = opensOnReward(p, place, b, a.reward, a.inPicture);
  double tw = p.w, th = p.h;
  s.dress = [a, tw, th](CloseUp& c) {
    // The tap covers the whole prop and is mapped from prop units. The puzzle and the reward use
    // fixed stage points instead, since the veil covers the thing from the puzzle frame on and
    // they need not line up with it.
    c.labels({1, kFace, kOpening, kOpen});
    c.tap("a1", c.at(Box{0, 0, tw, th}));
    c.veil(kFace, kOpen);
    c.puzzle(a.puzzle, {450, 260}, kFace, kOpen, a.puzScale);
    c.pick(a.reward, {450, 260});
  };
  return s;
}

namespace {
// The puzzle frames of a swap spot from `puzzle` on: the arrangement beside it, then the
// compartment opening with the reward on `done`.
void dressSwap(CloseUp& c, const SwapArt& a, int puzzle, int success, int done) {
  // For swapSpot the frames are 2, 3 and 14: the veil runs from 2 to 14, the arrangement to copy
  // shows on 2 alone, the solved puzzle sinks by 40 and fades out between 3 and 11, and the
  // compartment rises from 5 to 12. Keep `done` well past `success`, or these keys and fades would
  // fall out of order.
  c.veil(puzzle, done);
  if (a.target) a.target(c.stage(puzzle, puzzle));
  c.puzzle(a.puzzle, a.puzAt, puzzle, done - 1, a.puzScale)
      .key(success, a.puzAt.x, a.puzAt.y, 1, a.puzScale)
      .key(done - 3, a.puzAt.x, a.puzAt.y + 40, 0, a.puzScale * 0.9);
  c.fadeIn("compartment", [at = a.puzAt](const Pen& p) { compartment(p, at); }, success + 2, done - 2, done);
  c.flash(a.puzAt, 140, success + 4, done - 1);
  c.pick(a.reward, {a.puzAt.x, a.puzAt.y + 4});
}

// A swap behind an item, from "a1" on (its labels laid): a tap over `whole` opens the
// thing, the item wanted at `hit` goes in on "a2" and "a3", the swap follows on "a4".
void dressItemThenSwap(CloseUp& c, const ItemSwapArt& a, Box whole) {
  // The stage frames come from the labels, but the flight's 8 and 9 and the flash's 7 to 13 are
  // fixed. They suit the layout both callers use, with "a3" on 3 and "a4" on 14; move those labels
  // and these numbers must follow. `whole` arrives in stage units, whereas a.hit is still in prop
  // units.
  const int usingAt = c.frameOf("a2"), usedAt = c.frameOf("a3"), puzzle = c.frameOf("a4");
  Box hit = c.at(a.hit);
  c.tap("a1", whole);
  c.ghost(a.needs, hit.centre(), usingAt, usingAt);
  c.tap("a2", hit);
  c.flyIn(a.needs, hit.centre(), usedAt, 8);
  c.placed(a.needs, hit.centre(), 9, puzzle - 1);
  c.flash(hit.centre(), 90, 7, 13);
  dressSwap(c, a.swap, puzzle, c.frameOf("a5"), c.frameOf("a6"));
}
}  // namespace

GlassSpot swapSpot(Prop p, Box place, Backing b, SwapArt a) {
  constexpr int kPuzzle = 2, kSuccess = 3, kDone = 14;
  GlassSpot s = opensOnReward(p, place, b, a.reward, a.inPicture);
  double tw = p.w, th = p.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.labels({1, kPuzzle, kSuccess, kDone});
    c.tap("a1", c.at(Box{0, 0, tw, th}));
    dressSwap(c, a, kPuzzle, kSuccess, kDone);
  };
  return s;
}

namespace {
// `hit1`: the item's place empty ("a1") or with the item in, lit ("a2").
Symbol& usedMark(Doc& d, const std::string& name, int item) {
  // Both looks live in one symbol, so switching the mark is a change of its frame. The icon is
  // added after the glow to lie over it.
  Symbol& m = d.symbol(name).frames(2).label("a1", 1).label("a2", 2);
  Pen(m).during(1).add({circle(0, 0, 30, "#00000040"), circle(0, 0, 30).stroke("#2e4a2a", 3)});
  Pen(m).during(2).add({circle(0, 0, 44, "#fffbe050"), circle(0, 0, 30, "#fffbe080")});
  m.child("", iconName(gLevel, item)).on(2);
  return m;
}
}  // namespace

GlassSpot itemSwapSpot(Prop p, Box place, Backing b, ItemSwapArt a) {
  constexpr int kUsing = 2, kUsed = 3, kPuzzle = 14, kSuccess = 15, kDone = 26;
  GlassSpot s = standing(p, place, b);
  s.pictureStarts = {1, 2};
  s.pictureOffers = {{a.swap.reward, a.swap.inPicture}};
  s.picture = [a, p](Doc& d, Symbol& pic, const Pen& placed) {
    p.draw(placed.during(1));
    p.opened(placed.during(2));
    // The name is built on the picture's own name, and the close-up does the same with its own, so
    // the two marks are separate symbols and can differ in state.
    Symbol& mark = usedMark(d, pic.name() + "_hit1", a.needs);
    Pt at = a.hit.centre();
    pic.child("hit1", mark.name(), placed.x(at.x), placed.y(at.y)).on(1).scale(placed.scale() * 0.8);
  };
  double tw = p.w, th = p.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.labels({1, kUsing, kUsed, kPuzzle, kSuccess, kDone});
    Pt at = c.at(a.hit).centre();
    Symbol& mark = usedMark(c.doc(), c.symbol().name() + "_hit1", a.needs);
    // The mark sits in the close-up at a fixed scale of 1.4, unlike the one in the picture, which
    // shrinks with the prop.
    c.symbol().child("hit1", mark.name(), at.x, at.y).on(1).scale(1.4);
    dressItemThenSwap(c, a, c.at(Box{0, 0, tw, th}));
  };
  return s;
}

GlassSpot lidSpot(Prop p, Box place, Backing b, LidArt a) {
  // The labels fall on 1, 2, 10, 11 and 20, so the wait for the item is "a3". The shut look lasts
  // to 4 and the opened one starts on 5, in the midst of the flash from 2 to 9, which softens the
  // jump between them.
  constexpr int kOpening = 2, kLifted = 5, kWaiting = 10, kUsing = 11, kDone = 20;
  GlassSpot s = standing(openingAfter(p, kLifted - 1, kDone), place, b);
  s.pictureStarts = {1, 2, 3};
  if (a.offers) s.pictureOffers = {{a.offers, a.inPicture}};
  // The picture counts frames 1 to 3 of its own, so it has to use p as passed in; the wrapped prop
  // switches looks on close-up frames. With shutWhenDone the third look is the shut one again and
  // the item is not shown, being inside.
  s.picture = [p, a](Doc&, Symbol& pic, const Pen& placed) {
    p.draw(placed.during(1));
    if (a.shutWhenDone) {
      p.opened(placed.during(2));
      p.draw(placed.during(3));
    } else {
      p.opened(placed.during(2, 3));
      pictureItem(pic, placed, "", a.needs, a.hit.centre(), 3);
    }
  };
  double tw = p.w, th = p.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.labels({1, kOpening, kWaiting, kUsing, kDone});
    c.tap("a1", c.at(Box{0, 0, tw, th}));
    // the lid lifts in a breath of warm air from the soil
    c.flash(c.at(tw / 2, th / 3), 110, kOpening, kWaiting - 1);
    Box hit = c.at(a.hit);
    c.ghost(a.needs, hit.centre(), kWaiting, kWaiting);
    c.tap("a3", hit);
    c.flyIn(a.needs, hit.centre(), kUsing, 17);
    c.placed(a.needs, hit.centre(), 18, kDone);
    c.flash(hit.centre(), 90, 15, kDone - 1);
    if (a.clue) c.fadeIn("clue", a.clue, 16, 19, kDone);
    if (a.offers) c.pick(a.offers, c.at(a.pick));
  };
  return s;
}

GlassSpot lookSpot(Prop p, Box place, Backing b, Draw reading) {
  GlassSpot s = standing(p, place, b);
  s.dress = [reading](CloseUp& c) {
    c.labels({1});
    reading(c.stage(1, 1));
  };
  return s;
}

GlassSpot stagesSpot(Prop p, Box place, Backing b, StagesArt a) {
  // each stage plays over ten frames and rests on the next label
  constexpr int kPlay = 10, kEnd = 2 + 4 * (kPlay + 1) - 1;
  GlassSpot s = standing(p, place, b);
  s.pictureStarts = {1};
  s.picture = [p](Doc&, Symbol&, const Pen& placed) { p.draw(placed); };
  s.dress = [a](CloseUp& c) {
    // "a1", then each stage's playing and its rest
    std::vector<int> starts{1};
    for (int i = 0; i < 4; ++i) starts.insert(starts.end(), {2 + i * (kPlay + 1), 2 + i * (kPlay + 1) + kPlay});
    c.labels(starts);
    Box tap = c.at(a.tap);
    c.tap("a1", tap);
    for (int i = 0; i < 4; ++i) {
      const int start = 2 + i * (kPlay + 1);
      // Stage 1 rests on "a3", stage 2 on "a5" and stage 3 on "a7", and a tap there starts the
      // next. The fourth rest, "a9", gets none because nothing follows.
      if (i < 3) c.tap("a" + num(2 * i + 3), tap);  // the rest after stage i + 1
      // Stages are told the last frame of all, not their own last one, so that what they add can
      // stay in view to the end.
      a.stage(c, i + 1, start, kEnd);
    }
  };
  return s;
}

GlassSpot revealSpot(Prop p, Box place, Backing b, RevealArt a) {
  // These frames belong to the scene picture, where the change plays out; the close-up has just
  // two, shut on 1 and opened on 2, and sets no tap of its own.
  constexpr int kRevealing = 2, kRevealed = 14;
  GlassSpot s = standing(openingAfter(p, 1, 2), place, b);
  s.pictureStarts = {1, kRevealing, kRevealed};
  s.pictureOffers = {{a.offers, a.inPicture}};
  s.picture = [p, a](Doc& d, Symbol& pic, const Pen& placed) {
    p.draw(placed.during(1, kRevealed - 1));
    // the opened look comes up over the one as found, then stands alone
    Symbol& rising = d.symbol(pic.name() + "_rising");
    // The opened look needs a symbol of its own to be faded as one piece. It is drawn there at the
    // prop's place and scale, so the child can sit at 0, 0 and still match the plain drawing that
    // takes over on 14.
    p.opened(Pen(rising).at(placed.x(0), placed.y(0), placed.scale()));
    pic.child("", rising.name()).on(kRevealing, kRevealed - 1).key(kRevealing, 0, 0, 0).key(kRevealed - 1, 0, 0, 1);
    p.opened(placed.during(kRevealed));
  };
  s.dress = [a](CloseUp& c) {
    c.labels({1, 2});
    c.pick(a.offers, c.at(a.pick));
  };
  return s;
}

GlassSpot switchSpot(Prop p, Box place, Backing b, SwitchArt a) {
  // The item lands on 10, which is also "a3", the wait for the lever. The look changes on 13, two
  // frames into the lever's flash from 11 to 17, so the glow covers the switch from shut to
  // opened.
  constexpr int kUsing = 2, kLever = 10, kSwitching = 11, kThrown = 13, kDone = 18;
  GlassSpot s = standing(openingAfter(p, kThrown - 1, kDone), place, b);
  s.pictureStarts = {1, 2, 3};
  s.picture = [p, a](Doc&, Symbol& pic, const Pen& placed) {
    p.draw(placed.during(1, 2));
    p.opened(placed.during(3));
    pictureItem(pic, placed, "", a.needs, a.hit.centre(), 2);
    pictureItem(pic, placed, "", a.needs, a.hit.centre(), 3);
  };
  s.dress = [a](CloseUp& c) {
    c.labels({1, kUsing, kLever, kSwitching, kDone});
    Box hit = c.at(a.hit);
    c.ghost(a.needs, hit.centre(), 1, 1);
    c.tap("a1", hit);
    c.flyIn(a.needs, hit.centre(), kUsing, kLever - 1);
    c.placed(a.needs, hit.centre(), kLever, kDone);
    c.flash(hit.centre(), 80, 7, kLever - 1);
    Box lever = c.at(a.lever);
    c.tap("a3", lever);
    c.flash(lever.centre(), 110, kSwitching, kDone - 1);
  };
  return s;
}

GlassSpot replaySpot(Prop p, Box place, Backing b, ReplayArt a) {
  constexpr int kUsing = 2, kMended = 10, kPlaying = 11;
  // With 30 play frames the last label falls on 41. playFrames must be above 0, or the playing and
  // the end would share a frame.
  const int end = kPlaying + a.playFrames;
  GlassSpot s = standing(p, place, b);
  s.pictureStarts = {1, 2, 3};
  s.picture = [p, a](Doc&, Symbol& pic, const Pen& placed) {
    p.draw(placed);
    pictureItem(pic, placed, "", a.needs, a.hit.centre(), 2);
    pictureItem(pic, placed, "", a.needs, a.hit.centre(), 3);
    if (a.solved) a.solved(placed.during(3));
  };
  double tw = p.w, th = p.h;
  s.dress = [a, tw, th, end](CloseUp& c) {
    c.labels({1, kUsing, kMended, kPlaying, end});
    Box hit = c.at(a.hit);
    c.ghost(a.needs, hit.centre(), 1, 1);
    c.tap("a1", hit);
    c.flyIn(a.needs, hit.centre(), kUsing, kMended - 1);
    c.placed(a.needs, hit.centre(), kMended, end);
    c.flash(hit.centre(), 80, 7, kMended - 1);
    // Once mended, the whole thing answers a tap and not just the spot where the item went in.
    c.tap("a3", c.at(Box{0, 0, tw, th}));
    a.play(c, kPlaying, end);
  };
  return s;
}

GlassSpot orderSpot(Prop p, Box place, Backing b, OrderArt a) {
  constexpr int kKeys = 2, kSuccess = 3, kDone = 15;
  GlassSpot s = opensOnReward(p, place, b, a.reward, a.inPicture);
  double tw = p.w, th = p.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.labels({1, kKeys, kSuccess, kDone});
    c.tap("a1", c.at(Box{0, 0, tw, th}));
    c.veil(kKeys, kDone);
    if (a.board) a.board(c.stage(kKeys, kKeys));
    // the keys in rows of four about the middle of the stage
    const int cols = std::min(a.keys, 4), rows = (a.keys + 3) / 4;
    for (int k = 1; k <= a.keys; ++k) {
      Symbol& key = c.doc().symbol(c.name() + "_c" + num(k)).frames(2);
      a.key(Pen(key).during(1), k, false);
      a.key(Pen(key).during(2), k, true);
      const int col = (k - 1) % 4, row = (k - 1) / 4;
      const int inRow = row == rows - 1 ? a.keys - row * 4 : cols;
      c.symbol().child("c" + num(k), key.name(), 450 + (col - (inRow - 1) / 2.0) * 104, 250 + (row - (rows - 1) / 2.0) * 120).on(kKeys);
    }
    if (a.tryAgain) {
      // The first frame stays empty, so the sign is in place but unseen until it is turned to its
      // second.
      Symbol& sign = c.doc().symbol(c.name() + "_trymc").frames(2);
      Pen(sign).during(2).add({rrect(-120, -24, 240, 48, 10, "#4a3820"), rrect(-115, -19, 230, 38, 8, "#8a6a44"),
                               text(-120, -22, 240, 44, "Try again", 26, pal::parchment).bold()});
      c.symbol().child("trymc", sign.name(), 450, 84).on(kKeys);
    }
    c.flash({450, 250}, 150, kSuccess, kSuccess + 8);
    c.fadeIn("compartment", [](const Pen& p) { compartment(p, {450, 260}); }, kSuccess + 2, kDone - 2, kDone);
    if (a.reward) c.pick(a.reward, {450, 264});
  };
  return s;
}

namespace {
// Slot 0 is a blank so that seeds 1 to 4 index both tables directly.
const char* kSeed[] = {"", "#b0623a", "#e8c070", "#6a8a3a", "#8a4a8a"};
const char* kSeedEdge[] = {"", "#5a2a10", "#8a6a20", "#2a4a10", "#4a1a4a"};
}  // namespace

GlassSpot ballsSpot(Prop p, Box place, Backing b, BallsArt a) {
  constexpr int kUsing = 2, kUsed = 3, kTray = 11, kSuccess = 12, kDone = 25;
  GlassSpot s = standing(p, place, b);
  s.pictureStarts = {1, 2, 3};
  if (a.reward) s.pictureOffers = {{a.reward, a.inPicture}};
  s.picture = [p, a](Doc&, Symbol& pic, const Pen& placed) {
    p.draw(placed.during(1, 2));
    p.opened(placed.during(3));
    pictureItem(pic, placed, "", a.needs, a.hit.centre(), 2);
  };
  double tw = p.w, th = p.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.labels({1, kUsing, kUsed, kTray, kSuccess, kDone});
    c.tap("a1", c.at(Box{0, 0, tw, th}));
    Box hit = c.at(a.hit);
    c.ghost(a.needs, hit.centre(), kUsing, kUsing);
    c.tap("a2", hit);
    c.flyIn(a.needs, hit.centre(), kUsed, 8);
    c.placed(a.needs, hit.centre(), 9, kTray - 1);
    c.flash(hit.centre(), 90, 7, kTray - 1);
    c.veil(kTray, kDone);
    // the tray: cells with gaps between them, so that a seed lies on one cell only
    const double step = std::min({64.0, 420.0 / a.cols, 280.0 / a.rows}), cell = step - 8, r = step * 0.32;
    // Cells count from 1 along the rows. On that 7 by 5 tray, cell 1 lies at 232, 146 and cell 8
    // starts the second row at 232, 202. The centre is x 400 rather than 450 to leave room for the
    // arrows on the right.
    auto cellAt = [&a, step](int k) {
      return Pt{400 + ((k - 1) % a.cols - (a.cols - 1) / 2.0) * step, 258 + ((k - 1) / a.cols - (a.rows - 1) / 2.0) * step};
    };
    const double tw2 = a.cols * step + 36, th2 = a.rows * step + 36;
    c.stage(kTray, kTray).add({rrect(400 - tw2 / 2 + 6, 258 - th2 / 2 + 8, tw2, th2, 16, "#00000060"),
                               rrect(400 - tw2 / 2, 258 - th2 / 2, tw2, th2, 16, "#8a6a44"),
                               rrect(400 - tw2 / 2, 258 - th2 / 2, tw2, th2, 16).stroke("#4a3820", 4),
                               text(150, 60, 500, 30, "Tap a seed, then an arrow", 20, pal::parchment).bold()});
    Doc& d = c.doc();
    const std::string base = c.name() + "_";
    Pen(d.symbol(base + "cell")).add({rrect(-cell / 2, -cell / 2, cell, cell, 8, "#3a2a18"), rrect(-cell / 2, -cell / 2, cell, cell, 8).stroke("#22180c", 1.5)});
    for (int i = 1; i <= 4; ++i) {
      Pen(d.symbol(base + "goal" + num(i)))
          .add({rrect(-cell / 2, -cell / 2, cell, cell, 8, "#3a2a18"), circle(0, 0, r + 3).stroke(kSeed[i], 3),
                text(-r, -r * 0.8, 2 * r, 1.6 * r, num(i), r, std::string(kSeed[i]) + "d0").bold()});
      Pen(d.symbol(base + "seed" + num(i)))
          .add({ellipse(-r + 2, -r * 0.8 + 4, 2 * r, 1.6 * r, "#00000060"), ellipse(-r, -r * 0.8, 2 * r, 1.6 * r, kSeed[i]),
                ellipse(-r, -r * 0.8, 2 * r, 1.6 * r).stroke(kSeedEdge[i], 2), ellipse(-r * 0.6, -r * 0.6, r * 0.7, r * 0.4, "#ffffff70"),
                text(-r, -r * 0.7, 2 * r, 1.4 * r, num(i), r * 0.9, "#fff8e8").bold()});
    }
    for (int k = 1; k <= a.cols * a.rows; ++k) {
      // 0 stands for a plain cell. If two seeds shared a goal, the later number would win.
      int goalOf = 0;
      for (int i = 1; i <= 4; ++i)
        if (a.goal[static_cast<std::size_t>(i - 1)] == k) goalOf = i;
      const Pt at = cellAt(k);
      c.symbol().child("c" + num(k), base + (goalOf ? "goal" + num(goalOf) : std::string("cell")), at.x, at.y).on(kTray);
    }
    // Seeds are added after all the cells so that they lie above them; a.start holds cell numbers
    // counted from 1, as cellAt expects.
    for (int i = 1; i <= 4; ++i) {
      const Pt at = cellAt(a.start[static_cast<std::size_t>(i - 1)]);
      c.symbol().child("b" + num(i), base + "seed" + num(i), at.x, at.y).on(kTray);
    }
    const char* dirs[] = {"", "up", "right", "down", "left"};
    // The order matches dirs, up, right, down, left, and slot 0 is again unused, so j picks the
    // direction and its place together.
    const Pt arrows[] = {{}, {700, 196}, {758, 256}, {700, 316}, {642, 256}};
    for (int j = 1; j <= 4; ++j) {
      Symbol& aa = d.symbol(base + "arrow_" + dirs[j]);
      ui::chevron(Pen(aa), 13, dirs[j], pal::parchment);
      Symbol& arrow = d.symbol(base + "arrow" + num(j));
      ui::roundFace(Pen(arrow), 28, "#4a3820", "#d9a441");
      arrow.child("aa", aa.name());
      c.symbol().child("d" + num(j), arrow.name(), arrows[j].x, arrows[j].y).on(kTray);
    }
    c.flash({400, 258}, 160, kSuccess, kSuccess + 8);
    c.fadeIn("compartment", [](const Pen& p) { compartment(p, {450, 260}); }, kSuccess + 3, kDone - 2, kDone);
    if (a.reward) c.pick(a.reward, {450, 264});
  };
  return s;
}

GlassSpot tapUseSwapSpot(Prop p, Box place, Backing b, ItemSwapArt a) {
  constexpr int kUsing = 2, kUsed = 3, kPuzzle = 14, kSuccess = 15, kDone = 26;
  // The first tap opens the prop itself, shut on frame 1 and opened from 2 to the end, so no
  // separate mark for the item is needed as in itemSwapSpot. The labels are the same as there,
  // which the shared dressing relies on.
  GlassSpot s = standing(openingAfter(p, 1, kDone), place, b);
  s.pictureStarts = {1, 2, 3};
  s.pictureOffers = {{a.swap.reward, a.swap.inPicture}};
  s.picture = [a, p](Doc&, Symbol& pic, const Pen& placed) {
    p.draw(placed.during(1));
    p.opened(placed.during(2, 3));
    pictureItem(pic, placed, "", a.needs, a.hit.centre(), 3);
  };
  double tw = p.w, th = p.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.labels({1, kUsing, kUsed, kPuzzle, kSuccess, kDone});
    dressItemThenSwap(c, a, c.at(Box{0, 0, tw, th}));
  };
  return s;
}

GlassSpot doorSpot(const DoorArt& door, Box place, int needs, Pt keyhole) {
  constexpr int kDone = 12;
  GlassSpot s;
  s.prop = doorProp(door);
  s.place = place;
  s.backing = Backing::Floor;
  s.pictureStarts = doorPictureStarts(door);
  // The name is fixed here, when the spot is made, and depends on the level alone.
  s.picture = doorPicture("L" + num(gLevel) + "_door", door);
  s.dress = [needs, keyhole](CloseUp& c) {
    c.labels({1, 2, kDone});
    Pt k = c.at(keyhole);
    c.ghost(needs, k, 1, 1);
    // The tap area is 80 by 80 in stage units around the mapped keyhole, so it stays easy to hit
    // however small the door is drawn.
    c.tap("a1", Box{k.x - 40, k.y - 40, 80, 80});
    c.flyIn(needs, k, 2, 9);
    c.placed(needs, k, 10, kDone);
    c.flash(k, 120, 6, kDone);
  };
  return s;
}

// ---------------------------------------------------------------- clues

namespace {
void card(const Pen& p, Pt c, double w, double h) {
  p.add({rrect(c.x - w / 2 + 6, c.y - h / 2 + 8, w, h, 14, "#00000060"), rrect(c.x - w / 2, c.y - h / 2, w, h, 14, pal::parchment),
         rrect(c.x - w / 2, c.y - h / 2, w, h, 14).stroke(pal::parchmentEdge, 3),
         rrect(c.x - w / 2 + 8, c.y - h / 2 + 8, w - 16, h - 16, 10).stroke("#b08c5566", 1.5)});
}
}  // namespace

Draw comboCard(Pt c, int faces, std::vector<int> values, const std::string& words) {
  return [c, faces, values = std::move(values), words](const Pen& p) {
    const double n = static_cast<double>(values.size());
    // Up to 8 dials keep the full pitch of 70. Ten get 60, a scale of about 0.86 and a card 640
    // wide.
    const double step = faces == 0 ? 100 : std::min(70.0, 600.0 / n);
    const double k = faces == 0 ? 0.8 : std::min(1.0, step / 70);
    double w = std::max(n * step + 40, 260.0), h = faces == 0 ? 170 : 100 + 100 * k;
    card(p, c, w, h);
    p.add(text(c.x - w / 2, c.y - h / 2 + 8, w, 24, words, 18, "#23461a").bold());
    Pen row = p.at(c.x, c.y + 14, k);
    if (faces == 0) {
      for (std::size_t i = 0; i < values.size(); ++i) {
        // The row's pen already scales by k, so dividing by k keeps the buttons 100 stage units
        // apart.
        double x = (static_cast<double>(i) - (n - 1) / 2) * step / k;
        puzzles::pressButton(row.at(x, 0), values[i]);
        row.add(text(x - 20, 48, 40, 30, num(static_cast<int>(i) + 1), 24, "#23461a").bold());
      }
    } else {
      puzzles::dialClue(row, faces, values, step / k);
    }
  };
}

Draw bellCard(Pt c, std::vector<int> order, const std::string& words) {
  return [c, order = std::move(order), words](const Pen& p) {
    // Eight bells get a pitch of 77.5 and a card 660 wide. As n is a double, an empty order
    // divides to infinity, the pitch falls back to 84 and a bare card 260 wide is left.
    const double n = static_cast<double>(order.size()), step = std::min(84.0, 620.0 / n);
    double w = std::max(n * step + 40, 260.0), h = 150;
    card(p, c, w, h);
    p.add(text(c.x - w / 2, c.y - h / 2 + 8, w, 24, words, 18, "#23461a").bold());
    for (std::size_t i = 0; i < order.size(); ++i) {
      const double x = c.x + (static_cast<double>(i) - (n - 1) / 2) * step, y = c.y + 16;
      p.add({line(x, y - 44, x, y - 28, "#8a6a44", 1.5), poly({{x - 13, y - 28}, {x + 13, y - 28}, {x + 20, y + 14}, {x - 20, y + 14}}, "#c0653a"),
             poly({{x - 13, y - 28}, {x + 13, y - 28}, {x + 20, y + 14}, {x - 20, y + 14}}).stroke("#7a3a1c", 1.5),
             rect(-23 + x, y + 12, 46, 7, "#e08a5a"), text(x - 16, y - 22, 32, 30, num(order[i]), 22, "#f4ead0").bold()});
      // Arrows stand between neighbours, so the last bell gets none.
      if (i + 1 < order.size())
        p.add(poly({{x + step / 2 - 6, y - 10}, {x + step / 2 + 6, y - 4}, {x + step / 2 - 6, y + 2}}, "#23461a"));
    }
  };
}

Draw tileCard(Pt c, puzzles::TileSet set, std::vector<int> faces, const std::string& words) {
  return [c, set, faces = std::move(faces), words](const Pen& p) {
    const double n = static_cast<double>(faces.size());
    // The tiles keep their pitch of 60 and the card grows instead: five make it 340 wide, three or
    // fewer leave it at 220.
    double w = std::max(n * 60 + 40, 220.0), h = 110;
    card(p, c, w, h);
    p.add(text(c.x - w / 2, c.y - h / 2 + 6, w, 24, words, 17, "#23461a").bold());
    puzzles::tileClue(p.at(c.x, c.y + 14), set, faces, 60, 48);
  };
}

}  // namespace art::levels::level3
