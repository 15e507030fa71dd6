// The glasshouse's own behaviour, played by taps on its art: every use spot takes only
// its own item and gives what it holds, the trowel's second picture goes with it, the
// three lanterns answer only once the bird bath is filled, the coloured panes behind the
// lantern start over when left, the painting counts only once the butterfly is home, the
// potting box needs the locket opened and uses it up, and the glass door takes no tap
// from the key to the final page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level3_host.h"
#include "support/level_files.h"

namespace kh::test {
namespace {

std::string num(int n) { return std::to_string(n); }

// Trades two tiles of the open puzzle of spot n and lets them slide home.
void trade(Level3Host& h, int spot, int a, int b, int ms = 500) {
  h.tapIn(spot, "m" + num(a));
  h.tapIn(spot, "m" + num(b));
  h.wait(ms);
}

// ---------------------------------------------------------------- use spots

// A spot of the glasshouse as its level file gives it.
const Json& fileSpot(int scene, int n) { return levelFile(3).spot(scene, n); }

struct UseCase {
  int scene, spot, needs, done, offers;
};
// Every use spot of the level file.
std::vector<UseCase> useSpots() {
  std::vector<UseCase> v;
  const LevelFile& f = levelFile(3);
  for (int s = 1; s <= f.scenes(); ++s)
    for (int k = 1; k <= f.spots(s); ++k) {
      const Json& j = f.spot(s, k);
      if (kindOf(j) != "use") continue;
      const std::vector<int> offers = offersOf(j);
      v.push_back({s, k, j.at("needs").get<int>(), j.at("done").get<int>(), offers.empty() ? 0 : offers.front()});
    }
  return v;
}

TEST(Level3UseSpots, EachTakesOnlyItsItemSetsItsFlagAndGivesWhatItHolds) {
  const std::vector<UseCase> all = useSpots();
  ASSERT_EQ(all.size(), 14u);
  for (const UseCase& u : all) {
    SCOPED_TRACE("scene " + num(u.scene) + " spot " + num(u.spot));
    Level3Host h;
    h.play();
    // Another item, neither the locket (it opens its window) nor the one the spot gives
    // (holding that closes the spot).
    int other = u.needs != 1 && u.offers != 1 ? 1 : u.needs != 2 && u.offers != 2 ? 2 : 3;
    h.give(other);
    h.give(u.needs);
    h.goTo(u.scene);
    h.open(u.spot);
    ASSERT_TRUE(h.closeUp(u.spot)) << "the spot opens";
    ASSERT_EQ(h.closeUp(u.spot)->currentLabel(), "a1");
    // Nothing selected, then the wrong item: nothing happens.
    h.tapIn(u.spot, "hitMc");
    h.select(other);
    h.tapIn(u.spot, "hitMc");
    h.wait(700);
    EXPECT_FALSE(h.lc().room().flag(u.done));
    EXPECT_EQ(h.closeUp(u.spot)->currentLabel(), "a1");
    // The wanted item goes in and leaves the inventory.
    h.select(u.needs);
    h.tapIn(u.spot, "hitMc");
    h.wait(700);
    EXPECT_TRUE(h.lc().room().flag(u.done));
    EXPECT_EQ(h.closeUp(u.spot)->currentLabel(), "a3");
    EXPECT_TRUE(h.input());
    EXPECT_EQ(h.lc().state().GAME_Arr, std::vector<int>{other});
    if (u.offers) {
      h.tapIn(u.spot, "obj" + num(u.offers) + "_0");
      h.wait(600);  // the item flies to the panel
      EXPECT_TRUE(h.lc().room().taken(u.offers));
    }
    // Back in the room the thing shows what was done, without the item taken.
    h.down();
    ClipPtr pic = h.at("Clip" + num(u.scene) + ".m" + num(u.spot) + ".m" + num(u.spot) + "_2");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->currentLabel(), "a2");
    if (u.offers) EXPECT_FALSE(pic->find("obj" + num(u.offers) + "_0")->visible());
  }
}

TEST(Level3UseSpots, TheTrowelTakesBothItsPicturesOnce) {
  Level3Host h;
  h.play();
  h.give(2);
  h.open(4);
  h.select(2);
  h.tapIn(4, "hitMc");
  h.wait(700);
  ClipPtr close = h.closeUp(4);
  EXPECT_TRUE(close->child("obj_3_0")->visible());
  EXPECT_FALSE(h.lc().room().flag(21));
  h.tapIn(4, "obj3_0");
  h.wait(600);
  EXPECT_TRUE(h.lc().room().flag(21));
  EXPECT_EQ(close->currentLabel(), "a3");
  EXPECT_FALSE(close->child("obj3_0")->visible());
  EXPECT_FALSE(close->child("obj_3_0")->visible());
  EXPECT_EQ(h.lc().state().GAME_Arr, std::vector<int>{3});
  // Coming back, the planter shows itself done and holds no trowel; the spot has closed.
  h.down();
  EXPECT_FALSE(h.at("Clip1.m4.m4_2.obj3_0")->visible());
  h.goTo(2);
  h.goTo(1);
  EXPECT_TRUE(h.lc().state().completeArr(1).on(4));
  h.open(4);
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 0) << "a closed spot does not open";
  EXPECT_EQ(h.lc().state().GAME_Arr, std::vector<int>{3});
}

