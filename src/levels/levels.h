// The three levels of the game, as data for the room engine.
#pragma once

#include "engine/level_def.h"

namespace kh {

const LevelDef& level1Def();
const LevelDef& level2Def();
const LevelDef& level3Def();
// Level 1..3; null for any other number.
const LevelDef* levelDef(int level);

}  // namespace kh
