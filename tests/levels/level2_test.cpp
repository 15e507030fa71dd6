// The cellar's own behaviour, played by taps on its art: the lids that stay open and close
// their view themselves, the reveals that follow them, the switch and the lights of the
// storeroom, the radio that replays its numbers, the fuse box behind its torch, the iron
// door behind its handle and its note, and the spots that stay open until the puzzle
// they unlock is solved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level2_host.h"
#include "support/level_files.h"

namespace kh::test {
namespace {

std::string c(int k) { return "c" + std::to_string(k); }

// The path starts from CFRAME, the scene now shown, so go to the spot's scene before calling this.
// With scene 3 showing, spot 2 gives Clip3.m2.m2_2.
ClipPtr picture(Level2Host& h, int spot) {
  std::string m = "m" + std::to_string(spot);
  return h.at("Clip" + std::to_string(h.lc().state().CFRAME) + "." + m + "." + m + "_2");
}

// Arranges flags and taken marks as earlier steps would have left them.
void arrange(Level2Host& h, const std::vector<int>& flags, const std::vector<int>& taken = {}) {
  // This changes state without entering a scene. Tests that check how a room shows the change call
  // goTo after it, so that the scene is entered with the flags and marks already in place.
  h.stage.rt.dispatch([&] {
    for (int f : flags) h.lc().room().setFlag(f);
    for (int k : taken) h.lc().editState().OBJECTTAKE_ARR.take(k);
  });
}

// ---------------------------------------------------------------- lid spots

// A spot of the cellar as its level file gives it.
const Json& fileSpot(int scene, int n) { return levelFile(2).spot(scene, n); }

// opened is the number of the flag that is set once the lid is off. needs is the number of the
// item the spot then waits for.
struct Lid {
  int scene, spot, opened, needs;
};
// Every lid spot of the level file.
std::vector<Lid> lids() {
  // Collected from the level file rather than listed by hand, so a lid added there is picked up
  // here. The test's count of three then fails until it is updated.
  std::vector<Lid> v;
  const LevelFile& f = levelFile(2);
  for (int s = 1; s <= f.scenes(); ++s)
    for (int k = 1; k <= f.spots(s); ++k)
      if (kindOf(f.spot(s, k)) == "lid") v.push_back({s, k, f.spot(s, k).at("opened").get<int>(), f.spot(s, k).at("needs").get<int>()});
  return v;
}

TEST(Level2Lids, OpenedAtTheStartTheyStayOpenOnEveryVisitAndWaitForTheirItem) {
  const std::vector<Lid> all = lids();
  ASSERT_EQ(all.size(), 3u) << "the crate, the barrel and the hatch";
  for (const Lid& l : all) {
    SCOPED_TRACE("scene " + std::to_string(l.scene) + " spot " + std::to_string(l.spot));
    // A fresh host for each lid keeps the flags set by one case out of the next.
    Level2Host h;
    h.play();
    h.goTo(l.scene);
    h.open(l.spot);
    EXPECT_EQ(h.closeUp(l.spot)->currentLabel(), "a1");
    h.tapIn(l.spot, "clickmc");
    EXPECT_FALSE(h.input()) << "input is off while the lid comes off";
    // Long enough for the lid to finish coming off. The flag, the resting label a3 and the return
    // of input are all checked after it.
    h.wait(800);
    EXPECT_TRUE(h.lc().room().flag(l.opened));
    EXPECT_EQ(h.closeUp(l.spot)->currentLabel(), "a3");
    EXPECT_TRUE(h.input());
    // A tap on the waiting lid with nothing selected does nothing.
    h.tapIn(l.spot, "hitMc");
    h.wait(800);
    EXPECT_EQ(h.closeUp(l.spot)->currentLabel(), "a3");

    h.down();
    EXPECT_EQ(picture(h, l.spot)->currentLabel(), "a2") << "the scene shows the lid off";
    // The detour must be a different scene, or nothing would be entered anew: a lid in scene 2
    // goes by way of 3, and one elsewhere by way of 2.
    h.goTo(l.scene == 2 ? 3 : 2);
    h.goTo(l.scene);
    EXPECT_EQ(picture(h, l.spot)->currentLabel(), "a2");
    h.open(l.spot);
    EXPECT_EQ(h.closeUp(l.spot)->currentLabel(), "a3") << "the lid stays off and waits for its item";
    EXPECT_TRUE(h.at("Clip" + std::to_string(l.scene) + ".m" + std::to_string(l.spot) + ".m" + std::to_string(l.spot) +
                     "_1.hitMc")
                    ->buttonMode());
    // Opening the view again must also name the awaited item as the use target, not just show the
    // right picture.
    EXPECT_EQ(h.lc().inventory().useTargetItem(), l.needs);
  }
}

TEST(Level2Lids, TheHatchClosesItsViewItselfAndTheDrainRevealsItsNutWithInputOff) {
  Level2Host h;
  h.play();
  h.give(1);
  h.goTo(3);
  h.open(3);
  h.tapIn(3, "clickmc");
  h.wait(800);
  h.select(1);
  h.tapIn(3, "hitMc");
  EXPECT_TRUE(h.lc().state().GAME_Arr.empty()) << "the wrench goes in";
  EXPECT_FALSE(h.input());
  // The waits are split to catch two moments. After 700 ms the hatch flag is set and the view is
  // gone. 100 ms later the drain's flag 4 is set while input is still off, so the reveal is caught
  // midway. A longer first wait could run past it.
  h.wait(700);
  EXPECT_TRUE(h.lc().room().flag(3));
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 0) << "the view has closed by itself";
  h.wait(100);
  EXPECT_EQ(picture(h, 3)->currentLabel(), "a3");
  EXPECT_TRUE(h.lc().room().flag(4)) << "the drain's reveal has started";
  EXPECT_FALSE(h.input()) << "the reveal plays with input off";
  h.wait(1000);
  EXPECT_EQ(picture(h, 4)->currentLabel(), "a3");
  EXPECT_TRUE(h.input());
  EXPECT_TRUE(h.lc().state().COMPLETE_ARR3.on(3)) << "the hatch no longer opens";

