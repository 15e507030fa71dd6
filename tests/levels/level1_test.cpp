// The old study's own behaviour, played by taps on its art: steps done before their turn
// fail silently, the two order puzzles answer wrong taps each in its way, the marbles stop
// at the edges and at each other, the lamp's stages start over when the player leaves,
// and a spot that only unlocks a puzzle stays open until that puzzle is solved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level1_host.h"
#include "support/level_files.h"

namespace kh::test {
namespace {

std::string c(int k) { return "c" + std::to_string(k); }

// A spot of the old study as its level file gives it.
const Json& fileSpot(int scene, int n) { return levelFile(1).spot(scene, n); }
// The chime strikes the lamp's stages call for (red 3, green 6, blue 1, gold 4).
const std::vector<int> kChimes = intsOf(fileSpot(4, 6), "order");
// The typewriter keys the inkstand's path gives.
const std::vector<int> kKeys = intsOf(fileSpot(3, 3), "order");

void strike(Level1Host& h, const std::vector<int>& chimes) {
  for (int k : chimes) {
    h.tapIn(6, c(k));
    h.wait(300);
  }
}

// ---------------------------------------------------------------- chimes

TEST(Level1Chimes, StruckBeforeTheLampIsReadTheyOpenNothingUntilSetUpAgain) {
  Level1Host h;
  h.play();
  h.goTo(4);
  h.open(6);
  h.tapIn(6, "clickmc");
  strike(h, kChimes);
  h.wait(1000);
  EXPECT_FALSE(h.lc().room().flag(2));
  EXPECT_EQ(h.closeUp(6)->currentLabel(), "a2") << "nothing shows that the strikes were in vain";
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(h.closeUp(6)->child(c(k))->glows().empty());

  // The lamp read now does not save the strikes already made, nor new ones on top of them.
  h.lc().room().setFlag(38);
  strike(h, kChimes);
  h.wait(1000);
  EXPECT_FALSE(h.lc().room().flag(2));

  // Down steps back out of the chimes (the view stays open); set up again, they open.
  h.down();
  EXPECT_EQ(h.closeUp(6)->currentLabel(), "a1");
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 6);
  h.tapIn(6, "clickmc");
  strike(h, kChimes);
  EXPECT_TRUE(h.lc().room().flag(2));
  h.wait(1000);
  EXPECT_EQ(h.closeUp(6)->currentLabel(), "a4");
  EXPECT_TRUE(h.input());
  EXPECT_TRUE(h.closeUp(6)->child("obj1_0")->buttonMode());
  h.down();
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 0) << "once open, Down closes the view";
}

TEST(Level1Chimes, OneWrongStrikeSpoilsTheSequenceUntilTheyAreSetUpAgain) {
  Level1Host h;
  h.play();
  h.lc().room().setFlag(38);
  h.goTo(4);
  h.open(6);
  h.tapIn(6, "clickmc");
  strike(h, {1, 1, 2});
  strike(h, kChimes);
  strike(h, kChimes);
  EXPECT_FALSE(h.lc().room().flag(2)) << "no later strikes can make up for the wrong one";
  EXPECT_EQ(h.closeUp(6)->currentLabel(), "a2");

  // Leaving the view and coming back sets the chimes up again.
  h.down();
  h.down();
  h.open(6);
  h.tapIn(6, "clickmc");
  strike(h, kChimes);
  EXPECT_TRUE(h.lc().room().flag(2));
}

// ---------------------------------------------------------------- typewriter

TEST(Level1Typewriter, AWrongKeyShowsTheSignAndStartsOver) {
  Level1Host h;
  h.play();
  h.lc().room().setFlag(14);
  h.goTo(3);
  h.open(3);
  h.tapIn(3, "clickmc");
  auto key = [&](int k) { return h.closeUp(3)->child(c(k)); };
  auto sign = [&] { return h.closeUp(3)->child("trymc"); };

  h.tapIn(3, c(9));
  EXPECT_FALSE(h.input()) << "a key glows until it is judged";
  h.wait(300);
  h.tapIn(3, c(6));
  h.wait(300);
  EXPECT_EQ(key(9)->currentFrame(), 2);
  EXPECT_EQ(key(6)->currentFrame(), 2);
  // A lit key no longer answers: striking it again counts nothing.
  h.tapIn(3, c(9));
  h.wait(300);
  EXPECT_EQ(sign()->currentFrame(), 1);
  EXPECT_TRUE(h.input());

  h.tapIn(3, c(5));
  h.wait(300);
  EXPECT_EQ(sign()->currentFrame(), 2) << "the try-again sign";
  EXPECT_FALSE(h.input());
  h.wait(300);
  EXPECT_EQ(sign()->currentFrame(), 1);
  EXPECT_TRUE(h.input());
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(key(k)->currentFrame(), 1) << "key " << k << " dark again";

  for (int k : kKeys) {
    h.tapIn(3, c(k));
    h.wait(300);
  }
  EXPECT_TRUE(h.lc().room().flag(15));
  h.wait(1000);
  EXPECT_EQ(h.closeUp(3)->currentLabel(), "a4");
  EXPECT_TRUE(h.closeUp(3)->child("obj8_0")->buttonMode());
}

