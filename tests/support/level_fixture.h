// A small level for engine tests: inline art with every child the room engine expects,
// a stand-in shell that records what the controller asks of it, and a host that builds
// the controller on the level clip and drives it through taps and the virtual clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/level_controller.h"
#include "model/room.h"
#include "model/spot.h"
#include "engine/shell_api.h"
#include "support/test_stage.h"

namespace kh::test {

struct LevelArtOptions {
  int items = 6;
  int spots = 3;    // per scene
  int windows = 2;  // inspect windows: window 1 openable (in_1 holds obj<items>_0), window 2 still
};

// The art document: root "TRoot" > "holder" > "level" (symbol "TLevel").
// A close-up (m<n>_1) has labels "a1" (1), "a2" (2, a success animation to 6), "a3" (6)
// and holds `hitMc` and the pick-up pictures obj<k>_0 of every item.
std::string levelArtJson(const LevelArtOptions& o = {});

// Records the shell operations the controller calls.
class FakeShell : public ShellApi {
 public:
  explicit FakeShell(ClipPtr root) : root_(std::move(root)) { root_->setUserData(static_cast<ShellApi*>(this)); }
  void playSound(const std::string& name) override;
  void rateBtnFun(const PointerEvent&) override { playSound("Button"); }
  void HINT_CHECK_FUN() override;
  void Level_next() override { calls.push_back("Level_next"); }
  void Main_DisabledFunc() override { root_->setInputEnabled(false); }
  void Main_EnabledFunc() override { root_->setInputEnabled(true); }
  void preloadInterstitialAd() override { calls.push_back("preloadInterstitialAd"); }
  void disposeInterstitial() override { calls.push_back("disposeInterstitial"); }
  void showPendingInterstitial() override { calls.push_back("showPendingInterstitial"); }
  void InterstitialAdFun() override { calls.push_back("InterstitialAdFun"); }
  void destroyAd() override { calls.push_back("destroyAd"); }
  void banner_new() override { calls.push_back("banner_new"); }
  ClipPtr GAME_MC() const override { return root_; }
  void dropController(int level) override;
  LevelRun* controller(int) const override { return live; }

  std::vector<std::string> calls;
  std::vector<std::string> links;
  LevelController* live = nullptr;
  bool dropped = false;
  Runtime* rt = nullptr;

 private:
  ClipPtr root_;
};

// A level controller on the fixture art, with in-memory services.
class LevelHost {
 public:
  explicit LevelHost(const LevelDef& def, const LevelArtOptions& art = {});
  // The same on a library of one's own: the fixture's art with symbols added or replaced.
  LevelHost(const LevelDef& def, std::shared_ptr<const SymbolLibrary> art);
  ~LevelHost();
  // A clip by path from the level clip ("Clip1.m2.m2_1.hitMc"); null when missing.
  ClipPtr at(const std::string& path) const;
  // Taps the centre of a clip given by its path from the level clip; false when missing
  // or when it has no area.
  bool tap(const std::string& path);
  // Presses (pointer down and up) the same way; presses are what inventory slots take.
  void advance(int ms) { stage.rt.advance(ms); }
  // Taps Play on the start page.
  void play() { tap("play_btn"); }
  LevelController& lc() { return *controller; }

  Stage stage;
  std::unique_ptr<FakeShell> shell;
  ClipPtr level;
  std::unique_ptr<LevelController> controller;

 private:
  void start(const LevelDef& def);
};

// A spot for tests: its close-up offers `offers` in "a1", and arms a use target that takes
// item `accepts` (0: none) and plays on to "a3", where flag `flag` is set and `reward` is
// offered.
struct TestSpotRule {
  std::vector<int> offers;
  int accepts = 0;
  int flag = 0;
  int reward = 0;
};
std::unique_ptr<Spot> makeTestSpot(TestSpotRule rule);

}  // namespace kh::test
