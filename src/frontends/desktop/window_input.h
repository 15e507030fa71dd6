// WindowInput: turns the window's events into the game's input. Mouse and touch become
// pointer input in stage units, keys become device keys, focus and minimising become
// the app's deactivation and activation; the cursor becomes a hand over buttons.
#pragma once

#include <SDL.h>

#include "platform/runtime.h"

namespace kh::desktop {

class WindowInput {
 public:
  WindowInput(Runtime& rt, SDL_Window* window);
  ~WindowInput();
  WindowInput(const WindowInput&) = delete;
  WindowInput& operator=(const WindowInput&) = delete;

  // Handles one event.
  void handle(const SDL_Event& e);
  // True once the window has been closed.
  bool closed() const { return closed_; }
  // Shows the hand over a clip in button mode (or on one), the arrow elsewhere. Called
  // every frame, since what lies under a still pointer changes too.
  void updateCursor();
  void toggleFullscreen();

 private:
  // A window position (in window coordinates) in stage units.
  Point toStage(double x, double y) const;
  void setActive(bool on);

  Runtime& rt_;
  SDL_Window* window_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
  bool pointerInside_ = false;
  bool active_ = true;             // what the game was last told
  SDL_FingerID finger_ = 0;        // the finger that drives the pointer
  bool fingerDown_ = false;
  bool closed_ = false;
};

}  // namespace kh::desktop
