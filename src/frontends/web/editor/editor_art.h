// The art builder inside the level editor's page: the art of a level file being edited,
// made by the same kits the build's art generator uses, and the names each kit knows
// (its props, walls, dressings, clue cards), for the editor's choices.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kh::editor {

// One art file as the generator would write it.
struct ArtFile {
  std::string name;  // "level1_scene2.json"
  nlohmann::json doc;
};

struct ArtBuild {
  int level = 0;                 // the number the edited file holds
  std::vector<ArtFile> files;    // what was made
  nlohmann::json groups;         // groups.index for `files` (with `everything` only)
  std::string error;             // why nothing was made: the generator's own message
};

// The art with the level in `levelText` in place of the game level of its number (the game's
// own level files are read from `levelsDir`). `everything`: every file of the art folder,
// as the generator writes it, with its groups.index; otherwise only the files a room of
// the edited level is drawn from (the level's own and the puzzles').
ArtBuild buildLevelArt(const std::string& levelText, const std::string& levelsDir, bool everything);

// Every catalogue the kits have filled so far: {"prop of the study": ["bookcase", ...], ...}.
nlohmann::json catalogues();

}  // namespace kh::editor
