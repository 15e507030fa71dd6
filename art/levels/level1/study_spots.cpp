/*
 * Turns spot descriptions into the study's scene and its close-ups. The kind builders (useSpot,
 * swapSpot, lockSpot) fill in a StudySpot: the looks for the scene picture, the looks for the
 * close-up by frame, and a `dress` step held back as a lambda. buildStudyScene first hands the
 * spots to the room kit, then runs those steps, because dressing needs the pen with which the kit
 * drew the thing. Boxes and points in thing units pass through `c.at`; puzzle positions are stage
 * points already.
 */
#include "levels/level1/study_spots.h"

#include <algorithm>
#include <utility>

#include "art_builder.h"
#include "common/palette.h"
#include "levels/level1/study_room.h"
#include "levels/level_frame.h"
#include "puzzles/puzzle_art.h"

namespace art::levels::level1 {

namespace {

std::string num(int n) { return std::to_string(n); }

// An item lying in a scene picture is drawn about this many stage units across.
constexpr double kPictureItem = 22;
// Where items fly in from: the side of the inventory column.
constexpr Pt kFromPanel{150, 430};

// An opened compartment behind a puzzle, centred on a stage point.
void compartment(const Pen& p, Pt c) {
  p.add({rrect(c.x - 104, c.y - 78, 208, 156, 16, pal::goldDeep), rrect(c.x - 96, c.y - 70, 192, 140, 12, "#2a1a10"),
         poly({{c.x - 96, c.y - 70}, {c.x - 80, c.y - 54}, {c.x - 80, c.y + 54}, {c.x - 96, c.y + 70}}, "#1a100a"),
         poly({{c.x + 96, c.y - 70}, {c.x + 80, c.y - 54}, {c.x + 80, c.y + 54}, {c.x + 96, c.y + 70}}, "#1a100a"),
         rrect(c.x - 70, c.y - 20, 140, 70, 14, "#6b1f24"), ellipse(c.x - 60, c.y - 14, 120, 40, "#8c2a30"),
         circle(c.x, c.y, 90, "#ffd36a14")});
}

}  // namespace

// ---------------------------------------------------------------- the room

void buildStudyScene(Doc& d, int level, int scene, Draw extras, const std::vector<StudySpot>& spots) {
  // Shared with the prop lambdas below, which store their pen here as they are drawn; spot i owns
  // slot i. A slot stays empty if its prop is never drawn, and a second drawing would replace the
  // first pen.
  auto pens = std::make_shared<std::vector<std::optional<Pen>>>(spots.size());
  std::vector<Spot> kit;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const StudySpot& s = spots[i];
    const Thing close = s.closeThing ? *s.closeThing : s.thing;
    Prop prop{close.w, close.h, [close, looks = s.closeLooks, pens, i](const Pen& p) {
                (*pens)[i] = p;
                for (const LookSpan& l : looks) close.draw(p.during(l.first, l.last), l.look);
              }};
    Spot k{prop, s.place.x, s.place.y, s.place.w, s.place.h, s.backing, {}};
    // The scene picture is drawn in the scene thing's own units, whatever the close-up shows.
    k.picture = [s, level](Doc& d, Symbol& pic, const Pen&) {
      Pen placed = fitted(Pen(pic), s.thing.w, s.thing.h, s.place.x, s.place.y, s.place.w, s.place.h);
      // A spot with its own picture skips everything below, so that function has to set up its own
      // frames, labels and items.
      if (s.picture) {
        s.picture(d, pic, placed);
        return;
      }
      // One frame per entry, frames counted from 1 and entries from 0: with {0, 2, 3}, label "a2"
      // is frame 2 and shows look 2.
      const int n = static_cast<int>(s.pictureLooks.size());
      pic.frames(n);
      for (int f = 1; f <= n; ++f) {
        pic.label("a" + num(f), f);
        s.thing.draw(placed.during(f), s.pictureLooks[static_cast<std::size_t>(f - 1)]);
      }
      for (const StudySpot::Item& it : s.pictureItems)
        pic.child("obj" + num(it.item) + "_0", iconName(level, it.item), placed.x(it.at.x), placed.y(it.at.y))
            .on(it.frame)
            .scale(kPictureItem / 56);
    };
    kit.push_back(std::move(k));
  }
  buildScene(d, studyScene(level, scene, std::move(extras), std::move(kit)));
  for (std::size_t i = 0; i < spots.size(); ++i) {
    // Must come after buildScene, since the pens are empty until the props have been drawn.
    if (!spots[i].dress || !(*pens)[i]) continue;
    // Spots are numbered from 1 in the order they were pushed: the third spot of scene 2 in level
    // 1 is "L1_S2_m3_1".
    Symbol& close = d.symbol("L" + num(level) + "_S" + num(scene) + "_m" + num(static_cast<int>(i) + 1) + "_1");
    CloseUp c(d, close, *(*pens)[i], CloseUpStyle{level, "#120a05c8", {"#ffd36a30", "#ffe9a040", "#fff6d060"}});
    spots[i].dress(c);
  }
}

