// The level model: every step a player can take in a level, gathered from the same
// tables the game runs on (each spot kind states its own steps, Spot::steps), with the
// level's inspect windows and its door; and the abstract state those steps act on.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/level_def.h"
#include "model/step.h"

namespace kh::solver {

// The part of a level's state that steps read and change. Flags and items are numbered
// from 1; bit n stands for number n.
struct State {
  std::uint64_t flags = 0;
  std::uint32_t taken = 0;
  std::uint32_t used = 0;
  std::uint32_t seen = 0;  // bit b: the clue of lock b (LevelModel::locks) has been in view
  bool flag(int f) const { return f >= 1 && f < 64 && (flags >> f & 1u); }
  bool isTaken(int k) const { return k >= 1 && k < 32 && (taken >> k & 1u); }
  bool isUsed(int k) const { return k >= 1 && k < 32 && (used >> k & 1u); }
  bool held(int k) const { return isTaken(k) && !isUsed(k); }
  bool sawClue(int b) const { return b >= 0 && b < 32 && (seen >> b & 1u); }
  bool operator==(const State&) const = default;
};

// A lock of the level and where the level file shows its clue.
struct Lock {
  int step = 0;                        // its solving step
  std::string name;                    // Z_<n>_CLIP<s>
  std::vector<std::string> shownAt;    // "scene 3 spot 4 (the low cupboard)", "item 8 (carved puzzle box)" ...
  bool withPuzzle = false;             // its clue is drawn beside the puzzle itself
  bool onlyBehindItself = false;       // every place of its clue is inside the lock's own spot
};

struct LevelModel {
  int level = 0;
  int items = 0;
  int flags = 0;
  int goalFlag = 0;  // set as the player passes the door
  std::vector<Step> steps;
  // Per step: the conditions that close the spot it happens at (empty: it never closes).
  std::vector<std::vector<Cond>> closes;
  // Items the inspect window takes from the panel when another item is taken: (taken, goes).
  std::vector<std::pair<int, int>> windowRemovals;
  std::vector<Lock> locks;
  // For messages: the items' names (entry k for item k) and the spots' short names.
  std::vector<std::string> itemNames;
  std::map<std::pair<int, int>, std::string> spotNames;
};

// Builds the model of a level from its definition. Throws std::runtime_error when the
// level's numbers do not fit the model (more than 63 flags or 31 items).
LevelModel buildModel(const LevelDef& def);

// Whether the spot of step i still answers a tap in state s.
bool spotOpen(const LevelModel& m, int i, const State& s);
// Whether step i can be taken in state s and changes something.
bool enabled(const LevelModel& m, int i, const State& s);
// The state after step i; without its late flags when `late` is false.
State apply(const LevelModel& m, int i, const State& s, bool late = true);
// "flags 2 3 17, held 4 6, used 1" for messages.
std::string describe(const State& s);
// "scene 2 spot 3 (the floor safe): use item 10 (silver ring) -> flag 24" for messages.
std::string describe(const LevelModel& m, int i);
// "scene 2 spot 3 (the floor safe)"; "the panel" for scene 0.
std::string placeText(const LevelModel& m, int scene, int spot);
// "item 10 (silver ring)".
std::string itemName(const LevelModel& m, int k);

}  // namespace kh::solver