// ---------------------------------------------------------------- the three lanterns

TEST(Level3Lanterns, AnswerOnlyOnceTheBirdBathIsFilledAndTheBathStaysOpenTillThen) {
  Level3Host h;
  h.play();
  h.goTo(4);
  h.open(1);
  h.tapIn(1, "clickmc");
  h.tapIn(1, "c1");
  EXPECT_EQ(h.closeUp(1)->find("c1")->glows().at(0).color, (Color{255, 0, 0, 255})) << "red before the bath";
  EXPECT_FALSE(h.input());
  h.wait(250);
  EXPECT_TRUE(h.input());
  h.tapIn(1, "c2");
  h.wait(250);
  h.tapIn(1, "c3");
  h.wait(1500);
  EXPECT_FALSE(h.lc().room().flag(12));
  h.down();
  h.down();

  // The snail shell in the bird bath; the bath can still be opened, done, meanwhile.
  h.give(7);
  h.goTo(1);
  h.open(5);
  h.select(7);
  h.tapIn(5, "hitMc");
  h.wait(700);
  h.down();
  h.goTo(2);
  h.goTo(1);
  EXPECT_FALSE(h.lc().state().completeArr(1).on(5));
  h.open(5);
  EXPECT_EQ(h.closeUp(5)->currentLabel(), "a3");
  h.down();

  h.goTo(4);
  h.open(1);
  h.tapIn(1, "clickmc");
  for (int k : intsOf(fileSpot(4, 1), "solution")) {
    h.tapIn(1, "c" + num(k));
    h.wait(250);
  }
  EXPECT_TRUE(h.lc().room().flag(12));
  h.wait(1500);
  EXPECT_EQ(h.closeUp(1)->currentLabel(), "a4");
  h.tapIn(1, "obj8_0");
  h.wait(600);
  EXPECT_TRUE(h.lc().room().taken(8));
  h.down();
  h.goTo(1);
  EXPECT_TRUE(h.lc().state().completeArr(1).on(5)) << "the bath closes once the lanterns are open";
}

// ---------------------------------------------------------------- the coloured panes

TEST(Level3Panes, TheLanternOpensThemAndLeavingStartsTheTilesOver) {
  Level3Host h;
  h.play();
  h.give(16);
  h.open(3);
  ASSERT_TRUE(h.closeUp(3));
  h.tapIn(3, "clickmc");
  ASSERT_EQ(h.closeUp(3)->currentLabel(), "a2");
  h.select(16);
  h.tapIn(3, "hitMc");
  h.wait(800);
  EXPECT_TRUE(h.lc().room().flag(28));
  ASSERT_EQ(h.closeUp(3)->currentLabel(), "a4");
  const std::vector<int> initial = intsOf(fileSpot(1, 3), "initial");
  const auto trades = tradesToSolve(initial, intsOf(fileSpot(1, 3), "solution"));
  ASSERT_GE(trades.size(), 2u);
  trade(h, 3, trades[0].first, trades[0].second, 900);  // tile 1 comes right and locks
  ASSERT_TRUE(h.closeUp(3)->find("m1"));
  EXPECT_EQ(h.closeUp(3)->find("m1")->currentFrame(), 5);

  // Down leaves the tiles; the panes show the lantern in; clickmc leads straight back to
  // the tiles, set up afresh.
  h.down();
  ClipPtr close = h.closeUp(3);
  EXPECT_EQ(close->currentLabel(), "a1");
  EXPECT_EQ(close->child("hit1")->currentLabel(), "a2");
  h.tapIn(3, "clickmc");
  EXPECT_EQ(close->currentLabel(), "a4");
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(close->find("m" + num(i))->currentFrame(), initial[static_cast<std::size_t>(i - 1)]);

  for (auto [a, b] : trades) trade(h, 3, a, b, 900);
  h.wait(1500);
  EXPECT_TRUE(h.lc().room().flag(29));
  EXPECT_EQ(close->currentLabel(), "a6");
  h.down();
  h.open(3);
  EXPECT_EQ(h.closeUp(3)->currentLabel(), "a6") << "once solved the panes open on their end";
  h.tapIn(3, "obj17_0");
  h.wait(600);
  h.down();
  EXPECT_EQ(h.at("Clip1.m3.m3_2")->currentLabel(), "a2");
  EXPECT_FALSE(h.at("Clip1.m3.m3_2.obj17_0")->visible());
}

