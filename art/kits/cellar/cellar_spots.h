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

#include "kits/common/kit_catalogue.h"
#include "levels/data/level_file.h"
#include "levels/data/placing.h"
#include "kits/cellar/cellar_props.h"
#include "levels/close_up.h"
#include "levels/room_kit.h"
#include "kits/common/spot_kit.h"

namespace art::levels::level2 {

using art::levels::Box;
using art::levels::Pt;

using art::levels::Look;
using art::levels::LookSpan;
using art::levels::Thing;
using art::levels::withLooks;
using CellarSpot = art::levels::ThingSpot;

// Builds the room of scene `scene` of level `level` (the game's cellar is level 2; a level
// file of another number may be drawn in the cellar's look too): the kit's scene clip with
// these spots, then dresses every close-up.
void buildCellarScene(Doc& d, int level, int scene, Draw extras, const std::vector<CellarSpot>& spots);

// A close-up being dressed: its symbol, where the kit drew the thing in it, and pieces.
using art::levels::CloseUp;

// The child `hit1` of a view: "a1" the item's socket empty, "a2" the item in it, drawn
// by `socket` (in stage units about (0, 0)) with the item's icon over it on "a2".
std::string hit1Symbol(Doc& d, const std::string& name, int item, const Draw& socket, double size);

// "L2_S1_m4" of a spot's close-up "L2_S1_m4_1" or scene picture "L2_S1_m4_2": the names of
// the symbols a spot adds begin with it, so two levels in the cellar's look never share one.
inline std::string spotPrefix(const Symbol& s) { return s.name().substr(0, s.name().rfind('_')); }

// ---------------------------------------------------------------- kinds

// Use spot, as every kit of things builds it.
using UseArt = art::levels::UseThingArt;
using art::levels::useSpot;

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

// Dial lock, as every kit of things builds it.
using art::levels::LockArt;
using art::levels::lockSpot;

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
using art::levels::ClueDrawing;
KitCatalogue<std::function<Thing()>>& cellarProps();
KitCatalogue<Draw>& cellarExtras();
// An overlay over a room's clip, drawn for the level and room it lies over.
using Overlay = std::function<void(Doc&, int level, int scene)>;
KitCatalogue<Overlay>& cellarOvers();
KitCatalogue<SpotBuilder>& cellarSpots();
KitCatalogue<ClueDrawing>& cellarClues();

// A spot with the thing, place and backing its "art" object gives.
CellarSpot placedSpot(const Entry& spot);
// The clue an "art" object's field `key` describes, or none.
Draw clueOf(const Entry& art, const std::string& key = "clue");
// The level clip of a level in the cellar's look.
void buildCellarLevel(Doc& d, const LevelFile& f);

}  // namespace art::levels::level2
