#include "model/room_state.h"


namespace kh {

void RoomState::reset(const RoomShape& shape) {
  HIT_ARR = FlagTable(shape.flags);
  OBJECTTAKE_ARR = TakenTable(shape.items);
  GAME_Arr.clear();
  COMPLETE_ARR.clear();
  for (int n : shape.spots) COMPLETE_ARR.emplace_back(n);
  CFRAME = 1;
  GME_TOPCOUNT = 0;
  GME_ID = 0;
}

FlagTable& RoomState::completeArr(int scene) { return COMPLETE_ARR.at(static_cast<std::size_t>(scene - 1)); }

const FlagTable& RoomState::completeArr(int scene) const {
  return COMPLETE_ARR.at(static_cast<std::size_t>(scene - 1));
}

// The JSON form (toJson, keys, fromJson) is the played part of the record's table:
// model/record_schema.cpp.

}  // namespace kh
