// RoomState: the level's state as one value. Everything a run of a level changes and a
// saved record keeps (flags, taken marks, inventory, completion marks, scene, view,
// score, countdown) under the names the record and the driver's dump carry, with its
// JSON form. The saved record (saves.cpp) and the driver's dump (state.cpp) both write
// it through toJson; a record is read back through fromJson, which checks every value
// against the level's shape before anything changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/tables.h"

namespace kh {

// The countdown of a level in play: 480 seconds, started again at 480 when it runs out.
inline constexpr std::int32_t kCountdownSeconds = 480;

// The sizes a level's state has, which a record must match.
struct RoomShape {
  int items = 0;               // taken marks 1..items, and the most the inventory holds
  int flags = 0;               // flags a record holds at least
  int lateFlags = 0;           // flags past `flags` a record may hold as well
  std::array<int, 4> spots{};  // zoom spots (completion marks) of scenes 1..4
};

struct RoomState {
  FlagTable HIT_ARR;           // flags 1..N
  TakenTable OBJECTTAKE_ARR;   // taken marks of items 1..K
  std::vector<int> GAME_Arr;   // the inventory, newest first
  FlagTable COMPLETE_ARR1, COMPLETE_ARR2, COMPLETE_ARR3, COMPLETE_ARR4;  // completion per scene
  int CFRAME = 0;              // the scene shown, 1..4 (0 before the first scene)
  int GME_TOPCOUNT = 0;        // the zoom spot open in that scene, 0 for none
  int GME_ID = 0;
  std::int32_t Score = 0;
  std::int32_t TIMECNT = kCountdownSeconds;

  // The state at the start of a new game: every table empty and sized, scene 1. Score
  // and countdown are left as they are (the run sets them when it starts).
  void reset(const RoomShape& shape);

  // The completion table of a scene (1..4).
  FlagTable& completeArr(int scene);
  const FlagTable& completeArr(int scene) const;

  // The state under the record's keys: CFRAME, GME_TOPCOUNT, GME_ID, GAME_Arr,
  // OBJECTTAKE_ARR, HIT_ARR, COMPLETE_ARR1 ... COMPLETE_ARR4, Score, TIMECNT.
  Json toJson() const;
  // The record's keys that toJson writes.
  static const std::vector<std::string>& keys();
  // Reads the state keys of a record (other keys are not looked at) into `out` when every
  // one is there and holds up for a level of this shape: whole numbers within what play
  // reaches, tables of the level's sizes, an inventory of taken items without repeats.
  // Returns "" on success, else why the record was refused (`out` is then unchanged).
  static std::string fromJson(const Json& record, const RoomShape& shape, RoomState& out);
};

}  // namespace kh
