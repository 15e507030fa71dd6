// The browser build's entry points. The page (kelmoor.js) writes the art into the virtual
// file system, then calls kh_start; from then on it calls kh_frame from
// requestAnimationFrame with the time since the last frame, and forwards pointer, key,
// lifecycle and network events. Time is the page's: nothing here reads a clock.
// Between frames the page calls kh_prepare, which reads the level files and the levels' art
// one file at a time, so that opening a level does not stall on reading them.
//
// Sections: the session; start and frames; preparing the levels; input and lifecycle; the dump.
#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/art_loader.h"
#include "frontends/common/game_session.h"
#include "frontends/web/canvas_painter.h"
#include "frontends/web/web_services.h"
#include "levels/levels.h"
#include "shell/game_host.h"

namespace kh::web {

namespace {

// ---- the session ----
// A level's art group, read one file at a time into a library of its own and joined to
// the game's art once whole (unless the level opened first and read it itself).
struct Preparing {
  std::string group;
  std::vector<std::string> files, symbols;
  std::size_t next = 0;
  kh::SymbolLibrary part;
};

// The browser's services and the game built on them; the game goes first.
struct Session {
  WebSound sound;
  DebugLog log{true};
  WebStoreProvider stores{&log};
  WebNetwork network;
  WebApp app;
  std::optional<frontend::GameSession> game;
  GameHost* host = nullptr;
  CanvasPainter painter;
  frontend::FrameStepper stepper;
  int width = 0, height = 0;  // the canvas in device pixels
  bool redraw = true;         // the canvas changed size or was cleared
  bool active = true;         // what the game was last told
  std::size_t logShown = 0;   // log lines already in a dump
  std::shared_ptr<SymbolLibrary> art;
  std::filesystem::path artDir;
  std::vector<Preparing> preparing;  // the groups still to read, in the levels' order
  int levelsRead = 0, levels = -1;   // level files read ahead so far, of how many (-1: not counted)
  std::vector<int> numbers;          // the level files' numbers, in order

  explicit Session(HostOptions o) {
    artDir = o.artDir;
    art = loadArtDir(o.artDir.string(), true);
    o.art = art;
    game.emplace(o, Services{&sound, &stores, &network, &app, &log, nullptr}, nullptr);
    host = &game->host();
    queueGroups();
  }
  void queueGroups();
  bool prepareOne();
  ~Session() { game.reset(); }
};

std::unique_ptr<Session> session;

Json readConfig(const std::string& file) {
  std::ifstream in(file);
  if (!in) return Json::object();
  Json cfg = Json::parse(in, nullptr, false);
  if (cfg.is_object()) return cfg;
  std::cerr << "kelmoor: " << file << " is not a JSON object; using built-in settings\n";
  return Json::object();
}

std::string dumpText;

// ---- preparing the levels ----
// The groups the art index lists, by name (level1, level2, ...: the order a player meets them).
void Session::queueGroups() {
  std::ifstream in(artDir / "groups.index");
  Json index = Json::parse(in, nullptr, false);
  if (!index.is_object() || !index.contains("deferred") || !index["deferred"].is_object()) return;
  for (auto it = index["deferred"].begin(); it != index["deferred"].end(); ++it) {
    Preparing p;
    p.group = it.key();
    try {
      p.files = it.value().at("files").get<std::vector<std::string>>();
      p.symbols = it.value().at("symbols").get<std::vector<std::string>>();
    } catch (const Json::exception&) {
      continue;  // the loader reports a broken index when the level opens
    }
    p.part.fps = art->fps;
    p.part.stageWidth = art->stageWidth;
    p.part.stageHeight = art->stageHeight;
    preparing.push_back(std::move(p));
  }
}

// Reads the next level file not read yet (the game keeps what it read, and its verdict on a
// file it cannot play, as when a level is chosen), else the next file of the first group not
// read yet; false when everything is read.
bool Session::prepareOne() {
  if (levels < 0) {
    numbers = kh::levelNumbers();
    levels = static_cast<int>(numbers.size());
  }
  if (levelsRead < levels) {
    kh::levelDef(numbers[static_cast<std::size_t>(levelsRead++)]);
    return true;
  }
  while (!preparing.empty()) {
    Preparing& p = preparing.front();
    // Read already: its level opened before the preparation got to it.
    bool pending = std::any_of(p.symbols.begin(), p.symbols.end(),
                               [&](const std::string& s) { return art->deferred.count(s) != 0; });
    if (!pending) {
      preparing.erase(preparing.begin());
      continue;
    }
    if (p.next < p.files.size()) {
      addArtFile(p.part, (artDir / p.files[p.next++]).string());
      return true;
    }
    // Whole: its symbols join the game's art, which then resolves their children.
    for (auto& s : p.symbols) art->deferred.erase(s);
    for (auto& [name, sym] : p.part.symbols) art->symbols[name] = std::move(sym);
    for (auto& [name, file] : p.part.sources) art->sources[name] = file;
    preparing.erase(preparing.begin());
    finishArt(*art);
    return true;
  }
  return false;
}

}  // namespace

}  // namespace kh::web

