// The inventory panel, pick-ups with their fly-in, use targets and the inspect window,
// on the fixture level.
#include <gtest/gtest.h>

#include "support/level_fixture.h"

namespace kh::test {
namespace {

// Scene 1: spot 1 offers items 1, 2, 3; spot 2 takes item 2 and rewards item 4 (flag 3);
// item 5 is the openable window (in_1 holds item 6), item 4 the still window (flag 8).
LevelDef inventoryLevel(int number) {
  LevelDef d;
  d.number = number;
  d.storeName = "inventory-" + std::to_string(number);
  d.items = 6;
  d.flags = 10;
  d.spots = {3, 3, 3, 3};
  // Level 1 keeps the selected item when a view opens and any other number drops it, so a test
  // picks the behaviour through Panel's argument.
  d.dropSelectionOnViewChange = number != 1;
  d.windows = {{InspectWindow::Openable, 5, 7, 6, {0}, {6}}, {InspectWindow::Still, 4, 8, 0, {1}, {0}}};
  d.makeSpot = [](int scene, int spot) -> std::unique_ptr<Spot> {
    // Item 5 is offered here as well, so take({5}) can pick up the openable window's container
    // like any other item.
    if (scene == 1 && spot == 1) return makeTestSpot({{1, 2, 3, 5}, 0, 0, 0});
    if (scene == 1 && spot == 2) return makeTestSpot({{}, 2, 3, 4});
    return nullptr;
  };
  return d;
}

// Bases are built in the order they are listed, so holding the definition in a base ahead of
// LevelHost means it is complete when LevelHost's constructor receives it. As a member of Panel it
// would not exist yet at that point.
struct PanelDef {
  LevelDef def;
};

struct Panel : PanelDef, LevelHost {
  explicit Panel(int number = 1) : PanelDef{inventoryLevel(number)}, LevelHost(def) { play(); }
  // Opens scene 1 spot 1 and takes items, waiting out each fly-in.
  void take(std::initializer_list<int> items) {
    tap("Clip1.m1");
    for (int k : items) {
      EXPECT_TRUE(tap("Clip1.m1.m1_1.obj" + std::to_string(k) + "_0"));
      // A flight holds input off for 500 ms, so 600 ms leaves the next tap free to land.
      advance(600);
    }
    // Leaves the close-up again, so each call starts from the room and take can be called
    // repeatedly.
    tap("DownBtn");
  }
  // Frame 1 is an unselected item, frame 2 the selected one.
  int frameOf(int item) { return at("PAN_MC.CONT_MC.md" + std::to_string(item))->currentFrame(); }
  bool press(int item) { return tap("PAN_MC.CONT_MC.md" + std::to_string(item)); }
};

TEST(Inventory, PickUpFliesToTheTopUnselectedWithThePanelAtTheTop) {
  Panel p;
  p.take({1});
  p.tap("Clip1.m1");
  ClipPtr cont = p.at("PAN_MC.CONT_MC");
  // One scroll step away from the top, so the pick-up has something to bring back.
  cont->setPosition(0, -340);
  ASSERT_TRUE(p.tap("Clip1.m1.m1_1.obj2_0"));
  EXPECT_FALSE(p.stage.rt.inputEnabled()) << "input is off during the flight";
  EXPECT_FALSE(p.at("Clip1.m1.m1_1.obj2_0")->visible());
  EXPECT_EQ(p.at("called")->currentFrame(), 2);
  // 499 ms and then 1 ms pin the flight's end to exactly 500 ms.
  p.advance(499);
  EXPECT_FALSE(p.stage.rt.inputEnabled());
  p.advance(1);
  EXPECT_TRUE(p.stage.rt.inputEnabled());
  EXPECT_EQ(cont->y(), 0) << "the panel went back to the top";
  EXPECT_EQ(p.lc().state().GAME_Arr, (std::vector<int>{2, 1}));
  ClipPtr slot2 = p.at("PAN_MC.CONT_MC.md2");
  EXPECT_EQ(slot2->x(), 45);
  EXPECT_EQ(slot2->y(), 95) << "the newest item stands first";
  // Items stand 85 apart (95, then 180), so a scroll step of 340 covers four of them.
  EXPECT_EQ(p.at("PAN_MC.CONT_MC.md1")->y(), 180);
  EXPECT_EQ(p.at("called")->x(), 1000) << "the fly-in picture is parked again";
  EXPECT_EQ(p.lc().inventory().selectedItem(), 0);
  // On the next visit the taken pictures are hidden.
  p.tap("DownBtn");
  p.tap("Clip1.m1");
  EXPECT_FALSE(p.at("Clip1.m1.m1_1.obj1_0")->visible());
  EXPECT_TRUE(p.at("Clip1.m1.m1_1.obj3_0")->visible());
}

TEST(Inventory, PressSelectsAndDeselectsAndMovesTheSelection) {
  Panel p;
  p.take({1, 2});
  ASSERT_TRUE(p.press(1));
  EXPECT_EQ(p.lc().inventory().selectedItem(), 1);
  // Pressing another item moves the selection in one press: item 1 returns to frame 1 as item 2
  // goes to frame 2.
  p.press(2);
  EXPECT_EQ(p.frameOf(1), 1);
  EXPECT_EQ(p.frameOf(2), 2);
  p.press(2);
  EXPECT_EQ(p.lc().inventory().selectedItem(), 0);
}

TEST(Inventory, UseTargetTakesOnlyTheItemItWaitsFor) {
  Panel p;
  p.take({1, 2});
  p.press(1);
  p.tap("Clip1.m2");
  p.tap("Clip1.m2.m2_1.hitMc");
  EXPECT_EQ(p.lc().inventory().selectedItem(), 1) << "the wrong item stays selected";
  EXPECT_EQ(p.at("Clip1.m2.m2_1")->currentLabel(), "a1");
  p.press(2);
  p.tap("Clip1.m2.m2_1.hitMc");
  EXPECT_EQ(p.lc().state().GAME_Arr, (std::vector<int>{1}));
  EXPECT_EQ(p.at("PAN_MC.CONT_MC.md2")->x(), 1500) << "a used item is parked";
  p.advance(500);
  EXPECT_EQ(p.at("Clip1.m2.m2_1")->currentLabel(), "a3");
  EXPECT_TRUE(p.lc().room().flag(3));
  EXPECT_TRUE(p.lc().room().taken(2)) << "the taken mark stays after use";
}

TEST(Inventory, OpeningAViewDropsTheSelectionOnlyWhereTheLevelSaysSo) {
  for (int level : {1, 2}) {
    Panel p(level);
    p.take({1});
    p.press(1);
    p.tap("Clip1.m3");
    EXPECT_EQ(p.lc().inventory().selectedItem(), level == 1 ? 1 : 0) << "level " << level;
  }
}

TEST(Inventory, ScrollsEightStepsDownAndBackToTheTop) {
  Panel p;
  ClipPtr cont = p.at("PAN_MC.CONT_MC");
  // Down_Arr moves the content towards y 0 and Up_Arr away from it, so from the start position
  // these presses change nothing.
  for (int i = 1; i <= 9; ++i) {
    p.tap("PAN_MC.Down_Arr");
    p.advance(300);
  }
  EXPECT_EQ(cont->y(), 0) << "already at the top";
  for (int i = 1; i <= 9; ++i) {
    p.tap("PAN_MC.Up_Arr");
    // Read before time advances: presses 1 to 8 each start a scroll, while the ninth is at the
    // limit of -2720, starts none and leaves input on.
    EXPECT_EQ(p.stage.rt.inputEnabled(), i > 8) << "input is off while it scrolls";
    p.advance(300);
  }
  EXPECT_EQ(cont->y(), -8 * 340);
  for (int i = 1; i <= 9; ++i) {
    p.tap("PAN_MC.Down_Arr");
    p.advance(300);
  }
  EXPECT_EQ(cont->y(), 0);
}

TEST(Inventory, OpenableWindowOpensOnceOffersItsContentAndLeavesWithIt) {
  Panel p;
  p.take({5});
  // A use target waiting when the window opens waits again after it closes.
  p.take({2});
  p.tap("Clip1.m2");
  // Kept so that the check after closing can tell that the very same clip is waiting again.
  ClipPtr waiting = p.lc().inventory().useTarget();
  ASSERT_TRUE(waiting);
  p.press(5);
  EXPECT_EQ(p.at("InWind")->currentLabel(), "a1");
  EXPECT_EQ(p.frameOf(5), 1) << "opening a window leaves nothing selected";
  EXPECT_TRUE(p.at("CloseBtn")->visible());
  ASSERT_TRUE(p.tap("InWind.in_1.clickmc"));
  EXPECT_FALSE(p.stage.rt.inputEnabled()) << "input is off while it opens";
  p.advance(300);
  EXPECT_EQ(p.at("InWind.in_1")->currentLabel(), "a3");
  EXPECT_TRUE(p.stage.rt.inputEnabled());
  EXPECT_TRUE(p.lc().room().flag(7));
  p.tap("CloseBtn");
  EXPECT_EQ(p.at("InWind")->currentLabel(), "empty");
  EXPECT_EQ(p.lc().inventory().useTarget(), waiting);
  // Shown again, it is open at once, content offered; taking it removes the container
  // while the window stays open.
  p.press(5);
  // This time there is no tap on clickmc and no wait: the window shows its opened state straight
  // away.
  EXPECT_EQ(p.at("InWind.in_1")->currentLabel(), "a3");
  ASSERT_TRUE(p.tap("InWind.in_1.obj6_0"));
  p.advance(600);
  // The list was 2, 5: item 6 goes in at the front and the container 5 drops out, leaving 6, 2.
  EXPECT_EQ(p.lc().state().GAME_Arr, (std::vector<int>{6, 2}));
  EXPECT_EQ(p.at("InWind")->currentLabel(), "a1");
}

TEST(Inventory, StillWindowSetsItsFlagEachTimeItIsShown) {
  Panel p;
  p.take({1, 2});
  // Spot 1 does not offer item 4, so it has to be earned by using item 2 on spot 2 and taking the
  // reward.
  p.press(2);
  p.tap("Clip1.m2");
  p.tap("Clip1.m2.m2_1.hitMc");
  p.advance(500);
  ASSERT_TRUE(p.tap("Clip1.m2.m2_1.obj4_0"));
  p.advance(600);
  p.press(4);
  EXPECT_EQ(p.at("InWind")->currentLabel(), "a2");
  EXPECT_TRUE(p.lc().room().flag(8));
  // A press on another item while a window is open only toggles its selection.
  p.press(1);
  EXPECT_EQ(p.at("InWind")->currentLabel(), "a2");
  EXPECT_EQ(p.lc().inventory().selectedItem(), 1);
  p.tap("CloseBtn");
  EXPECT_EQ(p.lc().inventory().selectedItem(), 1) << "level 1 keeps the selection when the window closes";
}

}  // namespace
}  // namespace kh::test
