#include "model/record_schema.h"

#include <algorithm>
#include <limits>
#include <map>

namespace kh {

namespace {

// ---- checks of played values ----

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

template <typename T>
bool readWhole(const Json& v, std::int64_t lo, std::int64_t hi, T& into) {
  std::int64_t n;
  if (!wholeIn(v, lo, hi, n)) return false;
  into = static_cast<T>(n);
  return true;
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

RecordKey completion(int scene) {
  const std::size_t at = static_cast<std::size_t>(scene - 1);
  return {"COMPLETE_ARR" + std::to_string(scene), RecordKey::Played, "[\"\", 0 or 1 for each spot of the scene]",
          [scene](const RoomState& s) { return s.completeArr(scene).toJson(); },
          [scene, at](const Json& v, const RoomShape& shape, RoomState& into) {
            if (into.COMPLETE_ARR.size() != shape.spots.size()) into.COMPLETE_ARR.assign(shape.spots.size(), FlagTable());
            const int n = shape.spots[at];
            return readFlags(v, n, n, into.completeArr(scene));
          }};
}

bool readTaken(const Json& marks, const RoomShape& shape, RoomState& into) {
  if (!marks.is_array() || static_cast<int>(marks.size()) != shape.items + 1 || marks[0] != "") return false;
  TakenTable taken(shape.items);
  for (int k = 1; k <= shape.items; ++k) {
    const Json& e = marks[static_cast<std::size_t>(k)];
    std::int64_t m;
    if (!e.is_array() || e.size() != 2 || e[0] != "" || !wholeIn(e[1], 0, 1, m)) return false;
    if (m) taken.take(k);
  }
  into.OBJECTTAKE_ARR = taken;
  return true;
}

// The inventory: items taken (OBJECTTAKE_ARR, read before it), none twice.
bool readInventory(const Json& inv, const RoomShape& shape, RoomState& into) {
  if (!inv.is_array() || static_cast<int>(inv.size()) > shape.items) return false;
  std::vector<int> inventory;
  for (const Json& e : inv) {
    std::int64_t k;
    if (!wholeIn(e, 1, shape.items, k) || !into.OBJECTTAKE_ARR.taken(static_cast<int>(k))) return false;
    if (std::find(inventory.begin(), inventory.end(), static_cast<int>(k)) != inventory.end()) return false;
    inventory.push_back(static_cast<int>(k));
  }
  into.GAME_Arr = std::move(inventory);
  return true;
}

// ---- the level's fixed tables ----

// The completion conditions of each spot of scene s, all unmet (ZOOM_COMPLETE_ARR<s>).
Json zoomConditions(const LevelDef& def, int scene) {
  Json t = Json::array({""});
  for (int n = 1; n <= def.spotsIn(scene); ++n) {
    Json conds = Json::array();
    if (def.completion)
      for (std::size_t i = 0; i < def.completion(scene, n).size(); ++i) conds.push_back(0);
    t.push_back(conds);
  }
  return t;
}

bool always(const LevelDef&) { return true; }

RecordKey fixed(std::string key, std::string range, std::function<Json(const LevelDef&)> fromLevel,
                std::function<bool(const LevelDef&)> carried = always) {
  return {std::move(key), RecordKey::Fixed, std::move(range), nullptr, nullptr, std::move(fromLevel), std::move(carried)};
}

std::vector<RecordKey> makeSchema(int rooms) {
  using K = RecordKey;
  std::vector<RecordKey> keys{
      // ---- played: the level's state, in the order a record's values are checked
      {"CFRAME", K::Played, "the scene shown, 0 (before the first scene) to the level's rooms",
       [](const RoomState& s) { return Json(s.CFRAME); },
       [rooms](const Json& v, const RoomShape&, RoomState& into) { return readWhole(v, 0, rooms, into.CFRAME); }},
      {"GME_TOPCOUNT", K::Played, "the zoom spot open, 0 to the spots of the scene shown",
       [](const RoomState& s) { return Json(s.GME_TOPCOUNT); },
       [](const Json& v, const RoomShape& shape, RoomState& into) {
         return readWhole(v, 0, shape.spotsIn(into.CFRAME), into.GME_TOPCOUNT);
       }},
      {"GME_ID", K::Played, "the open spot's place among its siblings, 0 to 9999",
       [](const RoomState& s) { return Json(s.GME_ID); },
       [](const Json& v, const RoomShape&, RoomState& into) { return readWhole(v, 0, 9999, into.GME_ID); }},
      {"Score", K::Played, "0 to the largest 32-bit number",
       [](const RoomState& s) { return Json(s.Score); },
       [](const Json& v, const RoomShape&, RoomState& into) {
         return readWhole(v, 0, std::numeric_limits<std::int32_t>::max(), into.Score);
       }},
      {"TIMECNT", K::Played, "seconds of the countdown, 1 to 480",
       [](const RoomState& s) { return Json(s.TIMECNT); },
       [](const Json& v, const RoomShape&, RoomState& into) { return readWhole(v, 1, kCountdownSeconds, into.TIMECNT); }},
      {"HIT_ARR", K::Played, "[\"\", 0 or 1 for each flag], the level's flags and at most its late ones",
       [](const RoomState& s) { return s.HIT_ARR.toJson(); },
       [](const Json& v, const RoomShape& shape, RoomState& into) {
         return readFlags(v, shape.flags, shape.flags + shape.lateFlags, into.HIT_ARR);
       }},
  };
  for (int s = 1; s <= rooms; ++s) keys.push_back(completion(s));
  std::vector<RecordKey> more{
      {"OBJECTTAKE_ARR", K::Played, "[\"\", [\"\", 0 or 1] for each item]",
       [](const RoomState& s) { return s.OBJECTTAKE_ARR.toJson(); }, readTaken},
      {"GAME_Arr", K::Played, "items taken, newest first, none twice",
       [](const RoomState& s) { return intList(s.GAME_Arr); }, readInventory},
      // ---- fixed: the level's own tables
      fixed("GAME_Total", "the level's item count", [](const LevelDef& d) { return Json(d.items); }),
      fixed("BTN_Array", "the arrows each scene shows", [rooms](const LevelDef&) { return sceneArrows(rooms); }),
      fixed("Btn_Nav_Array", "the scene each arrow leads to", [rooms](const LevelDef&) { return arrowTargets(rooms); }),
      fixed("GME_IN_WIN_ARR", "the item of each inspect window",
            [](const LevelDef& d) {
              Json t = Json::array({""});
              for (const InspectWindow& w : d.windows) t.push_back(w.item);
              return t;
            }),
      fixed("GME_IN_WIN_OBJ_ARR", "each inspect window's removal rule",
            [](const LevelDef& d) {
              Json t = Json::array({""});
              for (const InspectWindow& w : d.windows)
                t.push_back(Json::array({intList(w.ruleKinds), intList(w.ruleValues)}));
              return t;
            }),
  };
  keys.insert(keys.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  for (int s = 1; s <= rooms; ++s)
    keys.push_back(fixed("ZOOM_COMPLETE_ARR" + std::to_string(s),
                         "scene " + std::to_string(s) + "'s completion conditions, unmet",
                         [s](const LevelDef& d) { return zoomConditions(d, s); }));
  std::vector<RecordKey> last{
      fixed("ARROW_BTN_ARRAY", "the arrows' names",
            [](const LevelDef&) { return Json::array({"LeftBtn", "RightBtn", "UpBtn", "DownBtn"}); }),
      fixed("HIT_CLIP", "null", [](const LevelDef&) { return Json(nullptr); }),
      fixed("HITCOUNT", "0", [](const LevelDef&) { return Json(0); }),
      fixed("SAMEOBJHITVALArr", "[\"\"]", [](const LevelDef&) { return Json::array({""}); }),
      fixed("pot_CLICK_ARR", "[\"\"]", [](const LevelDef&) { return Json::array({""}); }),
      fixed("MHitArr", "the level file's table", [](const LevelDef& d) { return d.MHitArr; }),
      fixed("OBJ_HIT_ARR", "the level file's table", [](const LevelDef& d) { return d.OBJ_HIT_ARR; }),
      fixed("Folwercount", "0, in the records of levels that carry it", [](const LevelDef&) { return Json(0); },
            [](const LevelDef& d) { return d.hasFolwercount; }),
  };
  keys.insert(keys.end(), std::make_move_iterator(last.begin()), std::make_move_iterator(last.end()));
  return keys;
}

}  // namespace

namespace {

// Tables made once per room count and kept: callers hold references to them.
template <typename T, typename Make>
const T& perRooms(std::map<int, T>& made, int rooms, Make make) {
  auto it = made.find(rooms);
  if (it == made.end()) it = made.emplace(rooms, make(rooms)).first;
  return it->second;
}

}  // namespace

const Json& sceneArrows(int rooms) {
  static std::map<int, Json> made;
  return perRooms(made, rooms, [](int n) {
    Json t = Json::array({""});
    for (int s = 1; s <= n; ++s) t.push_back(Json::array({s > 1 ? 1 : 0, s < n ? 1 : 0, 0, 0}));
    return t;
  });
}

const Json& arrowTargets(int rooms) {
  static std::map<int, Json> made;
  return perRooms(made, rooms, [](int n) {
    Json t = Json::array({""});
    auto to = [](int s) { return Json("a" + std::to_string(s)); };
    for (int s = 1; s <= n; ++s) t.push_back(Json::array({s > 1 ? to(s - 1) : Json(0), s < n ? to(s + 1) : Json(0), 0, 0}));
    return t;
  });
}

const std::vector<RecordKey>& recordSchema(int rooms) {
  static std::map<int, std::vector<RecordKey>> made;
  return perRooms(made, rooms, makeSchema);
}

RoomShape shapeOf(const LevelDef& level) {
  return RoomShape{.items = level.items, .flags = level.flags, .lateFlags = level.lateFlags, .spots = level.spots};
}

Json recordOf(const RoomState& state, const LevelDef& level) {
  Json rec = state.toJson();
  for (const RecordKey& k : recordSchema(level.rooms()))
    if (k.kind == RecordKey::Fixed && k.carried(level)) rec[k.key] = k.fromLevel(level);
  return rec;
}

std::string readRecordInto(const Json& rec, const LevelDef& level, RoomState& out) {
  if (!rec.is_object()) return "not a set of values";
  const auto& schema = recordSchema(level.rooms());
  for (auto it = rec.begin(); it != rec.end(); ++it) {
    auto k = std::find_if(schema.begin(), schema.end(), [&](const RecordKey& r) {
      return it.key() == r.key && (r.kind == RecordKey::Played || r.carried(level));
    });
    if (k == schema.end()) return "unknown key " + it.key();
    if (k->kind == RecordKey::Fixed && it.value() != k->fromLevel(level)) return "bad " + it.key();
  }
  return RoomState::fromJson(rec, shapeOf(level), out);
}

// ---- the state's JSON form: the played keys of the table ----

Json RoomState::toJson() const {
  Json j = Json::object();
  for (const RecordKey& k : recordSchema(rooms()))
    if (k.kind == RecordKey::Played) j[k.key] = k.fromState(*this);
  return j;
}

const std::vector<std::string>& RoomState::keys(int rooms) {
  static std::map<int, std::vector<std::string>> made;
  return perRooms(made, rooms, [](int n) {
    std::vector<std::string> k;
    for (const RecordKey& r : recordSchema(n))
      if (r.kind == RecordKey::Played) k.push_back(r.key);
    return k;
  });
}

std::string RoomState::fromJson(const Json& rec, const RoomShape& shape, RoomState& out) {
  if (!rec.is_object()) return "not a set of values";
  const auto& schema = recordSchema(shape.rooms());
  for (const RecordKey& k : schema)
    if (k.kind == RecordKey::Played && !rec.contains(k.key)) return std::string("no ") + k.key;
  RoomState read = out;
  for (const RecordKey& k : schema)
    if (k.kind == RecordKey::Played && !k.read(rec[k.key], shape, read)) return std::string("bad ") + k.key;
  out = std::move(read);
  return {};
}

}  // namespace kh
