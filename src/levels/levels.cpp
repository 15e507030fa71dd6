#include "levels/levels.h"

namespace kh {

const LevelDef* levelDef(int level) {
  switch (level) {
    case 1: return &level1Def();
    case 2: return &level2Def();
    case 3: return &level3Def();
    default: return nullptr;
  }
}

}  // namespace kh
