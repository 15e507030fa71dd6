// Reading level files: a file that cannot be played is refused whole, and the message names
// the file, the spot (with its Z_<n>_CLIP<s> name) and the key, so a designer finds the
// mistake at once. The broken files are the cellar's real file with one thing wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "levels/level_file.h"
#include "levels/levels.h"
#include "puzzles/swap_puzzle.h"
#include "spots/params.h"
#include "support/level_files.h"

namespace kh::test {
namespace {

// The name handed to readLevel and parseLevel together with the content, so the messages expected
// below begin with it. The tests open the real file through levelsDir() instead.
const std::string kFile = "levels/level2.json";

// Parses the file anew on each call, so a case can damage its copy without touching the next
// one's. If the file can't be opened the text stays empty, and the parse throws instead of
// returning an empty level.
Json cellar() {
  std::ifstream in(levelsDir() + "/level2.json");
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// The message of the refusal, or "" when the level loads.
std::string refusal(const Json& level) {
  // Only LevelFileError counts as a refusal; an exception of another type escapes and fails the
  // test that called.
  try {
    readLevel(level, kFile);
  } catch (const LevelFileError& e) {
    return e.what();
  }
  return "";
}

// Counts scenes and spots from 1, as the messages do: spot(l, 4, 7) is scenes[3].spots[6]. The
// result refers into the level, so assigning to it edits that level. An index past the end would
// grow the list with nulls rather than fail, so both numbers must exist in the file.
Json& spot(Json& level, int scene, int n) { return level["scenes"][scene - 1]["spots"][n - 1]; }

// One way to spoil a good level: breakIt edits the parsed copy in place, and the refusal must then
// read as message says.
struct Broken {
  const char* what;
  std::function<void(Json&)> breakIt;
  const char* message;  // the whole message, or its start when it ends in "..."
};

TEST(LevelFile, ABrokenFileNamesTheFileTheSpotAndTheKey) {
  const Broken cases[] = {
      {"a missing key", [](Json& l) { spot(l, 2, 3).erase("needs"); },
       "levels/level2.json: scene 2 spot 3 (Z_3_CLIP2): \"needs\": missing (a whole number)"},
      {"a wrong type", [](Json& l) { spot(l, 2, 3)["needs"] = "ten"; },
       "levels/level2.json: scene 2 spot 3 (Z_3_CLIP2): \"needs\": expected a whole number"},
      {"an unknown kind", [](Json& l) { spot(l, 1, 1)["kind"] = "teleport"; },
       "levels/level2.json: scene 1 spot 1 (Z_1_CLIP1): \"kind\": no spot kind is called \"teleport\" (there are ..."},
      {"an unknown script", [](Json& l) { spot(l, 4, 7)["script"] = "level2.trapdoor"; },
       "levels/level2.json: scene 4 spot 7 (Z_7_CLIP4): \"script\": no level script is called \"level2.trapdoor\"..."},
      {"an item the level does not have", [](Json& l) { spot(l, 1, 1)["needs"] = 19; },
       "levels/level2.json: scene 1 spot 1 (Z_1_CLIP1): \"needs\": item 19 is not an item of the level (1 to 18)"},
      {"no item where one is needed", [](Json& l) { spot(l, 1, 1)["needs"] = 0; },
       "levels/level2.json: scene 1 spot 1 (Z_1_CLIP1): \"needs\": item 0 is not an item of the level (1 to 18)"},
      {"no flag where one is set", [](Json& l) { spot(l, 1, 1)["done"] = 0; },
       "levels/level2.json: scene 1 spot 1 (Z_1_CLIP1): \"done\": flag 0 is not a flag of the level (1 to 36)"},
      {"a flag past the level's flags", [](Json& l) { spot(l, 1, 1)["done"] = 37; },
       "levels/level2.json: scene 1 spot 1 (Z_1_CLIP1): \"done\": flag 37 is not a flag of the level (1 to 36)"},
      {"a key of no kind (a typo)", [](Json& l) { spot(l, 1, 5)["neds"] = 5; },
       "levels/level2.json: scene 1 spot 5 (Z_5_CLIP1): \"neds\": not a key this entry knows (a use spot knows needs, "
       "done, offers, art, completion, kind, note)"},
      {"a key of another kind", [](Json& l) { spot(l, 1, 5)["script"] = "level2.door"; },
       "levels/level2.json: scene 1 spot 5 (Z_5_CLIP1): \"script\": not a key this entry knows (a use spot knows ..."},
      {"a typo in a level script's key", [](Json& l) { spot(l, 4, 7)["usedd"] = 3; },
       "levels/level2.json: scene 4 spot 7 (Z_7_CLIP4): \"usedd\": not a key this entry knows (the script level2.door "
       "knows needs, used, closed, count, faces, solution, ..."},
      {"a swap that starts solved", [](Json& l) { spot(l, 1, 4)["initial"] = spot(l, 1, 4)["solution"]; },
       "levels/level2.json: scene 1 spot 4 (Z_4_CLIP1): \"initial\": already shows the solution: the puzzle would start solved"},
      {"a dial lock that starts solved (every dial starts on face 1)", [](Json& l) { spot(l, 1, 3)["solution"] = {1, 1, 1}; },
       "levels/level2.json: scene 1 spot 3 (Z_3_CLIP1): \"solution\": already shown at the start (every dial starts on "
       "face 1): the lock would start solved"},
      {"a level script's dial lock that starts solved", [](Json& l) { spot(l, 4, 7)["solution"] = {1, 1, 1, 1}; },
       "levels/level2.json: scene 4 spot 7 (Z_7_CLIP4): \"solution\": already shown at the start..."},
      {"fewer tiles than a trade needs (the declared least)", [](Json& l) { spot(l, 1, 4)["tiles"] = 1; },
       "levels/level2.json: scene 1 spot 4 (Z_4_CLIP1): \"tiles\": expected at least 2 tiles"},
      {"a lock's timing of no meaning (the declared choices)", [](Json& l) { spot(l, 1, 3)["timing"] = "later"; },
       "levels/level2.json: scene 1 spot 3 (Z_3_CLIP1): \"timing\": expected \"atSolve\" or \"atOpening\""},
      {"a solution shorter than the dials", [](Json& l) { spot(l, 1, 3)["solution"] = {4, 2}; },
       "levels/level2.json: scene 1 spot 3 (Z_3_CLIP1): \"solution\": expected 3 entries (one per dial), found 2"},
      {"a face the dials do not have", [](Json& l) { spot(l, 1, 3)["solution"] = {4, 2, 9}; },
       "levels/level2.json: scene 1 spot 3 (Z_3_CLIP1): \"solution\": entry 3: 9 is outside 1 to 4"},
      {"tiles that cannot be traded into the solution", [](Json& l) { spot(l, 1, 4)["solution"] = {1, 1, 1, 1, 1, 1}; },
       "levels/level2.json: scene 1 spot 4 (Z_4_CLIP1): \"solution\": does not show the faces of \"initial\"..."},
      {"fewer starting faces than tiles", [](Json& l) { spot(l, 1, 4)["initial"] = {6, 4, 5}; },
       "levels/level2.json: scene 1 spot 4 (Z_4_CLIP1): \"initial\": expected 6 entries (one per tile), found 3"},
      {"a hub that is no tile", [](Json& l) { spot(l, 1, 4)["partners"] = {{"hub", 7}}; },
       "levels/level2.json: scene 1 spot 4 (Z_4_CLIP1): \"partners.hub\": expected a tile 1 to 6"},
      {"a bad colour deep inside", [](Json& l) { spot(l, 1, 2)["marks"][1]["glow"]["color"] = "pink"; },
       "levels/level2.json: scene 1 spot 2 (Z_2_CLIP1): \"marks[2].glow.color\": expected a colour #RRGGBB"},
      {"a spot the barrel cannot bind", [](Json& l) { spot(l, 2, 3)["rebind"] = 9; },
       "levels/level2.json: scene 2 spot 3 (Z_3_CLIP2): \"rebind\": scene 2 has no spot 9"},
      {"a completion on an unknown item", [](Json& l) { spot(l, 4, 1)["completion"][1]["item"] = 40; },
       "levels/level2.json: scene 4 spot 1 (Z_1_CLIP4): \"completion[2].item\": item 40 is not an item of the level..."},
      {"a gated spot that is not there", [](Json& l) { l["gated"]["spot"] = 9; },
       "levels/level2.json: \"gated.spot\": there is no spot 9 in scene 2"},
      {"an inspect window of no kind", [](Json& l) { l["windows"][0]["kind"] = "drawer"; },
       "levels/level2.json: window 1: \"kind\": expected \"openable\" or \"still\""},
      {"a room script the game lacks", [](Json& l) { l["scripts"][0]["script"] = "level2.fog"; },
       "levels/level2.json: script 1: \"script\": no level script is called \"level2.fog\"..."},
      {"a typo in a room script's key (its declared names listed)", [](Json& l) { l["scripts"][0]["switchd"] = 11; },
       "levels/level2.json: script 1: \"switchd\": not a key this entry knows (the room script level2.lights knows "
       "scene, switchSpot, switched, lit, note, script)"},
      {"a room script's key missing", [](Json& l) { l["scripts"][0].erase("lit"); },
       "levels/level2.json: script 1: \"lit\": missing..."},
      {"a room script's scene below its declared least", [](Json& l) { l["scripts"][0]["scene"] = 0; },
       "levels/level2.json: script 1: \"scene\": expected a scene of 1 or more"},
      {"a room script's spot that is not there", [](Json& l) { l["scripts"][0]["switchSpot"] = 7; },
       "levels/level2.json: script 1: \"switchSpot\": scene 2 has no spot 7"},
      {"a room without spots", [](Json& l) { l["scenes"][2]["spots"] = Json::array(); },
       "levels/level2.json: scene 3: \"spots\": expected a list of the room's spots"},
      {"nine rooms",
       [](Json& l) {
         for (int i = 0; i < 5; ++i) l["scenes"].push_back(l["scenes"][0]);
       },
       "levels/level2.json: \"scenes\": expected a list of 2 to 8 rooms"},
      {"one room",
       [](Json& l) {
         while (l["scenes"].size() > 1) l["scenes"].erase(1);
       },
       "levels/level2.json: \"scenes\": expected a list of 2 to 8 rooms"},
      {"no door", [](Json& l) { l.erase("door"); }, "levels/level2.json: \"door\": missing"},
      {"a level-wide key of no meaning", [](Json& l) { l["flag"] = 36; },
       "levels/level2.json: \"flag\": not a key this entry knows"},
      // Numbers past what a level can hold (a billion flags would be gigabytes in play).
      {"a billion flags", [](Json& l) { l["flags"] = 1000000000; }, "levels/level2.json: \"flags\": expected 1 to 1024"},
      {"the most flags a number holds", [](Json& l) { l["flags"] = 2147483647; },
       "levels/level2.json: \"flags\": expected 1 to 1024"},
      {"late flags past the flags' limit", [](Json& l) { l["flags"] = 1000; l["lateFlags"] = 2147483647; },
       "levels/level2.json: \"lateFlags\": flags and late flags together are at most 1024, not 2147484647"},
      {"32 items", [](Json& l) { while (l["items"].size() < 32) l["items"].push_back({{"name", "pebble"}}); },
       "levels/level2.json: \"items\": 32 items; a level holds at most 31"},
      {"33 spots in a room", [](Json& l) { while (l["scenes"][2]["spots"].size() < 33) l["scenes"][2]["spots"].push_back(spot(l, 3, 1)); },
       "levels/level2.json: scene 3: \"spots\": 33 spots; a room holds at most 32"},
      {"a pause of days", [](Json& l) { spot(l, 1, 3)["delayMs"] = 200000000; },
       "levels/level2.json: scene 1 spot 3 (Z_3_CLIP1): \"delayMs\": 200000000 ms is longer than a minute (at most 60000)"},
      {"a swap of an hour", [](Json& l) { spot(l, 1, 4)["swapSeconds"] = 3600; },
       "levels/level2.json: scene 1 spot 4 (Z_4_CLIP1): \"swapSeconds\": 3600 s is longer than a minute (at most 60)"},
  };
  ASSERT_EQ(refusal(cellar()), "") << "the cellar as it is loads";
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.what);
    Json level = cellar();
    c.breakIt(level);
    std::string got = refusal(level), want = c.message;
    if (want.size() > 3 && want.compare(want.size() - 3, 3, "...") == 0)
      EXPECT_EQ(got.substr(0, want.size() - 3), want.substr(0, want.size() - 3)) << got;
    else
      EXPECT_EQ(got, want);
  }
}

TEST(LevelFile, TextThatIsNoJsonIsRefusedWithWhereItBreaks) {
  try {
    parseLevel("{\"level\": 2,\n \"store\": }", kFile);
    FAIL() << "accepted";
  } catch (const LevelFileError& e) {
    std::string m = e.what();
    EXPECT_EQ(m.rfind("levels/level2.json: not JSON: ", 0), 0u) << m;
    EXPECT_NE(m.find("line 2"), std::string::npos) << m;
  }
  // A number past every number type is refused the same way, not thrown past the game.
  try {
    parseLevel("{\"flags\": 7" + std::string(400, '7') + "e7007}", kFile);
    FAIL() << "accepted";
  } catch (const LevelFileError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("levels/level2.json: not JSON: [json.exception.out_of_range.406] number overflow", 0), 0u)
        << e.what();
  }
}

