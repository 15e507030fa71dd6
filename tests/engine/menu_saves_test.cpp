// The in-game menu (sound panel, home dialog, hint, network watch), saved progress and
// the exit door, on the fixture level.
#include <gtest/gtest.h>

#include "support/level_fixture.h"

namespace kh::test {
namespace {

// Level for the menu, save and door tests. It has no completion function, and its window, changed
// look and door flags are filled in.
LevelDef menuLevel() {
  LevelDef d;
  d.number = 2;
  d.storeName = "menu-level";
  d.items = 6;
  d.flags = 10;
  d.spots = {3, 3, 3, 3};
  d.dropSelectionOnViewChange = true;
  d.windows = {{InspectWindow::Openable, 5, 7, 6, {0}, {6}}};
  d.changedLookItem = 5;
  d.changedLookFlag = 7;
  d.doorReadyFlag = 9;
  d.doorPassedFlag = 10;
  d.makeSpot = [](int scene, int spot) -> std::unique_ptr<Spot> {
    // The close-up of this spot holds the items that the save test picks up as obj1_0, obj3_0 and
    // obj2_0.
    if (scene == 1 && spot == 1) return makeTestSpot({{1, 2, 3, 5}, 0, 0, 0});
    return nullptr;
  };
  return d;
}

// Holds the definition in a base class of its own. Bases are built in the order they are listed,
// so in Menu the definition exists before LevelHost receives it.
struct MenuDef {
  LevelDef def = menuLevel();
};

struct Menu : MenuDef, LevelHost {
  // Starts the game at once, so tests that need the start page use MenuDef with a plain LevelHost
  // instead.
  Menu() : LevelHost(def) { play(); }
  // Empties the recording as it reads it, so each call returns only the sounds made since the last
  // one. Tests also call it and drop the result to clear earlier sounds.
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (auto& p : stage.sound.take()) out.push_back(p.name);
    return out;
  }
  bool press(int item) { return tap("PAN_MC.CONT_MC.md" + std::to_string(item)); }
};

TEST(Menu, OpenPanelsStopBothNumbersAndClosingResumesThem) {
  struct Case {
    const char* open;
    const char* close;
  } cases[] = {{"MUTE_BTN", "MuteMc.cls"}, {"HOME_BTN", "HomeMc.hmeNoBtn"}};
  for (const Case& c : cases) {
    // A fresh game for each panel, so both cases count from 0 and 480: one tick gives 7 and 479,
    // three paused seconds add nothing, and one more tick gives 14.
    Menu m;
    m.advance(1000);
    ASSERT_TRUE(m.tap(c.open)) << c.open;
    m.advance(3000);
    EXPECT_EQ(m.lc().state().Score, 7) << c.open;
    EXPECT_EQ(m.lc().state().TIMECNT, 479) << c.open;
    ASSERT_TRUE(m.tap(c.close)) << c.close;
    m.advance(1000);
    EXPECT_EQ(m.lc().state().Score, 14) << c.close;
  }
}

TEST(Menu, EffectsOffSilenceTheMenuButNotTheHintOrRateButtons) {
  Menu m;
  m.tap("MUTE_BTN");
  // Clears the sounds made while effects were still on, so the loop below sees only what follows,
  // starting with the tap on the switch itself.
  m.sounds();
  m.tap("MuteMc.e_snd");
  EXPECT_EQ(m.at("MuteMc.e_snd")->currentFrame(), 2);
  m.tap("MuteMc.cls");
  m.tap("HOME_BTN");
  m.tap("HomeMc.hmeNoBtn");
  for (auto& s : m.sounds()) EXPECT_NE(s, "Button") << "menu buttons are silent with effects off";
  m.tap("HINT_BTN");
  EXPECT_EQ(m.sounds(), std::vector<std::string>{"Button"});
  EXPECT_EQ(m.shell->links, std::vector<std::string>{"walkthrough-2"});
  // This is one of the flags that pause the score and countdown, so it must not stay set after the
  // tap.
  EXPECT_FALSE(m.shell->HINT_PRESSED);
  m.tap("MUTE_BTN");
  // Drops what opening the panel recorded, so the single sound expected next belongs to the rate
  // button.
  m.sounds();
  m.tap("MuteMc.rateBtn");
  EXPECT_EQ(m.sounds(), std::vector<std::string>{"Button"});
}

TEST(Menu, MusicSwitchStopsAndRestartsTheMusic) {
  Menu m;
  m.sounds();
  m.tap("MUTE_BTN");
  m.tap("MuteMc.bg_snd");
  EXPECT_TRUE(m.lc().menu().musicOff());
  auto off = m.sounds();
  // Looks anywhere in the list, since the stop need not be the only thing recorded since the last
  // read.
  EXPECT_NE(std::find(off.begin(), off.end(), "<stop>"), off.end());
  m.tap("MuteMc.bg_snd");
  auto on = m.sounds();
  // Stops the test here on an empty list, because back() on an empty vector is undefined.
  ASSERT_FALSE(on.empty());
  EXPECT_EQ(on.back(), "bgSound");
}

TEST(Menu, LosingTheNetworkPausesAndShowsTheNoticeASecondLater) {
  Menu m;
  // The game pauses at once, but the notice waits: it is still hidden at 999 ms and appears at
  // 1000 ms.
  m.stage.rt.dispatch([&] { m.stage.network.set(false); });
  EXPECT_TRUE(m.shell->gameInterPause);
  EXPECT_FALSE(m.at("popUp")->visible());
  m.advance(999);
  EXPECT_FALSE(m.at("popUp")->visible());
  m.advance(1);
  EXPECT_TRUE(m.at("popUp")->visible());
  int score = m.lc().state().Score;
  m.advance(3000);
  EXPECT_EQ(m.lc().state().Score, score);
  // Coming back online has no delay: the notice goes, the pause ends and the shell is asked for a
  // banner.
  m.stage.rt.dispatch([&] { m.stage.network.set(true); });
  EXPECT_FALSE(m.at("popUp")->visible());
  EXPECT_FALSE(m.shell->gameInterPause);
  EXPECT_NE(std::find(m.shell->calls.begin(), m.shell->calls.end(), "banner_new"), m.shell->calls.end());
}

TEST(Menu, OfflineOnTheStartPageShowsNothing) {
  MenuDef d;
  LevelHost h(d.def);
  h.stage.rt.dispatch([&] { h.stage.network.set(false); });
  // Twice the delay of the notice, so a late reaction would show up too.
  h.advance(2000);
  EXPECT_FALSE(h.shell->gameInterPause);
}

TEST(Saves, ContinueResumesSceneViewInventoryScoreAndCountdown) {
  MenuDef d;
  std::shared_ptr<LocalStore> store;
  {
    LevelHost h(d.def);
    h.play();
    h.tap("Clip1.m1");
    // Picked in the order 1, 3, 2, which the resumed list must hold newest first as 2, 3, 1.
    for (int k : {1, 3, 2}) {
      h.tap("Clip1.m1.m1_1.obj" + std::to_string(k) + "_0");
      h.advance(600);
    }
    h.tap("RightBtn");  // no effect: only Down shows in a zoom view
    // The three pick-ups took 3 x 600 = 1800 ms, so this brings the run to 4000 ms: four ticks, 28
    // points and 476 left.
    h.advance(4000 - 1800);
    h.tap("HOME_BTN");
    // Leaving through the dialog must write the record by itself, as the test never calls
    // SAVE_FUN.
    h.tap("HomeMc.hmeYesBtn");
    EXPECT_TRUE(h.shell->dropped);
    store = h.stage.stores.open(d.def.storeName);  // the level's store, as the controller wrote it
    // The record holds every key.
    for (const char* key : {"CFRAME", "GME_TOPCOUNT", "GME_ID", "GAME_Arr", "OBJECTTAKE_ARR", "HIT_ARR", "COMPLETE_ARR1",
                            "COMPLETE_ARR4", "Score", "TIMECNT", "GAME_Total", "BTN_Array", "Btn_Nav_Array",
                            "GME_IN_WIN_ARR", "GME_IN_WIN_OBJ_ARR", "ZOOM_COMPLETE_ARR1", "ARROW_BTN_ARRAY", "HIT_CLIP",
                            "HITCOUNT", "SAMEOBJHITVALArr", "pot_CLICK_ARR", "MHitArr", "OBJ_HIT_ARR"})
      EXPECT_TRUE(store->has(key)) << key;
  }
  // A new controller on the same store offers Continue and resumes it all.
  LevelHost h(d.def);
  // Each host has its own in-memory stores: copy the record over, as the disk would keep it.
  Json record = store->all();
  for (auto& [key, value] : record.items()) h.stage.stores.open(d.def.storeName)->set(key, value);
  // The new host came up with an empty store, so the start page is run again to find the copied
  // record.
  h.stage.rt.dispatch([&] { h.lc().START_PAGE_FUN(); });
  ASSERT_EQ(h.at("loadbtn")->currentFrame(), 1) << "Continue is offered";
  ASSERT_TRUE(h.tap("loadbtn"));
  EXPECT_EQ(h.lc().state().CFRAME, 1);
  EXPECT_EQ(h.at("Clip1.m1")->currentLabel(), "a2") << "the open zoom view is back";
  EXPECT_TRUE(h.at("DownBtn")->visibleOnStage());
  EXPECT_FALSE(h.at("RightBtn")->visibleOnStage());
  EXPECT_EQ(h.lc().state().GAME_Arr, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(h.at("PAN_MC.CONT_MC.md2")->y(), 95);
  EXPECT_EQ(h.lc().state().Score, 28);
  EXPECT_EQ(h.lc().state().TIMECNT, 476);
  // An item already taken must not lie in the close-up again after the resume.
  EXPECT_FALSE(h.at("Clip1.m1.m1_1.obj1_0")->visible());
}

TEST(Saves, ADamagedRecordStartsANewGame) {
  MenuDef d;
  // One bad value in an otherwise good record: a string for a table, item 99 in a level of 6
  // items, and a null scene number.
  struct Damage {
    const char* key;
    Json value;
  } damages[] = {{"HIT_ARR", "not a table"}, {"GAME_Arr", Json::array({99})}, {"CFRAME", nullptr}};
  for (const Damage& dmg : damages) {
    LevelHost h(d.def);
    h.play();
    h.lc().SAVE_FUN();
    h.lc().saves().store().set(dmg.key, dmg.value);
    // Going to the start page has the record checked. A single bad key rejects and clears all of
    // it, so Continue is not offered.
    h.stage.rt.dispatch([&] { h.level->gotoAndStop("StartPage"); });
    EXPECT_EQ(h.at("loadbtn")->currentFrame(), 2) << dmg.key;
    EXPECT_FALSE(h.lc().saves().store().hasData()) << dmg.key;
    h.play();
    EXPECT_EQ(h.lc().state().CFRAME, 1) << dmg.key;
  }
}

TEST(Door, OpensOnTheNextRebuildAndResumesStraightToTheFinalPage) {
  MenuDef d;
  LevelHost h(d.def);
  h.play();
  ClipPtr door = h.at("Clip1.m2.m2_2");  // any clip with labels a1..a3 stands in for a door here
  ASSERT_TRUE(door);
  // Flag 10 is this level's doorPassedFlag. Flag 9, the doorReadyFlag, stays unset, and the final
  // page is still reached.
  h.lc().room().setFlag(10);  // the door was passed before: a resume goes straight to the final page
  h.stage.rt.dispatch([&] { h.lc().room().showDoor(door); });
  EXPECT_EQ(h.level->currentLabel(), "FinalPage");
  EXPECT_FALSE(h.shell->GAME_STARTED);
}

}  // namespace
}  // namespace kh::test
