// The game's costs on its real content, each against its budget: the engine's work per
// frame in the heaviest scene of each level while its animations run (timeline tick,
// timers, tweens, pending scripts, a hit test), a tap, a scene rebuild, drawing a changed
// frame into the desktop window and presenting it, reading the art at start and when a
// level opens, and the frames a still stage presents.
//
// Each budget is about three times the figure measured on the development machine (15
// cores, under Xvfb, with others' builds beside it), so that a change which makes a figure
// three times slower fails, while the noise of a shared machine does not; the budgets
// below say what they were set from. Prints one line per figure: what, the figure, the
// budget, PASS or FAIL, and exits 1 when any fails. The figures of whole processes
// (start-up, memory, walkthrough speed) come from bench/run_bench.sh.
//
// The draw figure needs a display (run_bench.sh starts Xvfb): without one it is a FAIL.
//
// Sections: the game on in-memory services; the draw walk; measuring; the figures.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "art/art_loader.h"
#include "bench/into_level.h"
#include "frontends/desktop/mesh.h"
#include "frontends/desktop/renderer.h"
#include "platform/services.h"
#include "platform/stores.h"
#include "shell/game_host.h"

namespace kh {
namespace {

// ---- the game on in-memory services ----

struct Game {
  RecordingSound sound;
  MemoryStoreProvider stores;
  ScriptedNetwork network;
  ScriptedApp app;
  DebugLog log{false};
  std::unique_ptr<GameHost> host;

  Game() {
    HostOptions o;
    o.artDir = KH_BENCH_ART_DIR;
    o.ads = "none";
    host = std::make_unique<GameHost>(o, Services{&sound, &stores, &network, &app, &log});
    host->start();
  }
  ~Game() { host.reset(); }
  Runtime& rt() { return host->runtime(); }
  Point centreOf(const std::string& path) { return bench::centreOf(rt(), path); }
  void tap(const std::string& path) { bench::tapAt(rt(), path); }
  // From a fresh start to level n's first scene, unlocking it on the way.
  void intoLevel(int n) { bench::intoLevel(rt(), n); }
  static std::string level(int n) { return bench::levelPath(n); }
};

// ---- the animations of a room ----
// What moves in a room while a player plays, kept running for the engine and draw figures:
// the panel scrolling a page and back, as its arrows do, and an item's picture flying from
// the scene to the panel's first slot, as a pick-up does. Both are the game's own tweens
// on the game's own clips.
struct Animations {
  Runtime& rt;
  ClipPtr cont, called;
  int laps = 0;  // tweens run to their end

  Animations(Runtime& r, const std::string& level) : rt(r) {
    cont = rt.root()->find(level + "PAN_MC.CONT_MC");
    called = rt.root()->find(level + "called");
    if (!cont || !called) {
      std::fprintf(stderr, "kelmoor_bench: no panel or fly-in picture in %s\n", level.c_str());
      std::exit(1);
    }
    scroll(true);
    fly();
  }
  void scroll(bool up) {
    rt.tween(cont, cont->x(), up ? -340 : 0, 0.3, Ease::Default, [this, up] {
      ++laps;
      scroll(!up);
    }, Owner::none());
  }
  void fly() {
    called->gotoAndStop(1);
    called->setPosition(450, 260);
    rt.tween(called, 45, 95, 0.5, Ease::SineIn, [this] {
      ++laps;
      fly();
    }, Owner::none());
  }
};

// ---- the desktop window ----
// The desktop's renderer on a window of the desktop's default size, as the game opens it:
// a frame is drawn and presented as the desktop loop does when the stage changed.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<desktop::StageRenderer> stage;

  Window() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    if (TTF_Init() != 0) return;
    window = SDL_CreateWindow("Kelmoor Hollows bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1200, 720,
                              SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer) stage = std::make_unique<desktop::StageRenderer>(renderer);
  }
  ~Window() {
    stage.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
  }
  bool open() const { return stage != nullptr; }
  void frame(const Runtime& rt) {
    stage->draw(rt);
    SDL_RenderPresent(renderer);
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
  }
};

// The mesh of a frame alone, for the size of a scene's first frame (its triangles built).
struct MeshOf {
  desktop::ShapeCache cache;
  desktop::Mesh mesh;
  int shapes = 0;

