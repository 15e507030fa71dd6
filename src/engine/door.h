// The exit door: it opens on the next scene rebuild once its ready flag is set, hands the
// end of the level to the shell's end-of-level clip, and on a resume after it had opened
// goes straight to the final page.
#pragma once

#include <functional>

#include "engine/level_context.h"

namespace kh {

class Door {
 public:
  // `through` ends the run once the player is through the door (REMOVE_LIST, final page).
  Door(const LevelContext& ctx, std::function<void()> through) : ctx_(ctx), through_(std::move(through)) {}

  // Shows the door frame of the door spot's scene picture and registers its scripts.
  void showDoor(const ClipPtr& doorClip);
  // The flags that open the door and that say the player went through it.
  int readyFlag() const { return ctx_.def().doorReadyFlag; }
  int passedFlag() const { return ctx_.def().doorPassedFlag; }

 private:
  void DOOR_FUN_1();
  void DOOR_FUN_2();
  void DOOR_FUN_3();
  void DOOR_FUN_4();

  const LevelContext& ctx_;
  std::function<void()> through_;
  ClipPtr door_;
};

}  // namespace kh