using kh::web::session;

extern "C" {

// ---- start and frames ----

// Builds the game on the art directory artDir (read as the desktop reads it: the screens'
// art now, each level's art when the level first opens) and the settings in configFile.
// Returns 0, or 1 when the art cannot be loaded (the reason is on stderr): the page then
// starts again on a fresh instance, as the art passed its checks when the site was built.
EMSCRIPTEN_KEEPALIVE int kh_start_level(const char* artDir, const char* configFile, const char* levelFile, int width,
                                        int height);
EMSCRIPTEN_KEEPALIVE int kh_start(const char* artDir, const char* configFile, int width, int height) {
  return kh_start_level(artDir, configFile, "", width, height);
}

// The same, opening on the level of a level file instead of the level select (the level
// editor's play-test); "" is the level select.
EMSCRIPTEN_KEEPALIVE int kh_start_level(const char* artDir, const char* configFile, const char* levelFile, int width,
                                        int height) {
  kh::HostOptions o;
  o.artDir = artDir;
  o.levelFile = levelFile;
  o.levelsDir = "/levels";  // where the page puts the level files
  o.ads = "none";
  o.config = kh::web::readConfig(configFile);
  try {
    session = std::make_unique<kh::web::Session>(o);
  } catch (const kh::ArtError& e) {
    std::cerr << "kelmoor: the art cannot be loaded: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "kelmoor: the game cannot start: " << e.what() << "\n";
    return 1;
  }
  session->width = width;
  session->height = height;
  return 0;
}

// Advances the game by the time since the last frame (capped as on the desktop) and draws
// the stage when it changed. Returns 1 when it drew, 0 when not, -1 once the game quit.
EMSCRIPTEN_KEEPALIVE int kh_frame(double elapsedMs) {
  if (!session) return -1;
  if (session->app.quitRequested()) return -1;
  kh::Runtime& rt = session->host->runtime();
  const std::int64_t whole = session->stepper.step(elapsedMs);
  if (whole > 0) rt.advance(whole);
  if (session->app.quitRequested()) return -1;
  bool changed = rt.takeStageChanged();
  if (!changed && !session->redraw) return 0;
  session->redraw = false;
  session->painter.draw(rt, session->width, session->height);
  return 1;
}

// ---- preparing the levels ----
// Reads one more file of the levels' art ahead of need; returns 1 when it read one, 0 once
// everything is read. A file that cannot be read is left to the level's own opening, which
// reports it as it would have anyway.
EMSCRIPTEN_KEEPALIVE int kh_prepare() {
  if (!session) return 0;
  try {
    return session->prepareOne() ? 1 : 0;
  } catch (const std::exception& e) {
    session->preparing.clear();
    return 0;
  }
}

// Adds a line to the game's debug log (the page's notes, such as a start tried again).
EMSCRIPTEN_KEEPALIVE void kh_log(const char* line) {
  if (session) session->log.write(line);
}

// Draws the stage now, whatever changed; returns nothing (used to time drawing).
EMSCRIPTEN_KEEPALIVE void kh_draw() {
  if (session) session->painter.draw(session->host->runtime(), session->width, session->height);
}

// The canvas's size in device pixels changed (the window, the pixel ratio).
EMSCRIPTEN_KEEPALIVE void kh_resize(int width, int height) {
  if (!session) return;
  session->width = width;
  session->height = height;
  session->redraw = true;
}

// ---- input and lifecycle ----

// A pointer event at a point given as fractions of the canvas (the stage is stretched
// over all of it): 0 down, 1 up, 2 move.
EMSCRIPTEN_KEEPALIVE void kh_pointer(int kind, double fx, double fy) {
  if (!session) return;
  kh::Runtime& rt = session->host->runtime();
  kh::Point p{fx * rt.stageWidth(), fy * rt.stageHeight()};
  if (kind == 0) rt.pointerDown(p);
  else if (kind == 1) rt.pointerUp(p);
  else rt.pointerMove(p);
}

// A device key: 0 back, 1 menu, 2 search. Returns 1 when the game took it (its default
// action suppressed), 0 when not: an unsuppressed back quits the game.
EMSCRIPTEN_KEEPALIVE int kh_key(int key) {
  if (!session) return 0;
  kh::DeviceKey k = key == 1 ? kh::DeviceKey::Menu : key == 2 ? kh::DeviceKey::Search : kh::DeviceKey::Back;
  return session->host->runtime().pressKey(k) ? 1 : 0;
}

// The page was hidden (0) or shown again (1).
EMSCRIPTEN_KEEPALIVE void kh_active(int on) {
  if (!session || bool(on) == session->active) return;
  session->active = on;
  kh::Runtime& rt = session->host->runtime();
  if (on) rt.activate();
  else rt.deactivate();
  session->redraw = true;
}

// The browser went online or offline.
EMSCRIPTEN_KEEPALIVE void kh_network_changed() {
  if (!session) return;
  session->host->runtime().dispatch([] { session->network.changed.emit(); });
}

// ---- the dump ----
// One state line as JSON, like the headless driver's dump, with the store's state and the
// log lines written since the previous dump.
EMSCRIPTEN_KEEPALIVE const char* kh_dump() {
  if (!session) return "null";
  const kh::Runtime& rt = session->host->runtime();
  kh::Json d;
  d["t"] = rt.now();
  d["screen"] = session->host->screen();
  d["input"] = rt.inputEnabled();
  d["quit"] = session->app.quitRequested();
  d["shell"] = session->host->shellState();
  d["level"] = session->host->levelState();
  d["storage"] = session->stores.keeping() ? "kept" : "refused: " + session->stores.refusal();
  const auto& all = session->log.all();
  kh::Json log = kh::Json::array();
  for (std::size_t i = session->logShown; i < all.size(); ++i) log.push_back(all[i]);
  session->logShown = all.size();
  d["log"] = log;
  kh::web::dumpText = d.dump();
  return kh::web::dumpText.c_str();
}

namespace kh::web {
namespace {
// The object at a dot-separated path of instance names from the root, or null.
ClipPtr find(const char* path);
}  // namespace
}  // namespace kh::web

// The stage-unit bounds of the object at a dot-separated path of instance names from the
// root, as "[left,top,right,bottom]", or "null" when there is none. Lets tests tap an
// object where it shows.
EMSCRIPTEN_KEEPALIVE const char* kh_bounds(const char* path) {
  kh::ClipPtr c = kh::web::find(path);
  if (!c) return "null";
  kh::Rect r = c->stageBounds();
  kh::web::dumpText = kh::Json::array({r.left, r.top, r.right, r.bottom}).dump();
  return kh::web::dumpText.c_str();
}

// 1 when the object at a path shows (it and every parent visible), 0 when not, -1 when
// there is none.
EMSCRIPTEN_KEEPALIVE int kh_shown(const char* path) {
  kh::ClipPtr c = kh::web::find(path);
  if (!c) return -1;
  for (const kh::Clip* p = c.get(); p; p = p->parent())
    if (!p->visible()) return 0;
  return 1;
}

}  // extern "C"

namespace kh::web {
namespace {
ClipPtr find(const char* path) {
  if (!session) return nullptr;
  ClipPtr c = session->host->runtime().root();
  std::string p = path;
  std::size_t start = 0;
  while (c && start <= p.size() && !p.empty()) {
    std::size_t dot = p.find('.', start);
    std::string name = p.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    c = c->child(name);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return c;
}
}  // namespace
}  // namespace kh::web
