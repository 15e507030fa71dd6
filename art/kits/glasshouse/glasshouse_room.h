// The rooms of level 3: the glasshouse itself (scenes 1 and 2), the potting room beside it
// (scene 3) and the attic corner above (scene 4).
#pragma once

#include "levels/room_kit.h"

namespace art::levels::level3 {

// Green glass in iron frames over a low brick wall and a floor of tiles.
void glassWall(const Pen& p);
void glassCloseWall(const Pen& p);
// Boards painted green, a shelf and a skylight.
void pottingWall(const Pen& p);
void pottingCloseWall(const Pen& p);
// Leaf-green wallpaper under the sloping beams of the roof.
void atticWall(const Pen& p);
void atticCloseWall(const Pen& p);

Scene glasshouseScene(int scene, Draw wall, Draw closeWall, Draw extras, std::vector<Spot> spots);

}  // namespace art::levels::level3
