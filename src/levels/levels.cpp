/*
 * Finds, reads and keeps the level files, one cache entry per path. The public functions go
 * through load(), which stores either a level or the reason it was refused, and entries are never
 * removed, so the pointers handed out stay good while the program runs. levelNumbers() is apart
 * from this: it goes by file names and does not read the levels.
 */
#include "levels/levels.h"

#include <algorithm>
#include <map>
#include <memory>

#include "levels/level_file.h"
#include "platform/input_files.h"

#ifndef KH_LEVELS_DIR
#define KH_LEVELS_DIR "levels"
#endif

namespace kh {

namespace {

// An empty `error` is the sign of a playable level, not a set `def`: a file with the wrong level
// number has both a def and an error.
struct Loaded {
  std::unique_ptr<LevelDef> def;
  std::string error;
};

std::string& dirName() {
  static std::string dir = KH_LEVELS_DIR;
  return dir;
}

std::map<std::string, Loaded>& cache() {
  static std::map<std::string, Loaded> loaded;
  return loaded;
}

std::string fileOf(int level) { return "level" + std::to_string(level) + ".json"; }

// `number`: the level the file must say it is (0: any).
const Loaded& load(const std::string& path, const std::string& shownAs, int number = 0) {
  // Refused files are found here too, so a file mended while the program runs is not read again.
  auto it = cache().find(path);
  if (it != cache().end()) return it->second;
  Loaded l;
  try {
    l.def = std::make_unique<LevelDef>(readLevelFile(path, shownAs));
    if (number && l.def->number != number)
      l.error = shownAs + ": \"level\": says level " + std::to_string(l.def->number) + ", the file is level " +
                std::to_string(number);
  } catch (const LevelFileError& e) {
    l.error = e.what();
  }
  return cache().emplace(path, std::move(l)).first->second;
}

const Loaded* loadLevel(int level) {
  if (level < 1) return nullptr;
  std::string path = dirName() + "/" + fileOf(level);
  // Failing the first check but passing the one that allows absence means that nothing is there.
  // Something present but not a regular file fails both and goes on to load().
  if (!checkRegularFile(path).empty() && checkRegularFileOrAbsent(path).empty()) return nullptr;  // no such level
  // Messages name the file as the game's tree does: levels/level2.json.
  return &load(path, "levels/" + fileOf(level), level);
}

}  // namespace

void setLevelsDir(const std::string& dir) { dirName() = dir.empty() ? std::string(KH_LEVELS_DIR) : dir; }
const std::string& levelsDir() { return dirName(); }

const LevelDef* levelDef(int level) {
  const Loaded* l = loadLevel(level);
  return l && l->error.empty() ? l->def.get() : nullptr;
}

std::string levelError(int level) {
  const Loaded* l = loadLevel(level);
  if (!l) return "levels/" + fileOf(level) + ": there is no such level file in " + dirName();
  return l->error;
}

std::vector<int> levelNumbers() {
  std::vector<int> numbers;
  for (const std::string& name : namesIn(dirName())) {
    // The shortest name, level1.json, has 11 characters; the test also keeps size() - 10 from
    // wrapping below zero.
    if (name.size() < 11 || name.rfind("level", 0) != 0 || !name.ends_with(".json")) continue;
    const std::string digits = name.substr(5, name.size() - 10);
    // level01.json is passed over, since fileOf(1) gives level1.json. Six digits at most keep stoi
    // in range.
    if (digits.empty() || digits.size() > 6 || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    if (!checkRegularFile(dirName() + "/" + name).empty()) continue;
    numbers.push_back(std::stoi(digits));
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

const LevelDef* levelFromFile(const std::string& path, std::string& why) {
  const Loaded& l = load(path, path);
  why = l.error;
  return l.error.empty() ? l.def.get() : nullptr;
}

}  // namespace kh
