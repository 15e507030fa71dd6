// The art of a level read from its level file. A kit is the C++ side of a level's look
// (its props, walls and dressings); the level file's top "art" object names its kit, and
// the generator writes the level's files with it:
//   level<N>.json          the level clip: items, windows, top bar
//   level<N>_scene<s>.json one per scene: the room and its spots
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art_builder.h"
#include "levels/data/catalogue.h"
#include "levels/data/level_file.h"

namespace art::levels {

struct LevelKit {
  std::function<void(Doc&, const LevelFile&)> level;
  std::function<void(Doc&, const LevelFile&, int scene)> scene;
};

Catalogue<LevelKit>& levelKits();

struct RegisterKit {
  RegisterKit(const std::string& name, LevelKit kit) { levelKits().add(name, std::move(kit)); }
};

// The level files the generator reads, in level order (set before any file is built).
const std::vector<const LevelFile*>& levelFiles();
void setLevelFiles(std::vector<const LevelFile*> files);

// The kit a level file names.
const LevelKit& kitOf(const LevelFile& f);

}  // namespace art::levels
