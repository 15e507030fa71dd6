// The desktop front end: an SDL2 window that draws the stage and feeds input and time.
#pragma once

#include <functional>

#include "shell/game_host.h"

namespace kh {

struct DesktopOptions {
  bool fullscreen = false;
  int width = 1200;
  int height = 720;
  // Ends the run once this many frames were presented (0: runs until the player quits);
  // the start-up benchmark times a run to its first frame.
  int quitAfterFrames = 0;
  // Runs once the game has started, before the first frame is drawn (the memory benchmark
  // walks into a room of a level with it); null for a player's run.
  std::function<void(Runtime&)> prepare;
};

// Opens the window and runs the game until it quits. Returns the process exit status;
// without a display it says so on stderr, suggests --headless and returns 1.
int runDesktop(const HostOptions& host, const DesktopOptions& desktop);

}  // namespace kh
