// A step of the level model: one thing a player can do in a level, with what it needs and
// what it changes in the level's state (flags, taken marks, items used up). Spot kinds
// state their steps next to their scripts (Spot::steps); the level model gathers them
// with the level's own windows and door (solver/level_model.h).
//
// Effects come in two parts: those the record holds as soon as the player has acted, and
// `late` flags, set only once an animation or a pause has run its course. A record
// written in between (Home, the back key, the app sent to the background) holds the
// first part without the second, and the check explores that state too, unless the
// close-up that Continue reopens lands the late flags itself (`lateResumes`).
#pragma once

#include <string>
#include <vector>

namespace kh::solver {

struct Step {
  enum Kind {
    Tap,     // a tap in a close-up (a lid, a cover, a switch, a view to play)
    Use,     // the selected item on a use target
    Take,    // an offered item into the panel
    Solve,   // a puzzle or a lock solved
    Look,    // a clue read by opening its close-up
    Room,    // happens on entering the room (a reveal, the lights)
    Window,  // an item examined in the inspect window
    Door,    // the way out
  };
  Kind kind = Tap;
  std::string what{};            // e.g. "use item 13 -> flag 29"
  int scene = 0, spot = 0;       // where it happens; spot 0: the room itself, scene 0: the panel
  int item = 0;                  // the item to select (Use) or examine (Window)
  std::vector<int> needFlags{};  // all set
  std::vector<int> needHeld{};   // all in the panel (taken, not used up)
  std::vector<int> setFlags{};   // set at once
  std::vector<int> lateFlags{};  // set once its animation has played
  std::vector<int> gain{};       // taken into the panel
  std::vector<int> useUp{};      // leave the panel for good
  // A record written before the late flags land reopens the close-up on Continue (the
  // record keeps the open view), and the close-up's scripts land them: such a record is
  // no state of its own.
  bool lateResumes = false;
  bool lock = false;  // a lock that must not open before its clue is seen
  int clue = 0;       // the flag the lock waits for (0: none); where its clue is shown is the level file's
  // Once this step is taken, a clue card drawn in its spot's close-up is in view (the card
  // in a cupboard shows once the key has turned in it).
  bool showsClue = false;
  // Filled in by the level model: the locks (indices into LevelModel::locks) whose clue
  // the player has seen once this step is taken.
  std::vector<int> seesClues{};
};

// Where a spot kind writes its steps; the model fills in the scene and spot.
struct StepList {
  std::vector<Step> steps;
  Step& add(Step s) {
    steps.push_back(std::move(s));
    return steps.back();
  }
};

// The pieces of a step's text.
inline std::string itemText(int k) { return "item " + std::to_string(k); }
inline std::string flagText(int f) { return "flag " + std::to_string(f); }

// The two steps every use spot shares: the needed item used (setting `done`), then the
// item it offers, if any, taken.
inline void useAndTake(StepList& out, int needs, int done, int offers, std::vector<int> needFlags = {}) {
  out.add({.kind = Step::Use,
           .what = "use " + itemText(needs) + " -> " + flagText(done),
           .item = needs,
           .needFlags = needFlags,
           .needHeld = {needs},
           .setFlags = {done},
           .useUp = {needs}});
  if (offers) out.add({.kind = Step::Take, .what = "take " + itemText(offers), .needFlags = {done}, .gain = {offers}});
}

}  // namespace kh::solver
