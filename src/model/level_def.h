// Everything in which one level differs from another: its parameters, its completion
// conditions, its inspect windows and the behaviour of each zoom spot. The game reads it
// from the level's file (levels/level<N>.json, read by src/levels/); a level is that file
// plus its art.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/tables.h"

namespace kh {

namespace solver {
struct StepList;
}

class Room;
class Spot;
struct SwapDef;
struct DialDef;

struct InspectWindow {
  enum Kind { Openable, Still };
  Kind kind = Openable;
  int item = 0;      // the inventory item examined (GME_IN_WIN_ARR)
  int flag = 0;      // opened flag (openable) or seen flag (still)
  int contains = 0;  // item offered inside an opened window, 0 for none
  // Removal rule (GME_IN_WIN_OBJ_ARR): kinds and values; kind 0 = item taken, 1 = never.
  std::vector<int> ruleKinds;
  std::vector<int> ruleValues;
};

// Where a level shows the clue of one of its locks, as its file's art names it ("clueOf"):
// a card or drawing in a spot's close-up, an item's own picture, or an inspect window.
struct CluePlace {
  enum Where { Spot, Item, Window };
  std::string lock;         // the lock it opens, Z_<n>_CLIP<s>
  Where where = Spot;
  int scene = 0, spot = 0;  // Spot: the spot that draws it
  int item = 0;             // Item: the item; Window: the item the window examines
  // Drawn beside the puzzle itself (a swap's picture of its tiles as they must lie), so it
  // is in view whenever the puzzle can be worked.
  bool withPuzzle = false;
};

struct LevelDef {
  int number = 1;
  std::string title;
  std::string file;               // the level file it was read from, as messages name it
  std::string storeName;          // the level's local store
  int items = 0;                  // GAME_Total
  int flags = 0;                  // size of HIT_ARR
  int lateFlags = 0;              // flags past `flags` that join HIT_ARR when first set
  std::array<int, 4> spots{};     // zoom spots in scenes 1..4
  // A spot offered only once a flag is set (scene 0: none).
  int gatedScene = 0, gatedSpot = 0, gatedFlag = 0;
  std::vector<InspectWindow> windows;  // window N is windows[N-1], frame N of InWind
  bool dropSelectionOnViewChange = false;
  int changedLookItem = 0, changedLookFlag = 0;
  int doorScene = 0;              // the room of the way out
  int doorReadyFlag = 0, doorPassedFlag = 0;
  // Completion conditions per scene (1..4) and spot (1..count); empty = never complete.
  std::function<std::vector<Cond>(int scene, int spot)> completion;
  // The behaviour of spot n of scene s; null gives a plain spot.
  std::function<std::unique_ptr<Spot>(int scene, int spot)> makeSpot;
  // Runs at the end of a scene's spot binding (before the panel services of levels 2, 3).
  std::function<void(Room&, int scene)> sceneExtras;
  // Steps of the level model that belong to no spot (sceneExtras' own work).
  std::function<void(solver::StepList&)> extraSteps;
  // Runs right after an item's taken mark is set by a pick-up.
  std::function<void(Room&, int item)> pickupHook;
  // Fixed values of the record's inert keys.
  Json MHitArr = Json::array({""});
  Json OBJ_HIT_ARR = Json::array({""});
  bool hasFolwercount = false;
  // Where each lock's clue is shown.
  std::vector<CluePlace> clues;
  // The names the level file gives its items (entry k for item k, entry 0 empty) and the
  // designer's notes on its spots, keyed by (scene, spot): for messages and the graph.
  std::vector<std::string> itemNames;
  std::map<std::pair<int, int>, std::string> spotNotes;
  // The puzzle instances the level's spots host, in the order of its spots.
  std::vector<std::shared_ptr<const SwapDef>> swaps;
  std::vector<std::shared_ptr<const DialDef>> dials;
};

}  // namespace kh
