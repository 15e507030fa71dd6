#include "levels/level_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "art/art_loader.h"
#include "levels/levels.h"

namespace kh::test {

namespace {

// The game's art with a small root above each level clip, where the shell would be. The
// level's own art is read when its clip is first made, as in the game: a test of one
// level reads only that level's.
std::shared_ptr<const SymbolLibrary> levelArt() {
  static std::shared_ptr<const SymbolLibrary> lib = [] {
    std::shared_ptr<SymbolLibrary> l = loadArtDir(KH_TEST_ART_DIR, true);
    nlohmann::json roots = nlohmann::json::object();
    for (int n = 1; n <= 3; ++n) {
      std::string k = std::to_string(n);
      roots["LT_Root" + k] = {{"children", {{{"name", "holder"}, {"symbol", "LT_Holder" + k}}}}};
      roots["LT_Holder" + k] = {{"children", {{{"name", "level"}, {"symbol", "Level" + k}}}}};
    }
    addArt(*l, nlohmann::json{{"symbols", roots}}, "level host");
    finishArt(*l);
    return l;
  }();
  return lib;
}

}  // namespace

LevelOnArtHost::LevelOnArtHost(int n) : stage(levelArt(), "LT_Root" + std::to_string(n)) {
  shell = std::make_unique<FakeShell>(stage.root);
  shell->rt = &stage.rt;
  shell->LEVEL_NUM = n;
  level = stage.root->find("holder.level");
  stage.rt.dispatch([&] { controller = std::make_unique<LevelController>(*levelDef(n), level); });
  shell->live = controller.get();
}

LevelOnArtHost::~LevelOnArtHost() {
  controller.reset();
  shell.reset();
}

ClipPtr LevelOnArtHost::at(const std::string& path) const { return level->find(path); }

void LevelOnArtHost::tap(const std::string& path) {
  ClipPtr c = at(path);
  ASSERT_TRUE(c) << "nothing to tap at " << path;
  Rect b = c->stageBounds();
  ASSERT_FALSE(b.empty()) << path << " has no area";
  stage.rt.tap(b.centre());
}

void LevelOnArtHost::play() {
  tap("play_btn");
  wait(100);
}

void LevelOnArtHost::goTo(int scene) {
  // The rooms are a row of four: three steps at most, or an arrow did not answer.
  for (int i = 0; i < 3 && lc().state().CFRAME != scene; ++i) tap(lc().state().CFRAME < scene ? "RightBtn" : "LeftBtn");
  ASSERT_EQ(lc().state().CFRAME, scene) << "the arrows did not lead to scene " << scene;
}

void LevelOnArtHost::open(int spot) { tap("Clip" + std::to_string(lc().state().CFRAME) + ".m" + std::to_string(spot)); }

ClipPtr LevelOnArtHost::closeUp(int spot) const {
  std::string m = "m" + std::to_string(spot);
  return at("Clip" + std::to_string(controller->state().CFRAME) + "." + m + "." + m + "_1");
}

void LevelOnArtHost::tapIn(int spot, const std::string& child) {
  std::string m = "m" + std::to_string(spot);
  tap("Clip" + std::to_string(lc().state().CFRAME) + "." + m + "." + m + "_1." + child);
}

void LevelOnArtHost::give(int item) {
  stage.rt.dispatch([&] {
    lc().editState().OBJECTTAKE_ARR.take(item);
    lc().editState().GAME_Arr.insert(lc().state().GAME_Arr.begin(), item);
    lc().OBJ_ARRANGE_FUN();
  });
}

}  // namespace kh::test
