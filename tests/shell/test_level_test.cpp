// The test level (tests/levels/level4/), a level made of its file alone: two rooms, a
// swap puzzle that gives a locket, the locket that tells a garden chest's three dials, the
// door key in the chest. Its walk to the door is the walkthrough's (plan_and_hint_test);
// here: the clue in its art is its lock's own solution, the arrows lead only between its
// two rooms, and the level stays off the player's level select.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art_loader.h"
#include "levels/levels.h"
#include "shell/script_run.h"
#include "support/level_files.h"

namespace kh::test {
namespace {

const LevelFile& testLevel() {
  // the test level itself, not one of the kits' test levels beside it
  for (const LevelFile& f : levelFiles())
    if (!f.player && f.path == KH_TEST_LEVEL4_FILE) return f;
  throw std::runtime_error("no test level");
}

// The game run on the test level's file and art, as `--level-file` runs it.
HostOptions testLevelOptions() {
  HostOptions o = driverOptions("none");
  o.levelFile = testLevel().path.string();
  o.artDir = testLevel().artDir;
  return o;
}

std::string level() { return "StartGameMc.MainGameMc" + std::to_string(testLevel().n); }

// Every text a symbol draws on a frame, its children's included, in drawing order.
void textsOf(const SymbolLibrary& art, const Symbol& s, int frame, std::vector<std::string>& out) {
  for (const auto& sh : s.shapes)
    if (sh.kind == ShapeKind::Text && sh.frames.contains(frame)) out.push_back(sh.text);
  for (const auto& c : s.children)
    if (c.frames.contains(frame))
      if (const Symbol* k = art.find(c.symbolName)) textsOf(art, *k, 1, out);
}

TEST(TestLevel, TheLocketShowsTheDigitsOfTheLockItNames) {
  const LevelFile& f = testLevel();
  // The window the locket opens, and the lock its clue names.
  const Json& window = f.json.at("windows").at(0);
  const std::string lock = window.at("art").at("clueOf").get<std::string>();  // Z_<n>_CLIP<s>
  const int spot = std::stoi(lock.substr(2)), scene = std::stoi(lock.substr(lock.find("CLIP") + 4));
  const std::vector<int> solution = intsOf(f.spot(scene, spot), "solution");
  ASSERT_EQ(kindOf(f.spot(scene, spot)), "dials");

  auto art = loadArtDir(f.artDir, true);
  const Symbol* lv = art->find("Level" + std::to_string(f.n));
  ASSERT_TRUE(lv);
  const Symbol* win = art->find(childOnFrame(*lv, 2, "InWind")->symbolName);
  ASSERT_TRUE(win);
  const ChildDef* in = childOnFrame(*win, 1, "in_1");
  ASSERT_TRUE(in) << "the locket's window opens";
  const Symbol& opening = *art->find(in->symbolName);
  std::vector<std::string> digits;
  textsOf(*art, opening, *opening.frameOf("a3"), digits);
  std::vector<std::string> expected;
  for (int d : solution) expected.push_back(std::to_string(d));
  EXPECT_EQ(digits, expected) << "the open locket shows the chest's combination";
}

TEST(TestLevel, TheArrowsLeadOnlyBetweenItsTwoRooms) {
  ASSERT_EQ(testLevel().scenes(), 2);
  const std::string l = level();
  ScriptRun run = runScript("wait 100\ntap " + l + ".play_btn\nwait 100\n" +
                                "inspect " + l + ".LeftBtn\ninspect " + l + ".RightBtn\n"
                                "tap " + l + ".RightBtn\nwait 100\ndump\n" +
                                "inspect " + l + ".LeftBtn\ninspect " + l + ".RightBtn\n"
                                // where the right arrow would be: nothing leads on
                                "tapxy 768 260\nwait 100\ndump\n"
                                "tap " + l + ".LeftBtn\nwait 100\ndump\n",
                            testLevelOptions());
  ASSERT_EQ(run.status, 0);
  auto left = run.inspections(l + ".LeftBtn"), right = run.inspections(l + ".RightBtn");
  ASSERT_EQ(left.size(), 2u);
  EXPECT_FALSE(left[0]["visible"]) << "no room before the first";
  EXPECT_TRUE(right[0]["visible"]);
  EXPECT_EQ(run.dump(0)["level"]["CFRAME"], 2);
  EXPECT_TRUE(left[1]["visible"]);
  EXPECT_FALSE(right[1]["visible"]) << "no room after the last";
  EXPECT_EQ(run.dump(1)["level"]["CFRAME"], 2);
  EXPECT_EQ(run.dump(2)["level"]["CFRAME"], 1);
}

TEST(TestLevel, StaysOffTheLevelSelect) {
  EXPECT_EQ(levelCount(), 3) << "the player's levels are the levels folder's";
  const std::string l = level();
  // Home from the test level's start page leads to the level select of the game's levels.
  ScriptRun run = runScript("wait 100\ntap " + l + ".play_btn\nwait 100\ntap " + l + ".HOME_BTN\nwait 100\n" +
                                "tap " + l + ".HomeMc.hmeYesBtn\nwait 1000\ndump\n"
                                "inspect L1\ninspect L2\ninspect L3\ninspect L4\n",
                            testLevelOptions());
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.dump(0)["screen"], "a4");
  for (const char* card : {"L1", "L2", "L3"}) EXPECT_TRUE(run.inspections(card).at(0)["exists"]) << card;
  EXPECT_FALSE(run.inspections("L4").at(0)["exists"]) << "no card for the test level";
}

}  // namespace
}  // namespace kh::test
