// LevelController: the room engine. One controller runs one level (Level1, Level2 and
// Level3 are three instances configured by their LevelDef) from its start page to its
// final page. Handlers keep the names the game's designers use for them.
//
// Sections, each implemented in the file named:
//   state tables and completion ......... state.cpp
//   level run, timers, final page ....... run.cpp
//   scenes, arrows, zoom views .......... scenes.cpp
//   inventory panel ..................... inventory.cpp
//   item use and pick-up ................ item_use.cpp
//   inspect window ...................... examine_window.cpp
//   in-game menu, hint, sound, network .. menu.cpp
//   saved progress ...................... saves.cpp
//   exit door ........................... door.cpp
//   next-step hint and hotspots ......... hint.cpp
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/level_def.h"
#include "engine/room.h"
#include "engine/shell_api.h"
#include "engine/tables.h"
#include "platform/runtime.h"

namespace kh {

namespace solver {
struct LevelModel;
struct Step;
}

// The controller is the room its spots and puzzles see (Room) and holds the level's state
// (RoomState: HIT_ARR, OBJECTTAKE_ARR, GAME_Arr, COMPLETE_ARR1 ... 4, CFRAME, ...).
class LevelController : public Room, public RoomState {
 public:
  // Builds the controller on its level clip (whose grandparent is the shell's root) and
  // registers the level clip's frame scripts; the start page's script runs next.
  LevelController(const LevelDef& def, ClipPtr levelClip);
  ~LevelController();
  LevelController(const LevelController&) = delete;
  LevelController& operator=(const LevelController&) = delete;

  const LevelDef& def() const { return def_; }
  int levelNumber() const { return def_.number; }
  Runtime& rt() const { return rt_; }
  ShellApi& shell() const;
  // Registrations made by the controller carry this owner; they end with the controller.
  Owner own() const override { return life_.owner(); }
  // Ends the controller's work at once (its timers, scripts and listeners stop).
  void retire() { life_.end(); }
  // The state for the driver's dump.
  Json dumpState() const;

  // ---- state tables and completion (state.cpp) ----
  // The level's state (flags, taken marks, inventory, completion, scene, view, score and
  // countdown) is the RoomState this controller is; the fields below are the rest.
  const RoomState& state() const override { return *this; }
  RoomState& state() { return *this; }
  // The sizes of this level's state.
  RoomShape shape() const;
  Json ZOOM_COMPLETE_ARR1, ZOOM_COMPLETE_ARR2, ZOOM_COMPLETE_ARR3, ZOOM_COMPLETE_ARR4;
  int GAME_Total = 0;
  Json BTN_Array, Btn_Nav_Array;
  Json GME_IN_WIN_ARR, GME_IN_WIN_OBJ_ARR;
  // Inert values kept for the saved record.
  Json HIT_CLIP;
  int HITCOUNT = 0;
  Json SAMEOBJHITVALArr, pot_CLICK_ARR, MHitArr, OBJ_HIT_ARR;
  int Folwercount = 0;
  // Working state.
  ClipPtr GME_CLIP;
  std::vector<ClipPtr> ARROW_BTN_ARRAY;
  int HIT_ID = 0;
  ClipPtr HIT_PARENT_CLIP;
  ClipPtr TEMP_HIT_PARENT_CLIP;
  ClipPtr Z_IN_WIN_CLIP;
  int GME_IN_WIN_NUM = 0;
  ClipPtr DOWN_CLIP;
  ClipPtr DUMMY_CLIP;
  bool bg_mut = false;
  bool ef_mut = false;
  bool hasWifi = false;

  // Marks spot n of a scene complete when all its conditions hold.
  void ZOOM_CHECK_FUN(int scene, int spot);
  // The conditions of a spot with their current values (1 or 0).
  std::vector<int> conditionValues(int scene, int spot) const;
  void setFlag(int f) override { HIT_ARR.set(f, 1); }

  // ---- level run, timers, final page (run.cpp) ----
  ClipPtr GAME_LEVEL;  // the level clip
  TimerHandle gid;     // score timer
  TimerHandle tInt;    // countdown timer
  void Level_process();
  void START_PAGE_FUN();
  void PLAYBTN_FUN(const PointerEvent& ev);
  void LOADBTN_FUN(const PointerEvent& ev);
  void INITFUN();
  void gametimer();
  void timerFun();
  bool timersMayRun() const;
  void REMOVE_LIST();
  void FINAL_PAGE_FUN();
  void AGAINBTN_FUN(const PointerEvent& ev);
  void NextLevelFun(const PointerEvent& ev);
  // What Again and Next Level share: a fresh level, score and countdown, no record.
  void startAfresh();
  void DisabledFunc();
  void EnabledFunc();
  void playSound1(const std::string& name);
  // A named child of the level clip (null when the current frame has none).
  ClipPtr child(const std::string& name) const override;

