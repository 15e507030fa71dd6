#include "shell/game_host.h"

#include "art/art_loader.h"
#include "shell/demo.h"

namespace kh {

GameHost::GameHost(const HostOptions& options, Services services) : options_(options) {
  runtime_ = std::make_unique<Runtime>(loadArtDir(options.artDir), services);
}

GameHost::~GameHost() {
  game_.reset();
  runtime_.reset();
}

void GameHost::start() {
  game_ = makeDemo(*runtime_);
  runtime_->dispatch([&] { game_->start(); });
}

std::string GameHost::screen() const {
  auto root = runtime_->root();
  return root ? root->currentLabel() : std::string();
}

}  // namespace kh