// ---------------------------------------------------------------- the painting

TEST(Level3Painting, CountsOnlyOnceTheButterflyIsHomeAndThenStartsAfresh) {
  Level3Host h;
  h.play();
  h.goTo(4);
  h.open(6);
  h.tapIn(6, "clickmc");
  const std::vector<int> initial = intsOf(fileSpot(4, 6), "initial");
  const auto trades = tradesToSolve(initial, intsOf(fileSpot(4, 6), "solution"));
  ASSERT_FALSE(trades.empty());
  for (auto [a, b] : trades) trade(h, 6, a, b);
  h.wait(1500);
  EXPECT_FALSE(h.lc().room().flag(15)) << "the right order counts for nothing yet";
  EXPECT_EQ(h.closeUp(6)->currentLabel(), "a2");
  h.down();
  h.down();

  h.give(9);
  h.goTo(3);
  h.open(4);
  h.select(9);
  h.tapIn(4, "hitMc");
  h.wait(700);
  h.down();

  h.goTo(4);
  h.open(6);
  h.tapIn(6, "clickmc");
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(h.closeUp(6)->find("m" + num(i))->currentFrame(), initial[static_cast<std::size_t>(i - 1)]);
  for (auto [a, b] : trades) trade(h, 6, a, b);
  EXPECT_TRUE(h.lc().room().flag(15));
  h.wait(1500);
  EXPECT_EQ(h.closeUp(6)->currentLabel(), "a4");
  h.tapIn(6, "obj10_0");
  h.wait(600);
  EXPECT_TRUE(h.lc().room().taken(10));
}

// ---------------------------------------------------------------- the potting box

TEST(Level3PottingBox, NeedsTheLocketOpenedAndUsesItUp) {
  Level3Host h;
  h.play();
  h.give(14);
  const std::vector<int> faces = intsOf(fileSpot(1, 2), "solution");  // turned from the first faces
  ASSERT_EQ(faces.size(), 6u);
  auto dial = [&] {
    h.open(2);
    h.tapIn(2, "clickmc");
    for (int i = 1; i <= 6; ++i)
      for (int t = 1; t < faces[static_cast<std::size_t>(i - 1)]; ++t) h.tapIn(2, "c" + num(i));
    h.wait(1000);
  };
  dial();
  EXPECT_FALSE(h.lc().room().flag(25)) << "the numbers mean nothing before the locket is opened";
  EXPECT_EQ(h.lc().state().GAME_Arr, std::vector<int>{14});
  h.down();
  h.down();

  h.select(14);
  h.tap("InWind.in_1.clickmc");
  h.wait(500);
  EXPECT_TRUE(h.lc().room().flag(24));
  h.tap("CloseBtn");
  EXPECT_EQ(h.at("PAN_MC.CONT_MC.md14.hit1")->currentFrame(), 2) << "the locket shows itself open";

  dial();
  EXPECT_TRUE(h.lc().room().flag(25));
  EXPECT_TRUE(h.lc().state().GAME_Arr.empty()) << "the locket is used up as the box opens";
  EXPECT_EQ(h.closeUp(2)->currentLabel(), "a4");
  h.tapIn(2, "obj15_0");
  h.wait(600);
  EXPECT_EQ(h.lc().state().GAME_Arr, std::vector<int>{15});
}

// ---------------------------------------------------------------- the glass door

TEST(Level3Door, FromTheKeyToTheFinalPageNoTapIsTaken) {
  Level3Host h;
  h.play();
  h.give(17);
  h.open(7);
  h.select(17);
  h.tapIn(7, "hitMc");
  EXPECT_TRUE(h.lc().room().flag(30));
  EXPECT_FALSE(h.input());
  h.wait(1000);
  EXPECT_TRUE(h.lc().room().flag(31)) << "the view closes by itself";
  h.tap("Clip1.m1");
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 0) << "the seed cabinet does not open while the door does";
  h.wait(1000);
  EXPECT_TRUE(h.lc().room().flag(32)) << "and the door opens";
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 0);
  EXPECT_EQ(h.at("Clip1.m7.m7_2")->currentLabel(), "a2");
  EXPECT_FALSE(h.input());
  EXPECT_TRUE(h.lc().state().completeArr(1).on(7));
}

}  // namespace
}  // namespace kh::test
