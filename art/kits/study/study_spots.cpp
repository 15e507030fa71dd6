/*
 * Turns spot data and art into the study's close-ups and draws its clue cards. Each kind sets the
 * thing's looks by frame and leaves a dress closure that later hangs taps, flashes and the puzzle
 * on the same frame numbers, so the two must agree. Both kinds end by opening the study's
 * compartment with the reward.
 */
#include "kits/study/study_spots.h"

#include <algorithm>
#include <utility>

#include "art_builder.h"
#include "common/palette.h"
#include "kits/study/study_room.h"
#include "levels/level_frame.h"
#include "puzzles/puzzle_art.h"

namespace art::levels::level1 {

namespace {


// An opened compartment behind a puzzle, centred on a stage point.
void compartment(const Pen& p, Pt c) {
  p.add({rrect(c.x - 104, c.y - 78, 208, 156, 16, pal::goldDeep), rrect(c.x - 96, c.y - 70, 192, 140, 12, "#2a1a10"),
         poly({{c.x - 96, c.y - 70}, {c.x - 80, c.y - 54}, {c.x - 80, c.y + 54}, {c.x - 96, c.y + 70}}, "#1a100a"),
         poly({{c.x + 96, c.y - 70}, {c.x + 80, c.y - 54}, {c.x + 80, c.y + 54}, {c.x + 96, c.y + 70}}, "#1a100a"),
         rrect(c.x - 70, c.y - 20, 140, 70, 14, "#6b1f24"), ellipse(c.x - 60, c.y - 14, 120, 40, "#8c2a30")});
}

}  // namespace

// ---------------------------------------------------------------- the room

void buildStudyScene(Doc& d, int level, int scene, Draw extras, const std::vector<StudySpot>& spots) {
  // The callback borrows extras and moves it out, so it has to run before this function returns,
  // and only once.
  buildThingScene(
      d, level, scene,
      [level, scene, &extras](std::vector<Spot> kit) { return studyScene(level, scene, std::move(extras), std::move(kit)); },
      CloseUpStyle{level, "#120a05c8", {"#ffd36a30", "#ffe9a040", "#fff6d060"}}, spots);
}

// ---------------------------------------------------------------- kinds

StudySpot keysSpot(const Entry& spot, KeysArt a) {
  constexpr int kKeys = 2, kSuccess = 3, kDone = 15;
  StudySpot s = placedSpot(spot);
  const int reward = spot.integer("offers");
  s.pictureLooks = {0, 1};
  s.pictureItems = {{reward, spot.at("art").point("inPicture")}};
  // The thing keeps look 0 for the whole close-up, as the compartment is drawn over it; only the
  // room picture goes on to look 1.
  s.closeLooks = {{1, kDone, 0}};
  s.dress = [a, reward](CloseUp& c) {
    c.labels({1, kKeys, kSuccess, kDone});
    c.tap("a1", c.at(a.tap));
    c.veil(kKeys, kDone);
    a.keys(c, kKeys, kSuccess, kDone);
    c.flash(a.at, a.burst, kSuccess, kSuccess + 8);
    openCompartment(c, a.at, kSuccess + 3, kDone, reward);
  };
  return s;
}

StudySpot swapSpot(Thing t, Box place, Backing b, SwapArt a) {
  constexpr int kUsing = 2, kUsed = 3, kPuzzle = 14, kSuccess = 15, kDone = 26;
  StudySpot s;
  s.thing = std::move(t);
  s.place = place;
  s.backing = b;
  s.pictureLooks = {0, 2, 3};
  s.pictureItems = {{a.reward, a.inPicture}};
  // The item flies in over frames 3 to 8, so the look changes at 9, under the flash of 7 to 13;
  // shift one range and the others must follow.
  s.closeLooks = {{1, 1, 0}, {kUsing, 8, 1}, {9, kDone, 2}};
  double tw = s.thing.w, th = s.thing.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.labels({1, kUsing, kUsed, kPuzzle, kSuccess, kDone});
    c.tap("a1", c.at(Box{0, 0, tw, th}));
    Box hit = c.at(a.hit);
    c.tap("a2", hit);
    c.flyIn(a.needs, hit.centre(), kUsed, 8);
    c.flash(hit.centre(), 90, 7, 13);
    c.veil(kPuzzle, kDone);
    if (a.target) a.target(c.stage(kPuzzle, kPuzzle));
    // Solved at 15, the tiles slide 40 down and fade by 23, while the compartment already opens
    // from 17, so the two overlap.
    c.puzzle(a.puzzle, a.puzAt, kPuzzle, kDone - 1, a.puzScale)
        .key(kSuccess, a.puzAt.x, a.puzAt.y, 1, a.puzScale)
        .key(kDone - 3, a.puzAt.x, a.puzAt.y + 40, 0, a.puzScale * 0.9);
    openCompartment(c, a.puzAt, kSuccess + 2, kDone, a.reward);
  };
  return s;
}

void openCompartment(CloseUp& c, Pt at, int first, int done, int reward) {
  art::levels::openCompartment(c, compartment, at, first, done, reward);
}

// ---------------------------------------------------------------- clue cards

void clueCard(const Pen& p, Pt c, double w, double h, const Thing* emblem) {
  p.add({rrect(c.x - w / 2 + 6, c.y - h / 2 + 8, w, h, 14, "#00000060"), rrect(c.x - w / 2, c.y - h / 2, w, h, 14, pal::parchment),
         rrect(c.x - w / 2, c.y - h / 2, w, h, 14).stroke(pal::parchmentEdge, 3),
         rrect(c.x - w / 2 + 8, c.y - h / 2 + 8, w - 16, h - 16, 10).stroke("#b08c5566", 1.5)});
  if (emblem) {
    double x = c.x - w / 2 + 18, y = c.y - 28;
    p.add(rrect(x - 6, y - 6, 68, 68, 10, "#e9d7ae"));
    emblem->draw(fitted(p, emblem->w, emblem->h, x, y, 56, 56), 0);
  }
}

Draw dialCard(Pt c, int faces, std::vector<int> values, const Thing* emblem) {
  std::optional<Thing> e;
  // Copied, because the returned drawing may run after the caller's emblem is gone.
  if (emblem) e = *emblem;
  return [c, faces, values = std::move(values), e](const Pen& p) {
    const double step = 84, n = static_cast<double>(values.size());
    double w = n * step + (e ? 110 : 40), h = 150;
    clueCard(p, c, w, h, e ? &*e : nullptr);
    // Three values with an emblem give w = 362 and left = c.x - 85, so the dials centre on c.x +
    // 41, clear of the emblem.
    double left = c.x - w / 2 + (e ? 96 : 20);
    // The pen enlarges by 1.3, so the step is divided by it to stay 84 on the card.
    puzzles::dialClue(p.at(left + n * step / 2, c.y, 1.3), faces, values, step / 1.3);
  };
}

}  // namespace art::levels::level1
