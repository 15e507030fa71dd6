// Level state tables and completion of zoom spots.
#include "engine/level_controller.h"

namespace kh {

ShellApi* shellOf(const Clip& levelClip) {
  Clip* holder = levelClip.parent();
  Clip* root = holder ? holder->parent() : nullptr;
  return root ? static_cast<ShellApi*>(root->userData()) : nullptr;
}

FlagTable& LevelController::completeArr(int scene) {
  switch (scene) {
    case 1: return COMPLETE_ARR1;
    case 2: return COMPLETE_ARR2;
    case 3: return COMPLETE_ARR3;
    default: return COMPLETE_ARR4;
  }
}

const FlagTable& LevelController::completeArr(int scene) const {
  return const_cast<LevelController*>(this)->completeArr(scene);
}

std::vector<int> LevelController::conditionValues(int scene, int spot) const {
  std::vector<int> values;
  if (!def_.completion) return values;
  for (const Cond& c : def_.completion(scene, spot))
    values.push_back(c.kind == Cond::Item ? OBJECTTAKE_ARR.mark(c.n) : HIT_ARR.get(c.n));
  return values;
}

void LevelController::ZOOM_CHECK_FUN(int scene, int spot) {
  auto values = conditionValues(scene, spot);
  int count = 0;
  for (int v : values) count += v == 1 ? 1 : 0;
  if (count != 0 && count == static_cast<int>(values.size())) completeArr(scene).set(spot, 1);
}

Json LevelController::dumpState() const {
  return Json{{"n", def_.number},
              {"label", GAME_LEVEL ? GAME_LEVEL->currentLabel() : std::string()},
              {"CFRAME", CFRAME},
              {"GME_TOPCOUNT", GME_TOPCOUNT},
              {"GME_ID", GME_ID},
              {"Score", Score},
              {"TIMECNT", TIMECNT},
              {"HIT_ID", HIT_ID},
              {"HIT_ARR", HIT_ARR.toJson()},
              {"OBJECTTAKE_ARR", OBJECTTAKE_ARR.toJson()},
              {"GAME_Arr", intList(GAME_Arr)},
              {"COMPLETE_ARR1", COMPLETE_ARR1.toJson()},
              {"COMPLETE_ARR2", COMPLETE_ARR2.toJson()},
              {"COMPLETE_ARR3", COMPLETE_ARR3.toJson()},
              {"COMPLETE_ARR4", COMPLETE_ARR4.toJson()},
              {"selected", selectedItem()},
              {"window", Z_IN_WIN_CLIP ? Z_IN_WIN_CLIP->currentLabel() : std::string("empty")},
              {"deeper", DOWN_CLIP ? DOWN_CLIP->name() : std::string()},
              {"bg_mut", bg_mut},
              {"ef_mut", ef_mut},
              {"timers", gid && gid->running()},
              {"store", LEVEL_SO ? LEVEL_SO->status().toJson() : Json(nullptr)},
              {"hint", hintState()}};
}

}  // namespace kh
