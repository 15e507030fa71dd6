// The furniture and plants of the glasshouse and the attic over it, each drawn in its own
// units (see Prop).
#pragma once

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
// The glass door of the way out.
DoorArt glassDoor();

}  // namespace art::levels::level3
