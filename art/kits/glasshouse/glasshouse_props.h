// The furniture and plants of the glasshouse and the attic over it, each drawn in its own
// units (see Prop).
#pragma once

#include <vector>

#include "levels/close_up.h"
#include "levels/room_kit.h"

namespace art::levels::level3 {

Prop seedCabinet();
Prop pottingBox();
Prop stainedPanel();
Prop planterBed();
Prop birdBath();
Prop beehive();
Prop waterPump();
Prop switchPanel();
Prop flowerPots();
Prop fountain();
Prop sundial();
Prop trellis();
Prop birdhouse();
Prop compostBin();
Prop gardenChest();
Prop terrarium();
Prop hangingBasket();
Prop seedDrawers();
Prop windowBoxes();
Prop lanternPanel();
Prop switchTrunk();
Prop telescope();
Prop birdcage();
Prop rockingHorse();
Prop flowerPainting();
Prop coldFrame();
Prop gardenSlate();
Prop budPot();
Prop sproutTray();
Prop mistValve();
// The zoetrope with its drum turned `turn` (0 to 2) thirds of a slit on.
Prop zoetrope(int turn = 0);
Prop potChimes();
Prop seedSorter();
Prop wallCupboard();
Prop fernStand();
// Where budPot()'s four buds sit, left to right, in its units.
std::vector<Pt> budPositions();
// The glass door of the way out.
DoorArt glassDoor();

}  // namespace art::levels::level3
