// LevelController: the room engine's coordinator. One controller runs one level (Level1,
// Level2 and Level3 are three instances configured by their LevelDef) from its start page
// to its final page. It owns the level's state and the parts of the run, each of which
// owns its own state and is reached through its own small interface:
//
//   inventory panel, item use and pick-up .. Inventory     inventory.h (inventory.cpp, item_use.cpp)
//   scenes, arrows, zoom views ............ Views         views.h (scenes.cpp)
//   inspect window ........................ ExamineWindow examine_window.h
//   in-game menu, sound, network .......... MenuSound     menu.h
//   saved progress ........................ Saves         saves.h (the record: model/record_schema.h)
//   exit door ............................. Door          door.h
//   next-step hint and hotspots ........... Hint          hint.h
//
// The controller itself runs the level (run.cpp: the start page, Play and Continue, the
// score and countdown timers, the end of a run, the final page, Again and Next Level) and
// is the room its spots and puzzles see (Room, state.cpp). The shell, the driver and the
// tests call it by the names the game's designers use (SAVE_FUN, REMOVE_LIST ...).
#pragma once

#include <memory>
#include <string>

#include "engine/door.h"
#include "engine/examine_window.h"
#include "engine/hint.h"
#include "engine/inventory.h"
#include "engine/level_context.h"
#include "engine/level_run.h"
#include "engine/menu.h"
#include "engine/saves.h"
#include "engine/shell_api.h"
#include "engine/views.h"
#include "model/level_def.h"
#include "model/room.h"
#include "platform/runtime.h"

namespace kh {

class LevelController : public LevelRun, private Room {
 public:
  // Builds the controller on its level clip (whose grandparent is the shell's root) and
  // registers the level clip's frame scripts; the start page's script runs next.
  LevelController(const LevelDef& def, ClipPtr levelClip);
  ~LevelController() override;
  LevelController(const LevelController&) = delete;
  LevelController& operator=(const LevelController&) = delete;

  const LevelDef& def() const { return def_; }
  Runtime& rt() const { return ctx_.rt(); }
  // Registrations made by the run carry this owner; they end with the controller.
  Owner own() const override { return life_.owner(); }
  // Ends the controller's work at once (its timers, scripts and listeners stop).
  void retire() override { life_.end(); }
  // The state for the driver's dump.
  Json dumpState() const override;
  // The level's state (flags, taken marks, inventory, completion, scene, view, score and
  // countdown), and the same to change directly (a test or a tool setting up a position).
  const RoomState& state() const override { return state_; }
  RoomState& editState() { return state_; }
  // The room the level's spots and puzzles see.
  Room& room() { return *this; }

  // ---- the designer's names the shell and the tests call
  // The start page: Play, and Continue when a record holds up.
  void START_PAGE_FUN();
  // Writes the saved record.
  void SAVE_FUN() override { saves_.SAVE_FUN(); }
  // Ends the run: timers stopped, the panel's slots released, every sound stopped.
  void REMOVE_LIST() override;
  // The final page: the score, Again, Home and Next Level.
  void FINAL_PAGE_FUN() override;
  // The music again from its beginning, unless it is switched off.
  void soundFun() override { menu_.soundFun(); }
  // Checks a record and, when it holds up, sets the level's state from it; else says why.
  std::string readRecord(const Json& record) { return saves_.readRecord(record); }
  // The panel's slots at their markers in the order of the inventory.
  void OBJ_ARRANGE_FUN() { inventory_.OBJ_ARRANGE_FUN(); }

  // ---- the parts, to look at
  const Inventory& inventory() const { return inventory_; }
  const Views& views() const { return views_; }
  const Saves& saves() const { return saves_; }
  const MenuSound& menu() const { return menu_; }
  const Hint& hint() const { return hint_; }

 private:
  // ---- the room its spots and puzzles see (Room), handed to the parts (state.cpp)
  void setFlag(int f) override;
  void offerItems(const ClipPtr& view, const std::vector<int>& items) override;
  void useUpItem(int item) override;
  void armUseTarget(const ClipPtr& hitMc, int item, const ClipPtr& playOn) override;
  void closeItemPicture() override;
  void openDeeperView(const ClipPtr& closeUp) override;
  void closeDeeperView() override;
  void stepDown() override;
  ClipPtr child(const std::string& name) const override;
  ClipPtr sceneClip() const override;
  int spotsIn(int scene) const override;
  void armSpots(const ClipPtr& sceneClip, int scene, int first, int last) override;
  void bindSpot(int scene, int spot) override;
  void runSceneScripts(int scene) override;
  void showDoor(const ClipPtr& door) override;
  int doorReadyFlag() const override;
  void inputOff() override;  // DisabledFunc
  void inputOn() override;   // EnabledFunc
  void playEffect(const std::string& name) override;
  Runtime& runtime() const override { return ctx_.rt(); }

  // ---- the level run (run.cpp)
  void Level_process();
  void PLAYBTN_FUN();
  void LOADBTN_FUN();
  void INITFUN();
  void gametimer();
  void timerFun();
  bool timersMayRun() const;
  void AGAINBTN_FUN();
  void NextLevelFun();
  // What Again and Next Level share: a fresh level, score and countdown, no record.
  void startAfresh();
  void RESET_FUN();
  // Puts every table back to its value at the start of a new game (no shell calls).
  void resetTables();

  const LevelDef& def_;
  Lifetime life_;
  RoomState state_;
  LevelContext ctx_;
  TimerHandle gid;   // score timer
  TimerHandle tInt;  // countdown timer
  Inventory inventory_;
  ExamineWindow window_;
  Saves saves_;
  Views views_;
  Hint hint_;
  MenuSound menu_;
  Door door_;
};

}  // namespace kh