  void frame(const Runtime& rt, int w, int h) {
    mesh.clear();
    shapes = 0;
    mesh.setVisibleArea(Rect{0, 0, double(w), double(h)});
    walk(*rt.root(), Transform{w / rt.stageWidth(), h / rt.stageHeight(), 0, 0}, 1.0);
    cache.endFrame();
  }
  void walk(const Clip& c, const Transform& parent, double alpha) {
    if (!c.visible()) return;
    alpha *= std::clamp(c.alpha(), 0.0, 1.0);
    if (alpha < 1.0 / 512) return;
    Transform t = c.localTransform().then(parent);
    for (const Shape* s : c.currentShapes()) {
      mesh.append(cache.piece(*s, t.sx, t.sy), float(t.tx), float(t.ty), alpha);
      ++shapes;
    }
    for (const ClipPtr& k : c.children()) walk(*k, t, alpha);
  }
};

// ---- measuring ----

using Clock = std::chrono::steady_clock;

// Mean milliseconds per run of `work` over `runs` runs; `between` runs untimed before each.
double meanMs(int runs, const std::function<void()>& work, const std::function<void()>& between = {}) {
  double total = 0;
  for (int i = 0; i < runs; ++i) {
    if (between) between();
    auto t0 = Clock::now();
    work();
    total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  }
  return total / runs;
}

int failures = 0;

// One figure against its budget: lower is better unless `atLeast`.
// KH_BENCH_BUDGET_SCALE scales every budget (0.1: a tenth of it), to see the bench fail.
void report(const std::string& what, double value, const char* unit, double budget, bool atLeast = false) {
  static const double scale = [] {
    const char* s = std::getenv("KH_BENCH_BUDGET_SCALE");
    return s && *s ? std::atof(s) : 1.0;
  }();
  budget = atLeast ? budget / scale : budget * scale;
  bool pass = atLeast ? value >= budget : value <= budget;
  failures += pass ? 0 : 1;
  std::printf("%-58s %10.3f %-3s budget %s %8.3f %-3s  %5.1f%%  %s\n", what.c_str(), value, unit, atLeast ? ">=" : "<=",
              budget, unit, budget > 0 ? 100.0 * value / budget : 0.0, pass ? "PASS" : "FAIL");
  std::fflush(stdout);
}

// ---- the figures ----

// The scene of a level whose frame draws the most shapes (1..4), and that count.
std::pair<int, int> heaviestScene(int n) {
  Game g;
  g.intoLevel(n);
  MeshOf walk;
  int best = 1, most = -1;
  for (int s = 1; s <= 4; ++s) {
    if (s > 1) g.tap(Game::level(n) + "RightBtn");
    g.rt().advance(100);
    walk.frame(g.rt(), 1200, 720);
    if (walk.shapes > most) {
      most = walk.shapes;
      best = s;
    }
  }
  return {best, most};
}