  h.open(4);
  EXPECT_EQ(h.closeUp(4)->currentLabel(), "a2");
  // The nut can be taken from the drain's view only after the reveal. The wrench has already left
  // the inventory, so item 2 must be the sole entry once the wait is over.
  h.tapIn(4, "obj2_0");
  h.wait(600);
  EXPECT_EQ(h.lc().state().GAME_Arr, std::vector<int>{2});
}

// ---------------------------------------------------------------- the switch and the lights

TEST(Level2Lights, TheSwitchClosesItsViewTheLightsComeOnWithInputOffAndTheChalkboardOpens) {
  Level2Host h;
  h.play();
  h.give(4);
  h.goTo(2);
  h.open(5);
  // GME_TOPCOUNT holds the number of the spot whose view is open and 0 when none is, so 0 right
  // after open means that the tap was refused.
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 0) << "the chalkboard cannot be opened in the dark";
  EXPECT_EQ(h.at("Clip2.LightMc")->currentLabel(), "a1");

  h.open(4);
  h.select(4);
  h.tapIn(4, "hitMc");
  h.wait(600);
  EXPECT_TRUE(h.lc().room().flag(10));
  EXPECT_EQ(h.closeUp(4)->currentLabel(), "a3");
  h.tapIn(4, "clickmc");
  EXPECT_FALSE(h.input());
  // This wait has to end between two events: flag 11, set when the switch is thrown, and flag 12,
  // set when the lights are fully on. The checks below need the first set, the second clear and
  // the light clip still at a2.
  h.wait(900);
  EXPECT_TRUE(h.lc().room().flag(11));
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 0) << "the view has closed by itself";
  EXPECT_EQ(h.at("Clip2.LightMc")->currentLabel(), "a2");
  EXPECT_FALSE(h.input()) << "the lights come on with input off";
  EXPECT_FALSE(h.lc().room().flag(12));
  h.wait(1000);
  EXPECT_EQ(h.at("Clip2.LightMc")->currentLabel(), "a3");
  EXPECT_TRUE(h.lc().room().flag(12));
  EXPECT_TRUE(h.input());
  EXPECT_EQ(picture(h, 4)->currentLabel(), "a3");

  h.open(5);
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 5) << "the chalkboard opens at once";
  EXPECT_TRUE(h.lc().room().flag(13));
  h.down();
  // Going to another scene and back shows that the lit state comes from the stored flags and not
  // from the clip having been left at a3.
  h.goTo(3);
  h.goTo(2);
  EXPECT_EQ(h.at("Clip2.LightMc")->currentLabel(), "a3") << "the storeroom stays lit";
  h.open(5);
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 5) << "it opens again until the wall safe is solved";
}

TEST(Level2Lights, ThrownButNotYetLitTheyComeOnAgainWhenTheStoreroomIsNextEntered) {
  // As after the app went to the background while the lights were coming on.
  Level2Host h;
  h.play();
  // Flags 10 and 11 with 12 left clear are the state between throwing the switch and full light.
  // Item 4 is marked as taken because fitting it is what set flag 10.
  arrange(h, {10, 11}, {4});
  h.goTo(2);
  EXPECT_EQ(h.at("Clip2.LightMc")->currentLabel(), "a2");
  EXPECT_FALSE(h.input());
  h.wait(1000);
  EXPECT_TRUE(h.lc().room().flag(12));
  EXPECT_TRUE(h.input());
  h.open(5);
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 5);
}

