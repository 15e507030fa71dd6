// The level run on the fixture level: start page, timers and their pauses, scenes,
// arrows and zoom views.
#include <gtest/gtest.h>

#include "support/level_fixture.h"

namespace kh::test {
namespace {

// Builds the small level that these tests share. Numbers other than 1 differ only in number, store
// name and the selection switch; a test that needs a gate fills in the gated fields on its own
// copy.
LevelDef fixtureLevel(int number = 1) {
  LevelDef d;
  d.number = number;
  d.storeName = "fixture-" + std::to_string(number);
  d.items = 6;
  d.flags = 10;
  // One count per scene, so there are four scenes, and the corridor test expects the right arrow
  // to be gone at scene 4.
  d.spots = {3, 3, 3, 3};
  // False for number 1 and true for other numbers, so the gated test, which asks for number 2,
  // runs with it on.
  d.dropSelectionOnViewChange = number != 1;
  // Scene 1 spot 1 is complete once flag 1 is set; spot 2 needs flag 2 and item 1.
  d.completion = [](int scene, int spot) -> std::vector<Cond> {
    if (scene == 1 && spot == 1) return {Cond::flag(1)};
    if (scene == 1 && spot == 2) return {Cond::flag(2), Cond::item(1)};
    // An empty list does not count as complete: spot 3 of scene 1 has no conditions, and the zoom
    // test still opens it after another spot was closed.
    return {};
  };
  d.makeSpot = [](int scene, int spot) -> std::unique_ptr<Spot> {
    if (scene == 1 && spot == 1) return makeTestSpot({{}, 0, 1, 0});
    // A null spot is allowed here. Spots 2 and 3 of scene 1 get no object, yet their zoom views
    // open and close.
    return nullptr;
  };
  return d;
}

// A path that finds no clip gives false, the same answer as a hidden clip, so a false result alone
// does not tell the two apart.
bool shown(LevelHost& h, const std::string& path) {
  ClipPtr c = h.at(path);
  return c && c->visibleOnStage();
}

TEST(LevelRun, PlayShowsSceneOneWithOnlyTheRightArrow) {
  LevelDef def = fixtureLevel();
  LevelHost h(def);
  EXPECT_EQ(h.level->currentLabel(), "StartPage");
  EXPECT_EQ(h.at("loadbtn")->currentFrame(), 2) << "no record: Continue is not offered";
  ASSERT_TRUE(h.tap("play_btn"));
  EXPECT_EQ(h.level->currentLabel(), "a1");
  EXPECT_EQ(h.lc().state().CFRAME, 1);
  EXPECT_FALSE(shown(h, "LeftBtn"));
  EXPECT_TRUE(shown(h, "RightBtn"));
  EXPECT_FALSE(shown(h, "UpBtn"));
  EXPECT_FALSE(shown(h, "DownBtn"));
  EXPECT_TRUE(h.shell->GAME_STARTED);
}

TEST(LevelRun, ScoreAndCountdownTickOncePerUnpausedSecond) {
  LevelDef def = fixtureLevel();
  LevelHost h(def);
  h.play();
  EXPECT_EQ(h.at("Scoretxt")->text(), "") << "texts are first written at the first tick";
  // Three ticks of 7 points make 21, and the countdown goes from 480 to 477.
  h.advance(3000);
  EXPECT_EQ(h.at("Scoretxt")->text(), "21");
  EXPECT_EQ(h.at("TimeTxt")->text(), "477");
  // Every pause flag stops both numbers; the lost ticks are not made up.
  bool ShellFields::*pauses[] = {&ShellFields::HINT_PRESSED, &ShellFields::GAME_DEACTIVE, &ShellFields::HOME_PRESSED,
                                 &ShellFields::gameInterPause, &ShellFields::MUTE_PRESSED};
  // Pointers to members let one loop raise each flag by itself, so every flag must stop the
  // numbers without help from the others.
  for (auto flag : pauses) {
    (*h.shell).*flag = true;
    // Two seconds would be two ticks, so a flag that did not pause would show as 35 and 475.
    h.advance(2000);
    EXPECT_EQ(h.lc().state().Score, 21);
    EXPECT_EQ(h.lc().state().TIMECNT, 477);
    (*h.shell).*flag = false;
  }
  // Ten seconds passed under the five flags, yet one free second adds one tick only: 21 + 7 = 28
  // and 477 - 1 = 476.
  h.advance(1000);
  EXPECT_EQ(h.lc().state().Score, 28);
  EXPECT_EQ(h.lc().state().TIMECNT, 476);
}

TEST(LevelRun, CountdownShowsOneThenStartsAgainAt480) {
  LevelDef def = fixtureLevel();
  LevelHost h(def);
  h.play();
  // 479 ticks bring 480 down to 1. The next tick shows 480 where a plain count would show 0, so 0
  // never appears in the text.
  h.advance(479 * 1000);
  EXPECT_EQ(h.at("TimeTxt")->text(), "1");
  h.advance(1000);
  EXPECT_EQ(h.at("TimeTxt")->text(), "480");
  h.advance(1000);
  EXPECT_EQ(h.at("TimeTxt")->text(), "479");
}

TEST(LevelRun, ArrowsWalkTheCorridorBothWays) {
  LevelDef def = fixtureLevel();
  LevelHost h(def);
  h.play();
  // The run starts in scene 1, so three taps reach scene 4, and each tap must move exactly one
  // scene.
  for (int scene : {2, 3, 4}) {
    ASSERT_TRUE(h.tap("RightBtn"));
    EXPECT_EQ(h.lc().state().CFRAME, scene);
  }
  EXPECT_FALSE(shown(h, "RightBtn"));
  EXPECT_TRUE(shown(h, "LeftBtn"));
  for (int scene : {3, 2, 1}) {
    ASSERT_TRUE(h.tap("LeftBtn"));
    EXPECT_EQ(h.lc().state().CFRAME, scene);
  }
  EXPECT_FALSE(shown(h, "LeftBtn"));
}

TEST(LevelRun, ZoomViewOpensAboveTheSceneAndDownClosesIt) {
  LevelDef def = fixtureLevel();
  LevelHost h(def);
  h.play();
  ClipPtr scene = h.at("Clip1");
  ClipPtr spot = h.at("Clip1.m2");
  // Taken before the tap, because opening the view moves the clip to the top of its siblings and
  // the old place is needed for the later comparison.
  int index = scene->childIndex(spot.get());
  ASSERT_TRUE(h.tap("Clip1.m2"));
  EXPECT_EQ(spot->currentLabel(), "a2");
  // Holds the number of the open spot, here 2, and goes back to 0 once the view is closed.
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 2);
  EXPECT_EQ(scene->childIndex(spot.get()), scene->numChildren() - 1) << "drawn above the whole scene";
  EXPECT_TRUE(shown(h, "DownBtn"));
  EXPECT_FALSE(shown(h, "RightBtn"));
  // The close-up covers the scene: a tap where spot 3 stands lands on the close-up.
  h.tap("Clip1.m3");
  // Label a1 is the closed state and a2 the open one, so a1 shows that the tap did not get through
  // to spot 3.
  EXPECT_EQ(h.at("Clip1.m3")->currentLabel(), "a1");
  ASSERT_TRUE(h.tap("DownBtn"));
  EXPECT_EQ(spot->currentLabel(), "a1");
  EXPECT_EQ(scene->childIndex(spot.get()), index) << "back at its place among its siblings";
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 0);
  EXPECT_FALSE(shown(h, "DownBtn"));
  EXPECT_TRUE(shown(h, "RightBtn"));
  EXPECT_TRUE(spot->buttonMode()) << "re-armed";
  ASSERT_TRUE(h.tap("Clip1.m3"));
  EXPECT_EQ(h.at("Clip1.m3")->currentLabel(), "a2");
}

