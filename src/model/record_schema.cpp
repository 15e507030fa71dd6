/*
 * Builds the table of a saved record's keys and runs both writing and reading over it. To write,
 * recordOf takes the played values from RoomState::toJson and adds the fixed ones derived from the
 * level. To read, readRecordInto first refuses unknown keys and fixed values unlike the level's,
 * then RoomState::fromJson runs the played checks in table order. Those checks fill a working
 * copy, and a later one may use what an earlier one stored there, so moving rows in the table can
 * break reading.
 */
#include "model/record_schema.h"

#include <algorithm>
#include <limits>

namespace kh {

namespace {

// ---- checks of played values ----

// A whole number within [lo, hi]; floats, huge numbers and other types are refused.
bool wholeIn(const Json& v, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  // Compared as unsigned before the cast: 18446744073709551615 cast first would turn into -1 and
  // pass the upper bound. Since hi is cast too, it must not be negative.
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) return false;
    out = static_cast<std::int64_t>(v.get<std::uint64_t>());
    return out >= lo;
  }
  if (!v.is_number_integer()) return false;
  out = v.get<std::int64_t>();
  return out >= lo && out <= hi;
}

// The cast to T does no check of its own, so hi must fit T. A refused value leaves into as it was.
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
  // The size comes from the record, not the level, so late flags that have joined are kept. With
  // 30 flags and 2 late ones, arrays of 31 to 33 entries pass, the empty first entry included.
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

// The scene is a template parameter because RecordKey holds plain function pointers, to which only
// lambdas without captures convert. The size must match exactly: n is both the least and the
// greatest allowed.
template <int S>
RecordKey completion(const char* key) {
  return {key, RecordKey::Played, "[\"\", 0 or 1 for each spot of the scene]",
          [](const RoomState& s) { return s.completeArr(S).toJson(); },
          [](const Json& v, const RoomShape& shape, RoomState& into) {
            const int n = shape.spots[static_cast<std::size_t>(S - 1)];
            return readFlags(v, n, n, into.completeArr(S));
          }};
}

// Entry k is itself a pair, so for two items ["", ["", 0], ["", 1]] marks only item 2 as taken.
// The table is stored once every entry has passed.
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
    // The taken marks are those of the record being read, not of the state it will replace. The
    // reverse is not demanded: a taken item may be missing from the inventory, since using it up
    // leaves its mark.
    if (!wholeIn(e, 1, shape.items, k) || !into.OBJECTTAKE_ARR.taken(static_cast<int>(k))) return false;
    if (std::find(inventory.begin(), inventory.end(), static_cast<int>(k)) != inventory.end()) return false;
    inventory.push_back(static_cast<int>(k));
  }
  into.GAME_Arr = std::move(inventory);
  return true;
}

// ---- the level's fixed tables ----

// The completion conditions of each spot of scene s, all unmet (ZOOM_COMPLETE_ARR<s>).
template <int S>
Json zoomConditions(const LevelDef& def) {
  // One list per spot with a 0 for each condition: two spots with two conditions and none give
  // ["", [0, 0], []]. A level without a completion function gets empty lists.
  Json t = Json::array({""});
  for (int n = 1; n <= def.spots[S - 1]; ++n) {
    Json conds = Json::array();
    if (def.completion)
      for (std::size_t i = 0; i < def.completion(S, n).size(); ++i) conds.push_back(0);
    t.push_back(conds);
  }
  return t;
}

bool always(const LevelDef&) { return true; }

// A fixed key has no fromState or read, and a played key no fromLevel or carried, so code walking
// the table must test kind before it calls any of them.
RecordKey fixed(const char* key, const char* range, Json (*fromLevel)(const LevelDef&),
                bool (*carried)(const LevelDef&) = always) {
  return {key, RecordKey::Fixed, range, nullptr, nullptr, fromLevel, carried};
}