// ---------------------------------------------------------------- dressing a close-up

// ---------------------------------------------------------------- kinds

StudySpot useSpot(Thing t, Box place, Backing b, UseArt a) {
  // The item flies in over frames 2 to 9, the look changes at kCut, and the flash from 7 to 14
  // spans that change. Move these numbers together.
  constexpr int kCut = 10, kDone = 16;
  StudySpot s;
  s.thing = std::move(t);
  s.place = place;
  s.backing = b;
  s.pictureLooks = {0, 1};
  // Item number 0 means nothing is offered.
  if (a.offers) s.pictureItems = {{2, a.offers, a.inPicture}};
  s.closeLooks = {{1, kCut - 1, 0}, {kCut, kDone, 1}};
  s.dress = [a](CloseUp& c) {
    c.frames(kDone).label("a1", 1).label("a2", 2).label("a3", kDone);
    Box hit = c.at(a.hit);
    c.tap("hitMc", hit, 1, 1);
    c.flyIn(a.needs, hit.centre(), 2, 9);
    c.flash(hit.centre(), 90, 7, 14);
    if (a.clue) c.fadeIn("clue", a.clue, 11, 15, kDone);
    if (a.offers) c.pick(a.offers, c.at(a.pick), kDone);
  };
  return s;
}

StudySpot swapSpot(Thing t, Box place, Backing b, SwapArt a) {
  constexpr int kUsing = 2, kUsed = 3, kPuzzle = 14, kSuccess = 15, kDone = 26;
  StudySpot s;
  s.thing = std::move(t);
  s.place = place;
  s.backing = b;
  // The thing needs four looks, 0 to 3. Look 1 appears in the close-up alone, while the item
  // works, and look 3 in the picture alone, with the reward.
  s.pictureLooks = {0, 2, 3};
  s.pictureItems = {{3, a.reward, a.inPicture}};
  s.closeLooks = {{1, 1, 0}, {kUsing, 8, 1}, {9, kDone, 2}};
  double tw = s.thing.w, th = s.thing.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.frames(kDone).label("a1", 1).label("a2", kUsing).label("a3", kUsed).label("a4", kPuzzle).label("a5", kSuccess).label("a6", kDone);
    c.tap("clickmc", c.at(Box{0, 0, tw, th}), 1, 1);
    Box hit = c.at(a.hit);
    c.tap("hitMc", hit, kUsing, kUsing);
    c.flyIn(a.needs, hit.centre(), kUsed, 8);
    c.flash(hit.centre(), 90, 7, 13);
    c.veil(kPuzzle, kDone);
    if (a.target) a.target(c.stage(kPuzzle, kPuzzle));
    // The puzzle sinks 40 units and shrinks between frames 15 and 23, while the compartment starts
    // to appear at 17, so the two overlap.
    c.puzzle(a.puzzle, a.puzAt, kPuzzle, kDone - 1, a.puzScale)
        .key(kSuccess, a.puzAt.x, a.puzAt.y, 1, a.puzScale)
        .key(kDone - 3, a.puzAt.x, a.puzAt.y + 40, 0, a.puzScale * 0.9);
    openCompartment(c, a.puzAt, kSuccess + 2, kDone, a.reward);
  };
  return s;
}

