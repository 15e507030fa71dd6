/*
 * Builds art documents in memory for a level given as text, set among the game's other levels.
 * buildLevelArt() parses the text, puts it in place of the file with the same number, registers
 * the whole set with the kits, then collects file builders and runs them in name order. The
 * registered set is shared state outside this code, so it is cleared on success and on failure
 * alike.
 */
#include "editor_art.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>

#include "levels/data/catalogue.h"
#include "levels/data/level_kits.h"
#include "registry.h"

namespace art {
// The builders every screen registers (the generator's own main defines the same list).
std::vector<FileBuilder>& registry() {
  // A static inside the function is created on first use, so builders can register during start-up
  // whatever order the source files initialise in.
  static std::vector<FileBuilder> r;
  return r;
}
}  // namespace art

namespace kh::editor {

namespace {

namespace fs = std::filesystem;
using art::levels::LevelFile;

// The game's level files of `dir`, by number, with the edited one in place of its number.
std::map<int, std::unique_ptr<LevelFile>> levelsWith(const std::string& dir, std::unique_ptr<LevelFile> edited) {
  std::map<int, std::unique_ptr<LevelFile>> levels;
  // Takes "level12.json" but not art names such as "level1_scene2.json".
  static const std::regex levelFile(R"(^level[0-9]+\.json$)");
  std::vector<fs::path> paths;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (std::regex_match(e.path().filename().string(), levelFile)) paths.push_back(e.path());
  // Directory order is unspecified; sorting makes the result repeatable if two files hold the same
  // number, where the later name wins.
  std::sort(paths.begin(), paths.end());
  for (const fs::path& p : paths) {
    auto f = std::make_unique<LevelFile>(LevelFile::load(p));
    int n = f->number();
    if (n != edited->number()) levels[n] = std::move(f);
  }
  // The number is read before the move, which leaves edited empty.
  int n = edited->number();
  levels[n] = std::move(edited);
  return levels;
}

}  // namespace

ArtBuild buildLevelArt(const std::string& levelText, const std::string& levelsDir, bool everything) {
  ArtBuild out;
  try {
    nlohmann::json j = nlohmann::json::parse(levelText);
    auto edited = std::make_unique<LevelFile>("the edited level", std::move(j));
    // This plain pointer stays valid after the move below, as the map takes over the same object.
    const LevelFile* mine = edited.get();
    out.level = mine->number();
    auto levels = levelsWith(levelsDir, std::move(edited));
    std::vector<const LevelFile*> order;
    for (auto& [n, f] : levels) order.push_back(f.get());
    art::levels::setLevelFiles(order);

    std::vector<art::FileBuilder> files;
    for (auto& b : art::registry())
      if (everything || b.file == "puzzles.json") files.push_back(b);
    for (const LevelFile* f : order) {
      if (!everything && f != mine) continue;
      const art::levels::LevelKit& kit = art::levels::kitOf(*f);
      std::string level = "level" + std::to_string(f->number());
      // The builder keeps a pointer to the level file, so it must run while the levels map is
      // alive, as it does in the loop below.
      files.push_back({level + ".json", [f, &kit](art::Doc& d) { kit.level(d, *f); }});
      for (int s = 1; s <= f->sceneCount(); ++s)
        files.push_back({level + "_scene" + std::to_string(s) + ".json", [f, &kit, s](art::Doc& d) { kit.scene(d, *f, s); }});
    }
    std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.file < b.file; });
    // The groups the game reads only when it needs them, named as the generator names them.
    nlohmann::json groups = nlohmann::json::object();
    static const std::regex level(R"(^(level[0-9]+)[_.].*)");
    for (auto& f : files) {
      art::Doc doc(f.file);
      f.build(doc);
      std::smatch m;
      // Both "level1.json" and "level1_scene2.json" fall into group "level1"; a file that is
      // neither a level's nor the puzzles' gets no group.
      std::string group = std::regex_match(f.file, m, level) ? m[1].str() : f.file == "puzzles.json" ? "puzzles" : "";
      if (!group.empty()) {
        groups[group]["files"].push_back(f.file);
        for (auto& name : doc.symbolNames()) groups[group]["symbols"].push_back(name);
      }
      out.files.push_back({f.file, doc.toJson()});
    }
    if (everything) out.groups = nlohmann::json{{"deferred", groups}};
    art::levels::setLevelFiles({});
  } catch (const std::exception& e) {
    art::levels::setLevelFiles({});
    // Files finished before the failure are dropped, so an error never comes with a partial set.
    out.files.clear();
    std::string what = e.what();
    // The generator names the file it read; the page's file is the one being edited.
    out.error = what;
  }
  return out;
}

nlohmann::json catalogues() {
  // Starts as an object so that having no catalogues gives {} and not null.
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [what, names] : art::levels::catalogueNames()) out[what] = names;
  return out;
}

}  // namespace kh::editor
