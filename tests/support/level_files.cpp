/*
 * Parses each level file once, on the first call of levelFiles, and keeps the results in one
 * sorted list for the rest of the run. The references handed out point into that list, so they
 * stay valid. Scene and spot numbers count from 1 and index the JSON through at(), so a number out
 * of range throws, 0 included.
 */
#include "support/level_files.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <stdexcept>

namespace kh::test {
namespace {

LevelFile read(const std::filesystem::path& path, const std::filesystem::path& artDir, bool player) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  LevelFile f;
  f.path = path;
  f.artDir = artDir;
  f.player = player;
  f.json = Json::parse(in);
  f.n = f.json.at("level").get<int>();
  return f;
}

}  // namespace

int LevelFile::spots(int scene) const {
  return static_cast<int>(json.at("scenes").at(static_cast<std::size_t>(scene - 1)).at("spots").size());
}

const Json& LevelFile::spot(int scene, int k) const {
  return json.at("scenes").at(static_cast<std::size_t>(scene - 1)).at("spots").at(static_cast<std::size_t>(k - 1));
}

// kindOf turns a script spot into "script:" plus its script, so the ".door" ending catches doors
// run by a script.
int LevelFile::doorSpot() const {
  const int scene = json.at("door").at("scene").get<int>();
  for (int k = 1; k <= spots(scene); ++k) {
    const std::string kind = kindOf(spot(scene, k));
    if (kind == "door" || kind.ends_with(".door")) return k;
  }
  return 0;
}

const std::vector<LevelFile>& levelFiles() {
  static const std::vector<LevelFile> files = [] {
    std::vector<LevelFile> v;
    for (const auto& e : std::filesystem::directory_iterator(KH_TEST_LEVELS_DIR)) {
      const std::string name = e.path().filename().string();
      if (name.starts_with("level") && e.path().extension() == ".json" && name.find("schema") == std::string::npos)
        v.push_back(read(e.path(), KH_TEST_ART_DIR, true));
    }
#ifdef KH_TEST_LEVEL4_FILE
    v.push_back(read(KH_TEST_LEVEL4_FILE, KH_TEST_LEVEL4_ART_DIR, false));
#endif
#ifdef KH_TEST_KIT_LEVELS_DIR
    // the kits' test levels, tests/levels/kits/<kit>/*.json, all drawn into one folder
    if (std::filesystem::is_directory(KH_TEST_KIT_LEVELS_DIR))
      for (const auto& e : std::filesystem::recursive_directory_iterator(KH_TEST_KIT_LEVELS_DIR))
        if (e.is_regular_file() && e.path().extension() == ".json") v.push_back(read(e.path(), KH_TEST_KIT_LEVELS_ART_DIR, false));
#endif
    // Directory order is unspecified, hence the sort. It does not keep equal numbers in order, so
    // levelFile gives a definite answer only for a number held by one file.
    std::sort(v.begin(), v.end(), [](const LevelFile& a, const LevelFile& b) { return a.n < b.n; });
    return v;
  }();
  return files;
}

const LevelFile& levelFile(int n) {
  for (const LevelFile& f : levelFiles())
    if (f.n == n) return f;
  throw std::runtime_error("no level file for level " + std::to_string(n));
}

std::string kindOf(const Json& spot) {
  const std::string kind = spot.at("kind").get<std::string>();
  return kind == "script" ? "script:" + spot.at("script").get<std::string>() : kind;
}

std::vector<int> offersOf(const Json& spot) {
  if (!spot.contains("offers")) return {};
  const Json& o = spot.at("offers");
  if (o.is_number()) return {o.get<int>()};
  return o.get<std::vector<int>>();
}

std::vector<int> intsOf(const Json& spot, const std::string& key) {
  return spot.contains(key) ? spot.at(key).get<std::vector<int>>() : std::vector<int>{};
}

}  // namespace kh::test

namespace kh::test {

// Needs a solution at least as long as faces. Faces 2 3 1 with solution 1 2 3 give the trades
// (1,3) and (2,3).
std::vector<std::pair<int, int>> tradesToSolve(std::vector<int> faces, const std::vector<int>& solution) {
  std::vector<std::pair<int, int>> trades;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (faces[i] == solution[i]) continue;
    // A tile with the face wanted here, one not yet right itself when there is one.
    std::size_t from = 0;
    // The search starts at i + 1, so 0 can stand for "none found". Faces 2 1 1 with solution 1 2 1
    // take tile 2, not the already right tile 3, and finish in one trade.
    for (std::size_t j = faces.size(); j-- > i + 1;)
      if (faces[j] == solution[i] && (from == 0 || faces[j] != solution[j])) from = j;
    // The trades found so far are still returned.
    if (from == 0) break;  // no such face: the solution is not a rearrangement
    std::swap(faces[i], faces[from]);
    trades.push_back({static_cast<int>(i) + 1, static_cast<int>(from) + 1});
  }
  return trades;
}

}  // namespace kh::test
