// The levels' own behaviours, in code, each named by the level file that uses it:
//  - spot scripts, a spot entry {"kind": "script", "script": "level1.bust", ...numbers},
//    each declared as a spot kind is (spots/kind_decl.h);
//  - room scripts, an entry of the level's "scripts" list {"script": "level2.lights", ...}
//    that adds to the level's scene set-up, its steps or its pick-ups.
// They are the exception: a behaviour two levels share belongs in the kind library.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "model/level_def.h"
#include "spots/kind_decl.h"
#include "spots/kinds.h"

namespace kh {

using RoomScript = std::function<void(const Params&, LevelDef&)>;

// A room script declared as a spot kind is: its keys (type, default, limits, meaning) are
// what the loader reads it through, what the schema allows in its entry and what the docs
// list; a key it does not declare is refused with the names it does.
struct RoomScriptDecl {
  std::string name;     // "level2.lights"
  std::string meaning;  // what it adds to the level
  std::vector<KeyDecl> keys;
  RoomScript run;       // adds to the level from an entry read through `keys`
};
using RoomScripts = std::map<std::string, RoomScriptDecl>;

// Every room script, by name. Spot scripts are declared as spot kinds are
// (RegisterSpotScript, spots/kind_decl.h; declaredScripts()).
const RoomScripts& roomScripts();
const RoomScriptDecl* findRoomScript(const std::string& name);
// "level2.lights, level3.pickupMovesOn"
std::string roomScriptNames();

// A level's source registers each of its room scripts beside its code:
//   const RegisterRoomScript kLights{{.name = "level2.lights", .meaning = "...",
//                                     .keys = {...}, .run = [](const Params& p, LevelDef& level) {...}}};
struct RegisterRoomScript {
  explicit RegisterRoomScript(RoomScriptDecl d);
};

// Add to what a level runs (several room scripts may add to the same hook).
void addSceneExtras(LevelDef& level, std::function<void(Room&, int scene)> f);
void addExtraSteps(LevelDef& level, std::function<void(solver::StepList&)> f);
void addPickupHook(LevelDef& level, std::function<void(Room&, int item)> f);

}  // namespace kh
