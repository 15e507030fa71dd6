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

#include <string>
#include <vector>

#include "model/level_def.h"
#include "model/room_state.h"

namespace kh {

struct RecordKey {
  enum Kind { Played, Fixed };
  const char* key;
  Kind kind;
  const char* range;  // the values it may hold, in words (for the record's documentation)
  // Played keys: the value from the state, and the check that reads a record's value into
  // `into` when it holds up for a level of this shape (keys earlier in the table are read
  // first, so a check may rely on them: GAME_Arr on OBJECTTAKE_ARR).
  Json (*fromState)(const RoomState&) = nullptr;
  bool (*read)(const Json&, const RoomShape&, RoomState& into) = nullptr;
  // Fixed keys: the value from the level, and whether this level's records carry it.
  Json (*fromLevel)(const LevelDef&) = nullptr;
  bool (*carried)(const LevelDef&) = nullptr;
};

// Every key of a record, played keys first, in the order their checks run.
const std::vector<RecordKey>& recordSchema();

// The whole record of a level in this state: every key this level's records carry.
Json recordOf(const RoomState& state, const LevelDef& level);

// Checks a record and reads its played keys into `out`. Returns "" when it holds up, else
// why not (`out` is then unchanged): a key that no record carries, a fixed table unlike
// the level's, a played key missing or out of its range. Fixed keys may be missing.
std::string readRecordInto(const Json& record, const LevelDef& level, RoomState& out);

// The corridors every level has (BTN_Array): for each scene 1..4, which of its arrows
// (left, right, up, down) show; and where each leads (Btn_Nav_Array): a scene label or 0.
const Json& sceneArrows();
const Json& arrowTargets();

// The sizes of a level's state, which a record must match.
RoomShape shapeOf(const LevelDef& level);

}  // namespace kh
