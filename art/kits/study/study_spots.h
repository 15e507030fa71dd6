// The zoom spots of the old study with their states. A spot is a thing of the study
// (study_props.h) in a place of its room: its scene picture shows one look of the thing
// per label ("a1", "a2", ...), its close-up shows the looks the spot's frames call for,
// and a dressing step adds what the level's scripts drive in the close-up: its labels,
// the tap areas `clickmc` and `hitMc`, the pictures offered `obj<k>_0`, the puzzle `puz`
// and the little animations between labels.
//
// The kinds below build the usual spots in one call each; the few spots of their own
// (the lamp, the typewriter, the chimes, the marble table, the bust, the way out) are
// dressed in their scene's file with the same pieces.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levels/close_up.h"
#include "kits/common/kit_catalogue.h"
#include "levels/data/level_file.h"
#include "levels/data/placing.h"
#include "kits/study/study_props.h"
#include "levels/room_kit.h"
#include "kits/common/spot_kit.h"

namespace art::levels::level1 {

using art::levels::Box;
using art::levels::Pt;

using art::levels::LookSpan;
using StudySpot = art::levels::ThingSpot;

// Builds the room: the kit's scene clip with these spots, then dresses every close-up.
void buildStudyScene(Doc& d, int level, int scene, Draw extras, const std::vector<StudySpot>& spots);

// A close-up being dressed: its symbol, where the kit drew the thing in it, and pieces.
using art::levels::CloseUp;

// ---------------------------------------------------------------- kinds

// Use spot, as every kit of things builds it.
using UseArt = art::levels::UseThingArt;
using art::levels::useSpot;

// Swap spot behind a tap and an item: "a1" closed (clickmc, look 0), "a2" using (hitMc,
// look 1), "a3" the item goes in, "a4" the puzzle over the thing in look 2, "a5" the
// puzzle gives way to a compartment, "a6" done with the reward. Scene picture "a1" look
// 0, "a2" look 2, "a3" look 3 with the reward at `inPicture`.
struct SwapArt {
  int needs = 0;
  Box hit;                 // thing units
  std::string puzzle;      // the instance, "Z_4_CLIP1"
  Pt puzAt{450, 250};
  double puzScale = 1;
  int reward = 0;
  Pt inPicture;
  Draw target;             // stage units, on the puzzle frame: the arrangement to make
};
StudySpot swapSpot(Thing t, Box place, Backing b, SwapArt a);

// Keys struck in order, as the study's own order spots draw them: "a1" shut (a tap over
// `tap`, thing units, opens it), "a2" the keys over a veil, "a3" success: a burst of light
// about `at` and a compartment opening there with the item offered, "a4" done. `keys`
// paints the keys and how they light, given the frames "a2", "a3" and "a4" start on.
// Scene picture "a1" look 0, "a2" look 1 with the item at the "art"'s "inPicture".
struct KeysArt {
  Box tap{};
  Pt at{};
  double burst = 150;
  std::function<void(CloseUp&, int keys, int success, int done)> keys{};
};
StudySpot keysSpot(const Entry& spot, KeysArt a);

// Dial lock, as every kit of things builds it.
using art::levels::LockArt;
using art::levels::lockSpot;

// After a puzzle: an opened compartment fades in about a stage point over first ... done - 1
// with a burst of light, and the reward lies in it on the done frame.
void openCompartment(CloseUp& c, Pt at, int first, int done, int reward);

// ---------------------------------------------------------------- by name, for the level file

// The study's things as its level file names them. A spot's "art" object names how it is
// built ("build": "use", "swap", "lock" or a spot of its own such as "lamp") and its prop
// ("prop": "writingDesk"); a scene's names the extras of its room ("extras").
using SpotBuilder = std::function<StudySpot(const Entry& spot)>;
using art::levels::ClueDrawing;
using TargetDrawing = std::function<void(const Pen&, const std::vector<int>& solution)>;
KitCatalogue<std::function<Thing(const Entry& spot)>>& studyProps();  // a prop may read its spot's game keys
KitCatalogue<Draw>& studyExtras();
KitCatalogue<SpotBuilder>& studySpots();
KitCatalogue<ClueDrawing>& studyClues();           // "clue": {"card": "dials", "clueOf": "Z_3_CLIP2", ...}
KitCatalogue<TargetDrawing>& studyTargets();       // a swap's "target": drawn from its own solution

// A spot with the prop, place and backing its "art" object gives.
StudySpot placedSpot(const Entry& spot);
// The clue an "art" object's field `key` describes, or none.
Draw clueOf(const Entry& art, const std::string& key = "clue");
// The level clip of a level in the study's look: its items and inspect windows.
void buildStudyLevel(Doc& d, const LevelFile& f);
// The level's number, for the names of its symbols.
inline int levelOf(const Entry& e) { return e.file().number(); }

// ---------------------------------------------------------------- clue cards

// A parchment card centred on a stage point, with a small emblem of the lock it opens
// drawn by `emblem` at its left (in the emblem thing's units, fitted to 56 x 56).
void clueCard(const Pen& p, Pt centre, double w, double h, const Thing* emblem);
// The faces of a lock's dials on a card: `faces` faces per dial, the values left to right.
Draw dialCard(Pt centre, int faces, std::vector<int> values, const Thing* emblem);

}  // namespace art::levels::level1
