// GameHost: puts the game together for a front end. It loads the art, builds the runtime
// on the services the front end supplies, puts the root clip on stage and starts it, and
// reports the game's state for the headless driver.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/stores.h"
#include "platform/sim_ads.h"

namespace kh {

struct HostOptions {
  std::filesystem::path artDir;
  std::filesystem::path soundDir;
  std::filesystem::path dataDir;
  std::string ads = "sim";   // "none" or "sim"
  SimAdOptions simAds;       // the simulated network's delays, close times and failures
  bool networkUp = true;
  Json config = Json::object();  // ad unit identifiers, privacy and walkthrough links
  std::shared_ptr<const SymbolLibrary> art;  // art already loaded (random play restarts often); null: load artDir
  std::string levelsDir;  // where the level files are; empty: the game's own levels/
  // A level file to run instead of the level select (a test level): the game opens on it.
  std::string levelFile;
  bool demo = false;  // the small demo stage instead of the game (--demo); else art without "Main" is an error
};

// The game that runs on a host: the shell, or the small demo stage when asked for.
class HostedGame {
 public:
  virtual ~HostedGame() = default;
  // Called once the root is on stage.
  virtual void start() = 0;
  // The shell's flags and LEVEL_NUM for the driver's dump (an object, empty if none).
  virtual Json shellState() const { return Json::object(); }
  // The live level's state for the dump, or null.
  virtual Json levelState() const { return nullptr; }
};

class GameHost {
 public:
  // Throws ArtError when the art cannot be loaded.
  GameHost(const HostOptions& options, Services services);
  // The same on art already loaded (and finished) by the front end.
  GameHost(const HostOptions& options, Services services, std::shared_ptr<const SymbolLibrary> art);
  ~GameHost();
  // Puts the root on stage and starts the game. Throws ArtError when the art has no root
  // symbol "Main" (unless the demo stage was asked for).
  void start();
  Runtime& runtime() { return *runtime_; }
  const Runtime& runtime() const { return *runtime_; }
  const HostOptions& options() const { return options_; }
  // The root clip's current label: the screen being shown.
  std::string screen() const;
  Json shellState() const { return game_ ? game_->shellState() : Json::object(); }
  Json levelState() const { return game_ ? game_->levelState() : Json(nullptr); }

 private:
  HostOptions options_;
  std::string levelsDirBefore_;  // the levels directory to go back to when the host goes
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<HostedGame> game_;
};

}  // namespace kh
