// The desktop window as a module of its own (kelmoor_window.so beside the game): the game
// opens it only when it shows a window, so that a headless run does not load SDL and the
// sound, font and display libraries it brings (about 75 of them, a third of a short run).
#pragma once

#include "frontends/desktop/desktop.h"

namespace kh {

// The name of the module's one entry point, and its type.
inline constexpr const char* kWindowEntry = "kh_window_run";
using WindowEntry = int (*)(const HostOptions& host, const DesktopOptions& desktop);

// Opens the window module beside the running executable and runs the desktop game in it.
// Returns the process exit status; when the module cannot be opened, says why on stderr
// and returns 1.
int runWindow(const HostOptions& host, const DesktopOptions& desktop);

}  // namespace kh