  // ---- scenes, arrows, zoom views (scenes.cpp) ----
  void FRAME_FUN(int scene);  // FRAME_1_FUN ... FRAME_4_FUN
  void FRAME_1_FUN() { FRAME_FUN(1); }
  void FRAME_2_FUN() { FRAME_FUN(2); }
  void FRAME_3_FUN() { FRAME_FUN(3); }
  void FRAME_4_FUN() { FRAME_FUN(4); }
  void ZOOM_SHOTS_FUN(int scene);  // ZOOM_SHOTS_FUN_1 ... _4
  void NAVIGATION_FUN();
  void BTN_NAVIGATE_FUN(const PointerEvent& ev);
  void ZOOM_CALL_FUN(const ClipPtr& sceneClip, int scene, int first, int last);
  void armSpots(const ClipPtr& clip, int scene, int first, int last) override { ZOOM_CALL_FUN(clip, scene, first, last); }
  void ZOOM_PRESS_FUN(const PointerEvent& ev);
  void ZOOM_RE_SET_FUN(const ClipPtr& sceneClip);
  void BTN_VISIBLE_FUN();
  void DownBtn_fun(const PointerEvent& ev);
  void DOWN_SET_FUN();
  bool stepOutOfDeeperView();
  void closeZoomView();
  // The scene clip Clip<s> of the current scene, or null.
  ClipPtr sceneClip() const override;
  // The field Z_<n>_CLIP<s>: the spot clip bound on the last entry to scene s.
  ClipPtr Z_CLIP(int scene, int spot) const;
  // The binder Z_<n>_FUN<s>: takes the spot into its field and registers its scripts.
  void bindSpot(int scene, int spot) override;
  // The behaviour object of a spot.
  Spot* spotBehaviour(int scene, int spot) const;

  // ---- inventory panel (inventory.cpp) ----
  ClipPtr PAN_MC() const;
  ClipPtr CONT_MC() const;
  ClipPtr slot(int item) const;  // md<k>
  void SCROLL_FUN();
  void Up_ARR_FUN(const PointerEvent& ev);
  void Down_ARR_FUN(const PointerEvent& ev);
  void Inventrys_Fun();
  void pannalscontentclicks(const PointerEvent& ev);
  void OBJ_ARRANGE_FUN();
  void OBJ_ARRANGE_FUN1();
  void OBJECT_PROC_FUN();
  void OBJECT_SPLICE_FUN(int item);
  // The item selected in the panel, or 0.
  int selectedItem() const;

  // ---- item use and pick-up (item_use.cpp) ----
  // Offers the pick-ups obj<k>_0 of a view; entry 1 of the table lists the items.
  void SINGLE_OBJECT_PROC_FUN(const ClipPtr& view, const std::vector<int>& items);
  void S_CLIP_FUN(const PointerEvent& ev);
  void zoomfun1(const ClipPtr& called);
  // A tap handler for a use target that accepts item k and plays `clip` on.
  PointerHandler HitCheckFun(int item, const ClipPtr& clip);
  void HitProcessFun(int item, const ClipPtr& clip);
  // Arms a use target in one call: HIT_ID, HIT_PARENT_CLIP and the tap on hitMc.
  void armUseTarget(const ClipPtr& hitMc, int item, const ClipPtr& playOn) override;
  void ObjectClickInventry();
  void ObjectTakenOuterFun();

  // ---- inspect window (examine_window.cpp) ----
  void IN_WIN_PAN_FUN();
  void CLOSE_BTN();
  void CLOSE_BTN_FUN(const PointerEvent& ev);
  void inspectWindowTest();  // the last step of a slot press
  void IN_WIN_FUN(int window);  // IN_WIN_1_FUN, IN_WIN_2_FUN
  void IN_WIN_OBJ_FUN();
  bool windowOpen() const;

  // ---- in-game menu, hint, sound, network (menu.cpp) ----
  void HINT_HOME_FUN();
  void MUTE_CLICK_FUN(const PointerEvent& ev);
  void cls_FUN(const PointerEvent& ev);
  void bg_snd_FUN(const PointerEvent& ev);
  void e_snd_FUN(const PointerEvent& ev);
  void soundFun();
  void HOME_CLICK_FUN(const PointerEvent& ev);
  void HOME_YES_FUN(const PointerEvent& ev);
  void HOME_NO_FUN(const PointerEvent& ev);
  void HINT_CLICK_FUN(const PointerEvent& ev);
  void INTERNETCHECKFUN();
  void isConnectionOn();
  // True when the device lists an active network interface now.
  bool networkUp() const;
  void onNetwork_ChangeHandler();
  void okBtnFun(const PointerEvent& ev);

