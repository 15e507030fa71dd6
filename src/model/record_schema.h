// The saved record of a level, key by key, in one table: what each key holds, where its
// value comes from, how a record's value is checked and the range it may take. Saving
// (the engine's SAVE_FUN), reading a record back (LOAD_FUN, the record fuzz target), the
// driver's dump and the state's JSON form all go through this table, so a key is added or
// changed in one place.
//
// Two kinds of key: the played ones hold the level's state (RoomState) and are read back;
// the fixed ones hold tables that are the same in every record of a level (the corridors,
// the inspect windows, inert values the record has always carried), written from the
// level's definition and, when a record has them, only confirmed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/level_def.h"
#include "model/room_state.h"

namespace kh {

struct RecordKey {
  enum Kind { Played, Fixed };
  std::string key;
  Kind kind;
  std::string range;  // the values it may hold, in words (for the record's documentation)
  // Played keys: the value from the state, and the check that reads a record's value into
  // `into` when it holds up for a level of this shape (keys earlier in the table are read
  // first, so a check may rely on them: GAME_Arr on OBJECTTAKE_ARR).
  std::function<Json(const RoomState&)> fromState;
  std::function<bool(const Json&, const RoomShape&, RoomState& into)> read;
  // Fixed keys: the value from the level, and whether this level's records carry it.
  std::function<Json(const LevelDef&)> fromLevel;
  std::function<bool(const LevelDef&)> carried;
};

// Every key of the record of a level of `rooms` rooms, played keys first, in the order
// their checks run. The keys of one room (COMPLETE_ARR<s>, ZOOM_COMPLETE_ARR<s>) come
// once per room, so a four-room level's record has the keys it has always had.
const std::vector<RecordKey>& recordSchema(int rooms);

// The whole record of a level in this state: every key this level's records carry.
Json recordOf(const RoomState& state, const LevelDef& level);

// Checks a record and reads its played keys into `out`. Returns "" when it holds up, else
// why not (`out` is then unchanged): a key that no record carries, a fixed table unlike
// the level's, a played key missing or out of its range. Fixed keys may be missing.
std::string readRecordInto(const Json& record, const LevelDef& level, RoomState& out);

// The corridor of a level of `rooms` rooms (BTN_Array): for each scene 1..rooms, which of
// its arrows (left, right, up, down) show; and where each leads (Btn_Nav_Array): a scene
// label or 0. The rooms stand in a row: the first has only a right arrow, the last only
// a left one.
const Json& sceneArrows(int rooms);
const Json& arrowTargets(int rooms);

// The sizes of a level's state, which a record must match.
RoomShape shapeOf(const LevelDef& level);

}  // namespace kh
