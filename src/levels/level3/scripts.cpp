// The glasshouse's own behaviour: the trowel taken in the planter's close-up moves that
// close-up on.
#include "model/room.h"
#include "levels/scripts.h"
#include "spots/kind_decl.h"

namespace kh::level3 {

namespace {

// Taking the item in the close-up of the spot also sets the flag, moves the spot's
  // scene picture and close-up on to their next state ("a2", "a3") and hides the item's
  // second picture there.
using namespace key;

const RegisterRoomScript kPickupMovesOn{
    {.name = "level3.pickupMovesOn",
     .meaning = "taking an item in a spot's close-up sets a flag and moves the spot on (its picture to `a2`, its "
                "close-up to `a3`, the item's second picture hidden)",
     .keys = {item("item", "the item taken"), flag("flag", "the flag set as it is taken"),
              whole("scene", "the room of the spot").atLeast(1, "expected a scene of 1 or more"),
              whole("spot", "the spot whose close-up offers it").atLeast(1, "expected a spot of 1 or more")},
     .run = [](const Params& p, LevelDef& level) {
    int item = p.item("item"), flag = p.flag("flag"), scene = p.whole("scene"), spot = p.whole("spot");
    if (scene < 1 || scene > static_cast<int>(level.spots.size()) || level.spots[static_cast<std::size_t>(scene - 1)] == 0)
      p.fail("scene", "the level has no scene " + std::to_string(scene));
    if (spot < 1 || spot > level.spots[static_cast<std::size_t>(scene - 1)])
      p.fail("spot", "scene " + std::to_string(scene) + " has no spot " + std::to_string(spot));
    addPickupHook(level, [=](Room& room, int k) {
      if (k != item || !room.taken(item) || room.flag(flag)) return;
      room.setFlag(flag);
      ClipPtr sceneClip = room.child("Clip" + std::to_string(scene));
      std::string m = "m" + std::to_string(spot);
      ClipPtr clip = sceneClip ? sceneClip->child(m) : nullptr;
      if (!clip) return;
      clip->gotoAndStop("a2");
      if (ClipPtr close = clip->child(m + "_1")) {
        close->gotoAndStop("a3");
        if (ClipPtr second = close->child("obj_" + std::to_string(item) + "_0")) second->setVisible(false);
      }
    });
  }}};

}  // namespace
}  // namespace kh::level3
