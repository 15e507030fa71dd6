// The level editor's WebAssembly module (site/editor.html): the game's own level loader,
// its finishability check and its painter, with the art builder beside them, so that the
// page can check a level file after every edit, draw its rooms from the art the kits make
// of it, and hand the whole art folder to the game for a play-test.
//
// Sections: the check; the art of the edited level; drawing a room; the kits' names.
#include <emscripten.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "art/art_loader.h"
#include "frontends/web/canvas_painter.h"
#include "frontends/web/editor/editor_art.h"
#include "levels/level_file.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/stores.h"
#include "solver/check.h"
#include "solver/level_model.h"

namespace kh::editor {
namespace {

namespace fs = std::filesystem;

// Where the page puts the game's art (the site's pack) and its level files.
const char* kArtDir = "/art";
const char* kLevelsDir = "/levels";

std::string answer;  // the text the last call returned, alive until the next

const char* reply(const Json& j) {
  answer = j.dump();
  return answer.c_str();
}

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// "scene 3 spot 4", "Z_4_CLIP3": the spot a line of the check names first, or {0, 0}.
std::pair<int, int> spotNamed(const std::string& line) {
  static const std::regex place(R"(scene (\d+) spot (\d+))"), clip(R"(Z_(\d+)_CLIP(\d+))");
  std::smatch m;
  std::size_t a = std::string::npos, b = std::string::npos;
  std::pair<int, int> byPlace{0, 0}, byClip{0, 0};
  if (std::regex_search(line, m, place)) {
    a = std::size_t(m.position(0));
    byPlace = {std::stoi(m[1]), std::stoi(m[2])};
  }
  if (std::regex_search(line, m, clip)) {
    b = std::size_t(m.position(0));
    byClip = {std::stoi(m[2]), std::stoi(m[1])};
  }
  if (a == std::string::npos && b == std::string::npos) return {0, 0};
  return a <= b ? byPlace : byClip;
}

Json placed(const std::string& text) {
  auto [scene, spot] = spotNamed(text);
  return Json{{"text", text}, {"scene", scene}, {"spot", spot}};
}

// ---- drawing a room ----
// The room being shown: a runtime of its own on the edited level's art, its level clip on
// the scene's frame, painted by the game's canvas painter.
struct Room {
  RecordingSound sound;
  MemoryStoreProvider stores;
  ScriptedNetwork network;
  ScriptedApp app;
  DebugLog log{false};
  std::unique_ptr<Runtime> rt;
  web::CanvasPainter painter;
  int level = 0;
};
std::unique_ptr<Room> room;
std::shared_ptr<SymbolLibrary> roomArt;

// The art files of the site a room is drawn from besides its level's and the puzzles'
// (the common pieces: arrows, panels).
std::vector<fs::path> baseFiles() {
  static std::vector<fs::path> files;
  static bool read = false;
  if (read) return files;
  read = true;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(kArtDir, ec)) {
    std::string name = e.path().filename().string();
    // The screens' files name every level's clip; a room needs only the common pieces.
    if (e.path().extension() != ".json" || name.rfind("level", 0) == 0 || name.rfind("shell_", 0) == 0 ||
        name == "puzzles.json" || name == "demo.json")
      continue;
    files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace
}  // namespace kh::editor

using namespace kh::editor;

extern "C" {

// ---- the check ----
// Reads a level file's text as the game does and runs the check on it: {"ok", "lines" (as
// `kelmoor --check-levels` prints them), "problems" and "proven" (each with the scene and
// spot it names first, 0 for none), "plan" (the shortest solution's steps, each placed the
// same way), "states", "ms"}; a file the game refuses gives ok false and its message.
EMSCRIPTEN_KEEPALIVE const char* ked_check(const char* text) {
  auto t0 = std::chrono::steady_clock::now();
  kh::Json out{{"ok", false}, {"problems", kh::Json::array()}, {"proven", kh::Json::array()}, {"plan", kh::Json::array()}};
  try {
    kh::LevelDef def = kh::parseLevel(text, "the edited level");
    kh::solver::LevelModel m = kh::solver::buildModel(def);
    kh::solver::CheckResult r = kh::solver::checkLevel(m);
    out["ok"] = r.ok();
    out["states"] = r.states;
    out["shortest"] = r.shortest;
    for (const auto& p : r.problems) out["problems"].push_back(placed(p));
    for (const auto& p : r.proven) out["proven"].push_back(placed(p));
    for (int step : r.plan) out["plan"].push_back(placed(kh::solver::describe(m, step)));
    std::string all = r.text();
    kh::Json lines = kh::Json::array();
    for (std::size_t at = 0; at < all.size();) {
      std::size_t nl = all.find('\n', at);
      if (nl == std::string::npos) nl = all.size();
      lines.push_back(all.substr(at, nl - at));
      at = nl + 1;
    }
    out["lines"] = lines;
  } catch (const std::exception& e) {
    // The game refuses the file: the loader's message, as the command line prints it.
    out["ok"] = false;
    out["problems"].push_back(placed(e.what()));
    out["lines"] = kh::Json::array({e.what()});
  }
  out["ms"] = msSince(t0);
  return reply(out);
}

// ---- the art of the edited level ----
// Builds the art of the edited level and makes it the room the page draws: {"level",
// "error" (the art builder's message, or ""), "ms"}. The room keeps showing the last art
// that could be built when the builder refuses the level.
EMSCRIPTEN_KEEPALIVE const char* ked_build(const char* text) {
  auto t0 = std::chrono::steady_clock::now();
  ArtBuild b = buildLevelArt(text, kLevelsDir, false);
  kh::Json out{{"level", b.level}, {"error", b.error}};
  if (b.error.empty()) {
    try {
      auto lib = std::make_shared<kh::SymbolLibrary>();
      for (const auto& f : baseFiles()) kh::addArtFile(*lib, f.string());
      for (const auto& f : b.files) kh::addArt(*lib, f.doc, f.name);
      kh::finishArt(*lib);
      auto r = std::make_unique<Room>();
      r->rt = std::make_unique<kh::Runtime>(lib, kh::Services{&r->sound, &r->stores, &r->network, &r->app, &r->log, nullptr});
      r->level = b.level;
      r->rt->setRoot(r->rt->make("Level" + std::to_string(b.level), "level"));
      room = std::move(r);
      roomArt = lib;
    } catch (const std::exception& e) {
      out["error"] = e.what();
    }
  }
  out["ms"] = msSince(t0);
  return reply(out);
}

// Builds the whole art folder with the edited level, as the generator writes it, into
// `dir` (each file as its CBOR copy beside an empty JSON file, the way the game reads the
// site's pack, and groups.index): {"files": [names], "error", "ms"}.
EMSCRIPTEN_KEEPALIVE const char* ked_build_all(const char* text, const char* dir) {
  auto t0 = std::chrono::steady_clock::now();
  ArtBuild b = buildLevelArt(text, kLevelsDir, true);
  kh::Json out{{"level", b.level}, {"error", b.error}, {"files", kh::Json::array()}};
  if (b.error.empty()) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    for (const auto& f : b.files) {
      fs::path json = fs::path(dir) / f.name;
      std::ofstream(json).flush();
      std::vector<std::uint8_t> bytes = kh::Json::to_cbor(f.doc);
      std::ofstream cbor(fs::path(json).replace_extension(".cbor"), std::ios::binary);
      cbor.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
      out["files"].push_back(f.name);
      out["files"].push_back(fs::path(f.name).replace_extension(".cbor").string());
    }
    std::ofstream(fs::path(dir) / "groups.index") << b.groups.dump() << "\n";
    out["files"].push_back("groups.index");
  }
  out["ms"] = msSince(t0);
  return reply(out);
}

// ---- drawing a room ----
// Draws scene `scene` of the edited level (its level clip on frame scene + 1, the room
// with its spots as a new game shows them) over a canvas of width by height pixels.
// Returns 0, or -1 when there is no room to draw.
EMSCRIPTEN_KEEPALIVE int ked_draw(int scene, int width, int height) {
  if (!room) return -1;
  try {
    kh::ClipPtr level = room->rt->root();
    if (scene + 1 != level->currentFrame()) level->gotoAndStop(scene + 1);
    // The windows and panels the level run hides when a room shows.
    for (const char* name : {"InWind", "MuteMc", "HomeMc", "popUp"})
      if (kh::ClipPtr c = level->child(name)) c->setVisible(false);
    room->rt->drain();
    room->painter.draw(*room->rt, width, height);
  } catch (const std::exception&) {
    return -1;
  }
  return 0;
}

// The stage-unit bounds of an object of the room at a dot-separated path from the level
// clip ("Clip2.m3"), as [left, top, right, bottom], or null.
EMSCRIPTEN_KEEPALIVE const char* ked_bounds(const char* path) {
  if (!room) return "null";
  kh::ClipPtr c = room->rt->root()->find(path);
  if (!c) return "null";
  kh::Rect r = c->stageBounds();
  return reply(kh::Json::array({r.left, r.top, r.right, r.bottom}));
}

// ---- the kits' names ----
// Every catalogue of the kits with the names it holds (filled once a level of each kit
// has been built).
EMSCRIPTEN_KEEPALIVE const char* ked_catalogues() { return reply(catalogues()); }

}  // extern "C"
