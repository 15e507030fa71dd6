// The level clip every level shares: start page, four scenes with their arrows,
// inventory column, top bar and windows, and the final page. Each level hands in what
// differs: its number, its theme, its items and its inspect windows.
#pragma once

namespace art {
class Doc;
}

namespace art::levels {

// Writes the level clip `Level<n>` and its parts into the level's art file.
void buildLevelFrame(Doc& d, int n);

}  // namespace art::levels