// ---------------------------------------------------------------- the radio

TEST(Level2Radio, EveryTurnOfItsDialReplaysTheNumbersUntilTheLockerIsOpened) {
  Level2Host h;
  h.play();
  h.give(9);
  h.goTo(3);
  h.open(2);
  h.select(9);
  h.tapIn(2, "hitMc");
  h.wait(600);
  EXPECT_TRUE(h.lc().room().flag(20));
  EXPECT_FALSE(h.lc().room().flag(21));
  EXPECT_EQ(h.closeUp(2)->currentLabel(), "a3");
  for (int turn = 0; turn < 2; ++turn) {
    // Clears flag 21 by hand before each turn. Without this the check below would pass on the
    // second turn merely because the first had set the flag, and would not show that the replay
    // sets it again.
    h.stage.rt.dispatch([&] { h.lc().editState().HIT_ARR.set(21, 0); });
    h.tapIn(2, "clickmc");
    EXPECT_EQ(h.closeUp(2)->currentLabel(), "a4");
    EXPECT_FALSE(h.input());
    EXPECT_TRUE(h.lc().room().flag(21));
    h.wait(1600);
    EXPECT_EQ(h.closeUp(2)->currentLabel(), "a3") << "back to the dial, turn " << turn;
    EXPECT_TRUE(h.input());
  }
  h.down();
  EXPECT_EQ(picture(h, 2)->currentLabel(), "a2");
  h.open(2);
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 2) << "the radio opens again";
  h.down();
  // Flag 22 stands in for the opened locker, so its puzzle need not be played here. The radio's
  // picture and its refusal to open are checked after the scene is entered again.
  arrange(h, {22});
  h.goTo(2);
  h.goTo(3);
  EXPECT_EQ(picture(h, 2)->currentLabel(), "a3");
  h.open(2);
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 0) << "once the locker is open the radio is done";
}

// ---------------------------------------------------------------- the fuse box

TEST(Level2FuseBox, WithTheTorchOnItsHookTheTapGoesStraightToTheTilesWhichWaitForTheirCard) {
  Level2Host h;
  h.play();
  arrange(h, {8}, {18});
  // Leaving for scene 2 and returning makes scene 1 be entered after the torch's flag and mark
  // were arranged, so its picture is set up from them.
  h.goTo(2);
  h.goTo(1);
  EXPECT_EQ(picture(h, 4)->child("hit1")->currentLabel(), "a2");
  h.open(4);
  EXPECT_EQ(h.closeUp(4)->child("hit1")->currentLabel(), "a2");
  h.tapIn(4, "clickmc");
  EXPECT_EQ(h.closeUp(4)->currentLabel(), "a4");
  // Six tiles: the trades that put them in order, but not before the card is read.
  const auto trades = tradesToSolve(intsOf(fileSpot(1, 4), "initial"), intsOf(fileSpot(1, 4), "solution"));
  ASSERT_FALSE(trades.empty());
  for (auto [a, b] : trades) {
    h.tapIn(4, "m" + std::to_string(a));
    h.tapIn(4, "m" + std::to_string(b));
    h.wait(500);
  }
  // By now the tiles are in their solved order. The extra second gives a wrongly accepted solution
  // time to set flag 9 or move the view on from a4.
  h.wait(1000);
  EXPECT_FALSE(h.lc().room().flag(9));
  EXPECT_EQ(h.closeUp(4)->currentLabel(), "a4");
  h.down();
  EXPECT_EQ(h.closeUp(4)->currentLabel(), "a1") << "Down steps out of the tiles";
  // The first Down leaves the tiles but not the view, so the open spot is still 4. It would be 0
  // had the view closed.
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 4);
}

// ---------------------------------------------------------------- the iron door

