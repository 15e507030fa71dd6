// The end of a level through the headless driver, with and without the simulated ad
// network: the door opens, the shell's end-of-level clip plays (with an interstitial when
// adverts are on) and the final page follows; the back key and the app going to the
// background during it.
//
// Most cases do not walk level 1 to its end: a first run plays it into the door's scene
// and leaves a saved record, whose flags are then set as the level's last step sets them
// (the door unlocked with its key, ready to open). Continue then restores that scene, and
// from there on everything is the game's own path. One case plays the whole walkthrough
// with the simulated adverts on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/script_run.h"
#include "support/temp_dir.h"

namespace kh::test {
namespace {

const std::string kLevel = "StartGameMc.MainGameMc1.";
const char* kStore = "Kelmoor_Hollows-01";
// Level 1's door: opened, its key used (the door shows), ready to open, passed.
constexpr int kDoorOpened = 31, kDoorKeyUsed = 32, kDoorReady = 33, kDoorPassed = 34;

Json readRecord(const TempDir& dir) { return readStore(dir.path(), kStore); }

class LevelEnd : public ::testing::TestWithParam<std::string> {
 protected:
  bool sim() const { return GetParam() == "sim"; }
  HostOptions options() const { return driverOptions(GetParam(), data.path()); }

  // A record of level 1 in the door's scene with the door ready to open.
  void SetUp() override {
    std::string script = std::string(kToTitle) + kTitleToLevelSelect + kPlayLevel1 + "wait 500\ntap " + kLevel +
                         "RightBtn\ndeactivate\n";
    ScriptRun run = runScript(script, options());
    ASSERT_EQ(run.status, 0);
    Json record = readRecord(data);
    ASSERT_TRUE(record.is_object());
    ASSERT_EQ(record["CFRAME"], 2);
    for (int f : {kDoorOpened, kDoorKeyUsed, kDoorReady}) record["HIT_ARR"][f] = 1;
    std::ofstream(data / (std::string(kStore) + ".json")) << record.dump();
  }
  // From start-up to the restored door scene.
  static std::string toDoor() {
    return std::string(kToTitle) + kTitleToLevelSelect + "tap L1\ntap " + kLevel + "loadbtn\n";
  }