TEST(LevelRun, CompletedSpotsStopOpeningOnlyWhenEveryConditionHolds) {
  LevelDef def = fixtureLevel();
  LevelHost h(def);
  h.play();
  // Spot 1's close-up sets flag 1 when it reaches its done state.
  ASSERT_TRUE(h.tap("Clip1.m1"));
  // Starts the close-up at a2 directly instead of playing the puzzle; the half second after it
  // lets the clip run on until the flag is set.
  h.at("Clip1.m1.m1_1")->gotoAndPlay("a2");
  h.advance(500);
  EXPECT_TRUE(h.lc().room().flag(1));
  ASSERT_TRUE(h.tap("DownBtn"));
  // The spot is marked complete by the time its view has closed, and from then on it is no longer
  // armed as a button.
  EXPECT_EQ(h.lc().state().COMPLETE_ARR1.get(1), 1);
  EXPECT_FALSE(h.at("Clip1.m1")->buttonMode());
  h.tap("Clip1.m1");
  EXPECT_EQ(h.at("Clip1.m1")->currentLabel(), "a1") << "a completed spot no longer opens";
  // Spot 2 has two conditions: one is not enough.
  h.lc().room().setFlag(2);
  // Leaving scene 1 and coming back makes the level look at the spots again with flag 2 set. Item
  // 1 is still missing, so spot 2 must stay open to taps.
  h.tap("RightBtn");
  h.tap("LeftBtn");
  EXPECT_EQ(h.lc().state().COMPLETE_ARR1.get(2), 0);
  EXPECT_TRUE(h.at("Clip1.m2")->buttonMode());
}