  // ---- saved progress (saves.cpp) ----
  std::shared_ptr<LocalStore> LEVEL_SO;  // LEVEL_SO_1 ... LEVEL_SO_3
  void RESET_FUN();
  void SAVE_FUN();
  // Reads the record; false (and a fresh level) when the record is damaged.
  bool LOAD_FUN();
  // Checks a record and, when it holds up, sets the level's fields from it; else says why.
  std::string readRecord(const Json& record);
  void clearStore();
  // Puts every table back to its value at the start of a new game (no shell calls).
  void resetTables();

  // ---- exit door (door.cpp) ----
  // Shows the door frame of the door spot's scene picture and registers its scripts.
  void showDoor(const ClipPtr& doorClip) override;
  void DOOR_FUN_1();
  void DOOR_FUN_2();
  void DOOR_FUN_3();
  void DOOR_FUN_4();
  int doorReadyFlag() const override;
  int doorPassedFlag() const;

  // ---- next-step hint and hotspots (hint.cpp) ----
  // "Hint" in the sound panel: the panel closes and the way to the next step of a shortest
  // way to the door glows, one level more on each press in the same situation: out of what
  // is in the way, the room's arrow, the spot, the item to select, a lock's clue, the next
  // tap or puzzle move (hint.cpp). Only what can be tapped now glows. Nothing of the
  // level's state changes.
  void HINT_ENTRY_FUN(const PointerEvent& ev);
  // "Show hotspots": the panel closes and every spot of the view that answers a tap is
  // outlined for a moment.
  void HOTSPOTS_FUN(const PointerEvent& ev);
  // The hint last shown and the outlines showing, for the driver's dump.
  Json hintState() const;

  // ---- the room its spots and puzzles see (Room), in the controller's own terms ----
  void offerItems(const ClipPtr& view, const std::vector<int>& items) override { SINGLE_OBJECT_PROC_FUN(view, items); }
  void useUpItem(int item) override { OBJECT_SPLICE_FUN(item); }
  void closeItemPicture() override { ObjectClickInventry(); }
  void openDeeperView(const ClipPtr& closeUp) override { DOWN_CLIP = closeUp; }
  void closeDeeperView() override { DOWN_CLIP = nullptr; }
  void stepDown() override { DOWN_SET_FUN(); }
  int spotsIn(int scene) const override {
    return scene >= 1 && scene <= 4 ? def_.spots[static_cast<std::size_t>(scene - 1)] : 0;
  }
  void runSceneScripts(int scene) override {
    if (def_.sceneExtras) def_.sceneExtras(*this, scene);
  }
  void inputOff() override { DisabledFunc(); }
  void inputOn() override { EnabledFunc(); }
  void playEffect(const std::string& name) override { playSound1(name); }

 private:
  Runtime& runtime() const override { return rt_; }
  // Subscribes a tap handler under its name, owned by this controller.
  void onTap(const ClipPtr& c, const std::string& name, void (LevelController::*fn)(const PointerEvent&));
  void onPress(const ClipPtr& c, const std::string& name, void (LevelController::*fn)(const PointerEvent&));
  void button(const ClipPtr& c, bool on);

  const LevelDef& def_;
  Runtime& rt_;
  Lifetime life_;
  std::map<std::pair<int, int>, ClipPtr> spotClips_;
  std::map<std::pair<int, int>, std::unique_ptr<Spot>> spots_;
  ClipPtr door_;
  // The hint: the step shown, for which state, how many levels of it are revealed and what
  // glows for it; the outlined hotspots.
  struct Hint {
    int step = -1;
    std::string situation;           // the step, the level's state and the way from here
    int level = 0;
    std::vector<std::string> shows;  // what each revealed level is: "out", "room", "spot", "scroll", "item", "clue", "tap"
    std::vector<std::string> glowing;
    std::vector<std::string> taps;   // of them, what to tap, in order (the clue's place is only to look at)
    int clueShownFor = -1;           // the lock step whose clue's place has been pointed at
  };
  Hint hint_;
  std::shared_ptr<const solver::LevelModel> model_;
  std::vector<std::weak_ptr<Clip>> hintGlows_, hotspotGlows_;
  std::vector<std::string> hotspots_;
  TimerHandle hintTimer_, hotspotTimer_;
  void showHint();
  void closePanel();
  // One level of a hint: a clip to light, what it is, and whether it is to tap or to look at.
  struct HintLevel {
    ClipPtr clip;
    std::string what;
    bool tap = true;
  };
  std::vector<HintLevel> hintWay(const solver::LevelModel& m, int step);
  bool tappableNow(const ClipPtr& c) const;

};

}  // namespace kh
