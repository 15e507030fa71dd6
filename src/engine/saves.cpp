// Saved progress: one record per level in the level's local store, written whole by
// SAVE_FUN and read back by LOAD_FUN on the start page; RESET_FUN starts a level afresh.
#include "engine/level_controller.h"

#include <algorithm>
#include <limits>

namespace kh {

namespace {

Json fixedButtons() {
  return Json::array({"", Json::array({0, 1, 0, 0}), Json::array({1, 1, 0, 0}), Json::array({1, 1, 0, 0}),
                      Json::array({1, 0, 0, 0})});
}

Json fixedNavigation() {
  return Json::array({"", Json::array({0, "a2", 0, 0}), Json::array({"a1", "a3", 0, 0}),
                      Json::array({"a2", "a4", 0, 0}), Json::array({"a3", 0, 0, 0})});
}

}  // namespace

void LevelController::resetTables() {
  state().reset(shape());
  GAME_Total = def_.items;
  ARROW_BTN_ARRAY.clear();
  HIT_ID = 0;
  HIT_PARENT_CLIP = nullptr;
  TEMP_HIT_PARENT_CLIP = nullptr;
  HIT_CLIP = nullptr;
  HITCOUNT = 0;
  GME_IN_WIN_NUM = 0;
  BTN_Array = fixedButtons();
  Btn_Nav_Array = fixedNavigation();
  GME_IN_WIN_ARR = Json::array({""});
  GME_IN_WIN_OBJ_ARR = Json::array({""});
  for (const InspectWindow& w : def_.windows) {
    GME_IN_WIN_ARR.push_back(w.item);
    GME_IN_WIN_OBJ_ARR.push_back(Json::array({intList(w.ruleKinds), intList(w.ruleValues)}));
  }
  MHitArr = def_.MHitArr;
  OBJ_HIT_ARR = def_.OBJ_HIT_ARR;
  pot_CLICK_ARR = Json::array({""});
  SAMEOBJHITVALArr = Json::array({""});
  Folwercount = 0;
  Json* zoom[] = {&ZOOM_COMPLETE_ARR1, &ZOOM_COMPLETE_ARR2, &ZOOM_COMPLETE_ARR3, &ZOOM_COMPLETE_ARR4};
  for (int s = 1; s <= 4; ++s) {
    Json t = Json::array({""});
    for (int n = 1; n <= def_.spots[s - 1]; ++n) {
      Json conds = Json::array();
      if (def_.completion)
        for (std::size_t i = 0; i < def_.completion(s, n).size(); ++i) conds.push_back(0);
      t.push_back(conds);
    }
    *zoom[s - 1] = t;
  }
}

void LevelController::RESET_FUN() {
  shell().preloadInterstitialAd();
  shell().adIsshowed = false;
  resetTables();
}

void LevelController::clearStore() {
  LEVEL_SO->clear();
  LEVEL_SO->flush();
}

void LevelController::SAVE_FUN() {
  LocalStore& so = *LEVEL_SO;
  // The level's state, then the tables that stay as the level has them.
  const Json values = state().toJson();
  for (auto it = values.begin(); it != values.end(); ++it) so.set(it.key(), it.value());
  so.set("GAME_Total", GAME_Total);
  so.set("BTN_Array", BTN_Array);
  so.set("Btn_Nav_Array", Btn_Nav_Array);
  so.set("GME_IN_WIN_ARR", GME_IN_WIN_ARR);
  so.set("GME_IN_WIN_OBJ_ARR", GME_IN_WIN_OBJ_ARR);
  so.set("ZOOM_COMPLETE_ARR1", ZOOM_COMPLETE_ARR1);
  so.set("ZOOM_COMPLETE_ARR2", ZOOM_COMPLETE_ARR2);
  so.set("ZOOM_COMPLETE_ARR3", ZOOM_COMPLETE_ARR3);
  so.set("ZOOM_COMPLETE_ARR4", ZOOM_COMPLETE_ARR4);
  Json arrows = Json::array();
  for (const char* name : {"LeftBtn", "RightBtn", "UpBtn", "DownBtn"}) arrows.push_back(name);
  so.set("ARROW_BTN_ARRAY", arrows);
  so.set("HIT_CLIP", nullptr);
  so.set("HITCOUNT", HITCOUNT);
  so.set("SAMEOBJHITVALArr", SAMEOBJHITVALArr);
  so.set("pot_CLICK_ARR", pot_CLICK_ARR);
  so.set("MHitArr", MHitArr);
  so.set("OBJ_HIT_ARR", OBJ_HIT_ARR);
  if (def_.hasFolwercount) so.set("Folwercount", Folwercount);
  so.flush();
}

// Everything a record must hold to be played on, checked before any field changes: whole
// numbers within what play reaches, every table in this level's shape, the fixed tables
// as this level has them. Keys that drive nothing may be missing; no other key may occur.
std::string LevelController::readRecord(const Json& rec) {
  if (!rec.is_object()) return "not a set of values";
  Json fixed = Json::object();
  fixed["GAME_Total"] = def_.items;
  fixed["BTN_Array"] = fixedButtons();
  fixed["Btn_Nav_Array"] = fixedNavigation();
  fixed["GME_IN_WIN_ARR"] = GME_IN_WIN_ARR;
  fixed["GME_IN_WIN_OBJ_ARR"] = GME_IN_WIN_OBJ_ARR;
  fixed["ZOOM_COMPLETE_ARR1"] = ZOOM_COMPLETE_ARR1;
  fixed["ZOOM_COMPLETE_ARR2"] = ZOOM_COMPLETE_ARR2;
  fixed["ZOOM_COMPLETE_ARR3"] = ZOOM_COMPLETE_ARR3;
  fixed["ZOOM_COMPLETE_ARR4"] = ZOOM_COMPLETE_ARR4;
  fixed["ARROW_BTN_ARRAY"] = Json::array({"LeftBtn", "RightBtn", "UpBtn", "DownBtn"});
  fixed["HIT_CLIP"] = nullptr;
  fixed["HITCOUNT"] = 0;
  fixed["SAMEOBJHITVALArr"] = Json::array({""});
  fixed["pot_CLICK_ARR"] = Json::array({""});
  fixed["MHitArr"] = def_.MHitArr;
  fixed["OBJ_HIT_ARR"] = def_.OBJ_HIT_ARR;
  if (def_.hasFolwercount) fixed["Folwercount"] = 0;
  const auto& played = RoomState::keys();
  for (auto it = rec.begin(); it != rec.end(); ++it) {
    bool known = fixed.contains(it.key()) || std::find(played.begin(), played.end(), it.key()) != played.end();
    if (!known) return "unknown key " + it.key();
    if (fixed.contains(it.key()) && it.value() != fixed[it.key()]) return "bad " + it.key();
  }
  return RoomState::fromJson(rec, shape(), state());
}

bool LevelController::LOAD_FUN() {
  LocalStore& so = *LEVEL_SO;
  // The fixed tables are the level's own; a record only confirms them.
  resetTables();
  for (;;) {
    std::string why = readRecord(so.all());
    if (why.empty()) return true;
    std::string level = "saved progress of level " + std::to_string(def_.number);
    rt_.log().write(level + " is damaged (" + why + ")");
    if (!so.fallBack("is damaged (" + why + ")")) {
      rt_.log().write(level + ": starting a new game");
      resetTables();
      CFRAME = 0;
      return false;
    }
    rt_.log().write(level + ": using the previous copy");
  }
}

}  // namespace kh
