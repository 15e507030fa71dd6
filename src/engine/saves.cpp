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

namespace {

// A whole number within [lo, hi]; floats, huge numbers and other types are refused.
bool wholeIn(const Json& v, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) return false;
    out = static_cast<std::int64_t>(v.get<std::uint64_t>());
    return out >= lo;
  }
  if (!v.is_number_integer()) return false;
  out = v.get<std::int64_t>();
  return out >= lo && out <= hi;
}

// ["", f1, f2, ...] with entries 0 or 1 and a size in [minSize, maxSize].
bool readFlags(const Json& v, int minSize, int maxSize, FlagTable& out) {
  if (!v.is_array() || v.empty() || v[0] != "") return false;
  int size = static_cast<int>(v.size()) - 1;
  if (size < minSize || size > maxSize) return false;
  FlagTable t(size);
  for (int i = 1; i <= size; ++i) {
    std::int64_t f;
    if (!wholeIn(v[static_cast<std::size_t>(i)], 0, 1, f)) return false;
    t.set(i, static_cast<int>(f));
  }
  out = t;
  return true;
}

}  // namespace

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
  static const char* const played[] = {"CFRAME", "GME_TOPCOUNT", "GME_ID", "GAME_Arr", "OBJECTTAKE_ARR",
                                       "HIT_ARR", "COMPLETE_ARR1", "COMPLETE_ARR2", "COMPLETE_ARR3",
                                       "COMPLETE_ARR4", "Score", "TIMECNT"};
  for (auto it = rec.begin(); it != rec.end(); ++it) {
    bool known = fixed.contains(it.key());
    for (const char* k : played) known = known || it.key() == k;
    if (!known) return "unknown key " + it.key();
    if (fixed.contains(it.key()) && it.value() != fixed[it.key()]) return "bad " + it.key();
  }
  for (const char* k : played)
    if (!rec.contains(k)) return std::string("no ") + k;

  std::int64_t scene, top, id, score, count;
  if (!wholeIn(rec["CFRAME"], 0, 4, scene)) return "bad CFRAME";
  int spotsThere = scene >= 1 ? def_.spots[static_cast<std::size_t>(scene - 1)] : 0;
  if (!wholeIn(rec["GME_TOPCOUNT"], 0, spotsThere, top)) return "bad GME_TOPCOUNT";
  if (!wholeIn(rec["GME_ID"], 0, 9999, id)) return "bad GME_ID";
  if (!wholeIn(rec["Score"], 0, std::numeric_limits<std::int32_t>::max(), score)) return "bad Score";
  if (!wholeIn(rec["TIMECNT"], 1, 480, count)) return "bad TIMECNT";
  FlagTable hit, done[4];
  if (!readFlags(rec["HIT_ARR"], def_.flags, def_.flags + def_.lateFlags, hit)) return "bad HIT_ARR";
  for (int s = 0; s < 4; ++s)
    if (!readFlags(rec["COMPLETE_ARR" + std::to_string(s + 1)], def_.spots[static_cast<std::size_t>(s)],
                   def_.spots[static_cast<std::size_t>(s)], done[s]))
      return "bad COMPLETE_ARR" + std::to_string(s + 1);
  const Json& marks = rec["OBJECTTAKE_ARR"];
  if (!marks.is_array() || static_cast<int>(marks.size()) != def_.items + 1 || marks[0] != "") return "bad OBJECTTAKE_ARR";
  TakenTable taken(def_.items);
  for (int k = 1; k <= def_.items; ++k) {
    const Json& e = marks[static_cast<std::size_t>(k)];
    std::int64_t m;
    if (!e.is_array() || e.size() != 2 || e[0] != "" || !wholeIn(e[1], 0, 1, m)) return "bad OBJECTTAKE_ARR";
    if (m) taken.take(k);
  }
  const Json& inv = rec["GAME_Arr"];
  if (!inv.is_array() || static_cast<int>(inv.size()) > def_.items) return "bad GAME_Arr";
  std::vector<int> inventory;
  for (const Json& e : inv) {
    std::int64_t k;
    if (!wholeIn(e, 1, def_.items, k) || !taken.taken(static_cast<int>(k))) return "bad GAME_Arr";
    if (std::find(inventory.begin(), inventory.end(), static_cast<int>(k)) != inventory.end()) return "bad GAME_Arr";
    inventory.push_back(static_cast<int>(k));
  }

  CFRAME = static_cast<int>(scene);
  GME_TOPCOUNT = static_cast<int>(top);
  GME_ID = static_cast<int>(id);
  GAME_Arr = std::move(inventory);
  OBJECTTAKE_ARR = taken;
  HIT_ARR = hit;
  COMPLETE_ARR1 = done[0];
  COMPLETE_ARR2 = done[1];
  COMPLETE_ARR3 = done[2];
  COMPLETE_ARR4 = done[3];
  Score = static_cast<std::int32_t>(score);
  TIMECNT = static_cast<std::int32_t>(count);
  return {};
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
