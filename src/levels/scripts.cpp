/*
 * Builds the two tables of named scripts on first use, by letting the levels add their own
 * entries, and offers helpers that extend a level's hooks.
 */
#include "levels/scripts.h"

namespace kh {

const SpotKinds& spotScripts() {
  static const SpotKinds scripts = [] {
    SpotKinds k;
    level1::addScripts(k);
    level2::addScripts(k);
    return k;
  }();
  return scripts;
}

const RoomScripts& roomScripts() {
  static const RoomScripts scripts = [] {
    RoomScripts r;
    level2::addRoomScripts(r);
    level3::addRoomScripts(r);
    return r;
  }();
  return scripts;
}

// An earlier hook is copied into the new one and runs first, so hooks run in the order they were
// added; plain assignment would lose the earlier ones. The two helpers below work alike.
void addSceneExtras(LevelDef& level, std::function<void(LevelController&, int)> f) {
  if (auto before = level.sceneExtras)
    level.sceneExtras = [before, f](LevelController& lc, int scene) { before(lc, scene), f(lc, scene); };
  else
    level.sceneExtras = std::move(f);
}

void addExtraSteps(LevelDef& level, std::function<void(solver::StepList&)> f) {
  if (auto before = level.extraSteps)
    level.extraSteps = [before, f](solver::StepList& out) { before(out), f(out); };
  else
    level.extraSteps = std::move(f);
}

void addPickupHook(LevelDef& level, std::function<void(LevelController&, int)> f) {
  if (auto before = level.pickupHook)
    level.pickupHook = [before, f](LevelController& lc, int item) { before(lc, item), f(lc, item); };
  else
    level.pickupHook = std::move(f);
}

}  // namespace kh
