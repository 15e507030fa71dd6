/*
 * Runs the solver's check or writes a dependency graph for the command line, and returns the exit
 * status. The whole-game and single-file checks first load their definitions, then share the
 * overload that takes a list.
 */
#include "frontends/headless/check_levels.h"

#include <stdexcept>

#include "levels/levels.h"
#include "solver/check.h"

namespace kh::solver {

// A failed level sets the status but does not end the loop, so one run reports on the whole list.
// A runtime_error from building or checking a level counts as that level's failure; other
// exceptions pass through.
int checkLevels(const std::vector<const LevelDef*>& levels, std::ostream& out) {
  int status = 0;
  for (const LevelDef* def : levels) {
    try {
      CheckResult r = checkLevel(buildModel(*def));
      out << r.text();
      if (!r.ok()) status = 1;
    } catch (const std::runtime_error& e) {
      out << "level " << def->number << ": FAIL " << e.what() << "\n";
      status = 1;
    }
  }
  out.flush();
  return status;
}

int checkLevels(std::ostream& out) {
  std::vector<const LevelDef*> levels;
  int count = levelCount();
  for (int n = 1; n <= count; ++n) {
    if (const LevelDef* def = levelDef(n)) {
      levels.push_back(def);
      continue;
    }
    out << "level " << n << ": FAIL " << levelError(n) << "\n";
    out.flush();
    // The first level that cannot be loaded ends the run before any level is checked.
    return 1;
  }
  return checkLevels(levels, out);
}

int checkLevelFile(const std::string& path, std::ostream& out) {
  std::string why;
  const LevelDef* def = levelFromFile(path, why);
  if (!def) {
    out << why << "\n";
    out.flush();
    return 1;
  }
  return checkLevels({def}, out);
}

int writeGraph(int level, std::ostream& out, std::ostream& err) {
  const LevelDef* def = levelDef(level);
  if (!def) {
    int count = levelCount();
    // Both cases return 64; the message tells a level that exists but cannot be loaded from a
    // number out of range.
    if (level >= 1 && level <= count)
      err << "kelmoor: " << levelError(level) << "\n";
    else
      err << "kelmoor: there is no level " << level << " (levels 1 to " << count << ")\n";
    return 64;
  }
  out << dependencyGraph(buildModel(*def));
  return 0;
}

int writeGraphOfFile(const std::string& path, int level, std::ostream& out, std::ostream& err) {
  std::string why;
  const LevelDef* def = levelFromFile(path, why);
  if (!def) {
    err << "kelmoor: " << why << "\n";
    return 1;
  }
  // Status 64 marks a wrong number in the request, 1 a file that could not be loaded.
  if (level != def->number) {
    err << "kelmoor: " << path << " holds level " << def->number << ", not level " << level << "\n";
    return 64;
  }
  out << dependencyGraph(buildModel(*def));
  return 0;
}

}  // namespace kh::solver