void levelFigures(int n, Window& window) {
  auto [scene, shapes] = heaviestScene(n);
  std::printf("-- level %d: heaviest scene %d (%d shapes drawn)\n", n, scene, shapes);
  Game g;
  g.intoLevel(n);
  const std::string L = Game::level(n);
  for (int s = 1; s < scene; ++s) g.tap(L + "RightBtn");
  g.rt().advance(100);
  Runtime& rt = g.rt();

  // A tap, from pointer down to the handled event: the arrow out of the scene and back is
  // two taps, each a scene rebuild (the scene swapped, every spot of it armed). Measured
  // at 5.5-10.5 us: budget 30 us.
  std::string away = scene < 4 ? "RightBtn" : "LeftBtn", back = scene < 4 ? "LeftBtn" : "RightBtn";
  Point awayAt = g.centreOf(L + away);
  double rebuild = meanMs(200, [&] { rt.tap(g.centreOf(L + back)); }, [&] { rt.tap(awayAt); });
  report("level " + std::to_string(n) + " scene rebuild (arrow tap to every spot armed)", rebuild * 1000, "us", 30);
  // A tap that lands on the scene's wall: hit testing and the event's way up the tree.
  // Measured at 2.2-4.7 us: budget 14 us.
  Point pointer{450, 260};
  double tap = meanMs(1000, [&] { rt.tap(pointer); });
  report("level " + std::to_string(n) + " tap from down to the handled event", tap * 1000, "us", 14);

  // Engine work per frame with the room's animations running: a timeline tick with the
  // tweens' steps (and the countdown's timer once a second, whatever scripts fall due),
  // then a hit test where the pointer rests. Measured at 1.1-2.2 us: budget 6 us.
  Animations moving(rt, L);
  double engine = meanMs(1800, [&] {
    rt.advance(rt.frameIntervalMs());
    volatile bool hit = rt.hitTest(pointer) != nullptr;
    (void)hit;
  });
  std::printf("   (the panel's scroll and the fly-in ran to their end %d times while measured)\n", moving.laps);
  report("level " + std::to_string(n) + " engine work per frame, animations running", engine * 1000, "us", 6);

  // The first frame of the scene builds its shapes' triangles; its mesh's size is printed.
  MeshOf mesh;
  auto t0 = Clock::now();
  mesh.frame(rt, 1200, 720);
  double first = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  std::printf("   (first frame of the scene, building its shapes' triangles: %.3f ms; %zu vertices, %zu triangles)\n",
              first, mesh.mesh.vertices().size(), mesh.mesh.indices().size() / 3);
  // A changed frame drawn into the desktop window and presented, as the desktop loop does
  // while the animations run. Measured at 14-20 ms under Xvfb (the present, a copy of the
  // window's pixels to the X server, is most of it): budget 48 ms.
  if (!window.open()) {
    report("level " + std::to_string(n) + " draw and present per changed frame (no display)", 0, "ms", -1);
    return;
  }
  window.frame(rt);  // the renderer's own first frame: its textures and triangles made
  double drawn = meanMs(60, [&] { window.frame(rt); }, [&] { rt.advance(rt.frameIntervalMs()); });
  report("level " + std::to_string(n) + " draw and present per changed frame (window)", drawn, "ms", 48);
}

void artFigures() {
  auto start = [] { return loadArtDir(KH_BENCH_ART_DIR, true); };
  // Measured at 0.75 ms: budget 2.5 ms.
  double atStart = meanMs(10, [&] { auto lib = start(); });
  report("art read at start-up (screens and shared art)", atStart, "ms", 2.5);
  for (int n = 1; n <= 3; ++n) {
    const std::string level = "L" + std::to_string(n);
    std::shared_ptr<SymbolLibrary> lib;
    double open = meanMs(5, [&] {
      lib->find("Level" + std::to_string(n));
      lib->find(level + "_Clip1");        // the room the level opens in
      lib->find("puz_L1_Z_1_CLIP3");  // every level's puzzles sit in one shared file
    }, [&] { lib = start(); });
    // Measured at 2.0-2.1 ms (3.2-3.9 ms when a level read all its rooms as it opened): budget 6 ms.
    report("art read when level " + std::to_string(n) + " opens (first room, puzzles)", open, "ms", 6);
    // A level's other rooms are read as each first shows: the slowest of them.
    double room = 0;
    for (int r = 2; r <= 4; ++r) {
      room = std::max(room, meanMs(5, [&] { lib->find(level + "_Clip" + std::to_string(r)); },
                                   [&] { lib = start(); lib->find("Level" + std::to_string(n)); }));
    }
    // Measured at 0.53-0.77 ms: budget 2 ms.
    report("art read when a room of level " + std::to_string(n) + " first shows (the slowest)", room, "ms", 2);
  }
  double all = meanMs(3, [] { auto lib = loadArtDir(KH_BENCH_ART_DIR); });
  std::printf("   (all the art at once, as the game read it before: %.1f ms)\n", all);
}

void stillFigures() {
  Game g;
  g.rt().advance(4500);
  for (int t = 0; t < 500; t += 16) {
    g.rt().advance(16);
    g.rt().takeStageChanged();
  }
  int presents = 0;
  for (int t = 0; t < 3000; t += 16) {
    g.rt().advance(16);
    presents += g.rt().takeStageChanged() ? 1 : 0;
  }
  report("frames a still stage presents (title page, 3 s)", presents, "", 0);
}

}  // namespace
}  // namespace kh

int main() {
  std::printf("%-58s %14s %22s\n", "figure", "measured", "budget");
  kh::stillFigures();
  kh::artFigures();
  kh::Window window;
  for (int n = 1; n <= 3; ++n) kh::levelFigures(n, window);
  return kh::failures == 0 ? 0 : 1;
}
