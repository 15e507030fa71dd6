/*
 * Runs the third level without the real shell, so tests can play it by taps. The constructor puts
 * the game's art under a small root, attaches a fake shell and starts a controller on the level
 * clip. Helpers turn scene and spot numbers into clip paths and tap the centre of what they find,
 * while give changes the inventory directly. Tests call play first, then goTo before open, since
 * spot paths are built from the current scene.
 */
#include "levels/level3_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "art/art_loader.h"
#include "levels/levels.h"

namespace kh::test {

namespace {

// The game's art with a small root above the level clip, where the shell would be.
std::shared_ptr<const SymbolLibrary> glasshouseArt() {
  static std::shared_ptr<const SymbolLibrary> lib = [] {
    auto l = std::make_shared<SymbolLibrary>();
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(KH_TEST_ART_DIR))
      if (e.path().extension() == ".json") files.push_back(e.path());
    // Directory iteration has no fixed order; sorting makes the files load in the same order on
    // every machine.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) addArtFile(*l, f);
    addArt(*l, nlohmann::json::parse(R"({"symbols": {
             "L3T_Root": {"children": [{"name": "holder", "symbol": "L3T_Holder"}]},
             "L3T_Holder": {"children": [{"name": "level", "symbol": "Level3"}]}}})"),
           "level3 host");
    finishArt(*l);
    return l;
  }();
  return lib;
}

}  // namespace

Level3Host::Level3Host() : stage(glasshouseArt(), "L3T_Root") {
  shell = std::make_unique<FakeShell>(stage.root);
  shell->rt = &stage.rt;
  shell->LEVEL_NUM = 3;
  level = stage.root->find("holder.level");
  stage.rt.dispatch([&] { controller = std::make_unique<LevelController>(level3Def(), level); });
  shell->live = controller.get();
}

// The controller goes first, while the shell and the stage it was built on still exist.
Level3Host::~Level3Host() {
  controller.reset();
  shell.reset();
}

ClipPtr Level3Host::at(const std::string& path) const { return level->find(path); }

// A failed ASSERT returns from this helper only, so the calling test carries on.
void Level3Host::tap(const std::string& path) {
  ClipPtr c = at(path);
  ASSERT_TRUE(c) << "nothing to tap at " << path;
  Rect b = c->stageBounds();
  ASSERT_FALSE(b.empty()) << path << " has no area";
  stage.rt.tap(b.centre());
}

void Level3Host::play() {
  tap("play_btn");
  wait(100);
}

// CFRAME is read again before each tap; from scene 1 to 4 that makes three taps on RightBtn.
void Level3Host::goTo(int scene) {
  // The rooms are a row of four: three steps at most, or an arrow did not answer.
  for (int i = 0; i < 3 && lc().CFRAME != scene; ++i) tap(lc().CFRAME < scene ? "RightBtn" : "LeftBtn");
  ASSERT_EQ(lc().CFRAME, scene) << "the arrows did not lead to scene " << scene;
}

void Level3Host::open(int spot) { tap("Clip" + std::to_string(lc().CFRAME) + ".m" + std::to_string(spot)); }

ClipPtr Level3Host::closeUp(int spot) const {
  std::string m = "m" + std::to_string(spot);
  return at("Clip" + std::to_string(controller->CFRAME) + "." + m + "." + m + "_1");
}

void Level3Host::tapIn(int spot, const std::string& child) {
  std::string m = "m" + std::to_string(spot);
  tap("Clip" + std::to_string(lc().CFRAME) + "." + m + "." + m + "_1." + child);
}

// The item goes to the front: give(1) then give(2) leaves {2, 1}. Nothing stops the same item
// being added twice.
void Level3Host::give(int item) {
  stage.rt.dispatch([&] {
    lc().OBJECTTAKE_ARR.take(item);
    lc().GAME_Arr.insert(lc().GAME_Arr.begin(), item);
    lc().OBJ_ARRANGE_FUN();
  });
}

}  // namespace kh::test
