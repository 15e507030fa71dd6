#include "shell/game_host.h"

#include "art/art_loader.h"
#include "levels/levels.h"
#include "shell/demo.h"
#include "spots/params.h"
#include "shell/main_class.h"

namespace kh {

GameHost::GameHost(const HostOptions& options, Services services)
    : options_(options), levelsDirBefore_(levelsDir()) {
  // Each level's art is read when the level first opens (unless the caller brings its art).
  runtime_ = std::make_unique<Runtime>(options.art ? options.art : loadArtDir(options.artDir, true), services);
  // The levels directory holds while this host lives (set once nothing more can throw).
  setLevelsDir(options.levelsDir);
}

GameHost::GameHost(const HostOptions& options, Services services, std::shared_ptr<const SymbolLibrary> art)
    : options_(options), levelsDirBefore_(levelsDir()) {
  runtime_ = std::make_unique<Runtime>(std::move(art), services);
  setLevelsDir(options.levelsDir);
}

GameHost::~GameHost() {
  game_.reset();
  runtime_.reset();
  setLevelsDir(levelsDirBefore_);
}

namespace {
// The game itself: the shell on the root clip.
class ShellGame : public HostedGame {
 public:
  ShellGame(Runtime& rt, const Json& config, const LevelDef* ownLevel) : shell_(rt, ShellConfig::from(config)) {
    shell_.playOwnLevel(ownLevel);
  }
  void start() override { shell_.addToStage(); }
  Json shellState() const override { return shell_.dumpState(); }
  Json levelState() const override {
    LevelRun* c = shell_.controller(shell_.LEVEL_NUM);
    if (!c) c = shell_.firstController();
    return c ? c->dumpState() : Json(nullptr);
  }

 private:
  MainClass shell_;
};
}  // namespace

void GameHost::start() {
  const LevelDef* own = nullptr;
  if (!options_.levelFile.empty()) {
    std::string why;
    own = levelFromFile(options_.levelFile, why);
    // A level file that cannot be played is not half-run: the game does not start.
    if (!own) throw LevelFileError(why);
    // Its clip is made from its own symbol: art without it would open on an empty room.
    const std::string symbol = "Level" + std::to_string(own->number);
    if (!options_.demo && !runtime_->art().find(symbol))
      throw ArtError(options_.artDir.string() + ": has no art for " + options_.levelFile + " (no symbol \"" + symbol +
                     "\" of its level " + std::to_string(own->number) +
                     "); run it without --art-dir to have its art drawn, or draw it with kelmoor_artgen DIR " +
                     options_.levelFile);
  }
  if (options_.demo)
    game_ = makeDemo(*runtime_);
  else if (runtime_->art().find("Main"))
    game_ = std::make_unique<ShellGame>(*runtime_, options_.config, own);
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
