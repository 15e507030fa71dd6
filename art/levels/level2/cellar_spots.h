// The zoom spots of the cellar with their states. A spot is a thing of the cellar
// (cellar_props.h) in a place of its room: its scene picture shows one look of the thing
// per label ("a1", "a2", ...), its close-up shows the looks the spot's frames call for,
// and a dressing step adds what the level's scripts drive in the close-up: its labels,
// the tap areas `clickmc` and `hitMc`, the pictures offered `obj<k>_0`, the puzzle `puz`,
// the child `hit1` that tells whether an item is in, and the little animations between
// labels.
//
// The cellar's props are drawn in one look; a Thing adds the later looks as what the
// player's steps change over the prop (a lid off, a lamp lit, a door open).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levels/data/catalogue.h"
#include "levels/data/level_file.h"
#include "levels/data/placing.h"
#include "levels/level2/cellar_props.h"
#include "levels/close_up.h"
#include "levels/room_kit.h"

namespace art::levels::level2 {

using art::levels::Box;
using art::levels::Pt;

using Look = std::function<void(const Pen&, int look)>;

// A thing of w x h units standing on its bottom edge, drawn in one of its looks.
struct Thing {
  double w = 100, h = 100;
  Look draw;
};
// The prop as look 0; look k draws the prop and then changes[k - 1] over it.
Thing withLooks(Prop base, std::vector<Draw> changes = {});

// The looks a close-up shows over its frames first..last.
struct LookSpan {
  int first = 1, last = 1, look = 0;
};


struct CellarSpot {
  Thing thing;
  Box place;                              // the scene picture's place, stage units
  Backing backing = Backing::Wall;
  std::vector<int> pictureLooks{0};       // the look on picture label a1, a2, ...
  struct Item {
    int frame = 2, item = 0;
    Pt at;                                // thing units
  };
  std::vector<Item> pictureItems;         // obj<k>_0 in the scene picture, hidden once taken
  // Frames of the scene picture over its labels (0: one per label); a reveal plays
  // between its labels.
  std::vector<int> pictureFrames;
  std::function<void(Doc&, Symbol&, const Pen&)> pictureExtra;  // more on the scene picture
  std::vector<LookSpan> closeLooks{{1, 1, 0}};
  std::function<void(CloseUp&)> dress;
  // A scene picture of its own instead of the looks (the way out and its door).
  std::function<void(Doc&, Symbol&, const Pen&)> picture;
};

// Builds the room: the kit's scene clip with these spots, then dresses every close-up.
void buildCellarScene(Doc& d, int scene, Draw extras, const std::vector<CellarSpot>& spots);

// A close-up being dressed: its symbol, where the kit drew the thing in it, and pieces.
using art::levels::CloseUp;

// The child `hit1` of a view: "a1" the item's socket empty, "a2" the item in it, drawn
// by `socket` (in stage units about (0, 0)) with the item's icon over it on "a2".
std::string hit1Symbol(Doc& d, const std::string& name, int item, const Draw& socket, double size);

// ---------------------------------------------------------------- kinds

// Use spot: close-up "a1" waiting (hitMc over `hit`), "a2" using, "a3" done (look 1, the
// offered items, a clue fading in). Scene picture "a1" look 0, "a2" look 1 with the items.
struct UseArt {
  int needs = 0;
  Box hit{};                      // thing units
  std::vector<int> offers{};
  std::vector<Pt> picks{};        // thing units, in the close-up
  std::vector<Pt> inPicture{};    // thing units, in the scene picture
  Draw clue{};                    // stage units, on the done frames
};
CellarSpot useSpot(Thing t, Box place, Backing b, UseArt a);

// Lid spot: "a1" closed (clickmc), "a2" ... the lid comes off (look 1), "a3" waiting
// (hitMc), "a4" ... the item works (look 2), "a5" done. Scene picture "a1" look 0, "a2"
// look 1, "a3" look 2 (with the offered item).
struct LidArt {
  int needs = 0;
  Box hit{};
  int offers = 0;
  Pt pick{}, inPicture{};
  Draw clue{};
};
CellarSpot lidSpot(Thing t, Box place, Backing b, LidArt a);

// Reveal spot: the scene picture plays from look 0 to look 1 between "a1" and "a3", the
// item lying there; the close-up "a1" look 0, "a2" look 1 with the item to take.
struct RevealArt {
  int offers = 0;
  Pt pick{}, inPicture{};
};
CellarSpot revealSpot(Thing t, Box place, Backing b, RevealArt a);

// Dial lock: "a1" shut (clickmc), "a2" the face, "a3" its opening, "a4" open with the
// reward. Scene picture "a1" look 0, "a2" look 1 with the reward.
struct LockArt {
  std::string puzzle{};
  int reward = 0;
  Pt inPicture{};
};
CellarSpot lockSpot(Thing t, Box place, Backing b, LockArt a);

// A compartment that fades in about a stage point after a puzzle, with the reward in it.
void openCompartment(CloseUp& c, Pt at, int first, int done, int reward);

// A card of dial faces, values left to right, centred on a stage point.
Draw dialCard(Pt centre, int faces, std::vector<int> values, const std::string& title);

// ---------------------------------------------------------------- by name, for the level file

// The cellar's things as its level file names them: a spot's "art" names how it is built
// ("build": "use", "lid", "reveal", "lock" or a spot of its own such as "radio") and its
// thing with its looks ("prop": "workbench"); a scene's names the extras of its room
// ("extras") and what is laid over the room once its spots stand ("over", e.g. lights).
using SpotBuilder = std::function<CellarSpot(const Entry& spot)>;
using ClueDrawing = std::function<Draw(const Entry& clue)>;
Catalogue<std::function<Thing()>>& cellarProps();
Catalogue<Draw>& cellarExtras();
Catalogue<std::function<void(Doc&)>>& cellarOvers();
Catalogue<SpotBuilder>& cellarSpots();
Catalogue<ClueDrawing>& cellarClues();

// A spot with the thing, place and backing its "art" object gives.
CellarSpot placedSpot(const Entry& spot);
// The clue an "art" object's field `key` describes, or none.
Draw clueOf(const Entry& art, const std::string& key = "clue");
// The level clip of a level in the cellar's look.
void buildCellarLevel(Doc& d, const LevelFile& f);

}  // namespace art::levels::level2
