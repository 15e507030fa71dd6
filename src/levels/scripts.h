// The levels' own behaviours, in code, each named by the level file that uses it:
//  - spot scripts, a spot entry {"kind": "script", "script": "level1.bust", ...numbers};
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

const SpotKinds& spotScripts();
const RoomScripts& roomScripts();

// Add to what a level runs (several room scripts may add to the same hook).
void addSceneExtras(LevelDef& level, std::function<void(Room&, int scene)> f);
void addExtraSteps(LevelDef& level, std::function<void(solver::StepList&)> f);
void addPickupHook(LevelDef& level, std::function<void(Room&, int item)> f);

namespace level1 {
void addScripts(SpotKinds& k);
}
namespace level2 {
void addScripts(SpotKinds& k);
void addRoomScripts(RoomScripts& r);
}  // namespace level2
namespace level3 {
void addRoomScripts(RoomScripts& r);
}

}  // namespace kh
