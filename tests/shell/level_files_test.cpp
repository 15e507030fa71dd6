// The shell and the level files: a level whose file cannot be played is not started, and
// a level file of its own (a test level) opens at once, off the level select.
#include <gtest/gtest.h>

#include "levels/levels.h"
#include "spots/params.h"
#include "support/level_files.h"
#include "support/temp_dir.h"
#include "shell/script_run.h"

namespace kh::test {
namespace {

std::string levelText(int n) { return TempDir::read(levelsDir() + "/level" + std::to_string(n) + ".json"); }

// The study's file with the writing desk's needed item written as a word.
std::string brokenStudy() {
  Json j = Json::parse(levelText(1));
  j["scenes"][0]["spots"][0]["needs"] = "scroll";
  return j.dump(1);
}

TEST(LevelFiles, ALevelWhoseFileIsBrokenIsNotStarted) {
  TempDir levels;
  levels.write("level1.json", brokenStudy());
  for (int n : {2, 3}) levels.write("level" + std::to_string(n) + ".json", levelText(n));
  HostOptions o = driverOptions("none");
  o.levelsDir = levels.path().string();
  ScriptRun run = runScript(std::string(kToTitle) + kTitleToLevelSelect + "tap L1\nwait 500\ndump\n", o);
  ASSERT_EQ(run.status, 0);
  Json after = run.dump(0);
  EXPECT_EQ(after["screen"], "a4") << "the level select stays";
  EXPECT_TRUE(after["level"].is_null()) << "no controller was built";
  EXPECT_TRUE(contains(run.log(), std::string("level 1 cannot be played: levels/level1.json: scene 1 spot 1 "
                                              "(Z_1_CLIP1): \"needs\": expected a whole number")));
}

TEST(LevelFiles, ALevelFileOfItsOwnOpensAtOnceOnItsOwnFrame) {
  TempDir dir;
  auto file = dir.write("study.json", levelText(1));
  HostOptions o = driverOptions("none");
  o.levelFile = file.string();
  ScriptRun run = runScript("wait 100\ndump\ninspect StartGameMc\n"
                            "tap StartGameMc.MainGameMc1.play_btn\nwait 100\ndump\n", o);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.dump(0)["screen"], "a5") << "past the title and the level select";
  EXPECT_EQ(run.dump(0)["level"]["label"], "StartPage");
  EXPECT_EQ(run.inspections("StartGameMc")[0]["label"], "own");
  EXPECT_EQ(run.dump(1)["level"]["CFRAME"], 1) << "the level plays";
}

TEST(LevelFiles, ABrokenLevelFileOfItsOwnStopsTheGame) {
  TempDir dir;
  auto file = dir.write("study.json", brokenStudy());
  HostOptions o = driverOptions("none");
  o.levelFile = file.string();
  try {
    runScript("dump\n", o);
    FAIL() << "the game started";
  } catch (const LevelFileError& e) {
    EXPECT_EQ(std::string(e.what()), file.string() + ": scene 1 spot 1 (Z_1_CLIP1): \"needs\": expected a whole number");
  }
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The level select of a levels directory with the game's three levels and the five-room
// test level (its number 5, no level 4): a card for each file, three to a page, the page
// arrows only where there is a page to go to, the fourth card locked until the video.
TEST(LevelsDir, EveryLevelFileHasACardInPagesOfThree) {
  TempDir levels;
  for (int n : {1, 2, 3}) levels.write("level" + std::to_string(n) + ".json", levelText(n));
  levels.write("level5.json", TempDir::read(levelFile(5).path));
  levels.write("level.schema.json", TempDir::read(levelsDir() + "/level.schema.json"));
  levels.write("level05.json", "not a level: its name has a leading zero");
  HostOptions o = driverOptions("none");
  o.levelsDir = levels.path().string();
  o.artDir = levelFile(5).artDir;
  ScriptRun run = runScript(std::string(kToTitle) + kTitleToLevelSelect +
                                "dump\ninspect L3\ninspect L5\ninspect pageNext\ninspect pagePrev\n"
                                "tap pageNext\ninspect L1\ninspect L5\ninspect pageNext\ninspect pagePrev\n"
                                "tap L5\ninspect level_ad\ntap level_ad.levelYes\nwait 300\ninspect L5\n"
                                "tap L5\nwait 100\ndump\ninspect StartGameMc\n",
                            o);
  ASSERT_EQ(run.status, 0);
  const Json select = run.dump(0)["shell"];
  EXPECT_EQ(select["levels"], Json::array({1, 2, 3, 5}));
  EXPECT_EQ(select["LevelAdShow5"], false) << "every level after the first starts locked";
  auto seen = [&](const std::string& path, std::size_t i) { return run.inspections(path).at(i)["visible"].get<bool>(); };
  EXPECT_TRUE(seen("L3", 0));
  EXPECT_FALSE(seen("L5", 0)) << "the fourth card is on the second page";
  EXPECT_TRUE(seen("pageNext", 0));
  EXPECT_FALSE(seen("pagePrev", 0));
  EXPECT_FALSE(seen("L1", 0));
  EXPECT_TRUE(seen("L5", 1));
  EXPECT_EQ(run.inspections("L5")[1]["x"], 210.0) << "in the page's first place";
  EXPECT_FALSE(seen("pageNext", 1));
  EXPECT_TRUE(seen("pagePrev", 1));
  EXPECT_EQ(run.inspections("level_ad")[0]["y"], 0.0) << "the unlock dialog opens for the locked card";
  EXPECT_EQ(run.inspections("L5")[2]["frame"], 1) << "open after the video";
  const Json game = run.dump(1);
  EXPECT_EQ(game["screen"], "a5");
  EXPECT_EQ(game["level"]["n"], 5);
  EXPECT_EQ(game["level"]["CFRAME"], 0) << "on its start page";
  EXPECT_EQ(run.inspections("StartGameMc")[0]["label"], "a5") << "the holder's frame of level 5";
}

// The game's own levels directory: three cards on one page, no page arrow.
TEST(LevelsDir, TheGamesThreeLevelsAreOnePage) {
  ScriptRun run = runScript(std::string(kToTitle) + kTitleToLevelSelect +
                                "dump\ninspect L1\ninspect L2\ninspect L3\ninspect pageNext\ninspect pagePrev\n",
                            driverOptions("none"));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.dump(0)["shell"]["levels"], Json::array({1, 2, 3}));
  const double x[] = {210, 400, 590};
  for (int n = 1; n <= 3; ++n) {
    const Json card = run.inspections("L" + std::to_string(n)).at(0);
    EXPECT_TRUE(card["visible"]);
    EXPECT_EQ(card["x"], x[n - 1]);
  }
  for (const char* arrow : {"pageNext", "pagePrev"}) EXPECT_FALSE(run.inspections(arrow).at(0)["visible"]) << arrow;
}

}  // namespace
}  // namespace kh::test