TEST(LevelRun, GatedSpotOpensOnlyAfterItsFlag) {
  LevelDef def = fixtureLevel(2);
  def.gatedScene = 2;
  def.gatedSpot = 2;
  def.gatedFlag = 5;
  LevelHost h(def);
  h.play();
  // Enters scene 2 while flag 5 is unset, so only the gated spot is left unarmed.
  h.tap("RightBtn");
  EXPECT_FALSE(h.at("Clip2.m2")->buttonMode());
  h.tap("Clip2.m2");
  EXPECT_EQ(h.at("Clip2.m2")->currentLabel(), "a1");
  EXPECT_TRUE(h.at("Clip2.m3")->buttonMode()) << "the other spots are armed";
  h.lc().room().setFlag(5);
  // The flag is raised while scene 2 is on show, so the test walks out and in again to have the
  // spot armed with the flag in place.
  h.tap("LeftBtn");
  h.tap("RightBtn");
  ASSERT_TRUE(h.tap("Clip2.m2"));
  EXPECT_EQ(h.at("Clip2.m2")->currentLabel(), "a2");
}

TEST(LevelRun, DeeperViewStepsBackBeforeTheZoomViewCloses) {
  LevelDef def = fixtureLevel();
  LevelHost h(def);
  h.play();
  h.tap("Clip1.m3");
  ClipPtr pic = h.at("Clip1.m3.m3_1");
  // Puts the picture in a deeper state by hand, then registers it, so that the first Down has
  // something to step back from.
  pic->gotoAndStop("a3");
  h.lc().room().openDeeperView(pic);
  h.tap("DownBtn");
  EXPECT_EQ(pic->currentLabel(), "a1");
  EXPECT_EQ(h.at("Clip1.m3")->currentLabel(), "a2") << "the zoom view stays open";
  h.tap("DownBtn");
  EXPECT_EQ(h.at("Clip1.m3")->currentLabel(), "a1");
}

TEST(LevelRun, DroppedControllerDoesNoFurtherWork) {
  LevelDef def = fixtureLevel();
  LevelHost h(def);
  h.play();
  h.advance(2000);
  // Two ticks have given 14 points by now. The five seconds that follow would bring the score to
  // 49 if the timer still ran.
  h.lc().retire();
  h.advance(5000);
  EXPECT_EQ(h.lc().state().Score, 14);
  h.tap("RightBtn");
  EXPECT_EQ(h.lc().state().CFRAME, 1) << "its arrows no longer answer";
}

TEST(LevelRun, FinalPageShowsTheScoreAndAgainOffersNoContinue) {
  LevelDef def = fixtureLevel();
  LevelHost h(def);
  h.play();
  h.advance(4000);
  // Writes a record first; without one, the later check that the store is empty would pass even if
  // nothing had been cleared.
  h.lc().SAVE_FUN();
  // Listeners are removed before the final page is entered, and both steps run inside one dispatch
  // of the runtime.
  h.stage.rt.dispatch([&] {
    h.lc().REMOVE_LIST();
    h.lc().FINAL_PAGE_FUN();
  });
  EXPECT_EQ(h.level->currentLabel(), "FinalPage");
  // Four ticks of 7 points.
  EXPECT_EQ(h.at("total_txt")->text(), "28");
  EXPECT_TRUE(h.shell->levelEnd(1));
  EXPECT_FALSE(h.lc().saves().store().hasData()) << "the record is cleared on the final page";
  h.advance(3000);
  EXPECT_EQ(h.lc().state().Score, 28) << "timers stopped";
  ASSERT_TRUE(h.tap("again_btn"));
  EXPECT_EQ(h.level->currentLabel(), "StartPage");
  EXPECT_EQ(h.at("loadbtn")->currentFrame(), 2);
  // A second run on the same controller must start from fresh values and carry nothing over from
  // the 28 points and 476 seconds of the first.
  h.play();
  EXPECT_EQ(h.lc().state().Score, 0);
  EXPECT_EQ(h.lc().state().TIMECNT, 480);
  EXPECT_EQ(h.lc().state().CFRAME, 1);
}

}  // namespace
}  // namespace kh::test
