// The swap puzzle, every instance of the three levels on its own picture, driven by taps
// on the loaded art and by the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "engine/level_controller.h"
#include "puzzles/instances.h"
#include "support/puzzle_host.h"

namespace kh::test {
namespace {

using Move = std::pair<int, int>;

// The shortest sequence of swaps from the initial faces to the target faces, found by
// searching the instance's own tables (with lock on match, locked tiles stay put).
std::vector<Move> fewestSwaps(const SwapDef& d) {
  struct State {
    std::vector<int> faces;
    std::vector<bool> locked;
  };
  auto key = [](const State& s) {
    std::string k;
    for (std::size_t i = 1; i < s.faces.size(); ++i) k += char('0' + s.faces[i]) + std::string(s.locked[i] ? "!" : ".");
    return k;
  };
  auto solved = [&](const State& s) {
    for (int i = 1; i <= d.tiles; ++i)
      if (s.faces[i] != d.target[i]) return false;
    return true;
  };
  State start{d.initial, std::vector<bool>(d.initial.size(), false)};
  std::map<std::string, std::pair<std::string, Move>> from{{key(start), {"", {0, 0}}}};
  std::deque<State> queue{start};
  while (!queue.empty()) {
    State s = queue.front();
    queue.pop_front();
    if (solved(s)) {
      std::vector<Move> path;
      for (std::string k = key(s); !from[k].first.empty(); k = from[k].first) path.insert(path.begin(), from[k].second);
      return path;
    }
    for (int i = 1; i <= d.tiles; ++i)
      for (int j : d.partners[i]) {
        if (j < i || s.locked[i] || s.locked[j]) continue;
        State t = s;
        std::swap(t.faces[i], t.faces[j]);
        if (d.lockOnMatch)
          for (int k = 1; k <= d.tiles; ++k) t.locked[k] = t.locked[k] || t.faces[k] == d.target[k];
        std::string tk = key(t);
        if (from.count(tk)) continue;
        from[tk] = {key(s), {i, j}};
        queue.push_back(t);
      }
  }
  return {};
}

std::string tileName(int i) { return "m" + std::to_string(i); }
int swapMs(const SwapDef& d) { return static_cast<int>(std::llround(d.swapSeconds * 1000)); }

std::vector<int> faces(const PuzzleHost& h, const SwapDef& d) {
  std::vector<int> f{0};
  for (int i = 1; i <= d.tiles; ++i) {
    ClipPtr t = h.piece(tileName(i));
    f.push_back(t ? t->currentFrame() : -1);
  }
  return f;
}

std::vector<int> solvedFaces(const SwapDef& d) {
  if (!d.lockOnMatch) return d.target;
  std::vector<int> f(static_cast<std::size_t>(d.tiles) + 1, swap::kLockedFace);
  f[0] = 0;
  return f;
}

bool glowsWith(const ClipPtr& c, const Glow& g) {
  return c && c->glows().size() == 1 && c->glows()[0].color == g.color && c->glows()[0].alpha == g.alpha;
}

// Two taps and the slide.
void swapTiles(PuzzleHost& h, const SwapDef& d, Move m) {
  ASSERT_TRUE(h.tapPiece(tileName(m.first)));
  ASSERT_TRUE(h.tapPiece(tileName(m.second)));
  h.advance(swapMs(d));
}

// Into the instance's puzzle frame with its precondition set as the level sets it.
void openPuzzle(PuzzleHost& h, const SwapDef& d, bool precondition = true) {
  h.enter();
  if (precondition && d.precondition) h.lc().room().setFlag(d.precondition);
  h.openSpot();
  h.openCover();
  ASSERT_EQ(h.label(), d.setupLabel);
}

// Back out of the puzzle and into it again, the way the spot lets the player.
void leaveAndReturn(PuzzleHost& h) {
  ASSERT_TRUE(h.down());
  if (!h.closeUp()) h.openSpot();
  h.openCover();
}

class SwapInstance : public testing::TestWithParam<SwapCase> {};

TEST_P(SwapInstance, TheFewestSwapsSolveItAndTheSolvedStateStays) {
  const SwapDef& d = *GetParam().def;
  std::vector<Move> walk = fewestSwaps(d);
  ASSERT_EQ(static_cast<int>(walk.size()), GetParam().fewestSwaps) << "the tables disagree with the design's count";

  PuzzleHost h(d);
  openPuzzle(h, d);
  EXPECT_EQ(faces(h, d), d.initial);
  EXPECT_TRUE(h.inputOn());
  for (std::size_t k = 0; k < walk.size(); ++k) {
    swapTiles(h, d, walk[k]);
    if (k + 1 < walk.size()) {
      ASSERT_FALSE(h.lc().room().flag(d.solvedFlag)) << "solved early, at swap " << k + 1;
      ASSERT_TRUE(h.inputOn());
    }
  }
  if (d.lockOnMatch) {
    // The completion comes with the first marker to arrive once every tile is locked.
    EXPECT_FALSE(h.lc().room().flag(d.solvedFlag)) << "the completion waits for a marker to arrive";
    for (int t = 0; t < 600 && !h.lc().room().flag(d.solvedFlag); ++t) h.advance(1);
  }
  EXPECT_TRUE(h.lc().room().flag(d.solvedFlag));
  EXPECT_FALSE(h.inputOn());
  EXPECT_EQ(faces(h, d), solvedFaces(d));
  if (d.endsDeeperView) { EXPECT_EQ(h.lc().views().deeperView(), nullptr); }
  for (int i = 1; i <= d.tiles; ++i) { EXPECT_FALSE(h.piece(tileName(i))->buttonMode()) << "tile " << i; }

  if (d.successDelayMs > 0) {
    h.advance(d.successDelayMs - 1);
    EXPECT_EQ(h.label(), d.setupLabel);
    h.advance(1);
  }
  EXPECT_EQ(h.label(), d.successLabel);
  EXPECT_FALSE(h.inputOn()) << "input stays off through the success animation";
  h.advance(1000);
  EXPECT_EQ(h.label(), d.endLabel);
  EXPECT_TRUE(h.inputOn());
  std::string reward = h.closeUpPath() + ".obj" + std::to_string(d.reward) + "_0";
  ASSERT_TRUE(h.tap(reward));
  h.advance(600);
  EXPECT_TRUE(h.lc().room().taken(d.reward));

  // The next visit goes straight to the end, showing the solved arrangement.
  ASSERT_TRUE(h.down());
  EXPECT_EQ(h.closeUp(), nullptr) << "the Down arrow closes the zoom view";
  h.openSpot();
  EXPECT_EQ(h.label(), d.endLabel);
  EXPECT_EQ(faces(h, d), solvedFaces(d));
  EXPECT_FALSE(h.at(reward)->visible());
  EXPECT_TRUE(h.inputOn());
}

TEST_P(SwapInstance, AHalfMadeArrangementIsGoneOnTheNextVisit) {
  const SwapDef& d = *GetParam().def;
  std::vector<Move> walk = fewestSwaps(d);
  PuzzleHost h(d);
  openPuzzle(h, d);
  swapTiles(h, d, walk[0]);
  ASSERT_NE(faces(h, d), d.initial);
  ASSERT_TRUE(h.tapPiece(tileName(walk[1].first))) << "a tile left selected";

  leaveAndReturn(h);
  EXPECT_EQ(h.label(), d.setupLabel);
  EXPECT_EQ(faces(h, d), d.initial);
  for (int i = 1; i <= d.tiles; ++i) {
    EXPECT_TRUE(h.piece(tileName(i))->glows().empty()) << "tile " << i;
    EXPECT_TRUE(h.piece(tileName(i))->buttonMode()) << "tile " << i;
  }
  // The new visit is a whole puzzle again.
  for (Move m : walk) swapTiles(h, d, m);
  h.advance(1000);
  EXPECT_TRUE(h.lc().room().flag(d.solvedFlag));
}

INSTANTIATE_TEST_SUITE_P(AllLevels, SwapInstance, testing::ValuesIn(swapCases()),
                         [](const auto& info) { return instanceName(*info.param.def); });

class SwapWithPrecondition : public testing::TestWithParam<SwapCase> {};

TEST_P(SwapWithPrecondition, TheTargetDoesNotCountUntilTheFlagAndALaterSwap) {
  const SwapDef& d = *GetParam().def;
  PuzzleHost h(d);
  openPuzzle(h, d, /*precondition=*/false);
  for (Move m : fewestSwaps(d)) swapTiles(h, d, m);
  h.advance(1000);
  EXPECT_EQ(faces(h, d), d.target);
  EXPECT_FALSE(h.lc().room().flag(d.solvedFlag));
  EXPECT_EQ(h.label(), d.setupLabel);
  EXPECT_TRUE(h.inputOn());

  // The flag set later solves nothing by itself; the check after a later swap does.
  h.lc().room().setFlag(d.precondition);
  h.advance(1000);
  EXPECT_FALSE(h.lc().room().flag(d.solvedFlag));
  swapTiles(h, d, {1, 2});
  EXPECT_FALSE(h.lc().room().flag(d.solvedFlag));
  swapTiles(h, d, {1, 2});
  EXPECT_TRUE(h.lc().room().flag(d.solvedFlag));
}

std::vector<SwapCase> withPrecondition() {
  std::vector<SwapCase> out;
  for (const SwapCase& c : swapCases())
    if (c.def->precondition) out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, SwapWithPrecondition, testing::ValuesIn(withPrecondition()),
                         [](const auto& info) { return instanceName(*info.param.def); });

// ---- taps that end a selection ----

TEST(SwapPuzzle, TappingTheSelectedTileAgainDeselectsItAfter50ms) {
  const SwapDef& d = swapOf(1, "Z_4_CLIP1");
  PuzzleHost h(d);
  openPuzzle(h, d);
  ClipPtr m1 = h.piece("m1");
  ASSERT_TRUE(h.tapPiece("m1"));
  EXPECT_TRUE(glowsWith(m1, d.selection));
  ASSERT_TRUE(h.tapPiece("m1"));
  EXPECT_FALSE(h.inputOn());
  h.advance(swap::kDeselectMs - 1);
  EXPECT_FALSE(h.inputOn());
  EXPECT_TRUE(glowsWith(m1, d.selection));
  h.advance(1);
  EXPECT_TRUE(h.inputOn());
  EXPECT_TRUE(m1->glows().empty());
  // Nothing is selected: the next tap selects, the one after trades.
  ASSERT_TRUE(h.tapPiece("m2"));
  EXPECT_TRUE(h.inputOn());
  ASSERT_TRUE(h.tapPiece("m3"));
  EXPECT_FALSE(h.inputOn()) << "m2 and m3 are sliding";
  h.advance(swapMs(d));
  EXPECT_EQ(faces(h, d), table({1, 3, 2, 4, 5, 6}));
}

TEST(SwapPuzzle, ANonPartnerEndsTheSelectionWithoutBeingSelected) {
  const SwapDef& d = swapOf(1, "Z_2_CLIP3");  // only tile 4 trades with the others
  PuzzleHost h(d);
  openPuzzle(h, d);
  ASSERT_TRUE(h.tapPiece("m1"));
  ASSERT_TRUE(h.tapPiece("m2"));
  EXPECT_FALSE(h.inputOn());
  EXPECT_TRUE(h.piece("m2")->glows().empty());
  h.advance(swap::kDeselectMs);
  EXPECT_TRUE(h.inputOn());
  EXPECT_TRUE(h.piece("m1")->glows().empty());
  // Tile 2 was not selected: a tap on tile 4 now selects tile 4 instead of trading.
  ASSERT_TRUE(h.tapPiece("m4"));
  EXPECT_TRUE(h.inputOn());
  EXPECT_TRUE(glowsWith(h.piece("m4"), d.selection));
  ASSERT_TRUE(h.tapPiece("m2"));
  h.advance(swapMs(d));
  EXPECT_EQ(faces(h, d), table({1, 2, 1, 3, 3, 1, 3}));
}

TEST(SwapPuzzle, TilesOfTheSameFaceSlideAndNothingChanges) {
  const SwapDef& d = swapOf(2, "Z_2_CLIP1");
  PuzzleHost h(d);
  openPuzzle(h, d);
  ClipPtr m1 = h.piece("m1"), m2 = h.piece("m2");
  double x1 = m1->x(), x2 = m2->x();
  ASSERT_TRUE(h.tapPiece("m1"));
  ASSERT_TRUE(h.tapPiece("m2"));
  h.advance(swapMs(d) / 2);
  EXPECT_GT(m1->x(), x1) << "m1 slides towards m2";
  EXPECT_LT(m2->x(), x2);
  h.advance(swapMs(d));
  EXPECT_EQ(m1->x(), x1);
  EXPECT_EQ(m2->x(), x2);
  EXPECT_EQ(faces(h, d), d.initial);
  EXPECT_TRUE(h.inputOn());
}

TEST(SwapPuzzle, CorrectMarksGlowByRangeAndGiveWayToTheSelection) {
  const SwapDef& d = swapOf(2, "Z_2_CLIP1");
  PuzzleHost h(d);
  openPuzzle(h, d);
  swapTiles(h, d, {1, 7});
  EXPECT_TRUE(glowsWith(h.piece("m1"), swapOf(2, "Z_2_CLIP1").marks[0].glow));
  EXPECT_TRUE(glowsWith(h.piece("m7"), swapOf(2, "Z_2_CLIP1").marks[1].glow));
  EXPECT_TRUE(h.piece("m2")->glows().empty());
  // Selecting a marked tile shows the selection instead; deselecting leaves it bare.
  ASSERT_TRUE(h.tapPiece("m1"));
  EXPECT_TRUE(glowsWith(h.piece("m1"), d.selection));
  ASSERT_TRUE(h.tapPiece("m1"));
  h.advance(swap::kDeselectMs);
  EXPECT_TRUE(h.piece("m1")->glows().empty());
  EXPECT_TRUE(glowsWith(h.piece("m7"), swapOf(2, "Z_2_CLIP1").marks[1].glow));
  // The next check marks it again.
  swapTiles(h, d, {2, 8});
  EXPECT_TRUE(glowsWith(h.piece("m1"), swapOf(2, "Z_2_CLIP1").marks[0].glow));
}

// The corner tick tells "right" by shape, for players who cannot tell the glows' colours
// apart: it shows exactly while its tile wears the mark, and a tap on it reaches the tile.
TEST(SwapPuzzle, TheCornerTickFollowsTheCorrectMarkAndLetsTapsThrough) {
  const SwapDef& d = swapOf(2, "Z_2_CLIP1");
  PuzzleHost h(d);
  openPuzzle(h, d);
  auto ticks = [&] {
    std::vector<int> on;
    for (int i = 1; i <= d.tiles; ++i) {
      ClipPtr k = h.piece("ok" + std::to_string(i));
      if (!k) return std::vector<int>{0};  // the picture lacks a tick
      if (!k->visible()) continue;
      // Drawn above its tile, which may have been raised for a slide.
      const auto& kids = k->parent()->children();
      auto at = [&](const ClipPtr& c) { return std::find(kids.begin(), kids.end(), c) - kids.begin(); };
      on.push_back(at(k) > at(h.piece(tileName(i))) ? i : -i);
    }
    return on;
  };
  EXPECT_EQ(ticks(), std::vector<int>{});
  swapTiles(h, d, {1, 7});
  EXPECT_EQ(ticks(), (std::vector<int>{1, 7}));
  // Tapped on its tick, the marked tile is selected: the tick goes with the mark.
  ASSERT_TRUE(h.tapPiece("ok1"));
  EXPECT_TRUE(glowsWith(h.piece("m1"), d.selection));
  EXPECT_EQ(ticks(), std::vector<int>{7});
  ASSERT_TRUE(h.tapPiece("m1"));
  h.advance(swap::kDeselectMs);
  EXPECT_EQ(ticks(), std::vector<int>{7});
  swapTiles(h, d, {2, 8});
  EXPECT_EQ(ticks(), (std::vector<int>{1, 2, 7, 8}));
  // A new visit starts bare; the solved puzzle shows every tick with its glow.
  leaveAndReturn(h);
  EXPECT_EQ(ticks(), std::vector<int>{});
  for (Move m : std::vector<Move>{{1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}}) swapTiles(h, d, m);
  h.advance(d.successDelayMs + 2000);
  ASSERT_TRUE(h.lc().room().flag(d.solvedFlag));
  ASSERT_TRUE(h.down());
  if (!h.closeUp()) h.openSpot();
  ASSERT_EQ(h.label(), d.endLabel);
  EXPECT_EQ(ticks(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// ---- lock on match ----

TEST(SwapPuzzle, LockOnMatchCompletesOnceWhileTwoMarkersAreStillMoving) {
  const SwapDef& d = swapOf(3, "Z_3_CLIP1");  // faces 3, 4, 2, 1 to 1, 2, 3, 4
  PuzzleHost h(d);
  openPuzzle(h, d);
  // Count the plays of the success animation: each passes the frame after its label once.
  ClipPtr close = h.closeUp();
  int plays = 0;
  close->addFrameScript(*close->frameOf(d.successLabel) + 1, [&plays] { ++plays; }, Owner::none());
  for (int i = 1; i <= 4; ++i) { EXPECT_FALSE(h.piece("s" + std::to_string(i))->visible()) << "seat " << i; }

  swapTiles(h, d, {1, 4});  // tile 1 locks; its marker flies for 0.6 s
  EXPECT_EQ(h.piece("m1")->currentFrame(), swap::kLockedFace);
  EXPECT_TRUE(h.piece("c1")->visible());
  EXPECT_TRUE(h.inputOn()) << "the player goes on while markers move";
  h.advance(600);
  swapTiles(h, d, {2, 3});  // tile 2 locks at t0; marker 2 arrives at t0 + 600
  EXPECT_EQ(faces(h, d), table({5, 5, 4, 3}));
  // A locked tile answers no more taps.
  ASSERT_TRUE(h.tapPiece("m2"));
  EXPECT_TRUE(h.piece("m2")->glows().empty());
  swapTiles(h, d, {3, 4});  // tiles 3 and 4 lock at t0 + 300: two more markers
  EXPECT_EQ(faces(h, d), table({5, 5, 5, 5}));
  EXPECT_FALSE(h.lc().room().flag(d.solvedFlag));
  EXPECT_TRUE(h.piece("c3")->visible());
  EXPECT_TRUE(h.piece("c4")->visible());

  h.advance(300);  // marker 2 arrives: everything is locked, the completion runs
  EXPECT_TRUE(h.lc().room().flag(d.solvedFlag));
  EXPECT_FALSE(h.inputOn());
  EXPECT_EQ(h.lc().views().deeperView(), nullptr);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(h.piece("s" + std::to_string(i))->visible()) << i;
    EXPECT_FALSE(h.piece("c" + std::to_string(i))->visible()) << "marker " << i << " hidden, moving or not";
  }
  // The late markers arrive; the success animation starts 500 ms after the completion, once.
  h.advance(300);
  EXPECT_FALSE(h.piece("c3")->visible());
  EXPECT_EQ(h.label(), d.setupLabel);
  h.advance(199);
  EXPECT_EQ(h.label(), d.setupLabel);
  h.advance(1);
  EXPECT_EQ(h.label(), d.successLabel);
  h.advance(2000);
  EXPECT_EQ(h.label(), d.endLabel);
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(h.inputOn());
}

TEST(SwapPuzzle, LockOnMatchLeftBeforeTheLastMarkerArrivesIsNotSolved) {
  const SwapDef& d = swapOf(3, "Z_3_CLIP1");
  PuzzleHost h(d);
  openPuzzle(h, d);
  swapTiles(h, d, {1, 4});
  h.advance(600);
  swapTiles(h, d, {2, 3});
  h.advance(600);
  swapTiles(h, d, {3, 4});
  ASSERT_TRUE(h.inputOn());
  ASSERT_TRUE(h.down()) << "left while the last markers fly";
  EXPECT_EQ(h.label(), "a1");
  h.advance(1000);
  EXPECT_FALSE(h.lc().room().flag(d.solvedFlag));
  EXPECT_TRUE(h.inputOn());
  h.openCover();
  EXPECT_EQ(faces(h, d), d.initial);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FALSE(h.piece("c" + std::to_string(i))->visible()) << i;
    EXPECT_FALSE(h.piece("s" + std::to_string(i))->visible()) << i;
  }
}

}  // namespace
}  // namespace kh::test
