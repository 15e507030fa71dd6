// Level 1: an old study. Its parameters for the room engine, what closes each of its
// spots and the behaviour of each spot (spots.cpp).
#include "levels/level1/level1_tables.h"
#include "levels/level1/spots.h"
#include "levels/levels.h"

namespace kh {

const LevelDef& level1Def() {
  static const LevelDef def = [] {
    LevelDef d;
    d.number = 1;
    d.storeName = "Kelmoor_Hollows-01";
    d.items = level1::kItems;
    d.flags = level1::kFlags;  // flag 38 is added the first time it is set
    d.lateFlags = 1;
    d.spots = level1::kSpots;
    // The carved puzzle box (item 8) opens and shows four numbers; the leather pouch
    // (item 11) opens and holds the silver ring (item 12), and goes once the ring is taken.
    d.windows = {
        {InspectWindow::Openable, 8, 16, 0, {1}, {0}},
        {InspectWindow::Openable, 11, 21, 12, {0}, {12}},
    };
    d.dropSelectionOnViewChange = false;
    d.doorScene = 2;
    d.doorSpot = 1;
    d.doorReadyFlag = 33;
    d.doorPassedFlag = 34;
    d.completion = level1::completion;
    d.makeSpot = level1::makeSpot;
    d.hasFolwercount = true;
    return d;
  }();
  return def;
}

}  // namespace kh
