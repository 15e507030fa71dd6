// The finishability check on the game's three levels and on small test-only levels that
// each hold one fault: a dead end, a dead end only a record written mid-step reaches,
// and level files whose locks' clues, items or steps are wrong.
#include "solver/check.h"

#include <gtest/gtest.h>

#include <sstream>

#include "levels/levels.h"
#include "frontends/headless/check_levels.h"
#include "model/spot.h"

namespace kh::solver {
namespace {

// ---------------------------------------------------------------- the game's levels

TEST(CheckLevels, EveryLevelIsProvenFinishable) {
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    LevelModel m = buildModel(*levelDef(n));
    CheckResult r = checkLevel(m);
    EXPECT_TRUE(r.ok()) << r.text();
    EXPECT_GT(r.states, 1u);
    ASSERT_GT(r.shortest, 0);
    EXPECT_EQ(m.steps[static_cast<std::size_t>(r.plan.back())].kind, Step::Door);
    for (const char* line : {"door reachable", "no dead end", "every item gained once and used once",
                             "every lock's clue seen before it can open"})
      EXPECT_NE(r.text().find(line), std::string::npos) << line;
  }
  std::ostringstream out;
  EXPECT_EQ(checkLevels(out), 0) << out.str();
}

// The model is built from the spots' own rows: the cellar's hatch takes item 1 and sets
// its done flag with it; its pictures are in scene 3, its use needs the lid lifted.
TEST(CheckLevels, StepsComeFromTheSpotRows) {
  LevelModel m = buildModel(*levelDef(2));
  bool found = false;
  for (const Step& s : m.steps)
    if (s.scene == 3 && s.spot == 3 && s.kind == Step::Use) {
      found = true;
      EXPECT_EQ(s.item, 1);
      EXPECT_EQ(s.needFlags, std::vector<int>{2});
      EXPECT_EQ(s.setFlags, std::vector<int>{3});
      EXPECT_TRUE(s.lateFlags.empty()) << "the record must hold the hatch done with item 1 used up";
    }
  EXPECT_TRUE(found);
  // The chalkboard waits for the lights (the level's gated spot).
  for (const Step& s : m.steps)
    if (s.scene == 2 && s.spot == 5) {
      EXPECT_NE(std::find(s.needFlags.begin(), s.needFlags.end(), 12), s.needFlags.end());
    }
}

// ---------------------------------------------------------------- test-only levels

// A spot kind for test levels: its steps are a row of the test's table.
class TableSpot : public Spot {
 public:
  explicit TableSpot(std::vector<Step> steps) : steps_(std::move(steps)) {}
  void steps(const LevelDef&, StepList& out) const override {
    for (const Step& s : steps_) out.add(s);
  }

