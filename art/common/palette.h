// The game's colours. The frame around the rooms (buttons, panels, dialogs) is warm dark
// wood, parchment and lantern gold everywhere; each level tints its rooms with its own
// theme (see levels/level_frame.h).
#pragma once

#include <string>

namespace art::pal {

// Wood of the frame: the inventory column, the top bar, dialog borders.
inline const std::string woodDeep = "#2a1a10";
inline const std::string wood = "#4a2f1c";
inline const std::string woodMid = "#6b4428";
inline const std::string woodLight = "#8e5f38";
inline const std::string woodGrain = "#3a2415";

// Parchment: dialog cards, slot tiles, notes.
inline const std::string parchment = "#f3e3c0";
inline const std::string parchmentDark = "#d9c08e";
inline const std::string parchmentEdge = "#b08c55";

// Lantern gold: highlights, selection, titles.
inline const std::string gold = "#f2c14e";
inline const std::string goldLight = "#ffe08a";
inline const std::string goldDeep = "#b9822a";
inline const std::string glow = "#ffd36a";

// Ink and text.
inline const std::string ink = "#3b2414";
inline const std::string inkSoft = "#6e4f33";
inline const std::string cream = "#fff4dc";

// Buttons: go (green), stop (brick red), neutral (wood), link (blue).
inline const std::string go = "#4f9a3c";
inline const std::string goDark = "#2f6424";
inline const std::string stop = "#b6432f";
inline const std::string stopDark = "#76261a";
inline const std::string plain = "#8e5f38";
inline const std::string plainDark = "#50321b";
inline const std::string link = "#7fc3ff";
inline const std::string sky = "#3d6fa8";
inline const std::string skyDark = "#213f66";

// Greys for locked and absent things.
inline const std::string lockedFace = "#8a8580";
inline const std::string lockedDark = "#55514d";
inline const std::string lockedText = "#d6d2cc";

// Night backgrounds of the shell screens.
inline const std::string night = "#1b2238";
inline const std::string nightLow = "#2b3452";
inline const std::string nightHill = "#141a2b";

// Dimming behind dialogs.
inline const std::string dim = "#0b0705b8";

}  // namespace art::pal
