/*
 * Builds each level's model, runs the check on it and prints the report, folding the results into
 * one exit status; the same model feeds the dependency graph.
 */
#include "solver/check_levels.h"

#include <stdexcept>

#include "levels/levels.h"
#include "solver/check.h"

namespace kh::solver {

int checkLevels(const std::vector<const LevelDef*>& levels, std::ostream& out) {
  int status = 0;
  for (const LevelDef* def : levels) {
    try {
      CheckResult r = checkLevel(buildModel(*def));
      out << r.text();
      if (!r.ok()) status = 1;
    } catch (const std::runtime_error& e) {
      // A definition that does not fit the model counts as a failure of that level alone: the loop
      // goes on to the rest.
      out << "level " << def->number << ": FAIL " << e.what() << "\n";
      status = 1;
    }
  }
  out.flush();
  return status;
}

int checkLevels(std::ostream& out) { return checkLevels({&level1Def(), &level2Def(), &level3Def()}, out); }

int writeGraph(int level, std::ostream& out, std::ostream& err) {
  const LevelDef* def = levelDef(level);
  if (!def) {
    err << "kelmoor: there is no level " << level << " (levels 1 to 3)\n";
    return 64;
  }
  out << dependencyGraph(buildModel(*def));
  return 0;
}

}  // namespace kh::solver
