/*
 * Keeps the kit catalogue and the level file list in function-local statics, built on first call,
 * so RegisterKit objects can add kits during static initialisation in whatever order it runs.
 */
#include "levels/data/level_kits.h"

namespace art::levels {

Catalogue<LevelKit>& levelKits() {
  static Catalogue<LevelKit> kits("level kit");
  return kits;
}

namespace {
std::vector<const LevelFile*>& files() {
  static std::vector<const LevelFile*> f;
  return f;
}
}  // namespace

const std::vector<const LevelFile*>& levelFiles() { return files(); }
void setLevelFiles(std::vector<const LevelFile*> f) { files() = std::move(f); }

const LevelKit& kitOf(const LevelFile& f) { return levelKits().find(f.top().at("art"), "kit"); }

}  // namespace art::levels
