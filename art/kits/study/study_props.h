// The furniture and objects of the old study, each drawn in its own units and in one of
// its looks: look 0 is the thing as the player first finds it; the later looks are what
// the player's steps make of it (a drawer open, a lamp lit). Every look draws the whole
// thing, so a picture or close-up shows one look per frame.
#pragma once

#include <functional>
#include <vector>

#include "levels/room_kit.h"
#include "kits/common/spot_kit.h"

namespace art::levels::level1 {

using art::levels::Look;
using art::levels::Thing;

// Scene 1, the desk wall.
Thing writingDesk();        // 0 drawer shut, a scroll-shaped hollow on it; 1 drawer out
Thing wallCupboard();       // 0 shut, a book-shaped gap between the doors; 1 doors open
Thing musicBoxTable();      // 0 lid shut, a coin slot on it; 1 lid up
Thing landscapePainting();  // 0 hanging; 1 stiff on two rusty hinges; 2 swung open on a tray; 3 open, tray gone
Thing stainedLamp();        // 0 the four panes dark (they light by stage, see lampPane)
// One pane of the lamp lit (0 green, 1 red, 2 blue, 3 gold, left to right), in lamp units.
void lampPane(const Pen& p, int pane);
// The shape that goes with each colour the lamp and the chimes speak in, so that a player
// who cannot tell the colours apart matches shapes: red a triangle, green a ring, blue a
// square, gold a diamond. Centred on (0, 0), `r` across half, in `ink`.
enum class ChimeColour { Red, Green, Blue, Gold };
void colourMark(const Pen& p, ChimeColour c, double r, const std::string& ink);

// Scene 2, the door wall.
Thing shelfLockbox();       // 0 shut; 1 lid up
Thing floorSafe();          // 0 shut; 1 door open
Thing longcaseClock();      // 0 shut; 1 case door open
Thing glassDome();          // 0 dome on, an empty brass ring on top; 1 dome tipped back
Thing candleSconce();       // 0 candles dark, niche shut; 1 candles lit, niche open
Thing doorLock();           // the lock of the way out, close: 0 cover over the keyhole; 1 keyhole bare; 2 key in

// Scene 3, the library wall.
Thing bookBox();            // 0 shut; 1 open
Thing mosaicPicture();      // 0 dim; 1 dim, an empty candle bracket below; 2 lit by the candle; 3 lit, opened
Thing typewriterTable();    // 0 as found; 1 its drawer out
Thing lowCupboard();        // 0 locked; 1 open, a card inside
Thing chessTable();         // 0 pieces on the board; 1 pieces off, four screws; 2 board up, tray; 3 tray gone

// Scene 4, the fireplace wall.
Thing marbleGameTable(std::vector<int> goal);  // goal[i]: the cell ball i + 1 ends on    // 0 cloth over it; 1 lid with a knight-shaped slot; 2 lid off, the balls; 3 drawer out
Thing marbleBust();         // 0 an empty ring slot in the plinth; 1 ring in, eyes alight; 2 plinth open
Thing owlIdol();            // 0 one eye missing; 1 both eyes red, breast open
Thing inkstand();           // 0 a blank sheet; 1 a path written on it
Thing mantelClock();        // 0 stopped, a gear missing; 1 going, its foot open
Thing chimePanel();         // 0 shut; 1 opened behind the chimes

// The lamp over the door, lit or dark, drawn in the door's units above its frame.
void doorLamp(const Pen& p, bool lit);

}  // namespace art::levels::level1
