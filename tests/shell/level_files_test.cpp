// The shell and the level files: a level whose file cannot be played is not started, and
// a level file of its own (a test level) opens at once, off the level select.
#include <gtest/gtest.h>

#include "levels/levels.h"
#include "spots/params.h"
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