  TempDir data;
};

INSTANTIATE_TEST_SUITE_P(Ads, LevelEnd, ::testing::Values("none", "sim"));

TEST_P(LevelEnd, TheEndOfLevelClipReachesTheFinalPage) {
  std::string script = toDoor() + "dump\n" + repeat("wait 50\ndump\ninspect nMc.ins\n", 90) + "ad close\nwait 3000\ndump\n";
  ScriptRun run = runScript(script, options());
  auto dumps = run.dumps();
  auto ins = run.inspections("nMc.ins");
  ASSERT_EQ(dumps.size(), ins.size() + 2);
  EXPECT_FALSE(dumps[0]["input"]) << "input is off while the door opens";
  std::int64_t atA3 = -1, atFinal = -1;
  int a3Frame = 0, a4Frame = 0;
  for (std::size_t i = 0; i < ins.size(); ++i) {
    const Json& d = dumps[i + 1];
    if (atA3 < 0 && ins[i]["exists"] && ins[i]["label"] == "a3") {
      atA3 = d["t"];
      a3Frame = ins[i]["frame"];
    }
    if (ins[i]["exists"]) a4Frame = std::max(a4Frame, int(ins[i]["frame"]));
    if (atFinal < 0 && d["level"]["label"] == "FinalPage") atFinal = d["t"];
    if (atFinal < 0) EXPECT_TRUE(d["level"]["label"] == "a2") << "the player cannot leave the scene";
  }
  ASSERT_GE(atA3, 0) << "the end-of-level clip never reached a3";
  ASSERT_GE(atFinal, 0) << "the final page never came";
  EXPECT_TRUE(contains(run.log(), "ad here"));
  if (sim()) {
    // 700 ms after the interstitial was asked for, before the clip has ended.
    EXPECT_TRUE(contains(run.log(), "interstitial_showHandler"));
    EXPECT_GE(atFinal - atA3, 650);
    EXPECT_LE(atFinal - atA3, 750);
  } else {
    // By the clip's own a4, the last frame it showed.
    EXPECT_FALSE(contains(run.log(), "interstitial_showHandler"));
    EXPECT_GE(atFinal - atA3, (a4Frame - a3Frame) * 1000 / 30 - 50);
  }
  Json last = dumps.back();
  EXPECT_EQ(last["level"]["label"], "FinalPage");
  EXPECT_TRUE(last["input"]);
  EXPECT_FALSE(last["shell"]["FinalAdShow"]) << "the end-of-level moment is over";
  EXPECT_FALSE(last["shell"]["GAME_STARTED"]);
  EXPECT_TRUE(last["shell"]["LevelCompletbg"]);
  EXPECT_EQ(last["ads"]["fullScreen"], nullptr);
  EXPECT_FALSE(std::filesystem::exists(data / (std::string(kStore) + ".json"))) << "the final page clears the record";
  EXPECT_FALSE(std::filesystem::exists(data / (std::string(kStore) + ".json.prev"))) << "and its previous copy";
}

TEST_P(LevelEnd, BackKeyOnTheFinalPageOpensTheDialogAtOnce) {
  ScriptRun run = runScript(toDoor() + "wait 5000\nad close\ndump\nkey back\ndump\n", options());
  ASSERT_EQ(run.dump(0)["level"]["label"], "FinalPage");
  Json d = run.dump(1);
  EXPECT_TRUE(d["shell"]["exitDialog"]);
  EXPECT_EQ(d["ads"]["fullScreen"], nullptr) << "no interstitial on the way";
}

// The level select marks a finished level's card, from a record of its own that outlives
// a restart and leaves the level's own record as the final page left it (empty).
TEST_P(LevelEnd, TheLevelSelectMarksTheFinishedLevel) {
  ScriptRun before = runScript(std::string(kToTitle) + kTitleToLevelSelect + "inspect done1\n", options());
  ASSERT_EQ(before.inspections("done1").size(), 1u);
  EXPECT_FALSE(before.inspections("done1")[0]["visible"]) << "nothing finished yet";

  ScriptRun run = runScript(toDoor() + "wait 5000\nad close\ntap " + kLevel + "NextLevel\nwait 100\ninspect done1\n"
                            "inspect done2\ninspect done3\ntap done1\nwait 100\ndump\n", options());
  auto done1 = run.inspections("done1"), done2 = run.inspections("done2"), done3 = run.inspections("done3");
  ASSERT_EQ(done1.size(), 1u);
  EXPECT_TRUE(done1[0]["visible"]);
  EXPECT_FALSE(done2[0]["visible"]);
  EXPECT_FALSE(done3[0]["visible"]);
  EXPECT_EQ(run.dump(0)["screen"], "a5") << "a tap on the mark reaches the card under it";
  EXPECT_EQ(readStore(data.path(), "Kelmoor_Hollows-finished")["levels"], Json::array({1}));
  EXPECT_FALSE(readRecord(data).is_object() && !readRecord(data).empty()) << "the level's own record stays cleared";

  ScriptRun again = runScript(std::string(kToTitle) + kTitleToLevelSelect + "inspect done1\ndump\n", options());
  EXPECT_TRUE(again.inspections("done1")[0]["visible"]) << "kept over a restart";
  EXPECT_EQ(again.dump(0)["shell"]["finished"], Json::array({true, false, false}));
}

TEST_P(LevelEnd, InTheNextRunTheBackKeyWaitsForTheInterstitialAgain) {
  std::string script = toDoor() + "wait 5000\nad close\ntap " + kLevel + "again_btn\ntap " + kLevel +
                       "play_btn\nwait 1000\nkey back\ndump\nwait 700\ndump\n";
  ScriptRun run = runScript(script, options());
  EXPECT_EQ(run.dump(0)["level"]["label"], "a1");
  EXPECT_FALSE(run.dump(0)["shell"]["exitDialog"]);
  EXPECT_TRUE(run.dump(1)["shell"]["exitDialog"]);
}

TEST_P(LevelEnd, BackgroundDuringTheClipFreezesItAndSavesTheOpenDoor) {
  // The door takes about half a second to open; a second after Continue the clip plays.
  std::string script = toDoor() + "wait 1000\ninspect nMc.ins\ndeactivate\nwait 2000\ninspect nMc.ins\ndump\n"
                                  "activate\nwait 100\ninspect nMc.ins\n";
  ScriptRun run = runScript(script, options());
  auto ins = run.inspections("nMc.ins");
  ASSERT_EQ(ins.size(), 3u);
  ASSERT_TRUE(ins[0]["exists"]);
  ASSERT_EQ(ins[0]["label"], "a2") << "the clip should be between its a2 and a3 here";
  int frozen = ins[1]["frame"];
  EXPECT_EQ(ins[0]["frame"], frozen) << "the clip stops where it was";
  EXPECT_FALSE(ins[1]["playing"]);
  EXPECT_NE(run.dump(0)["level"]["label"], "FinalPage");
  EXPECT_GT(int(ins[2]["frame"]), frozen) << "and plays on when the app is back";
  EXPECT_TRUE(ins[2]["playing"]);
  Json record = readRecord(data);
  ASSERT_TRUE(record.is_object());
  EXPECT_EQ(record["HIT_ARR"][kDoorPassed], 1);

  // The app stopped there: Continue goes straight to the final page, with no advert.
  ScriptRun resumed = runScript(toDoor() + "wait 500\ndump\n", options());
  Json d = resumed.dump(0);
  EXPECT_EQ(d["level"]["label"], "FinalPage");
  EXPECT_FALSE(contains(resumed.log(), "ad here"));
  EXPECT_EQ(d["ads"]["fullScreen"], nullptr);
  EXPECT_TRUE(d["input"]);
}

// Level 1's walkthrough (the scenario written for a game without adverts), played with
// the simulated adverts: every full-screen advert is closed as soon as a wait is over, so
// that the walkthrough's taps reach the game.
TEST(LevelEndWalkthrough, WithAdvertsTheLevelEndsOnItsFinalPageAfterTheInterstitial) {
  auto file = std::filesystem::path(__FILE__).parent_path().parent_path() / "scenarios/level1_walkthrough/script.txt";
  std::ifstream in(file);
  ASSERT_TRUE(in) << "no walkthrough at " << file;
  std::string script;
  for (std::string line; std::getline(in, line);) {
    script += line + "\n";
    if (line.rfind("wait", 0) == 0) script += "ad close\n";
  }
  ScriptRun run = runScript(script, driverOptions("sim"));
  ASSERT_EQ(run.status, 0);
  Json last = run.dumps().back();
  EXPECT_EQ(last["level"]["label"], "FinalPage");
  EXPECT_TRUE(last["shell"]["GAME_LEVEL1_END"]);
  EXPECT_FALSE(last["shell"]["FinalAdShow"]);
  EXPECT_EQ(last["texts"]["total_txt"], std::to_string(int(last["level"]["Score"])));
  auto log = run.log();
  auto door = std::find(log.begin(), log.end(), "ad here");
  ASSERT_NE(door, log.end());
  EXPECT_NE(std::find(door, log.end(), "interstitial_showHandler"), log.end()) << "the end offers an interstitial";
}

}  // namespace
}  // namespace kh::test
