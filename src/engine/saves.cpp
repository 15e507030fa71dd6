// Saved progress: one record per level in the level's local store, written whole by
// SAVE_FUN and read back by LOAD_FUN on the start page; RESET_FUN starts a level afresh.
#include "engine/level_controller.h"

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

// Every key of the record and the shape its value must have.
enum class ValueShape { Number, IntList, Table, Any };
const std::vector<std::pair<const char*, ValueShape>>& recordKeys() {
  static const std::vector<std::pair<const char*, ValueShape>> keys = {
      {"CFRAME", ValueShape::Number},          {"GME_TOPCOUNT", ValueShape::Number},   {"GME_ID", ValueShape::Number},
      {"GAME_Arr", ValueShape::IntList},       {"OBJECTTAKE_ARR", ValueShape::Table},  {"HIT_ARR", ValueShape::Table},
      {"COMPLETE_ARR1", ValueShape::Table},    {"COMPLETE_ARR2", ValueShape::Table},   {"COMPLETE_ARR3", ValueShape::Table},
      {"COMPLETE_ARR4", ValueShape::Table},    {"Score", ValueShape::Number},          {"TIMECNT", ValueShape::Number},
      {"GAME_Total", ValueShape::Number},      {"BTN_Array", ValueShape::Table},       {"Btn_Nav_Array", ValueShape::Table},
      {"GME_IN_WIN_ARR", ValueShape::Table},   {"GME_IN_WIN_OBJ_ARR", ValueShape::Table},
      {"ZOOM_COMPLETE_ARR1", ValueShape::Any}, {"ZOOM_COMPLETE_ARR2", ValueShape::Any}, {"ZOOM_COMPLETE_ARR3", ValueShape::Any},
      {"ZOOM_COMPLETE_ARR4", ValueShape::Any}, {"ARROW_BTN_ARRAY", ValueShape::Any},   {"HIT_CLIP", ValueShape::Any},
      {"HITCOUNT", ValueShape::Any},           {"SAMEOBJHITVALArr", ValueShape::Any},  {"pot_CLICK_ARR", ValueShape::Any},
      {"MHitArr", ValueShape::Any},            {"OBJ_HIT_ARR", ValueShape::Any}};
  return keys;
}
}  // namespace

void LevelController::resetTables() {
  GME_TOPCOUNT = 0;
  GME_ID = 0;
  CFRAME = 1;
  GAME_Arr.clear();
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
  for (int s = 1; s <= 4; ++s) completeArr(s) = FlagTable(def_.spots[s - 1]);
  OBJECTTAKE_ARR = TakenTable(def_.items);
  HIT_ARR = FlagTable(def_.flags);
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
  so.set("CFRAME", CFRAME);
  so.set("GME_TOPCOUNT", GME_TOPCOUNT);
  so.set("GME_ID", GME_ID);
  so.set("GAME_Arr", intList(GAME_Arr));
  so.set("OBJECTTAKE_ARR", OBJECTTAKE_ARR.toJson());
  so.set("HIT_ARR", HIT_ARR.toJson());
  so.set("COMPLETE_ARR1", COMPLETE_ARR1.toJson());
  so.set("COMPLETE_ARR2", COMPLETE_ARR2.toJson());
  so.set("COMPLETE_ARR3", COMPLETE_ARR3.toJson());
  so.set("COMPLETE_ARR4", COMPLETE_ARR4.toJson());
  so.set("Score", Score);
  so.set("TIMECNT", TIMECNT);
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

bool LevelController::LOAD_FUN() {
  LocalStore& so = *LEVEL_SO;
  // A record that lacks a key or holds a value of the wrong shape is not trusted at all:
  // the level starts as a new game and the damaged file is kept aside.
  auto damaged = [&](const std::string& why) {
    rt_.log().write("saved progress of level " + std::to_string(def_.number) + " is damaged (" + why +
                    "); starting a new game");
    so.setAside("is damaged");
    resetTables();
    CFRAME = 0;
    return false;
  };
  for (auto& [key, shape] : recordKeys()) {
    if (!so.has(key)) return damaged(std::string("no ") + key);
    const Json v = so.get(key);
    bool ok = shape == ValueShape::Any || (shape == ValueShape::Number && v.is_number()) ||
              ((shape == ValueShape::IntList || shape == ValueShape::Table) && v.is_array());
    if (!ok) return damaged(std::string("bad ") + key);
  }
  FlagTable hit, c[4];
  TakenTable taken;
  std::vector<int> inventory;
  if (!hit.fromJson(so.get("HIT_ARR"))) return damaged("bad HIT_ARR");
  if (!taken.fromJson(so.get("OBJECTTAKE_ARR"))) return damaged("bad OBJECTTAKE_ARR");
  if (!readIntList(so.get("GAME_Arr"), inventory)) return damaged("bad GAME_Arr");
  for (int s = 0; s < 4; ++s)
    if (!c[s].fromJson(so.get("COMPLETE_ARR" + std::to_string(s + 1)))) return damaged("bad COMPLETE_ARR");
  int scene = so.get("CFRAME").get<int>();
  int top = so.get("GME_TOPCOUNT").get<int>();
  if (scene < 0 || scene > 4 || top < 0) return damaged("bad scene");
  for (int k : inventory)
    if (k < 1 || k > def_.items || !taken.taken(k)) return damaged("bad GAME_Arr");
  CFRAME = scene;
  GME_TOPCOUNT = top;
  GME_ID = so.get("GME_ID").get<int>();
  GAME_Arr = inventory;
  OBJECTTAKE_ARR = taken;
  HIT_ARR = hit;
  COMPLETE_ARR1 = c[0];
  COMPLETE_ARR2 = c[1];
  COMPLETE_ARR3 = c[2];
  COMPLETE_ARR4 = c[3];
  Score = so.get("Score").get<std::int32_t>();
  TIMECNT = so.get("TIMECNT").get<std::int32_t>();
  GAME_Total = so.get("GAME_Total").get<int>();
  BTN_Array = so.get("BTN_Array");
  Btn_Nav_Array = so.get("Btn_Nav_Array");
  GME_IN_WIN_ARR = so.get("GME_IN_WIN_ARR");
  GME_IN_WIN_OBJ_ARR = so.get("GME_IN_WIN_OBJ_ARR");
  ZOOM_COMPLETE_ARR1 = so.get("ZOOM_COMPLETE_ARR1");
  ZOOM_COMPLETE_ARR2 = so.get("ZOOM_COMPLETE_ARR2");
  ZOOM_COMPLETE_ARR3 = so.get("ZOOM_COMPLETE_ARR3");
  ZOOM_COMPLETE_ARR4 = so.get("ZOOM_COMPLETE_ARR4");
  HIT_CLIP = so.get("HIT_CLIP");
  HITCOUNT = so.get("HITCOUNT").is_number() ? so.get("HITCOUNT").get<int>() : 0;
  SAMEOBJHITVALArr = so.get("SAMEOBJHITVALArr");
  pot_CLICK_ARR = so.get("pot_CLICK_ARR");
  MHitArr = so.get("MHitArr");
  OBJ_HIT_ARR = so.get("OBJ_HIT_ARR");
  if (def_.hasFolwercount && so.get("Folwercount").is_number()) Folwercount = so.get("Folwercount").get<int>();
  // The fixed tables must still describe this level's corridor; a damaged copy would
  // strand the player in a scene without arrows.
  if (BTN_Array != fixedButtons() || Btn_Nav_Array != fixedNavigation()) return damaged("bad arrows");
  if (TIMECNT < 1 || TIMECNT > 480) TIMECNT = 480;
  return true;
}

}  // namespace kh
