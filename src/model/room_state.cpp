#include "model/room_state.h"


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

// The JSON form (toJson, keys, fromJson) is the played part of the record's table:
// model/record_schema.cpp.

}  // namespace kh