StudySpot lockSpot(Thing t, Box place, Backing b, LockArt a) {
  constexpr int kFace = 2, kOpening = 3, kOpen = kOpening + puzzles::kOpeningFrames;
  StudySpot s;
  s.thing = std::move(t);
  s.place = place;
  s.backing = b;
  s.pictureLooks = {0, 1};
  s.pictureItems = {{2, a.reward, a.inPicture}};
  // The close-up keeps look 0 throughout, under the veil; look 1 is for the scene picture once the
  // lock is open.
  s.closeLooks = {{1, kOpen, 0}};
  double tw = s.thing.w, th = s.thing.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.frames(kOpen).label("a1", 1).label("a2", kFace).label("a3", kOpening).label("a4", kOpen);
    c.tap("clickmc", c.at(Box{0, 0, tw, th}), 1, 1);
    c.veil(kFace, kOpen);
    c.puzzle(a.puzzle, {450, 250}, kFace, kOpen);
    c.pick(a.reward, {450, 250}, kOpen);
  };
  return s;
}

void openCompartment(CloseUp& c, Pt at, int first, int done, int reward) {
  // `first` has to lie before done - 2; swapSpot passes 17 and 26, giving a fade from 17 to 24 and
  // the reward on 26.
  c.fadeIn("compartment", [at](const Pen& p) { compartment(p, at); }, first, done - 2, done);
  c.flash(at, 140, first + 2, done - 1);
  c.pick(reward, {at.x, at.y + 4}, done);
}

// ---------------------------------------------------------------- clue cards

void clueCard(const Pen& p, Pt c, double w, double h, const Thing* emblem) {
  p.add({rrect(c.x - w / 2 + 6, c.y - h / 2 + 8, w, h, 14, "#00000060"), rrect(c.x - w / 2, c.y - h / 2, w, h, 14, pal::parchment),
         rrect(c.x - w / 2, c.y - h / 2, w, h, 14).stroke(pal::parchmentEdge, 3),
         rrect(c.x - w / 2 + 8, c.y - h / 2 + 8, w - 16, h - 16, 10).stroke("#b08c5566", 1.5)});
  if (emblem) {
    // The emblem fits a 56-unit square, centred vertically by the 28 and set 18 units in from the
    // card's left edge.
    double x = c.x - w / 2 + 18, y = c.y - 28;
    p.add(rrect(x - 6, y - 6, 68, 68, 10, "#e9d7ae"));
    emblem->draw(fitted(p, emblem->w, emblem->h, x, y, 56, 56), 0);
  }
}

Draw dialCard(Pt c, int faces, std::vector<int> values, const Thing* emblem) {
  // Copied because the returned Draw may run after the caller's emblem is gone.
  std::optional<Thing> e;
  if (emblem) e = *emblem;
  return [c, faces, values = std::move(values), e](const Pen& p) {
    const double step = 84, n = static_cast<double>(values.size());
    // The extra width with an emblem makes room for it at the left. Four values give 4 * 84 + 110
    // = 446, and the dials start 96 units in, clear of the emblem.
    double w = n * step + (e ? 110 : 40), h = 150;
    clueCard(p, c, w, h, e ? &*e : nullptr);
    double left = c.x - w / 2 + (e ? 96 : 20);
    // The pen enlarges by 1.3, so the step is divided by 1.3 to keep the dials 84 stage units
    // apart.
    puzzles::dialClue(p.at(left + n * step / 2, c.y, 1.3), faces, values, step / 1.3);
  };
}

}  // namespace art::levels::level1
