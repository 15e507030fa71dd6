// The command-line face of the check: `kelmoor --check-levels [FILE]` and `--graph N`.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/level_def.h"

namespace kh::solver {

// Checks each level, prints what it proves (and any failure, naming the state and the
// step) and returns 0 when every level passes, 1 otherwise.
int checkLevels(const std::vector<const LevelDef*>& levels, std::ostream& out);
// Every level of the game; a level file that cannot be played fails with the loader's
// message.
int checkLevels(std::ostream& out);
// One level file, wherever it is (a test level).
int checkLevelFile(const std::string& path, std::ostream& out);
// Writes the dependency graph of level n; 64 for a level that does not exist.
int writeGraph(int level, std::ostream& out, std::ostream& err);
// The same for a level file (a test level); `level` must be the number the file holds.
int writeGraphOfFile(const std::string& path, int level, std::ostream& out, std::ostream& err);

}  // namespace kh::solver