TEST(Level1Typewriter, BeforeThePathIsWrittenEveryKeyIsWrong) {
  Level1Host h;
  h.play();
  h.goTo(3);
  h.open(3);
  h.tapIn(3, "clickmc");
  h.tapIn(3, c(9));
  h.wait(300);
  EXPECT_EQ(h.closeUp(3)->child("trymc")->currentFrame(), 2);
  EXPECT_EQ(h.closeUp(3)->child(c(9))->currentFrame(), 1);
}

// ---------------------------------------------------------------- marble table

TEST(Level1Marbles, BallsMoveOneCellAndStopAtTheEdgesAndAtEachOther) {
  Level1Host h;
  h.play();
  h.lc().room().setFlag(30);  // the knight is in its lid already
  h.goTo(4);
  h.open(1);
  h.tapIn(1, "clickmc");
  ASSERT_EQ(h.closeUp(1)->currentLabel(), "a4");
  auto cellOf = [&](int ball) {
    ClipPtr b = h.closeUp(1)->child("b" + std::to_string(ball));
    for (int k = 1; k <= 24; ++k)
      if (h.closeUp(1)->child(c(k))->overlaps(*b)) return k;
    return 0;
  };
  auto cells = [&] { return std::vector<int>{cellOf(1), cellOf(2), cellOf(3), cellOf(4)}; };
  ASSERT_EQ(cells(), (std::vector<int>{24, 19, 6, 1})) << "where the balls start";

  h.tapIn(1, "d2");
  EXPECT_EQ(cells(), (std::vector<int>{24, 19, 6, 1})) << "an arrow before a ball moves nothing";

  struct Move {
    int ball;   // pressed first, 0: the current ball stays
    int arrow;  // 1 up, 2 right, 3 down, 4 left
    int to;     // where the moving ball stands after
    const char* why;
  };
  const Move moves[] = {
      {4, 1, 1, "top edge"},      {0, 4, 1, "left edge"},        {0, 2, 2, "one cell right"},
      {0, 2, 3, "one cell right"}, {0, 2, 4, "one cell right"},   {0, 2, 5, "one cell right"},
      {0, 2, 5, "ball 3 stands on cell 6"},                       {3, 4, 6, "ball 4 stands on cell 5"},
      {0, 2, 6, "right edge"},    {1, 3, 24, "bottom edge"},     {0, 4, 23, "one cell left"},
      {2, 4, 19, "left edge"},    {0, 1, 13, "one row up"},      {0, 3, 19, "one row down"},
  };
  int current = 0;
  for (const Move& m : moves) {
    if (m.ball) {
      current = m.ball;
      h.tapIn(1, "b" + std::to_string(m.ball));
      EXPECT_FALSE(h.closeUp(1)->child("b" + std::to_string(m.ball))->glows().empty());
      h.wait(300);
    }
    h.tapIn(1, "d" + std::to_string(m.arrow));
    EXPECT_EQ(cellOf(current), m.to) << "ball " << current << ", arrow " << m.arrow << ": " << m.why;
  }
  EXPECT_FALSE(h.lc().room().flag(29));
}

// ---------------------------------------------------------------- steps before their turn

TEST(Level1Steps, LockboxDialsSetBeforeThePuzzleBoxIsOpenedWaitForALaterTurn) {
  Level1Host h;
  h.play();
  h.give(8);
  h.goTo(2);
  h.open(2);
  h.tapIn(2, "clickmc");
  const std::vector<int> faces = intsOf(fileSpot(2, 2), "solution");  // turned from face 1
  ASSERT_EQ(faces.size(), 4u);
  for (int d = 1; d <= 4; ++d)
    for (int t = 1; t < faces[static_cast<std::size_t>(d - 1)]; ++t) h.tapIn(2, c(d));
  h.wait(1000);
  EXPECT_FALSE(h.lc().room().flag(17));
  EXPECT_EQ(h.lc().state().GAME_Arr, std::vector<int>{8});
  EXPECT_EQ(h.closeUp(2)->currentLabel(), "a2");

  // The box opened in the inventory; a later turn that leaves every dial right opens it.
  h.select(8);
  h.tap("InWind.in_1.clickmc");
  h.wait(500);
  ASSERT_TRUE(h.lc().room().flag(16));
  h.tap("CloseBtn");
  // A full turn of the last dial leaves every dial right again.
  for (int t = 1; t < fileSpot(2, 2).at("faces").get<int>(); ++t) h.tapIn(2, c(4));
  EXPECT_EQ(h.lc().state().GAME_Arr, std::vector<int>{8});
  h.tapIn(2, c(4));
  EXPECT_TRUE(h.lc().state().GAME_Arr.empty()) << "the puzzle box goes as the lock gives";
  h.wait(1000);
  EXPECT_TRUE(h.lc().room().flag(17));
  EXPECT_EQ(h.closeUp(2)->currentLabel(), "a4");
}

