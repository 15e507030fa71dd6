#include "shell/game_host.h"

#include "art/art_loader.h"
#include "shell/demo.h"
#include "shell/main_class.h"

namespace kh {

GameHost::GameHost(const HostOptions& options, Services services) : options_(options) {
  // Each level's art is read when the level first opens (unless the caller brings its art).
  runtime_ = std::make_unique<Runtime>(options.art ? options.art : loadArtDir(options.artDir, true), services);
}

GameHost::GameHost(const HostOptions& options, Services services, std::shared_ptr<const SymbolLibrary> art)
    : options_(options) {
  runtime_ = std::make_unique<Runtime>(std::move(art), services);
}

GameHost::~GameHost() {
  game_.reset();
  runtime_.reset();
}

namespace {
// The game itself: the shell on the root clip.
class ShellGame : public HostedGame {
 public:
  ShellGame(Runtime& rt, const Json& config) : shell_(rt, ShellConfig::from(config)) {}
  void start() override { shell_.addToStage(); }
  Json shellState() const override { return shell_.dumpState(); }
  Json levelState() const override {
    LevelController* c = shell_.controller(shell_.LEVEL_NUM);
    if (!c) c = shell_.firstController();
    return c ? c->dumpState() : Json(nullptr);
  }

 private:
  MainClass shell_;
};
}  // namespace

void GameHost::start() {
  if (options_.demo)
    game_ = makeDemo(*runtime_);
  else if (runtime_->art().find("Main"))
    game_ = std::make_unique<ShellGame>(*runtime_, options_.config);
  else
    throw ArtError(options_.artDir.string() + ": no root symbol \"Main\" (the demo stage runs only with --demo)");
  runtime_->dispatch([&] { game_->start(); });
  // The app was invoked (started) by the player.
  runtime_->invoke();
}

std::string GameHost::screen() const {
  auto root = runtime_->root();
  return root ? root->currentLabel() : std::string();
}

}  // namespace kh
