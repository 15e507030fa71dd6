// The game's set-up that every front end shares: the store for a data directory, the game
// host built on the front end's services (with the simulated advert network attached when
// there is one), and the stepping of the game's clock from the real time between frames.
// The desktop window, the browser build and the headless driver each bring their own
// services and build the same game on them here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "shell/game_host.h"

namespace kh::frontend {

// The longest step a front end gives the game's clock at once: a stall (a dragged window,
// a hidden tab, a debugger) counts as this much time, so the game does not jump ahead.
inline constexpr double kLongestStepMs = 250;

// Turns the real time between frames into whole milliseconds for the runtime: a step is
// at most kLongestStepMs, and fractions of a millisecond carry over to the next frame.
class FrameStepper {
 public:
  // The whole milliseconds to advance the game by for `elapsedMs` of real time.
  std::int64_t step(double elapsedMs);

 private:
  double carry_ = 0;
};

// The saved progress of a run: files in the data directory, or memory when none is given.
std::unique_ptr<StoreProvider> storesFor(const std::filesystem::path& dataDir, DebugLog* log);

// The game on a front end's services: the host is made and started here, after the
// services it uses (which the front end keeps), and is dropped first.
class GameSession {
 public:
  // Throws ArtError when the art cannot be loaded. `ads` may be null (no advert support).
  GameSession(const HostOptions& options, Services services, SimAdNetwork* ads);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  GameHost& host() { return *host_; }
  const GameHost& host() const { return *host_; }
  Runtime& runtime() { return host_->runtime(); }

 private:
  std::unique_ptr<GameHost> host_;
};

}  // namespace kh::frontend
