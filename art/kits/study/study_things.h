// The things of the old study that its own level does not use, drawn for the builds of
// study_spot_kinds.cpp: a door hidden in a bookcase, a globe, a reading stand, a
// writing slope, a panel of the wainscot, a gas bracket, a tile cabinet, a marquetry
// casket, a magic lantern and a casket of three buttons. Each is drawn in its own units
// and in one of its looks, like the study's other things (study_props.h).
#pragma once

#include <string>

#include "kits/common/spot_kit.h"
#include "levels/room_kit.h"

namespace art::levels::level1 {

// The study's wood, brass and velvet, as its other things are drawn.
namespace ink {
inline const std::string wood = "#8a5a33", woodDark = "#4a2c14", woodLight = "#b07a48", woodDeep = "#352011";
inline const std::string brass = "#d9a441", brassDark = "#7a5219", brassLight = "#ffe6a0";
inline const std::string iron = "#4d5158", ironDark = "#25282d", ironLight = "#8a9099";
inline const std::string hollow = "#1c110a", velvet = "#6b1f24", velvetShade = "#3e1518";
inline const std::string paper = "#f6ecd2", paperEdge = "#9c7a45", inkBlue = "#1d3b66", inkBrown = "#3b2414";
}  // namespace ink

// A door in a bookcase: the leaf is a case of shelves full of books, with a brass
// escutcheon on its right stile (the keyhole at (127, 174) of the door's 150 x 280).
DoorArt bookcaseDoor();

Thing globeStand();       // 0 the globe on its stand (nothing changes it)
Thing readingStand();     // 0 a lectern, a book open on it
Thing writingSlope();     // 0 shut; 1 lid up, the little drawer inside locked; 2 the drawer out; 3 the lid half up
Thing wainscotPanel();    // 0 a carved panel of the wainscot; 1 slid up on a niche
Thing gasBracket();       // 0 its tap bare, the mantle dark; 1 the tap's handle on; 2 the handle turned, the gas lit
Thing tileCabinet();      // 0 its painted cover shut; 1 the cover open on an emptied recess
Thing marquetryCasket();  // 0 shut, a keyhole in its front (at 65, 70); 1 lid up, its well emptied
Thing magicLantern();     // 0 its lens tube empty (at 104, 52); 1 the lens in; 2 the lens in, a rosette on its chimney
Thing buttonCasket();     // 0 three buttons on its front (moon, star, sun); 1 lid thrown back, empty inside
// The lantern's lamp alight and its beam, for the playing of its view, in lantern units.
void lanternLit(const Pen& p);

}  // namespace art::levels::level1
