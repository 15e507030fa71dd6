// The command-line face of the check: `kelmoor --check-levels` and `--graph N`.
#pragma once

#include <ostream>
#include <vector>

#include "engine/level_def.h"

namespace kh::solver {

// Checks each level, prints what it proves (and any failure, naming the state and the
// step) and returns 0 when every level passes, 1 otherwise.
int checkLevels(const std::vector<const LevelDef*>& levels, std::ostream& out);
// The game's three levels.
int checkLevels(std::ostream& out);
// Writes the dependency graph of level n; 64 for a level that does not exist.
int writeGraph(int level, std::ostream& out, std::ostream& err);

}  // namespace kh::solver
