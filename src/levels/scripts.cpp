#include "levels/scripts.h"

#include <stdexcept>

namespace kh {

namespace {
RoomScripts& registered() {
  static RoomScripts r;
  return r;
}
}  // namespace

const RoomScripts& roomScripts() { return registered(); }

RegisterRoomScript::RegisterRoomScript(const std::string& name, RoomScript script) {
  if (!registered().emplace(name, std::move(script)).second)
    throw std::logic_error("the room script \"" + name + "\" is registered twice");
}

void addSceneExtras(LevelDef& level, std::function<void(Room&, int)> f) {
  if (auto before = level.sceneExtras)
    level.sceneExtras = [before, f](Room& room, int scene) { before(room, scene), f(room, scene); };
  else
    level.sceneExtras = std::move(f);
}

void addExtraSteps(LevelDef& level, std::function<void(solver::StepList&)> f) {
  if (auto before = level.extraSteps)
    level.extraSteps = [before, f](solver::StepList& out) { before(out), f(out); };
  else
    level.extraSteps = std::move(f);
}

void addPickupHook(LevelDef& level, std::function<void(Room&, int)> f) {
  if (auto before = level.pickupHook)
    level.pickupHook = [before, f](Room& room, int item) { before(room, item), f(room, item); };
  else
    level.pickupHook = std::move(f);
}

}  // namespace kh
