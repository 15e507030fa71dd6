// Reading where a prop stands from a spot's "art" object.
#pragma once

#include "levels/data/level_file.h"
#include "levels/room_kit.h"

namespace art::levels {

// The backing an "art" object names: "wall", "floor" or "table".
Backing backingOf(const Entry& art);

// The one item a spot offers, or 0 ("offers" may be a number or a list of one).
int offeredItem(const Entry& spot);
// Every item a spot offers (none when it has no "offers").
std::vector<int> offeredItems(const Entry& spot);

}  // namespace art::levels
