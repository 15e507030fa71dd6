// The art generator: writes every registered art file into the given directory, each
// level's files from its level file, and beside them the index of the art the game reads
// only when it needs it ("groups.index", JSON): each of a level's files (level<N>*.json)
// and the puzzles' file, a group of its own, with their symbols.
//
//   kelmoor_artgen OUTPUT_DIR [LEVEL_FILE ...]
//   kelmoor_artgen --catalogue OUTPUT_DIR   the kits' catalogue as stages (tools/kit_catalogue.py)
//
// The levels are the level<N>.json files of the game's levels folder; a level file given
// on the command line is read too, in place of the folder's level of the same number.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <regex>

#include <nlohmann/json.hpp>

#include "kits/common/kit_catalogue.h"
#include "levels/data/layout_check.h"
#include "levels/data/level_kits.h"
#include "registry.h"

#ifndef KH_LEVELS_DIR
#define KH_LEVELS_DIR "levels"
#endif

namespace art {
std::vector<FileBuilder>& registry() {
  static std::vector<FileBuilder> r;
  return r;
}
}  // namespace art

namespace {

// The level files to read: the levels folder's, then those named, by level number.
std::map<int, std::unique_ptr<art::levels::LevelFile>> readLevels(const std::vector<std::filesystem::path>& named) {
  namespace fs = std::filesystem;
  std::map<int, std::unique_ptr<art::levels::LevelFile>> levels;
  std::vector<fs::path> paths;
  static const std::regex levelFile(R"(^level[0-9]+\.json$)");
  for (const auto& e : fs::directory_iterator(KH_LEVELS_DIR))
    if (std::regex_match(e.path().filename().string(), levelFile)) paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  paths.insert(paths.end(), named.begin(), named.end());
  for (const fs::path& p : paths) {
    auto f = std::make_unique<art::levels::LevelFile>(art::levels::LevelFile::load(p));
    art::levels::checkPlaces(*f);
    levels[f->number()] = std::move(f);
  }
  return levels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: kelmoor_artgen OUTPUT_DIR [LEVEL_FILE ...]\n";
    return 64;
  }
  try {
    if (std::string(argv[1]) == "--catalogue") {
      if (argc != 3) throw std::invalid_argument("usage: kelmoor_artgen --catalogue OUTPUT_DIR");
      art::levels::writeCatalogue(argv[2]);
      return 0;
    }
    auto levels = readLevels(std::vector<std::filesystem::path>(argv + 2, argv + argc));
    std::vector<const art::levels::LevelFile*> order;
    for (auto& [n, f] : levels) order.push_back(f.get());
    art::levels::setLevelFiles(order);
    auto files = art::registry();
    for (const art::levels::LevelFile* f : order) {
      const art::levels::LevelKit& kit = art::levels::kitOf(*f);
      std::string level = "level" + std::to_string(f->number());
      files.push_back({level + ".json", [f, &kit](art::Doc& d) { kit.level(d, *f); }});
      for (int s = 1; s <= f->sceneCount(); ++s)
        files.push_back({level + "_scene" + std::to_string(s) + ".json", [f, &kit, s](art::Doc& d) {
                           art::levels::TapRecorder taps;
                           kit.scene(d, *f, s);
                           art::levels::checkCloseUpTaps(*f, s, taps.taps());
                         }});
    }
    std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.file < b.file; });
    nlohmann::json groups = nlohmann::json::object();
    static const std::regex level(R"(^level[0-9]+[_.].*)");
    for (auto& f : files) {
      art::Doc doc(f.file);
      f.build(doc);
      doc.write(argv[1]);
      // One group per file: a level's rooms are read as they are first needed, and a level
      // only passed through (the holder shows level 1 before it turns to the level chosen)
      // reads its own file and none of its rooms.
      std::smatch m;
      std::string group = std::regex_match(f.file, m, level) || f.file == "puzzles.json"
                              ? std::filesystem::path(f.file).stem().string()
                              : "";
      if (group.empty()) continue;
      groups[group]["files"].push_back(f.file);
      for (auto& name : doc.symbolNames()) groups[group]["symbols"].push_back(name);
    }
    std::ofstream index(std::filesystem::path(argv[1]) / "groups.index");
    index << nlohmann::json{{"deferred", groups}}.dump() << "\n";
    if (!index) throw std::runtime_error("cannot write groups.index");
  } catch (const std::exception& e) {
    std::cerr << "kelmoor_artgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
