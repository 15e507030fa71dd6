/*
 * Builds the game a front end runs and turns uneven frame times into whole milliseconds for its
 * clock.
 */
#include "frontends/common/game_session.h"

#include <algorithm>

namespace kh::frontend {

std::int64_t FrameStepper::step(double elapsedMs) {
  double step = std::clamp(elapsedMs, 0.0, kLongestStepMs) + carry_;
  // The cast drops the fraction and carry_ keeps it: two frames of 16.6 ms give 16, then 17 with
  // 0.2 left over.
  auto whole = static_cast<std::int64_t>(step);
  carry_ = step - double(whole);
  return whole;
}

std::unique_ptr<StoreProvider> storesFor(const std::filesystem::path& dataDir, DebugLog* log) {
  if (dataDir.empty()) return std::make_unique<MemoryStoreProvider>();
  return std::make_unique<FileStoreProvider>(dataDir, log);
}

GameSession::GameSession(const HostOptions& options, Services services, SimAdNetwork* ads) {
  host_ = std::make_unique<GameHost>(options, services);
  // Attached before start(), so the network is already in place when the host starts.
  if (ads) ads->attach(host_->runtime());
  host_->start();
}

GameSession::~GameSession() { host_.reset(); }

}  // namespace kh::frontend
