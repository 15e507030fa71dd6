// The walls of the cellar, shared by its four scenes.
#pragma once

#include "levels/room_kit.h"

namespace art::levels::level2 {

// Stone walls under the beams and pipes, flagstones, over x 100-800, y 40-480.
void cellarWall(const Pen& p);
// The stone seen close, behind a close-up.
void cellarCloseWall(const Pen& p);
// A scene of the cellar with its wall, its close-up backing and the given extras and spots.
Scene cellarScene(int scene, Draw extras, std::vector<Spot> spots);
// A bare bulb hanging from the beams at x.
void hangingBulb(const Pen& p, double x, double length, bool lit);

}  // namespace art::levels::level2
