// The dial lock, every instance of the three levels (the ordered lock among them) on its
// own picture, driven by taps on the loaded art and by the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/level_controller.h"
#include "puzzles/instances.h"
#include "support/puzzle_host.h"

namespace kh::test {
namespace {

std::string dialName(int k) { return "c" + std::to_string(k); }

// The taps that open a lock from its first faces: each dial on to its face, in order;
// for the ordered lock its buttons in their order.
std::vector<int> fewestTaps(const DialDef& d) {
  std::vector<int> taps;
  for (int k = 1; k <= d.count; ++k) {
    if (d.mode == DialDef::Ordered) {
      taps.push_back(d.target[k]);
      continue;
    }
    for (int f = 1; f < d.target[k]; ++f) taps.push_back(k);
  }
  return taps;
}

std::vector<int> dialFaces(const PuzzleHost& h, const DialDef& d) {
  std::vector<int> f{0};
  for (int k = 1; k <= d.count; ++k) {
    ClipPtr c = h.piece(dialName(k));
    f.push_back(c ? c->currentFrame() : -1);
  }
  return f;
}

std::vector<int> firstFaces(const DialDef& d) {
  std::vector<int> f(static_cast<std::size_t>(d.count) + 1, 1);
  f[0] = 0;
  return f;
}

bool holds(PuzzleHost& h, int item) {
  const auto& inv = h.lc().state().GAME_Arr;
  return std::find(inv.begin(), inv.end(), item) != inv.end();
}

void openFace(PuzzleHost& h, const DialDef& d, bool precondition = true) {
  h.enter();
  if (precondition) h.lc().room().setFlag(d.precondition);
  h.openSpot();
  ASSERT_EQ(h.label(), d.closedLabel);
  h.openCover();
  ASSERT_EQ(h.label(), d.faceLabel);
}

class DialInstance : public testing::TestWithParam<DialCase> {};

TEST_P(DialInstance, TheFewestTapsOpenItAndItStaysOpen) {
  const DialDef& d = *GetParam().def;
  std::vector<int> taps = fewestTaps(d);
  ASSERT_EQ(static_cast<int>(taps.size()), GetParam().fewestTaps) << "the tables disagree with the design's count";

  PuzzleHost h(d);
  openFace(h, d);
  EXPECT_EQ(h.lc().views().deeperView(), h.closeUp()) << "the face is a deeper view";
  if (d.mode == DialDef::Dials) { EXPECT_EQ(dialFaces(h, d), firstFaces(d)); }
  if (d.usedUp) { EXPECT_TRUE(holds(h, d.usedUp)); }
  for (std::size_t i = 0; i < taps.size(); ++i) {
    ASSERT_TRUE(h.inputOn());
    ASSERT_TRUE(h.tapPiece(dialName(taps[i])));
    if (i + 1 < taps.size()) {
      ASSERT_TRUE(h.inputOn()) << "opened early, at tap " << i + 1;
      ASSERT_FALSE(h.lc().room().flag(d.solvedFlag));
    }
  }
  if (d.mode == DialDef::Dials) { EXPECT_EQ(dialFaces(h, d), d.target); }
  // The solving tap: the dials stop, input goes off, the item is used up at once.
  EXPECT_FALSE(h.inputOn());
  for (int k = 1; k <= d.count; ++k) { EXPECT_FALSE(h.piece(dialName(k))->buttonMode()) << "dial " << k; }
  if (d.usedUp) { EXPECT_FALSE(holds(h, d.usedUp)); }
  bool atSolve = d.timing == DialDef::AtSolve;
  EXPECT_EQ(h.lc().room().flag(d.solvedFlag), atSolve);
  EXPECT_EQ(h.lc().views().deeperView() == nullptr, atSolve);
  h.advance(d.delayMs - 1);
  EXPECT_EQ(h.label(), d.faceLabel);
  h.advance(1);
  EXPECT_EQ(h.label(), d.openingLabel);
  EXPECT_TRUE(h.lc().room().flag(d.solvedFlag));
  EXPECT_EQ(h.lc().views().deeperView(), nullptr);
  EXPECT_FALSE(h.inputOn());
  h.advance(1000);
  EXPECT_EQ(h.label(), d.openLabel);
  EXPECT_EQ(h.at(h.closeUpPath() + ".puz")->currentLabel(), "open");
  EXPECT_TRUE(h.inputOn());
  for (int k : d.offered) {
    ASSERT_TRUE(h.tap(h.closeUpPath() + ".obj" + std::to_string(k) + "_0")) << "item " << k;
    h.advance(600);
    EXPECT_TRUE(h.lc().room().taken(k));
  }

  // Open is final: Down leaves the zoom view, the scene shows the lock open, and the
  // next visit opens on the open frame.
  ASSERT_TRUE(h.down());
  EXPECT_EQ(h.closeUp(), nullptr);
  EXPECT_EQ(h.scenePicture()->currentLabel(), "a2");
  for (int k : d.offered) {
    EXPECT_FALSE(h.at(h.spotPath() + ".m" + std::to_string(d.spot) + "_2.obj" + std::to_string(k) + "_0")->visible());
  }
  if (!d.solvedLevelChild.empty()) { EXPECT_EQ(h.at(d.solvedLevelChild)->currentFrame(), 2); }
  h.openSpot();
  EXPECT_EQ(h.label(), d.openLabel);
  EXPECT_TRUE(h.inputOn());
}

TEST_P(DialInstance, WithoutItsPreconditionTheCombinationDoesNothing) {
  const DialDef& d = *GetParam().def;
  PuzzleHost h(d);
  openFace(h, d, /*precondition=*/false);
  for (int k : fewestTaps(d)) {
    ASSERT_TRUE(h.tapPiece(dialName(k)));
    if (d.mode == DialDef::Ordered) {
      // Every press while the precondition is unmet is a wrong one.
      EXPECT_FALSE(h.inputOn());
      h.advance(d.errorBlockMs);
    }
    ASSERT_TRUE(h.inputOn());
  }
  h.advance(2000);
  EXPECT_EQ(h.label(), d.faceLabel);
  EXPECT_FALSE(h.lc().room().flag(d.solvedFlag));
  if (d.usedUp) { EXPECT_TRUE(holds(h, d.usedUp)) << "nothing is used up"; }

  // Once the flag is set elsewhere, dialling again on a fresh face opens it.
  h.lc().room().setFlag(d.precondition);
  ASSERT_TRUE(h.down());
  EXPECT_EQ(h.label(), d.closedLabel);
  h.openCover();
  for (int k : fewestTaps(d)) { ASSERT_TRUE(h.tapPiece(dialName(k))); }
  EXPECT_FALSE(h.inputOn());
  h.advance(d.delayMs);
  EXPECT_EQ(h.label(), d.openingLabel);
}

TEST_P(DialInstance, LeavingTheFaceMidWayStartsTheLockAfresh) {
  const DialDef& d = *GetParam().def;
  PuzzleHost h(d);
  openFace(h, d);
  std::vector<int> taps = fewestTaps(d);
  for (std::size_t i = 0; i + 1 < taps.size(); ++i) ASSERT_TRUE(h.tapPiece(dialName(taps[i])));
  ASSERT_TRUE(h.down());
  EXPECT_EQ(h.label(), d.closedLabel) << "Down steps out of the face first";
  EXPECT_EQ(h.lc().views().deeperView(), nullptr);
  h.openCover();
  if (d.mode == DialDef::Dials) {
    EXPECT_EQ(dialFaces(h, d), firstFaces(d));
  } else {
    // The presses made before count no more: the last one alone is a wrong first press.
    ASSERT_TRUE(h.tapPiece(dialName(taps.back())));
    EXPECT_FALSE(h.inputOn());
    h.advance(d.errorBlockMs);
    EXPECT_FALSE(h.lc().room().flag(d.solvedFlag));
  }
  for (int k : taps) ASSERT_TRUE(h.tapPiece(dialName(k)));
  EXPECT_FALSE(h.inputOn());
  h.advance(d.delayMs);
  EXPECT_EQ(h.label(), d.openingLabel);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, DialInstance, testing::ValuesIn(dialCases()),
                         [](const auto& info) { return instanceName(*info.param.def); });

// ---- dials ----

TEST(DialLock, ADialWrapsFromItsLastFaceToItsFirst) {
  struct Case {
    const DialDef* def;
  } cases[] = {{&dialOf(2, "Z_5_CLIP4")}, {&dialOf(3, "Z_1_CLIP2")}, {&dialOf(1, "Z_4_CLIP2")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(instanceName(*c.def));
    PuzzleHost h(*c.def);
    openFace(h, *c.def, /*precondition=*/false);
    ClipPtr dial = h.piece("c1");
    for (int f = 2; f <= c.def->faces; ++f) {
      ASSERT_TRUE(h.tapPiece("c1"));
      EXPECT_EQ(dial->currentFrame(), f);
    }
    ASSERT_TRUE(h.tapPiece("c1"));
    EXPECT_EQ(dial->currentFrame(), 1) << "tap " << c.def->faces << " comes back to the first face";
  }
}

// ---- the ordered lock ----

TEST(DialLock, OrderedWrongPressGlowsRedAndBlocksInputFor200ms) {
  const DialDef& d = dialOf(3, "Z_1_CLIP4");
  PuzzleHost h(d);
  openFace(h, d);
  ASSERT_TRUE(h.tapPiece("c2"));  // 2 first: wrong at once
  EXPECT_EQ(h.piece("c2")->glows().size(), 1u);
  EXPECT_EQ(h.piece("c2")->glows()[0].color, d.errorGlow.color);
  EXPECT_FALSE(h.inputOn());
  h.advance(d.errorBlockMs - 1);
  EXPECT_FALSE(h.inputOn());
  h.advance(1);
  EXPECT_TRUE(h.inputOn());
  EXPECT_TRUE(h.piece("c2")->glows().empty());
  // The sequence starts again from its first step.
  for (int k : {1, 2, 3}) { ASSERT_TRUE(h.tapPiece(dialName(k))); }
  EXPECT_TRUE(h.lc().room().flag(d.solvedFlag));
}

TEST(DialLock, OrderedRepeatedPressFailsAndClearsTheGreenGlows) {
  const DialDef& d = dialOf(3, "Z_1_CLIP4");
  PuzzleHost h(d);
  openFace(h, d);
  ASSERT_TRUE(h.tapPiece("c1"));
  ASSERT_TRUE(h.tapPiece("c2"));
  EXPECT_EQ(h.piece("c1")->glows().at(0).color, d.answerGlow.color);
  EXPECT_EQ(h.piece("c2")->glows().at(0).color, d.answerGlow.color);
  EXPECT_TRUE(h.inputOn()) << "a right press blocks nothing";
  ASSERT_TRUE(h.tapPiece("c2"));  // the same button again counts as step 3: wrong
  EXPECT_EQ(h.piece("c2")->glows().at(0).color, d.errorGlow.color);
  EXPECT_EQ(h.piece("c1")->glows().at(0).color, d.answerGlow.color) << "until the block ends";
  h.advance(d.errorBlockMs);
  for (int k = 1; k <= 3; ++k) { EXPECT_TRUE(h.piece(dialName(k))->glows().empty()) << k; }
  EXPECT_FALSE(h.lc().room().flag(d.solvedFlag));
  // 1, 1 fails on the second press as well.
  ASSERT_TRUE(h.tapPiece("c1"));
  ASSERT_TRUE(h.tapPiece("c1"));
  EXPECT_FALSE(h.inputOn());
  h.advance(d.errorBlockMs);
  for (int k : {1, 2, 3}) { ASSERT_TRUE(h.tapPiece(dialName(k))); }
  EXPECT_TRUE(h.lc().room().flag(d.solvedFlag));
  h.advance(d.delayMs);
  EXPECT_EQ(h.label(), d.openingLabel);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(h.piece(dialName(k)) == nullptr || h.piece(dialName(k))->glows().empty());
  }
}

}  // namespace
}  // namespace kh::test
