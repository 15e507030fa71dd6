// An item's pictures from its "art" object in the level file:
//   {"icon": "ring", "tint": "silver", "stone": "sapphire"}   the icon drawn in its tints
//   {"icon": "tin", "tint": "steelBlue", "opens": true}       also drawn opened (when looked inside)
//   {"icon": "note", "clueOf": "Z_8_CLIP4"}                   a note bearing a lock's solution
#pragma once

#include <vector>

#include "levels/data/catalogue.h"
#include "levels/data/level_file.h"
#include "levels/level_frame.h"

namespace art::levels {

// Item k's pictures.
ItemArt itemArt(const LevelFile& f, int k);
// Every item's, item k at k - 1.
std::vector<ItemArt> itemArts(const LevelFile& f);

// The icons an item's "art" may name, those of them that open, and the tints, in the
// order the kits' catalogue shows them.
const std::vector<std::string>& itemIconNames();
std::vector<std::string> openingIconNames();
const std::vector<std::string>& itemTintNames();

// The solution of the puzzle a clue names by the entry's field `key` (a lock's dials,
// a swap's arrangement: "solution"; buttons pressed in order: "order"), read from that
// puzzle's own spot, so a clue always tells what its lock wants.
std::vector<int> clueValues(const Entry& clue, const std::string& key = "clueOf");

// How a kit draws an inspect window its "art" names by "draw".
using WindowDrawing = void (*)(Doc&, const WindowData&);

// The level clip of a level file in a kit's theme: its items, and window i drawn by the
// kit's `windows` from its "art", with the item that opens it and the item inside from
// the game keys. An openable window is the clip L<n>_in_<i>; a still one is too, unless
// `stillApart`, where it is a picture of its own, L<n>_win_<draw>.
LevelArt levelArtOf(Doc& d, const LevelFile& f, const Theme& theme, const Catalogue<WindowDrawing>& windows,
                    bool stillApart = false);

}  // namespace art::levels
