// Level 1: an old study. Its parameters for the room engine.
#include "levels/levels.h"

namespace kh {

const LevelDef& level1Def() {
  static const LevelDef def = [] {
    LevelDef d;
    d.number = 1;
    d.storeName = "Kelmoor_Hollows-01";
    d.items = 17;
    d.flags = 37;  // flag 38 is added the first time it is set
    d.spots = {5, 6, 5, 6};
    d.windows = {
        {InspectWindow::Openable, 8, 16, 0, {1}, {0}},
        {InspectWindow::Openable, 11, 21, 12, {0}, {12}},
    };
    d.dropSelectionOnViewChange = false;
    d.doorScene = 2;
    d.doorSpot = 1;
    d.doorReadyFlag = 33;
    d.doorPassedFlag = 34;
    d.hasFolwercount = true;
    return d;
  }();
  return def;
}

}  // namespace kh
