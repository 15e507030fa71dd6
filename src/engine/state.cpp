// The room the level's spots and puzzles see, in the parts' terms, and the state for the
// driver's dump.
#include "engine/level_controller.h"

namespace kh {

// Climbs two parents from the level clip and reads the shell from the root clip's user data. It
// gives null when either parent is missing, so a level clip outside the tree has no shell. The
// cast is unchecked: the root's user data must hold a ShellApi pointer.
ShellApi* shellOf(const Clip& levelClip) {
  Clip* holder = levelClip.parent();
  Clip* root = holder ? holder->parent() : nullptr;
  return root ? static_cast<ShellApi*>(root->userData()) : nullptr;
}

Json LevelController::dumpState() const {
  Json j = state().toJson();
  const Saves& saves = saves_;
  // Lays the controller's own values over the room state's JSON. The label and the deeper view
  // fall back to an empty string and the timers to false when there is no clip or timer, so a dump
  // can be taken at such a moment too.
  j.update(Json{{"n", def_.number},
                {"label", ctx_.level() ? ctx_.level()->currentLabel() : std::string()},
                {"HIT_ID", inventory_.useTargetItem()},
                {"selected", inventory_.selectedItem()},
                {"window", window_.label()},
                {"deeper", views_.deeperView() ? views_.deeperView()->name() : std::string()},
                {"bg_mut", menu_.musicOff()},
                {"ef_mut", menu_.effectsOff()},
                {"timers", gid && gid->running()},
                {"store", saves.store().status().toJson()},
                {"hint", hint_.hintState()}});
  return j;
}

// ---- the room (Room) ----

void LevelController::setFlag(int f) { state_.HIT_ARR.set(f, 1); }
void LevelController::offerItems(const ClipPtr& view, const std::vector<int>& items) {
  inventory_.offerItems(view, items);
}
void LevelController::useUpItem(int item) { inventory_.OBJECT_SPLICE_FUN(item); }
void LevelController::armUseTarget(const ClipPtr& hitMc, int item, const ClipPtr& playOn) {
  inventory_.armUseTarget(hitMc, item, playOn);
}
void LevelController::closeItemPicture() { inventory_.ObjectClickInventry(); }
void LevelController::openDeeperView(const ClipPtr& closeUp) { views_.openDeeperView(closeUp); }
// Only forgets the deeper view: DOWN_CLIP becomes null, and this call neither hides nor moves the
// clip.
void LevelController::closeDeeperView() { views_.closeDeeperView(); }
void LevelController::stepDown() { views_.DOWN_SET_FUN(); }
ClipPtr LevelController::child(const std::string& name) const { return ctx_.child(name); }
ClipPtr LevelController::sceneClip() const { return views_.sceneClip(); }
// Scenes count from 1 and the table from 0, so scene 3 reads spots[2]. A scene outside 1 to 4
// gives 0 instead of reading past the table.
int LevelController::spotsIn(int scene) const {
  return scene >= 1 && scene <= 4 ? def_.spots[static_cast<std::size_t>(scene - 1)] : 0;
}
void LevelController::armSpots(const ClipPtr& clip, int scene, int first, int last) {
  views_.ZOOM_CALL_FUN(clip, scene, first, last);
}
void LevelController::bindSpot(int scene, int spot) { views_.bindSpot(scene, spot); }
// The scripts are optional in a level's definition; without them this does nothing.
void LevelController::runSceneScripts(int scene) {
  if (def_.sceneExtras) def_.sceneExtras(*this, scene);
}
void LevelController::showDoor(const ClipPtr& door) { door_.showDoor(door); }
int LevelController::doorReadyFlag() const { return door_.readyFlag(); }
// Switches the root clip, not just the level clip. Calls are not counted: one inputOn after two
// inputOff calls already turns input on again.
void LevelController::inputOff() {
  if (ClipPtr root = ctx_.shell().GAME_MC()) root->setInputEnabled(false);
}
void LevelController::inputOn() {
  if (ClipPtr root = ctx_.shell().GAME_MC()) root->setInputEnabled(true);
}
void LevelController::playEffect(const std::string& name) { menu_.playSound1(name); }

}  // namespace kh
