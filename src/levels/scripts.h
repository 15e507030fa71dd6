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
#include "spots/kinds.h"

namespace kh {

using RoomScript = std::function<void(const Params&, LevelDef&)>;
using RoomScripts = std::map<std::string, RoomScript>;

// Every room script, by name. Spot scripts are declared as spot kinds are
// (RegisterSpotScript, spots/kind_decl.h; declaredScripts()).
const RoomScripts& roomScripts();

// A level's source registers each of its room scripts beside its code:
//   const RegisterRoomScript kLights{"level2.lights", [](const Params& p, LevelDef& level) {...}};
struct RegisterRoomScript {
  RegisterRoomScript(const std::string& name, RoomScript script);
};

// Add to what a level runs (several room scripts may add to the same hook).
void addSceneExtras(LevelDef& level, std::function<void(Room&, int scene)> f);
void addExtraSteps(LevelDef& level, std::function<void(solver::StepList&)> f);
void addPickupHook(LevelDef& level, std::function<void(Room&, int item)> f);

}  // namespace kh
