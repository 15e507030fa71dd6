// A level of the game on the art the build writes, run by its own controller under a stand-in
// shell: tests walk into a room, open its spots and tap its close-ups through real hit
// testing, and let time pass on the virtual clock. Earlier steps of the level can be
// arranged directly (flags set, items held) so a test starts where its case begins.
#pragma once

#include <memory>
#include <string>

#include "engine/level_controller.h"
#include "support/level_fixture.h"
#include "support/test_stage.h"

namespace kh::test {

class LevelOnArtHost {
 public:
  // Level n (1 ... 3).
  explicit LevelOnArtHost(int n);
  ~LevelOnArtHost();

  LevelController& lc() { return *controller; }
  // A clip by path from the level clip ("Clip4.m6.m6_1.c2"); null when it is not there.
  ClipPtr at(const std::string& path) const;
  // Taps the centre of a clip given by its path from the level clip; fails the test when
  // the clip is missing.
  void tap(const std::string& path);
  void wait(int ms) { stage.rt.advance(ms); }
  bool input() const { return stage.root->inputEnabled(); }

  // Play on the start page: a new game in scene 1.
  void play();
  // Walks with the arrows to scene s.
  void goTo(int scene);
  // Taps spot n of the current scene.
  void open(int spot);
  // The Down arrow.
  void down() { tap("DownBtn"); }
  // The close-up of spot n of the current scene, and a child of it.
  ClipPtr closeUp(int spot) const;
  void tapIn(int spot, const std::string& child);
  // Arranges an item in the inventory as if it had been taken.
  void give(int item);
  // Selects a held item in the inventory panel.
  void select(int item) { tap("PAN_MC.CONT_MC.md" + std::to_string(item)); }

  Stage stage;
  std::unique_ptr<FakeShell> shell;
  ClipPtr level;
  std::unique_ptr<LevelController> controller;
};

// The three levels' hosts.
struct Level1Host : LevelOnArtHost {
  Level1Host() : LevelOnArtHost(1) {}
};
struct Level2Host : LevelOnArtHost {
  Level2Host() : LevelOnArtHost(2) {}
};
struct Level3Host : LevelOnArtHost {
  Level3Host() : LevelOnArtHost(3) {}
};

}  // namespace kh::test
