// Level state tables and completion of zoom spots.
#include "engine/level_controller.h"

namespace kh {

// Expects the level clip to sit two levels below the root; with either ancestor absent the result
// is null. The cast is unchecked, so the root's user data must really be a ShellApi.
ShellApi* shellOf(const Clip& levelClip) {
  Clip* holder = levelClip.parent();
  Clip* root = holder ? holder->parent() : nullptr;
  return root ? static_cast<ShellApi*>(root->userData()) : nullptr;
}

RoomShape LevelController::shape() const {
  return RoomShape{.items = def_.items, .flags = def_.flags, .lateFlags = def_.lateFlags, .spots = def_.spots};
}

// Items yield 0 or 1 through mark(), while flags yield their raw number, which can be higher than
// 1.
std::vector<int> LevelController::conditionValues(int scene, int spot) const {
  std::vector<int> values;
  if (!def_.completion) return values;
  for (const Cond& c : def_.completion(scene, spot))
    values.push_back(c.kind == Cond::Item ? OBJECTTAKE_ARR.mark(c.n) : HIT_ARR.get(c.n));
  return values;
}

// Completes a spot only when every condition equals exactly 1: values {1, 2} count one of two, so
// it stays open. A spot without conditions is never completed here, and a completion mark once set
// is not taken back.
void LevelController::ZOOM_CHECK_FUN(int scene, int spot) {
  auto values = conditionValues(scene, spot);
  int count = 0;
  for (int v : values) count += v == 1 ? 1 : 0;
  if (count != 0 && count == static_cast<int>(values.size())) completeArr(scene).set(spot, 1);
}

Json LevelController::dumpState() const {
  // Keys added here replace state keys of the same name.
  Json j = state().toJson();
  j.update(Json{{"n", def_.number},
                {"label", GAME_LEVEL ? GAME_LEVEL->currentLabel() : std::string()},
                {"HIT_ID", HIT_ID},
                {"selected", selectedItem()},
                {"window", Z_IN_WIN_CLIP ? Z_IN_WIN_CLIP->currentLabel() : std::string("empty")},
                {"deeper", DOWN_CLIP ? DOWN_CLIP->name() : std::string()},
                {"bg_mut", bg_mut},
                {"ef_mut", ef_mut},
                {"timers", gid && gid->running()},
                {"store", LEVEL_SO ? LEVEL_SO->status().toJson() : Json(nullptr)},
                {"hint", hintState()}});
  return j;
}

}  // namespace kh
