// Level 3: a greenhouse attic. Its parameters for the room engine, what closes each of
// its spots and the behaviour of each spot (spots.cpp).
#include "engine/level_controller.h"
#include "levels/level3/level3_tables.h"
#include "levels/level3/spots.h"
#include "levels/levels.h"

namespace kh {

const LevelDef& level3Def() {
  static const LevelDef def = [] {
    LevelDef d;
    d.number = 3;
    d.storeName = "Kelmoor_Hollows-03";
    d.items = level3::kItems;
    d.flags = level3::kFlags;
    d.spots = level3::kSpots;
    d.windows = {
        {InspectWindow::Openable, 14, 24, 0, {1}, {0}},
    };
    d.dropSelectionOnViewChange = true;
    d.changedLookItem = 14;
    d.changedLookFlag = 24;
    d.doorScene = 1;
    d.doorSpot = 7;
    d.doorReadyFlag = 30;
    d.doorPassedFlag = 32;
    d.completion = level3::completion;
    d.makeSpot = level3::makeSpot;
    // Taking item 3 in the close-up of scene 1 spot 4 also moves that close-up on to its
    // next state and hides the second picture of the item there.
    d.pickupHook = [](LevelController& lc, int item) {
      if (item != 3 || !lc.taken(3) || lc.flag(21)) return;
      lc.setFlag(21);
      ClipPtr scene = lc.child("Clip1");
      ClipPtr spot = scene ? scene->child("m4") : nullptr;
      if (!spot) return;
      spot->gotoAndStop("a2");
      if (ClipPtr close = spot->child("m4_1")) {
        close->gotoAndStop("a3");
        if (ClipPtr second = close->child("obj_3_0")) second->setVisible(false);
      }
    };
    d.MHitArr = Json::array({"", 0, 0, 0});
    d.OBJ_HIT_ARR = Json::array({"", 2, 3, 4});
    return d;
  }();
  return def;
}

}  // namespace kh