std::vector<RecordKey> makeSchema() {
  using K = RecordKey;
  return {
      // ---- played: the level's state, in the order a record's values are checked
      {"CFRAME", K::Played, "the scene shown, 0 (before the first scene) to 4",
       [](const RoomState& s) { return Json(s.CFRAME); },
       [](const Json& v, const RoomShape&, RoomState& into) { return readWhole(v, 0, 4, into.CFRAME); }},
      {"GME_TOPCOUNT", K::Played, "the zoom spot open, 0 to the spots of the scene shown",
       [](const RoomState& s) { return Json(s.GME_TOPCOUNT); },
       [](const Json& v, const RoomShape& shape, RoomState& into) {
         // CFRAME stands earlier in the table, so into already holds the record's scene. With
         // scene 0 there is no spot count to look up, and only 0 passes.
         const int spots = into.CFRAME >= 1 ? shape.spots[static_cast<std::size_t>(into.CFRAME - 1)] : 0;
         return readWhole(v, 0, spots, into.GME_TOPCOUNT);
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
      completion<1>("COMPLETE_ARR1"),
      completion<2>("COMPLETE_ARR2"),
      completion<3>("COMPLETE_ARR3"),
      completion<4>("COMPLETE_ARR4"),
      {"OBJECTTAKE_ARR", K::Played, "[\"\", [\"\", 0 or 1] for each item]",
       [](const RoomState& s) { return s.OBJECTTAKE_ARR.toJson(); }, readTaken},
      {"GAME_Arr", K::Played, "items taken, newest first, none twice",
       [](const RoomState& s) { return intList(s.GAME_Arr); }, readInventory},
      // ---- fixed: the level's own tables
      fixed("GAME_Total", "the level's item count", [](const LevelDef& d) { return Json(d.items); }),
      fixed("BTN_Array", "the arrows each scene shows", [](const LevelDef&) { return sceneArrows(); }),
      fixed("Btn_Nav_Array", "the scene each arrow leads to", [](const LevelDef&) { return arrowTargets(); }),
      fixed("GME_IN_WIN_ARR", "the item of each inspect window",
            [](const LevelDef& d) {
              // The empty first entry puts window N at index N.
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
      fixed("ZOOM_COMPLETE_ARR1", "scene 1's completion conditions, unmet", zoomConditions<1>),
      fixed("ZOOM_COMPLETE_ARR2", "scene 2's completion conditions, unmet", zoomConditions<2>),
      fixed("ZOOM_COMPLETE_ARR3", "scene 3's completion conditions, unmet", zoomConditions<3>),
      fixed("ZOOM_COMPLETE_ARR4", "scene 4's completion conditions, unmet", zoomConditions<4>),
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
}

}  // namespace

// Must agree with arrowTargets: scene 2 shows left and right here, and there they lead to "a1" and
// "a3". Both tables are compared when a record is read, so a change to either makes records that
// hold the old one fail.
const Json& sceneArrows() {
  static const Json t = Json::array({"", Json::array({0, 1, 0, 0}), Json::array({1, 1, 0, 0}),
                                     Json::array({1, 1, 0, 0}), Json::array({1, 0, 0, 0})});
  return t;
}

const Json& arrowTargets() {
  static const Json t = Json::array({"", Json::array({0, "a2", 0, 0}), Json::array({"a1", "a3", 0, 0}),
                                     Json::array({"a2", "a4", 0, 0}), Json::array({"a3", 0, 0, 0})});
  return t;
}

const std::vector<RecordKey>& recordSchema() {
  static const std::vector<RecordKey> schema = makeSchema();
  return schema;
}

RoomShape shapeOf(const LevelDef& level) {
  return RoomShape{.items = level.items, .flags = level.flags, .lateFlags = level.lateFlags, .spots = level.spots};
}

// Keys the level does not carry are left out, so Folwercount appears only where hasFolwercount is
// set.
Json recordOf(const RoomState& state, const LevelDef& level) {
  Json rec = state.toJson();
  for (const RecordKey& k : recordSchema())
    if (k.kind == RecordKey::Fixed && k.carried(level)) rec[k.key] = k.fromLevel(level);
  return rec;
}

std::string readRecordInto(const Json& rec, const LevelDef& level, RoomState& out) {
  if (!rec.is_object()) return "not a set of values";
  const auto& schema = recordSchema();
  for (auto it = rec.begin(); it != rec.end(); ++it) {
    // A fixed key the level does not carry counts as unknown here, even though it is in the table.
    // The kind is tested first because carried is null for played keys.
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
  for (const RecordKey& k : recordSchema())
    if (k.kind == RecordKey::Played) j[k.key] = k.fromState(*this);
  return j;
}

const std::vector<std::string>& RoomState::keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const RecordKey& r : recordSchema())
      if (r.kind == RecordKey::Played) k.push_back(r.key);
    return k;
  }();
  return keys;
}

std::string RoomState::fromJson(const Json& rec, const RoomShape& shape, RoomState& out) {
  if (!rec.is_object()) return "not a set of values";
  const auto& schema = recordSchema();
  // Presence is checked for the whole table first: reading a missing key from a const Json object
  // is undefined, so the loop below relies on this one.
  for (const RecordKey& k : schema)
    if (k.kind == RecordKey::Played && !rec.contains(k.key)) return std::string("no ") + k.key;
  // Starting from a copy of out keeps any member the table does not cover. It also means a failure
  // at a late key, after earlier ones were stored, leaves the caller's state untouched.
  RoomState read = out;
  for (const RecordKey& k : schema)
    if (k.kind == RecordKey::Played && !k.read(rec[k.key], shape, read)) return std::string("bad ") + k.key;
  out = std::move(read);
  return {};
}

}  // namespace kh
