// kelmoor: the game's executable. Opens the desktop window, or with --headless runs the
// game from a script on the virtual clock.
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "art/art_loader.h"
#include "frontends/headless/driver.h"
#include "frontends/headless/monkey.h"
#include "platform/data_lock.h"
#include "platform/input_files.h"
#include "platform/services.h"
#include "platform/stores.h"
#include "shell/game_host.h"
#include "frontends/headless/check_levels.h"
#include "spots/params.h"
#ifdef KH_HAVE_DESKTOP
#include "frontends/window/window_module.h"
#endif

#ifndef KH_ARTGEN
#define KH_ARTGEN "kelmoor_artgen"
#endif

namespace {

// The art of a level file run without --art-dir: the game's art with that level's drawn
// in, written by the art builder into the cache (by the file's content and the builder's
// build, so an edit or a new builder writes it afresh), or the reason it cannot be.
std::string shellQuoted(const std::string& s) {
  std::string out = "'";
  // Between single quotes the shell takes everything literally except the closing quote, so a
  // quote is written as close, escaped quote, reopen: it's becomes 'it'\''s'. Without this a path
  // holding a space or a quote would split or end its argument.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Returns true with artDir naming a directory of ready art, drawn now or found in the cache. On
// false, why holds the reason for the user, and artDir may already have been changed.
bool levelArt(const std::string& levelFile, std::string& artDir, std::string& why) {
  namespace fs = std::filesystem;
  std::string text;
  if (!kh::readTextFile(levelFile, text, why)) return false;
  std::error_code ec;
  const auto builderTime = fs::last_write_time(KH_ARTGEN, ec);
  if (ec) {
    why = "the art builder " + std::string(KH_ARTGEN) + " is not there to draw it (run with --art-dir DIR)";
    return false;
  }
  // Line breaks keep the three parts apart. A change to the level's text, or to the builder's time
  // or size, gives another stamp to hash into the directory's name.
  const std::string stamp = text + "\n" + std::to_string(builderTime.time_since_epoch().count()) + "\n" +
                            std::to_string(fs::file_size(KH_ARTGEN, ec));
  char key[17];
  std::snprintf(key, sizeof key, "%016zx", std::hash<std::string>{}(stamp));
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // A variable that is set but empty counts as unset: XDG_CACHE_HOME comes first, then .cache
  // under HOME, then the system's temporary directory.
  fs::path cache = cacheHome && *cacheHome ? fs::path(cacheHome) : home && *home ? fs::path(home) / ".cache" : fs::temp_directory_path();
  const fs::path dir = cache / "kelmoor-hollows" / "level-art" / key;
  artDir = dir.string();
  // The index stands for a finished set. A directory gets its final name only after drawing and
  // conversion have both succeeded, so a run that stops halfway leaves a .part directory, which is
  // not taken for a hit.
  if (fs::exists(dir / "groups.index")) return true;
  const fs::path part = dir.string() + ".part";
  fs::remove_all(part, ec);
  fs::create_directories(part.parent_path(), ec);
  // Standard error joins the pipe, because what the builder says there becomes the reason shown
  // when it fails.
  const std::string command =
      shellQuoted(KH_ARTGEN) + " " + shellQuoted(part.string()) + " " + shellQuoted(levelFile) + " 2>&1";
  FILE* run = popen(command.c_str(), "r");
  if (!run) {
    why = "cannot run the art builder " + std::string(KH_ARTGEN);
    return false;
  }
  std::string said;
  char buf[512];
  while (std::fgets(buf, sizeof buf, run)) said += buf;
  const int status = pclose(run);
  if (status != 0) {
    while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
    why = "its art cannot be drawn: " + (said.empty() ? "the art builder failed" : said);
    fs::remove_all(part, ec);
    return false;
  }
  if (!kh::writeBinaryArt(part.string(), why)) return false;
  // A directory of this name without its index may still be there, and a rename onto a directory
  // that has entries fails. The rename sets ec afresh, so the test below speaks only of that last
  // step.
  fs::remove_all(dir, ec);
  fs::rename(part, dir, ec);
  if (ec) {
    why = "cannot keep its art in " + dir.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

// Settles the options first, then picks one job. Checking levels or writing a graph returns before
// any art is drawn or data directory chosen; after that --monkey comes before --headless, and the
// window is what remains.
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
        // The %c catches anything after the height: 1200x720 fills two values and passes,
        // 1200x720p fills three and 1200 only one, so both are refused. The check itself stores
        // the size in windowW and windowH; the text kept in window is not read again.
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
  // The check runs before the callback, so value_or(0) does not turn a bad seed into 0. Whether
  // random play was asked for is read later from the option itself, which lets 0 be a seed like
  // the others.
  auto* monkey = cli.add_option_function<std::string>(
                        "--monkey", [&](const std::string& s) { monkeySeed = kh::parseMonkeySeed(s).value_or(0); },
                        "Random play from this seed, checking the game after every event")
                     ->check([](const std::string& s) {
                       return kh::parseMonkeySeed(s) ? std::string()
                                                     : std::string("expected a seed from 0 to 18446744073709551615");
                     });
  cli.add_option("--events", monkeyEvents, "Events of random play (default 10000)")->check(CLI::Range(1L, 1000000000L));
  CLI11_PARSE(cli, argc, argv);
  if (checkLevels) return levelFile.empty() ? kh::solver::checkLevels(std::cout)
                                            : kh::solver::checkLevelFile(levelFile, std::cout);
  if (graphLevel)
    return levelFile.empty() ? kh::solver::writeGraph(graphLevel, std::cout, std::cerr)
                             : kh::solver::writeGraphOfFile(levelFile, graphLevel, std::cout, std::cerr);

  // A level file alone is all a designer writes: without --art-dir its art is drawn here.
  if (!levelFile.empty() && cli.count("--art-dir") == 0 && !demo) {
    std::string why;
    if (!levelArt(levelFile, artDir, why)) {
      std::cerr << "kelmoor: " << levelFile << ": " << why << "\n";
      return 1;
    }
  }

  kh::HostOptions options;
  options.artDir = artDir;
  options.soundDir = soundDir;
  options.levelFile = levelFile;
  options.dataDir = dataDir.empty() ? kh::defaultDataDir() : std::filesystem::path(dataDir);
  options.ads = ads;
  options.networkUp = network == "up";
  options.demo = demo;
  // The option's own check sees only a path given on the command line, so the built-in path is
  // tested here. An absent file leaves the built-in settings without a message; one that fails to
  // read gives a warning and the game still starts.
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
        // Differs from the 1 of a failed run, so a calling script can tell wrong use from a
        // failure in the game.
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
  } catch (const kh::DataDirBusy& e) {
    // Handlers are tried in order, so the particular errors stand before std::exception. A busy
    // data directory has an exit status of its own, where the others return 1.
    std::cerr << "kelmoor: " << e.what() << "\n";
    return kh::kDataDirBusyStatus;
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
