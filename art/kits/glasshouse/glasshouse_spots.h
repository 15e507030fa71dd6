// The zoom spots of the glasshouse with their states. A spot is a thing of the glasshouse
// (glasshouse_props.h) in a place of its room: its scene picture shows the thing as the
// player's steps have left it ("a1", "a2"), its close-up carries what the level's scripts
// drive: its labels, the tap areas `clickmc` and `hitMc`, the pictures offered `obj<k>_0`,
// the puzzle `puz`, the little animations between labels and the clues that appear once
// a step is done.
//
// Every thing keeps its one drawing through all its states; what changes is laid over it:
// the item the player put in, a warm light where something opened, a compartment behind
// a puzzle. Where an item is wanted, its faint outline shows on the thing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/close_up.h"
#include "levels/room_kit.h"
#include "kits/common/kit_catalogue.h"
#include "levels/data/level_file.h"
#include "levels/data/placing.h"
#include "puzzles/puzzle_art.h"

namespace art::levels::level3 {

using art::levels::Box;
using art::levels::Pt;

// A part of a prop about a point given in fractions of its size (prop units).
inline Box part(const Prop& p, double fx, double fy, double fw = 0.3, double fh = 0.3) {
  return {p.w * (fx - fw / 2), p.h * (fy - fh / 2), p.w * fw, p.h * fh};
}
inline Pt point(const Prop& p, double fx, double fy) { return {p.w * fx, p.h * fy}; }

struct GlassSpot {
  Prop prop;
  Box place;  // the scene picture's place, stage units
  Backing backing = Backing::Wall;
  // Fills the scene picture: gets the symbol and a pen fitted to the place (prop units).
  std::function<void(Doc&, Symbol&, const Pen&)> picture;
  std::vector<int> pictureStarts;  // the frame each of the picture's labels starts on
  struct Offer {
    int item = 0;
    Pt at;  // prop units
  };
  // obj<k>_0 in the scene picture on the label its kind offers its items on (once taken, hidden)
  std::vector<Offer> pictureOffers;
  std::function<void(CloseUp&)> dress;
  DeclaredKind kind{};  // from the level file: the labels its close-up and picture carry
};

// The level whose art the glasshouse kit is building (its symbols are named L<n>_...): set
// by the kit before it builds a level's clip or a room, so a level file of any number can
// use the kit.
void setGlassLevel(int level);
int glassLevel();

// Builds the room: the kit's scene clip with these spots, then dresses every close-up.
void buildGlassScene(Doc& d, int scene, Draw wall, Draw closeWall, Draw extras, const std::vector<GlassSpot>& spots);

// A close-up being dressed: its symbol, where the kit drew the thing in it, and pieces.
using art::levels::CloseUp;

// ---------------------------------------------------------------- kinds

// Use spot: close-up "a1" waiting (hitMc over `hit`, the wanted item's outline on it),
// "a2" using (the item flies in), "a3" done (the item in place, the clue fading in, the
// offered item at `pick`). Scene picture "a1" as found, "a2" with the item in place and
// the offered item at `inPicture`.
struct UseArt {
  int needs = 0;
  Box hit;        // prop units
  int offers = 0;
  Pt pick;        // prop units
  Pt inPicture;   // prop units
  Draw clue;      // stage units; may be empty
};
GlassSpot useSpot(Prop p, Box place, Backing b, UseArt a);

// Dial lock: "a1" shut (clickmc over the thing), "a2" the lock's face, "a3" its opening,
// "a4" open with the reward. Scene picture "a1" shut, "a2" open with the reward.
struct LockArt {
  std::string puzzle;
  int reward = 0;
  Pt inPicture;   // prop units
  double puzScale = 1;
};
GlassSpot lockSpot(Prop p, Box place, Backing b, LockArt a);

// Swap spot: "a1" closed (clickmc), "a2" the puzzle with the arrangement to make beside
// it, "a3" success (the puzzle gives way to a compartment), "a4" done with the reward.
// Scene picture "a1" as found, "a2" open with the reward.
struct SwapArt {
  std::string puzzle;
  int reward = 0;
  Pt inPicture;   // prop units
  Draw target;    // stage units, on the puzzle frame
  Pt puzAt{450, 280};
  double puzScale = 1;
};
GlassSpot swapSpot(Prop p, Box place, Backing b, SwapArt a);

// The same behind an item: "a1" closed (clickmc; `hit1` shows whether the item is in),
// "a2" using (hitMc), "a3" the item goes in, "a4" the puzzle, "a5" success, "a6" done.
// Scene picture "a1" (with `hit1`), "a2" open with the reward.
struct ItemSwapArt {
  int needs = 0;
  Box hit;        // prop units
  SwapArt swap;
};
GlassSpot itemSwapSpot(Prop p, Box place, Backing b, ItemSwapArt a);

// Lid spot: "a1" shut (clickmc over the thing), "a2" the lid lifts (the thing opened from
// here on), "a3" waiting (hitMc over `hit`, the wanted item's outline in it), "a4" the item
// goes in, "a5" done (the item in place, the clue fading in, the offered item at `pick`).
// Scene picture "a1" shut, "a2" open, "a3" open with the item in and the offered item at
// `inPicture` (shut again, with `shutWhenDone`). What it needs and offers is a use spot's.
struct LidArt : UseArt {
  bool shutWhenDone = false;
};
GlassSpot lidSpot(Prop p, Box place, Backing b, LidArt a);

// Look spot: "a1" the thing close, with what there is to read (`reading`, stage units)
// laid over it. Scene picture: the thing.
GlassSpot lookSpot(Prop p, Box place, Backing b, Draw reading);

// Clue spot of four stages, each played by a tap: "a1" stage 1 waiting (clickmc over
// `tap`), "a2" it plays, "a3" stage 2 waiting (clickmc), "a4" it plays, "a5" and "a6",
// "a7" and "a8" the same for stages 3 and 4, "a9" all four shown, before the close-up
// goes back to "a1". `stage` draws what stage i (1 to 4) shows from frame `first` (its
// playing) to `last`. Scene picture: the thing.
struct StagesArt {
  Box tap;  // prop units
  std::function<void(CloseUp&, int stage, int first, int last)> stage;
};
GlassSpot stagesSpot(Prop p, Box place, Backing b, StagesArt a);

// Reveal spot: the scene picture "a1" as found, "a2" ... the thing's opened look comes
// up over twelve frames, "a3" opened with the item at `inPicture`; the close-up "a1" as
// found, "a2" opened with the item at `pick`.
struct RevealArt {
  int offers = 0;
  Pt pick;        // prop units
  Pt inPicture;   // prop units
};
GlassSpot revealSpot(Prop p, Box place, Backing b, RevealArt a);

// Switch spot: "a1" waiting (hitMc over `hit`, the wanted item's outline on it), "a2" the
// item goes in, "a3" the lever (clickmc over `lever`), "a4" it is thrown (the thing's
// opened look from here on), "a5" done. Scene picture "a1" as found, "a2" with the item
// in, "a3" thrown (the opened look) with the item in.
struct SwitchArt {
  int needs = 0;
  Box hit;     // prop units
  Box lever;   // prop units
};
GlassSpot switchSpot(Prop p, Box place, Backing b, SwitchArt a);

// Replay spot: "a1" waiting (hitMc over `hit`, the wanted item's outline on it), "a2" the
// item goes in, "a3" mended, the view waits (clickmc over the thing), "a4" it plays:
// `play` draws the playing over frames first..last, "a5" its end. Scene picture "a1" as
// found, "a2" mended (the item in), "a3" mended with `solved` over it (the puzzle the view
// tells of is solved).
struct ReplayArt {
  int needs = 0;
  Box hit;   // prop units
  int playFrames = 20;
  std::function<void(CloseUp&, int first, int last)> play;
  std::function<void(const Pen&)> solved;  // prop units
};
GlassSpot replaySpot(Prop p, Box place, Backing b, ReplayArt a);

// Order spot: "a1" shut (clickmc over the thing), "a2" the keys c1..c<keys> struck in
// order (`trymc`, the try-again sign, with `tryAgain`), "a3" success (a compartment opens),
// "a4" done with the reward. Scene picture "a1" shut, "a2" opened with the reward.
// `key` draws key k in stage units about (0, 0), plain (lit false) or lit once struck right.
struct OrderArt {
  int keys = 0;
  int reward = 0;
  Pt inPicture;   // prop units
  bool tryAgain = true;
  std::function<void(const Pen&, int k, bool lit)> key;
  Draw board;     // stage units, behind the keys
};
GlassSpot orderSpot(Prop p, Box place, Backing b, OrderArt a);

// Balls spot: "a1" shut (clickmc over the thing), "a2" waiting (hitMc over `hit`), "a3"
// the item goes in, "a4" the tray: cells c1..c<cols x rows> row by row, the four seeds
// b1..b4 on their `start` cells, the goal of each marked, the arrows d1..d4 (up, right,
// down, left); "a5" solved (a compartment opens), "a6" done with the reward. Scene picture
// "a1" shut, "a2" with the item in, "a3" opened with the reward.
struct BallsArt {
  int needs = 0;
  Box hit;          // prop units
  int cols = 1, rows = 1;
  std::vector<int> goal, start;  // a cell per seed
  int reward = 0;
  Pt inPicture;     // prop units
};
GlassSpot ballsSpot(Prop p, Box place, Backing b, BallsArt a);

// The same opened by a tap first: "a1" shut (clickmc), "a2" opened, waiting (hitMc over
// `hit`), "a3" the item goes in, "a4" the puzzle, "a5" success, "a6" done. Scene picture
// "a1" shut, "a2" opened, "a3" opened with the item in and the reward.
GlassSpot tapUseSwapSpot(Prop p, Box place, Backing b, ItemSwapArt a);

// The glass door: close-up "a1" waiting (hitMc on the lock), "a2" the key goes in, "a3"
// done. Scene picture from the room kit: "a1" shut, "a2" with the door clip.
GlassSpot doorSpot(const DoorArt& door, Box place, int needs, Pt keyhole);

// ---------------------------------------------------------------- clues

// A parchment card centred on a stage point with the faces of a lock's dials (switches
// for two faces, buttons for none), left to right, and a line of words above them.
Draw comboCard(Pt centre, int faces, std::vector<int> values, const std::string& words);
// A parchment card with the pot bells to strike, in order: a small bell per strike with
// its number, arrows between them.
Draw bellCard(Pt centre, std::vector<int> order, const std::string& words);
// A parchment card with a row of swap tile faces.
Draw tileCard(Pt centre, puzzles::TileSet set, std::vector<int> faces, const std::string& words);

// ---------------------------------------------------------------- by name, for the level file

// The glasshouse's things as its level file names them: a spot's "art" names how it is
// built ("build": "use", "lock", "swap", "itemSwap", "tapUseSwap", "lid", "look", "reveal",
// "switch", "balls", "plain", "door" or a spot of its own: "buds", "zoetrope", "potBells") and its
// prop ("prop": "seedCabinet"); places on a prop are fractions of its size ("hit": [fx, fy]
// or [fx, fy, fw, fh], "pick" and "inPicture": [fx, fy]). A scene's "art" names its walls
// ("wall", "closeWall") and extras.
using SpotBuilder = std::function<GlassSpot(const Entry& spot)>;
using art::levels::ClueDrawing;
KitCatalogue<std::function<Prop()>>& glassProps();
KitCatalogue<Draw>& glassDrawings();     // walls and room extras
KitCatalogue<SpotBuilder>& glassSpots();

const KitCatalogue<ClueDrawing>& glassClues();
const KitCatalogue<std::function<DoorArt()>>& glassDoors();

// A spot's prop from its "art".
Prop propOf(const Entry& spot);
// A part of the prop from fractions: [fx, fy] (0.3 x 0.3 of it) or [fx, fy, fw, fh].
Box partOf(const Prop& p, const Entry& art, const std::string& key);
Pt pointOf(const Prop& p, const Entry& art, const std::string& key);
// The clue an "art" object's field `key` describes, or none.
Draw clueOf(const Entry& art, const std::string& key = "clue");
// The level clip of a level in the glasshouse's look.
void buildGlassLevel(Doc& d, const LevelFile& f);

}  // namespace art::levels::level3
