// The furniture and objects of the old study, each drawn in its own units (see Prop).
#pragma once

#include "levels/room_kit.h"

namespace art::levels::level1 {

Prop writingDesk();
Prop wallCupboard();
Prop musicBoxTable();
Prop landscapePainting();
Prop stainedLamp();
Prop studyDoor();       // the door leaf and frame, closed
Prop shelfLockbox();
Prop floorSafe();
Prop longcaseClock();
Prop glassDome();
Prop candleSconce();
Prop bookBox();
Prop mosaicPicture();
Prop typewriterTable();
Prop lowCupboard();
Prop chessTable();
Prop marbleGameTable();
Prop marbleBust();
Prop owlIdol();
Prop inkstand();
Prop mantelClock();
Prop chimePanel();

// The lamp over the door, lit or dark, drawn in the door's units above its frame.
void doorLamp(const Pen& p, bool lit);

}  // namespace art::levels::level1