TEST(Level2Door, TheHandleInNoCombinationOpensUntilTheNoteIsReadThenTheDoorOpensByItself) {
  Level2Host h;
  h.play();
  arrange(h, {34}, {16});
  h.give(17);
  h.goTo(4);
  EXPECT_EQ(picture(h, 7)->child("hit1")->currentLabel(), "a2");
  h.open(7);
  h.tapIn(7, "clickmc");
  EXPECT_EQ(h.closeUp(7)->currentLabel(), "a4") << "straight to the dials";
  // dial() below counts its taps from face 1, so this start is checked first. From any other face
  // the same taps would end on the wrong combination.
  for (int d = 1; d <= 4; ++d) EXPECT_EQ(h.closeUp(7)->child(c(d))->currentFrame(), 1);
  const std::vector<int> faces = intsOf(fileSpot(4, 7), "solution");  // turned from face 1
  ASSERT_EQ(faces.size(), 4u);
  // Each dial gets one tap fewer than its wanted face number: for face 3 the loop runs with t = 1
  // and 2, turning 1 to 2 to 3, and for face 1 it does not run. It must not be called twice
  // without setting the dials up again, as the second call would turn them past their faces.
  auto dial = [&] {
    for (int d = 1; d <= 4; ++d)
      for (int t = 1; t < faces[static_cast<std::size_t>(d - 1)]; ++t) h.tapIn(7, c(d));
  };
  dial();
  h.wait(1500);
  EXPECT_FALSE(h.lc().room().flag(33)) << "the note has not been read";
  EXPECT_EQ(h.lc().state().GAME_Arr, std::vector<int>{17});

  // The note read in its window; the dials set up again from face 1.
  h.down();
  // Selecting the note is what sets flag 32, which the dials wait for. Its window is closed again
  // before the next tap on the door's view.
  h.select(17);
  ASSERT_TRUE(h.lc().room().flag(32));
  h.tap("CloseBtn");
  h.tapIn(7, "clickmc");
  EXPECT_EQ(h.closeUp(7)->currentLabel(), "a4");
  dial();
  // Checked with no wait after the last turn: the flag, the loss of the note and the input lock
  // all come with that tap, before the door's animation has run.
  EXPECT_TRUE(h.lc().room().flag(33));
  EXPECT_TRUE(h.lc().state().GAME_Arr.empty()) << "the note is used up at once";
  EXPECT_FALSE(h.input());
  // Covers the whole chain that follows the dials: the view closes by itself with flag 35 set,
  // then the door starts to play and flag 36 is set, with no further tap.
  h.wait(2200);
  EXPECT_TRUE(h.lc().room().flag(35));
  EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 0) << "the view has closed by itself";
  EXPECT_FALSE(h.input()) << "the door plays with input off";
  EXPECT_TRUE(h.lc().room().flag(36));
}

// ---------------------------------------------------------------- spots that stay open

struct StaysOpen {
  const char* what;
  int scene, spot;
  std::vector<int> flags, taken;  // the spot's work done, its puzzle not yet
  std::vector<int> closing;       // what closes it
  bool closingIsItem;
  // A null pointer here skips the picture check at the end of the case, as for the chalkboard.
  const char* doneLook;           // its scene picture meanwhile and after; null: none of its own
};

TEST(Level2Spots, ASpotStaysOpenUntilWhatItLeadsToIsDone) {
  const StaysOpen cases[] = {
      {"the pipe valve until the strongbox opens", 2, 1, {5}, {2}, {6}, false, "a2"},
      {"the chalkboard until the wall safe opens", 2, 5, {11, 12, 13}, {4}, {14}, false, nullptr},
      {"the radio until the locker opens", 3, 2, {20, 21}, {9}, {22}, false, "a3"},
      {"the bottle rack until the fuse box's tiles are solved", 4, 4, {7}, {3, 18}, {9}, false, "a2"},
      {"the tool board until both its items are taken", 4, 1, {30}, {14, 15}, {16}, true, "a2"},
  };
  for (const StaysOpen& s : cases) {
    SCOPED_TRACE(s.what);
    Level2Host h;
    h.play();
    arrange(h, s.flags, s.taken);
    // Enters the spot's scene after the state was arranged, going first to a different one: scene
    // 1 goes by way of 2, the others by way of 1.
    h.goTo(s.scene == 1 ? 2 : 1);
    h.goTo(s.scene);
    h.open(s.spot);
    EXPECT_EQ(h.lc().state().GME_TOPCOUNT, s.spot);
    h.down();
    // Flags and items are numbered separately, so the same number means different things. For the
    // tool board 16 is an item and goes in as a taken mark, while the pipe valve's 6 is set as a
    // flag.
    if (s.closingIsItem) arrange(h, {}, s.closing);
    else arrange(h, s.closing);
    h.goTo(s.scene == 1 ? 2 : 1);
    h.goTo(s.scene);
    h.open(s.spot);
    // The spot opened a moment ago under the same flags and marks, so a refusal now can come only
    // from the closing step just arranged.
    EXPECT_EQ(h.lc().state().GME_TOPCOUNT, 0);
    if (s.doneLook) EXPECT_EQ(picture(h, s.spot)->currentLabel(), s.doneLook) << "the scene still shows its done state";
  }
}

}  // namespace
}  // namespace kh::test
