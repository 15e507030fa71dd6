#include "model/room_state.h"

#include <algorithm>
#include <limits>

namespace kh {

void RoomState::reset(const RoomShape& shape) {
  HIT_ARR = FlagTable(shape.flags);
  OBJECTTAKE_ARR = TakenTable(shape.items);
  GAME_Arr.clear();
  for (int s = 1; s <= 4; ++s) completeArr(s) = FlagTable(shape.spots[static_cast<std::size_t>(s - 1)]);
  CFRAME = 1;
  GME_TOPCOUNT = 0;
  GME_ID = 0;
}

FlagTable& RoomState::completeArr(int scene) {
  switch (scene) {
    case 1: return COMPLETE_ARR1;
    case 2: return COMPLETE_ARR2;
    case 3: return COMPLETE_ARR3;
    default: return COMPLETE_ARR4;
  }
}

const FlagTable& RoomState::completeArr(int scene) const {
  return const_cast<RoomState*>(this)->completeArr(scene);
}

Json RoomState::toJson() const {
  return Json{{"CFRAME", CFRAME},
              {"GME_TOPCOUNT", GME_TOPCOUNT},
              {"GME_ID", GME_ID},
              {"GAME_Arr", intList(GAME_Arr)},
              {"OBJECTTAKE_ARR", OBJECTTAKE_ARR.toJson()},
              {"HIT_ARR", HIT_ARR.toJson()},
              {"COMPLETE_ARR1", COMPLETE_ARR1.toJson()},
              {"COMPLETE_ARR2", COMPLETE_ARR2.toJson()},
              {"COMPLETE_ARR3", COMPLETE_ARR3.toJson()},
              {"COMPLETE_ARR4", COMPLETE_ARR4.toJson()},
              {"Score", Score},
              {"TIMECNT", TIMECNT}};
}

const std::vector<std::string>& RoomState::keys() {
  static const std::vector<std::string> k{"CFRAME",        "GME_TOPCOUNT",  "GME_ID",        "GAME_Arr",
                                          "OBJECTTAKE_ARR", "HIT_ARR",       "COMPLETE_ARR1", "COMPLETE_ARR2",
                                          "COMPLETE_ARR3",  "COMPLETE_ARR4", "Score",         "TIMECNT"};
  return k;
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

std::string RoomState::fromJson(const Json& rec, const RoomShape& shape, RoomState& out) {
  if (!rec.is_object()) return "not a set of values";
  for (const std::string& k : keys())
    if (!rec.contains(k)) return "no " + k;

  std::int64_t scene, top, id, score, count;
  if (!wholeIn(rec["CFRAME"], 0, 4, scene)) return "bad CFRAME";
  int spotsThere = scene >= 1 ? shape.spots[static_cast<std::size_t>(scene - 1)] : 0;
  if (!wholeIn(rec["GME_TOPCOUNT"], 0, spotsThere, top)) return "bad GME_TOPCOUNT";
  if (!wholeIn(rec["GME_ID"], 0, 9999, id)) return "bad GME_ID";
  if (!wholeIn(rec["Score"], 0, std::numeric_limits<std::int32_t>::max(), score)) return "bad Score";
  if (!wholeIn(rec["TIMECNT"], 1, kCountdownSeconds, count)) return "bad TIMECNT";
  FlagTable hit, done[4];
  if (!readFlags(rec["HIT_ARR"], shape.flags, shape.flags + shape.lateFlags, hit)) return "bad HIT_ARR";
  for (int s = 0; s < 4; ++s) {
    int n = shape.spots[static_cast<std::size_t>(s)];
    if (!readFlags(rec["COMPLETE_ARR" + std::to_string(s + 1)], n, n, done[s]))
      return "bad COMPLETE_ARR" + std::to_string(s + 1);
  }
  const Json& marks = rec["OBJECTTAKE_ARR"];
  if (!marks.is_array() || static_cast<int>(marks.size()) != shape.items + 1 || marks[0] != "")
    return "bad OBJECTTAKE_ARR";
  TakenTable taken(shape.items);
  for (int k = 1; k <= shape.items; ++k) {
    const Json& e = marks[static_cast<std::size_t>(k)];
    std::int64_t m;
    if (!e.is_array() || e.size() != 2 || e[0] != "" || !wholeIn(e[1], 0, 1, m)) return "bad OBJECTTAKE_ARR";
    if (m) taken.take(k);
  }
  const Json& inv = rec["GAME_Arr"];
  if (!inv.is_array() || static_cast<int>(inv.size()) > shape.items) return "bad GAME_Arr";
  std::vector<int> inventory;
  for (const Json& e : inv) {
    std::int64_t k;
    if (!wholeIn(e, 1, shape.items, k) || !taken.taken(static_cast<int>(k))) return "bad GAME_Arr";
    if (std::find(inventory.begin(), inventory.end(), static_cast<int>(k)) != inventory.end()) return "bad GAME_Arr";
    inventory.push_back(static_cast<int>(k));
  }

  out.CFRAME = static_cast<int>(scene);
  out.GME_TOPCOUNT = static_cast<int>(top);
  out.GME_ID = static_cast<int>(id);
  out.GAME_Arr = std::move(inventory);
  out.OBJECTTAKE_ARR = taken;
  out.HIT_ARR = hit;
  for (int s = 0; s < 4; ++s) out.completeArr(s + 1) = done[s];
  out.Score = static_cast<std::int32_t>(score);
  out.TIMECNT = static_cast<std::int32_t>(count);
  return {};
}

}  // namespace kh
