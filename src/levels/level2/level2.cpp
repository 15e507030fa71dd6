// Level 2: a cellar workshop. Its parameters for the room engine, what closes each of its
// spots, the behaviour of each spot (spots.cpp) and the lights of its storeroom.
#include "levels/level2/level2_tables.h"
#include "levels/level2/spot_kinds.h"
#include "levels/level2/spots.h"
#include "levels/levels.h"

namespace kh {

const LevelDef& level2Def() {
  static const LevelDef def = [] {
    LevelDef d;
    d.number = 2;
    d.storeName = "Kelmoor_Hollows-02";
    d.items = level2::kItems;
    d.flags = level2::kFlags;
    d.spots = level2::kSpots;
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
    d.completion = level2::completion;
    d.makeSpot = level2::makeSpot;
    // The storeroom's lights are bound on every set-up of scene 2, after its spots.
    d.sceneExtras = [](LevelController& lc, int scene) {
      if (scene == 2) level2::LightFun(lc);
    };
    d.extraSteps = level2::lightSteps;
    d.MHitArr = Json::array({"", 0, 0, 0});
    d.OBJ_HIT_ARR = Json::array({"", 2, 3, 4});
    return d;
  }();
  return def;
}

}  // namespace kh