// The text of a file is checked before it is read: nesting without end would run the
// reader out of stack, and a key given twice would say two things at once.
TEST(LevelFile, TextNestedTooDeepOrSayingAKeyTwiceIsRefusedNamingIt) {
  std::ifstream in(levelsDir() + "/level2.json");
  std::stringstream read;
  read << in.rdbuf();
  const std::string text = read.str();
  auto refusalOf = [](const std::string& t) -> std::string {
    try {
      parseLevel(t, kFile);
    } catch (const LevelFileError& e) {
      return e.what();
    }
    return "";
  };
  ASSERT_EQ(refusalOf(text), "");
  const std::size_t items = text.find("\"items\": [") + 10;
  ASSERT_NE(items, std::string::npos + 10);
  const struct {
    const char* what;
    std::string text;
    const char* message;
  } cases[] = {
      {"200000 lists deep inside the items", text.substr(0, items) + std::string(200000, '[') + std::string(200000, ']') +
                                                 "," + text.substr(items),
       "levels/level2.json: lists and objects nest deeper than 32 levels"},
      {"33 lists deep, just past the limit", text.substr(0, items) + std::string(32, '[') + std::string(32, ']') + "," +
                                                 text.substr(items),
       "levels/level2.json: lists and objects nest deeper than 32 levels"},
      {"more than 4 MB", text + std::string(5u << 20, ' '), "levels/level2.json: larger than 4 MB"},
      {"the level's number twice", "{\"level\": 2, \"level\": 3}", "levels/level2.json: \"level\" appears twice in the top level"},
      {"a key twice in a spot", [&] {
         std::string t = text;
         std::size_t second = t.find("\"kind\"", t.find("\"spots\"", t.find("\"scenes\"")));
         second = t.find("\"kind\"", t.find("\"spots\"", second + 1));  // scene 2's first spot
         t.insert(second, "\"kind\": \"door\", ");
         return t;
       }(),
       "levels/level2.json: \"kind\" appears twice in \"scenes[2].spots[1]\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(refusalOf(c.text), c.message);
  }
}

// What the file says is what the game runs: numbers, tables and derived tables.
// A lock whose "precondition" is 0 waits for nothing: the key says 0 stands for none.
TEST(LevelFile, ALockWaitingOnNothingLoads) {
  Json level = cellar();
  spot(level, 1, 3)["precondition"] = 0;
  EXPECT_EQ(refusal(level), "");
}

TEST(LevelFile, TheLoadedLevelHoldsWhatTheFileSays) {
  const LevelDef* cellarDef = levelDef(2);
  ASSERT_TRUE(cellarDef) << levelError(2);
  EXPECT_EQ(cellarDef->storeName, "Kelmoor_Hollows-02");
  EXPECT_EQ(cellarDef->items, 18);
  EXPECT_EQ(cellarDef->spots, (std::vector<int>{5, 6, 4, 8}));
  EXPECT_EQ(cellarDef->OBJ_HIT_ARR, Json::array({"", 2, 3, 4}));
  ASSERT_EQ(cellarDef->completion(4, 1).size(), 2u) << "the tool board closes once both its items are taken";

  const LevelDef* study = levelDef(1);
  ASSERT_TRUE(study) << levelError(1);
  const SwapDef* mosaic = nullptr;
  for (const auto& s : study->swaps)
    if (s->name == "Z_2_CLIP3") mosaic = s.get();
  ASSERT_TRUE(mosaic);
  // The game's tables keep an unused entry 0 before the file's list.
  std::vector<int> solution = test::intsOf(test::levelFile(1).spot(3, 2), "solution");
  ASSERT_EQ(solution.size(), 7u);
  solution.insert(solution.begin(), 0);
  EXPECT_EQ(mosaic->target, solution);
  EXPECT_EQ(mosaic->partners, swap::hubPartners(7, 4)) << "{\"hub\": 4} is the hub table";
  EXPECT_EQ(mosaic->names.tileTap, "Z_2_CLIP3_fun1");
  EXPECT_EQ(mosaic->selection.color.r, 255) << "the study's swap glows with the level's glow";
}

TEST(LevelFile, MissingAndMisnumberedLevelFiles) {
  EXPECT_EQ(levelNumbers(), (std::vector<int>{1, 2, 3})) << "the schema beside them is no level";
  EXPECT_EQ(levelDef(4), nullptr);
  EXPECT_NE(levelError(4).find("no such level file"), std::string::npos);
  std::string why;
  EXPECT_EQ(levelFromFile(levelsDir() + "/nowhere.json", why), nullptr);
  EXPECT_NE(why.find("does not exist"), std::string::npos) << why;
}

}  // namespace
}  // namespace kh::test
