/*
 * Keeps the registry of room scripts and chains the hooks they add to a level. RegisterRoomScript
 * objects fill the registry, and lookups by name read it.
 */
#include "levels/scripts.h"

#include <stdexcept>

namespace kh {

namespace {
// Built on first use, so registering objects in other sources find it ready whatever order their
// statics are set up in.
RoomScripts& registered() {
  static RoomScripts r;
  return r;
}
}  // namespace

const RoomScripts& roomScripts() { return registered(); }

const RoomScriptDecl* findRoomScript(const std::string& name) {
  auto it = registered().find(name);
  return it == registered().end() ? nullptr : &it->second;
}

std::string roomScriptNames() {
  std::string all;
  for (const auto& [k, v] : registered()) all += (all.empty() ? "" : ", ") + k;
  return all.empty() ? "none" : all;
}

RegisterRoomScript::RegisterRoomScript(RoomScriptDecl d) {
  if (d.name.empty() || !d.run) throw std::logic_error("a room script without a name or a body");
  // Copied before the move, as the message below still needs it.
  std::string name = d.name;
  if (!registered().emplace(name, std::move(d)).second)
    throw std::logic_error("the room script \"" + name + "\" is registered twice");
}

// Hooks run in the order they were added. The earlier one is captured by value; reading it from
// `level` when called would make the new hook call itself.
void addSceneExtras(LevelDef& level, std::function<void(Room&, int)> f) {
  if (auto before = level.sceneExtras)
    level.sceneExtras = [before, f](Room& room, int scene) { before(room, scene), f(room, scene); };
  else
    level.sceneExtras = std::move(f);
}

void addExtraSteps(LevelDef& level, std::function<void(solver::StepList&)> f) {
  if (auto before = level.extraSteps)
    level.extraSteps = [before, f](solver::StepList& out) { before(out), f(out); };
  else
    level.extraSteps = std::move(f);
}

void addPickupHook(LevelDef& level, std::function<void(Room&, int)> f) {
  if (auto before = level.pickupHook)
    level.pickupHook = [before, f](Room& room, int item) { before(room, item), f(room, item); };
  else
    level.pickupHook = std::move(f);
}

}  // namespace kh