TEST(Level1Lamp, LeftBeforeItsLastStageItStartsOverAndOnlyItsEndCounts) {
  Level1Host h;
  h.play();
  h.open(5);
  const int stage[] = {1200, 2000, 600, 3300};
  for (int i = 0; i < 3; ++i) {
    h.tapIn(5, "clickmc");
    h.wait(stage[i]);
  }
  EXPECT_EQ(h.closeUp(5)->currentLabel(), "a7");
  h.down();
  EXPECT_FALSE(h.lc().room().flag(38));
  h.open(5);
  EXPECT_EQ(h.closeUp(5)->currentLabel(), "a1");
  for (int ms : stage) {
    EXPECT_FALSE(h.lc().room().flag(38));
    h.tapIn(5, "clickmc");
    h.wait(ms);
  }
  EXPECT_TRUE(h.lc().room().flag(38));
  EXPECT_EQ(h.closeUp(5)->currentLabel(), "a1") << "the first stage is offered again";
  EXPECT_TRUE(h.input());
}

// ---------------------------------------------------------------- spots that unlock a puzzle

struct Unlocker {
  int scene, spot;
  const char* rests;  // the close-up's label once the item is in
  // From the level file: the item it takes, the flag it sets, the puzzle's flag that
  // closes it.
  int item = fileSpot(scene, spot).at("needs").get<int>();
  int done = fileSpot(scene, spot).at("done").get<int>();
  int unlock = fileSpot(scene, spot).at("completion").at(0).at("flag").get<int>();
};

class Level1Unlockers : public ::testing::TestWithParam<Unlocker> {};

TEST_P(Level1Unlockers, StayOpenUntilThePuzzleTheyUnlockIsSolved) {
  const Unlocker& u = GetParam();
  Level1Host h;
  h.play();
  h.give(u.item);
  h.goTo(u.scene);
  h.open(u.spot);
  h.select(u.item);
  h.tapIn(u.spot, "hitMc");
  h.wait(1500);
  ASSERT_TRUE(h.lc().room().flag(u.done));
  EXPECT_EQ(h.closeUp(u.spot)->currentLabel(), u.rests);
  h.down();

  ClipPtr spot = h.at("Clip" + std::to_string(u.scene) + ".m" + std::to_string(u.spot));
  EXPECT_EQ(h.lc().state().completeArr(u.scene).get(u.spot), 0);
  EXPECT_TRUE(spot->buttonMode());
  h.open(u.spot);
  h.wait(1500);
  EXPECT_EQ(h.closeUp(u.spot)->currentLabel(), u.rests) << "it opens on what the item did";
  EXPECT_TRUE(h.input());
  h.down();

  h.lc().room().setFlag(u.unlock);
  h.goTo(u.scene == 1 ? 2 : 1);
  h.goTo(u.scene);
  spot = h.at("Clip" + std::to_string(u.scene) + ".m" + std::to_string(u.spot));
  EXPECT_EQ(h.lc().state().completeArr(u.scene).get(u.spot), 1);
  EXPECT_FALSE(spot->buttonMode());
  h.open(u.spot);
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 0) << "a closed spot does not open";
}

INSTANTIATE_TEST_SUITE_P(All, Level1Unlockers,
                         ::testing::Values(Unlocker{3, 4, "a3"},   // low cupboard, for the safe
                                           Unlocker{4, 3, "a3"},   // owl, for the longcase clock
                                           Unlocker{4, 4, "a3"},   // inkstand, for the typewriter
                                           Unlocker{4, 2, "a5"}),  // bust, for the book box
                         [](const auto& info) {
                           return "Scene" + std::to_string(info.param.scene) + "Spot" + std::to_string(info.param.spot);
                         });

TEST(Level1Bust, EveryVisitReplaysItsEndingWithInputOffUntilItRests) {
  Level1Host h;
  h.play();
  h.lc().room().setFlag(22);
  h.goTo(4);
  h.open(2);
  ClipPtr close = h.closeUp(2);
  EXPECT_EQ(close->currentLabel(), "a3");
  EXPECT_TRUE(close->isPlaying());
  for (int ms = 0; ms < 2000 && close->currentLabel() != "a4"; ms += 10) h.wait(10);
  ASSERT_EQ(close->currentLabel(), "a4");
  EXPECT_FALSE(h.input());
  h.wait(1000);
  EXPECT_EQ(close->currentLabel(), "a5");
  EXPECT_FALSE(close->isPlaying());
  EXPECT_TRUE(h.input());
}

}  // namespace
}  // namespace kh::test
