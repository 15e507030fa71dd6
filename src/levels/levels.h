// The levels of the game: the files levels/level1.json, level2.json ... of the levels
// directory, each read once when first asked for. A level whose file is missing is no
// level; a level whose file cannot be played is refused (null) with the loader's message.
#pragma once

#include <string>

#include "model/level_def.h"

namespace kh {

// Where the level files are: `dir`, or the game's own levels/ for "". Levels already read
// stay as they were read.
void setLevelsDir(const std::string& dir);
const std::string& levelsDir();

// Level n, or null: no file level<n>.json, or the file cannot be played (levelError says
// why, naming the file, the spot and the key).
const LevelDef* levelDef(int level);
std::string levelError(int level);
// How many levels there are: level1.json ... level<N>.json, without a gap.
int levelCount();

// A level file outside the levels directory (a test level), read once per path; null with
// the loader's message in `why` when it cannot be played.
const LevelDef* levelFromFile(const std::string& path, std::string& why);

}  // namespace kh
