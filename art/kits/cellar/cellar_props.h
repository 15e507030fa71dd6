// The furniture and fittings of the cellar workshop, each drawn in its own units (see Prop).
#pragma once

#include "levels/room_kit.h"

namespace art::levels::level2 {

Prop workbenchVice();
Prop tileMosaic();
Prop locker();
Prop fuseBox();
Prop toolChest();
Prop pipeValve();
Prop crate();
Prop barrel();
Prop leverSwitch();
Prop chalkboard();
Prop looseBricks();
Prop boiler();
Prop radioTable();
Prop wallHatch();
Prop drainGrate();
Prop pegboard();
Prop grinderBench();
Prop hangingCoat();
Prop bottleRack();
Prop strongbox();
Prop sink();
Prop wallSafe();
// The iron door of the way out, with its four dials.
DoorArt ironDoor();

}  // namespace art::levels::level2
