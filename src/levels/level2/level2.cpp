// Level 2: a cellar workshop. Its parameters for the room engine.
#include "levels/levels.h"

namespace kh {

const LevelDef& level2Def() {
  static const LevelDef def = [] {
    LevelDef d;
    d.number = 2;
    d.storeName = "Kelmoor_Hollows-02";
    d.items = 18;
    d.flags = 36;
    d.spots = {5, 6, 4, 8};
    d.gatedScene = 2;
    d.gatedSpot = 5;
    d.gatedFlag = 12;
    d.windows = {
        {InspectWindow::Openable, 6, 16, 7, {0}, {7}},
        {InspectWindow::Still, 17, 32, 0, {1}, {0}},
    };
    d.dropSelectionOnViewChange = true;
    d.changedLookItem = 6;
    d.changedLookFlag = 16;
    d.doorScene = 4;
    d.doorSpot = 7;
    d.doorReadyFlag = 33;
    d.doorPassedFlag = 36;
    d.MHitArr = Json::array({"", 0, 0, 0});
    d.OBJ_HIT_ARR = Json::array({"", 2, 3, 4});
    return d;
  }();
  return def;
}

}  // namespace kh
