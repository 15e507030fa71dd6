// What every part of a level run shares, handed to each part by the controller that owns
// them: the level's definition, the runtime, the level clip and the run's owner, the
// level's state, the room its spots see and the app shell, with the small helpers every
// part uses to subscribe its handlers. It owns nothing of the parts' own state.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/shell_api.h"
#include "model/level_def.h"
#include "model/room_state.h"
#include "platform/runtime.h"

namespace kh {

class Room;

class LevelContext {
 public:
  LevelContext(const LevelDef& def, ClipPtr levelClip, Room& room, RoomState& state, const Lifetime& life)
      : def_(def), rt_(levelClip->runtime()), level_(std::move(levelClip)), room_(room), state_(state), life_(life) {}

  const LevelDef& def() const { return def_; }
  Runtime& rt() const { return rt_; }
  // The level clip (GAME_LEVEL).
  const ClipPtr& level() const { return level_; }
  // A named child of the level clip (null when the current frame has none).
  ClipPtr child(const std::string& name) const { return level_->child(name); }
  // The owner of everything the run registers: it ends with the controller.
  Owner own() const { return life_.owner(); }
  // The level's state tables.
  RoomState& state() const { return state_; }
  // The room as spots and puzzles see it (flags, input, effect sounds).
  Room& room() const { return room_; }
  // The app shell the level clip stands in (its grandparent's user data).
  ShellApi& shell() const {
    ShellApi* s = shellOf(*level_);
    if (!s) throw std::logic_error("level clip is not under the shell");
    return *s;
  }
  // Subscribes a tap (or press) handler under its name, owned by the run; null clips are skipped.
  void onTap(const ClipPtr& c, const std::string& name, std::function<void(const PointerEvent&)> fn) const {
    if (c) c->onTap(name, std::move(fn), own());
  }
  void onPress(const ClipPtr& c, const std::string& name, std::function<void(const PointerEvent&)> fn) const {
    if (c) c->onPress(name, std::move(fn), own());
  }
  // Turns a clip's button look on or off; null clips are skipped.
  static void button(const ClipPtr& c, bool on) {
    if (c) c->setButtonMode(on);
  }

 private:
  const LevelDef& def_;
  Runtime& rt_;
  ClipPtr level_;
  Room& room_;
  RoomState& state_;
  const Lifetime& life_;
};

}  // namespace kh