 private:
  std::vector<Step> steps_;
};

// One scene of up to three spots; the door in scene 1 opens on flag 8 and is passed with 9.
LevelDef tableLevel(std::vector<std::vector<Step>> spots, std::function<std::vector<Cond>(int, int)> completion = {}) {
  LevelDef d;
  d.number = 9;
  d.items = 1;
  d.flags = 9;
  d.spots = {static_cast<int>(spots.size()), 0, 0, 0};
  d.doorScene = 1;
  d.doorReadyFlag = 8;
  d.doorPassedFlag = 9;
  d.completion = completion;
  d.makeSpot = [spots](int scene, int spot) -> std::unique_ptr<Spot> {
    if (scene != 1 || spot < 1 || spot > static_cast<int>(spots.size())) return nullptr;
    return std::make_unique<TableSpot>(spots[static_cast<std::size_t>(spot - 1)]);
  };
  return d;
}

Step take1() { return {.kind = Step::Take, .what = "take item 1", .gain = {1}}; }
Step use1(std::vector<int> set, std::vector<int> late = {}) {
  return {.kind = Step::Use,
          .what = "use item 1",
          .item = 1,
          .needHeld = {1},
          .setFlags = set,
          .lateFlags = late,
          .useUp = {1}};
}

TEST(CheckLevels, ADeadEndFailsTheCheckAndIsNamed) {
  // Item 1 opens the door at spot 3, but spot 2 takes it as well and gives nothing back.
  LevelDef d = tableLevel({{take1()}, {use1({2})}, {use1({8})}});
  std::ostringstream out;
  EXPECT_EQ(checkLevels({&d}, out), 1);
  const std::string text = out.str();
  EXPECT_NE(text.find("FAIL dead end: state flags 2, used 1, reached after scene 1 spot 2: use item 1"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("no dead end"), std::string::npos) << text;
  EXPECT_NE(text.find("door reachable"), std::string::npos) << text;
}

TEST(CheckLevels, ARecordWrittenBeforeALateEffectCounts) {
  // The door's flag lands only after an animation, and the spot closes once item 1 is
  // used: a record written in between holds the item gone and the door shut for good.
  LevelDef late = tableLevel({{take1()}, {use1({2}, {8})}}, [](int, int spot) {
    return spot == 2 ? std::vector<Cond>{Cond::flag(2)} : std::vector<Cond>{};
  });
  CheckResult r = checkLevel(buildModel(late));
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.savedStates, 1u);
  EXPECT_EQ(r.shortest, 3);
  EXPECT_NE(r.text().find(
                "dead end: state flags 2, used 1, reached after scene 1 spot 2: use item 1 (record written before it "
                "finished)"),
            std::string::npos)
      << r.text();
  // The same level with the flag set as the item goes in has no dead end; nor has one
  // whose close-up, reopened by Continue, lands the late flag itself.
  LevelDef mended = tableLevel({{take1()}, {use1({8})}});
  EXPECT_TRUE(checkLevel(buildModel(mended)).ok());
  Step resumed = use1({2}, {8});
  resumed.lateResumes = true;
  LevelDef resumes = tableLevel({{take1()}, {resumed}}, [](int, int spot) {
    return spot == 2 ? std::vector<Cond>{Cond::flag(2)} : std::vector<Cond>{};
  });
  CheckResult r2 = checkLevel(buildModel(resumes));
  EXPECT_TRUE(r2.ok()) << r2.text();
  EXPECT_EQ(r2.savedStates, 0u);
}

// Small level files of one room (tests/solver/faults/), each holding one fault the check
// must name; the first is the sound level they are all made from.
TEST(CheckLevels, EachFaultOfALevelFileIsNamed) {
  const std::string dir = std::string(KH_TEST_LEVELS_DIR) + "/../tests/solver/faults/";
  struct Case {
    const char* file;
    const char* message;  // empty: the level passes
  };
  const Case cases[] = {
      {"sound.json", ""},
      {"clue_nowhere.json",
       "FAIL Z_2_CLIP1 at scene 1 spot 2 (the strongbox of three dials): its clue is shown nowhere"},
      {"clue_behind_its_lock.json",
       "FAIL Z_2_CLIP1 at scene 1 spot 2 (the strongbox of three dials): its clue is shown only inside the lock itself"},
      {"clue_too_late.json",
       "FAIL Z_2_CLIP1 at scene 1 spot 2 (the strongbox of three dials): the lock can open before its clue is seen (the "
       "clue is shown at scene 1 spot 3 (the cash drawer)), in state flags 1, reached after scene 1 spot 1 (the notice "
       "board): read it -> flag 1"},
      {"gained_twice.json",
       "FAIL item 2 (brass coin) is gained twice: by scene 1 spot 3 (the cash drawer): take item 2 (brass coin) and by "
       "scene 1 spot 4 (the coin tray): take item 2 (brass coin)"},
      // A poster on a spot with nothing to do: nothing makes the player look at it first.
      {"clue_on_a_poster.json",
       "FAIL Z_2_CLIP1 at scene 1 spot 2 (the strongbox of three dials): the lock can open before its clue is seen (the "
       "clue is shown at scene 1 spot 5 (the poster))"},
      {"never_gained.json", "FAIL item 3 (lost thimble) is never gained and nothing needs it"},
      {"item_left_behind.json", "FAIL the door can be passed with item 3 (spare button) never gained, in state flags 1 2 3 4 5"},
      // Named once, however many states it happens in.
      {"used_too_early.json",
       "FAIL scene 1 spot 2 (the strongbox of three dials): open the lock -> flag 2: uses up item 2 (brass coin) before "
       "it is gained, in state flags 1, reached after scene 1 spot 1 (the notice board): read it -> flag 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::ostringstream out;
    const int status = checkLevelFile(dir + c.file, out);
    if (*c.message == 0) {
      EXPECT_EQ(status, 0) << out.str();
      EXPECT_NE(out.str().find("every lock's clue seen before it can open (1 locks)"), std::string::npos) << out.str();
      continue;
    }
    EXPECT_EQ(status, 1) << out.str();
    EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find(c.file[0] == 'c' ? "every lock's clue seen" : "every item gained once"), std::string::npos)
        << "a failed proof is not printed as proven: " << out.str();
  }
}

TEST(CheckLevels, ShortestPlanFromAnyState) {
  LevelModel m = buildModel(*levelDef(2));
  // From a new game the first step is the wall of twelve tiles, the only thing open.
  std::vector<int> plan = shortestPlan(m, State{});
  ASSERT_FALSE(plan.empty());
  EXPECT_EQ(describe(m, plan.front()), "scene 1 spot 2 (the wall of twelve tiles): solve the tiles -> flag 1");
  // With the tiles' reward in hand and every lid up, the hatch takes it next.
  State s;
  s.flags = 1ull << 1 | 1ull << 2 | 1ull << 17 | 1ull << 23;
  s.taken = 1u << 1;
  plan = shortestPlan(m, s);
  ASSERT_FALSE(plan.empty());
  EXPECT_EQ(describe(m, plan.front()), "scene 3 spot 3 (the hatch): use item 1 (wrench) -> flag 3");
  // Past the door there is nothing left to do.
  s.flags |= 1ull << m.goalFlag;
  EXPECT_TRUE(shortestPlan(m, s).empty());
}

TEST(CheckLevels, GraphNamesEveryStepAndItsDependencies) {
  std::ostringstream out, err;
  ASSERT_EQ(writeGraph(2, out, err), 0);
  const std::string dot = out.str();
  EXPECT_EQ(dot.rfind("digraph level2 {", 0), 0u);
  EXPECT_NE(dot.find("spot 3 (the hatch): use item 1 (wrench) -> flag 3"), std::string::npos);
  EXPECT_NE(dot.find("[label=\"item 1 (wrench)\""), std::string::npos);
  EXPECT_NE(dot.find("doubleoctagon"), std::string::npos);
  EXPECT_NE(dot.find("start [label=\"a new game\""), std::string::npos) << "the start is marked";
  EXPECT_NE(dot.find("style=dashed"), std::string::npos) << "an edge from each clue to its lock";
  EXPECT_EQ(writeGraph(7, out, err), 64);
  EXPECT_NE(err.str().find("no level 7"), std::string::npos);
  // A level file of its own, by the number it holds.
  std::ostringstream own, none;
  const std::string file = std::string(KH_TEST_LEVELS_DIR) + "/../tests/solver/faults/sound.json";
  ASSERT_EQ(writeGraphOfFile(file, 9, own, err), 0) << err.str();
  EXPECT_NE(own.str().find("s0 -> s1 [label=\"clue of Z_2_CLIP1\""), std::string::npos) << own.str();
  EXPECT_EQ(writeGraphOfFile(file, 5, none, err), 64);
  EXPECT_NE(err.str().find("holds level 9, not level 5"), std::string::npos);
}

}  // namespace
}  // namespace kh::solver
