// kelmoor: the game's executable. Opens the desktop window, or with --headless runs the
// game from a script on the virtual clock.
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "art/art_loader.h"
#include "frontends/headless/driver.h"
#include "frontends/headless/monkey.h"
#include "platform/input_files.h"
#include "platform/services.h"
#include "platform/stores.h"
#include "shell/game_host.h"
#include "frontends/headless/check_levels.h"
#include "spots/params.h"
#ifdef KH_HAVE_DESKTOP
#include "frontends/window/window_module.h"
#endif

int main(int argc, char** argv) {
  CLI::App cli{"Kelmoor Hollows, a room-escape game"};
  bool headless = false;
  std::string script;
  std::string dataDir;
  std::string ads = "sim";
  std::string network = "up";
  std::string artDir = KH_ART_DIR;
  std::string soundDir = KH_SOUND_DIR;
  std::string configFile = KH_CONFIG_FILE;
  bool fullscreen = false;
  std::string window;
  cli.add_flag("--headless", headless, "Run without a window, from a script");
  bool demo = false;
  cli.add_flag("--demo", demo, "Show the small demo stage (its art: --art-dir) instead of the game");
  // A directory where a file is meant, or a file where a directory is meant, is an option error.
  auto file = [](const std::string& s) { return kh::checkRegularFile(s); };
  auto dir = [](const std::string& s) { return kh::checkDirectoryOrAbsent(s); };
  cli.add_option("--script", script, "Script for --headless (- reads standard input)")
      ->check([&](const std::string& s) { return s == "-" ? std::string() : file(s); });
  cli.add_option("--data-dir", dataDir, "Where saved progress lives (default $XDG_DATA_HOME/kelmoor-hollows)")
      ->check(dir);
  cli.add_option("--ads", ads, "Advert network: none or sim")->check(CLI::IsMember({"none", "sim"}));
  cli.add_option("--network", network, "Headless network state at start: up or down")
      ->check(CLI::IsMember({"up", "down"}));
  cli.add_option("--art-dir", artDir, "Directory of the art files")->check(dir);
  cli.add_option("--sound-dir", soundDir, "Directory of the sound files")->check(dir);
  cli.add_option("--config", configFile, "Settings file (ad units, links)")->check(file);
  cli.add_flag("--fullscreen", fullscreen, "Start in full screen (F11 toggles)");
  int windowW = 1200, windowH = 720;
  cli.add_option("--window", window, "Window size in pixels, WIDTHxHEIGHT (default 1200x720)")
      ->check([&](const std::string& s) -> std::string {
        char extra = 0;
        if (std::sscanf(s.c_str(), "%dx%d%c", &windowW, &windowH, &extra) != 2 || windowW < 1 || windowH < 1)
          return "expected WIDTHxHEIGHT, for example 1200x720";
        return {};
      });
  bool checkLevels = false;
  int graphLevel = 0;
  std::string levelFile;
  cli.add_option("--level-file", levelFile,
                 "Run this level file instead of the level select (a test level; with --check-levels: check it)")
      ->check(file);
  cli.add_flag("--check-levels", checkLevels, "Prove every level finishable from every state a player can reach");
  cli.add_option("--graph", graphLevel, "Write level N's step dependency graph (Graphviz dot) to standard output");
  // Random play (see docs/saves.md): `--monkey SEED --events N`.
  std::uint64_t monkeySeed = 0;
  long monkeyEvents = 10000;
  auto* monkey = cli.add_option("--monkey", monkeySeed, "Random play from this seed, checking the game after every event");
  cli.add_option("--events", monkeyEvents, "Events of random play (default 10000)")->check(CLI::Range(1L, 1000000000L));
  CLI11_PARSE(cli, argc, argv);
  if (checkLevels) return levelFile.empty() ? kh::solver::checkLevels(std::cout)
                                            : kh::solver::checkLevelFile(levelFile, std::cout);
  if (graphLevel)
    return levelFile.empty() ? kh::solver::writeGraph(graphLevel, std::cout, std::cerr)
                             : kh::solver::writeGraphOfFile(levelFile, graphLevel, std::cout, std::cerr);

  kh::HostOptions options;
  options.artDir = artDir;
  options.soundDir = soundDir;
  options.levelFile = levelFile;
  options.dataDir = dataDir.empty() ? kh::defaultDataDir() : std::filesystem::path(dataDir);
  options.ads = ads;
  options.networkUp = network == "up";
  options.demo = demo;
  if (kh::checkRegularFileOrAbsent(configFile).empty() && std::filesystem::exists(configFile)) {
    std::string why;
    if (!kh::readSettingsFile(configFile, options.config, why))
      std::cerr << "kelmoor: " << why << "; using built-in settings\n";
  }

  try {
    if (*monkey) {
      if (dataDir.empty()) options.dataDir.clear();  // a fresh directory, never the player's saves
      return kh::runMonkey(options, monkeySeed, monkeyEvents, std::cout).faults == 0 ? 0 : 1;
    }
    if (headless) {
      if (script.empty()) {
        std::cerr << "kelmoor: --headless needs --script FILE (or - for standard input)\n";
        return 64;
      }
      if (script == "-") return kh::runHeadless(options, std::cin, std::cout);
      std::ifstream in(script);
      if (!in) {
        std::cerr << "kelmoor: cannot read script " << script << "\n";
        return 66;
      }
      return kh::runHeadless(options, in, std::cout);
    }
#ifdef KH_HAVE_DESKTOP
    kh::DesktopOptions desk;
    desk.fullscreen = fullscreen;
    desk.width = windowW;
    desk.height = windowH;
    return kh::runWindow(options, desk);
#else
    std::cerr << "kelmoor: built without the desktop window; use --headless\n";
    return 1;
#endif
  } catch (const kh::ArtError& e) {
    std::cerr << "kelmoor: the art cannot be loaded: " << e.what() << "\n";
    return 1;
  } catch (const kh::LevelFileError& e) {
    std::cerr << "kelmoor: the level cannot be played: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "kelmoor: " << e.what() << "\n";
    return 1;
  }
}
