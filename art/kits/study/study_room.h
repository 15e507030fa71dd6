// The walls of the old study, shared by its four scenes.
#pragma once

#include "levels/room_kit.h"

namespace art::levels::level1 {

// Striped wallpaper over oak panelling, skirting and floorboards, over x 100-800, y 40-480.
void studyWall(const Pen& p);
// The wall seen close, behind a close-up.
void studyCloseWall(const Pen& p);
// A scene of the study with its wall, its close-up backing and the given extras and spots.
Scene studyScene(int level, int scene, Draw extras, std::vector<Spot> spots);

}  // namespace art::levels::level1
