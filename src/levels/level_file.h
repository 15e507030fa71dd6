// Reading a level file (levels/level<N>.json, see docs/levels.md) into the LevelDef the
// room engine runs. A file that cannot be played is refused whole, with a message that
// names the file, the spot and the key:
//
//   levels/level2.json: scene 2 spot 3 (Z_3_CLIP2): "needs": expected a whole number
#pragma once

#include <string>

#include "model/level_def.h"
#include "spots/params.h"

namespace kh {

// The level in `text`, read from a file messages call `shownAs`. Throws LevelFileError.
LevelDef parseLevel(const std::string& text, const std::string& shownAs);
// The same from a JSON value.
LevelDef readLevel(const Json& level, const std::string& shownAs);
// Reads the file at `path` (messages call it `shownAs`, or the path). Throws LevelFileError.
LevelDef readLevelFile(const std::string& path, const std::string& shownAs = "");

// The name of spot n of scene s: Z_<n>_CLIP<s>.
std::string spotName(int scene, int spot);

}  // namespace kh
