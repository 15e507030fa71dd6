// The game's costs on its real content, each against its budget: the engine's work per
// frame in the heaviest scene of each level (timeline tick, timers, pending scripts, a hit
// test), a tap, a scene rebuild, the draw list and mesh of a changed frame, reading the art
// at start and when a level opens, and the frames a still stage presents.
//
// Prints one line per figure: what, the figure, the budget, PASS or FAIL. The figures of
// whole processes (start-up, memory, walkthrough speed) come from bench/run_bench.sh.
//
// Sections: the game on in-memory services; the draw walk; measuring; the figures.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/art_loader.h"
#include "frontends/desktop/mesh.h"
#include "platform/services.h"
#include "platform/stores.h"
#include "shell/game_host.h"

namespace kh {
namespace {

constexpr double kFrameMs = 1000.0 / 60;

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
  ClipPtr at(const std::string& path) { return rt().root()->find(path); }
  Point centreOf(const std::string& path) {
    ClipPtr c = at(path);
    if (!c) {
      std::fprintf(stderr, "kelmoor_bench: no clip at %s\n", path.c_str());
      std::exit(1);
    }
    return c->stageBounds().centre();
  }
  void tap(const std::string& path) { rt().tap(centreOf(path)); }
  // From a fresh start to level n's first scene, unlocking it on the way.
  void intoLevel(int n) {
    rt().advance(4500);
    tap("play_btn");
    tap("next_btns");
    if (n > 1) {
      tap("L" + std::to_string(n));
      tap("level_ad.levelYes");
      rt().advance(500);
    }
    tap("L" + std::to_string(n));
    rt().advance(100);
    tap(level(n) + "play_btn");
    rt().advance(1500);
  }
  static std::string level(int n) { return "StartGameMc.MainGameMc" + std::to_string(n) + "."; }
};

// ---- the draw walk ----
// What the desktop renderer does for a frame short of handing triangles to SDL: the tree
// walk with its transforms, alpha and glow bounds, and every shape's piece placed.
struct DrawWalk {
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
    if (!c.glows().empty()) benchmarkSink += t.apply(c.localBounds()).width();
    for (const Shape* s : c.currentShapes()) {
      mesh.append(cache.piece(*s, t.sx, t.sy), float(t.tx), float(t.ty), alpha);
      ++shapes;
    }
    for (const ClipPtr& k : c.children()) walk(*k, t, alpha);
  }
  double benchmarkSink = 0;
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
void report(const std::string& what, double value, const char* unit, double budget, bool atLeast = false) {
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
  DrawWalk walk;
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

void levelFigures(int n) {
  auto [scene, shapes] = heaviestScene(n);
  std::printf("-- level %d: heaviest scene %d (%d shapes drawn)\n", n, scene, shapes);
  Game g;
  g.intoLevel(n);
  const std::string L = Game::level(n);
  for (int s = 1; s < scene; ++s) g.tap(L + "RightBtn");
  g.rt().advance(100);
  Runtime& rt = g.rt();

  // Engine work per frame: a timeline tick (with the countdown's timer once a second and
  // whatever scripts fall due), then a hit test where the pointer rests.
  Point pointer{450, 260};
  double engine = meanMs(1800, [&] {
    rt.advance(rt.frameIntervalMs());
    volatile bool hit = rt.hitTest(pointer) != nullptr;
    (void)hit;
  });
  report("level " + std::to_string(n) + " engine work per frame (tick + hit test)", engine * 1000, "us",
         0.02 * kFrameMs * 1000);

  // A tap, from pointer down to the handled event: the arrow out of the scene and back is
  // two taps, each a scene rebuild (the scene swapped, every spot of it armed).
  std::string away = scene < 4 ? "RightBtn" : "LeftBtn", back = scene < 4 ? "LeftBtn" : "RightBtn";
  Point awayAt = g.centreOf(L + away);
  double rebuild = meanMs(200, [&] { rt.tap(g.centreOf(L + back)); }, [&] { rt.tap(awayAt); });
  report("level " + std::to_string(n) + " scene rebuild (arrow tap to every spot armed)", rebuild * 1000, "us",
         0.02 * kFrameMs * 1000);
  // A tap that lands on the scene's wall: hit testing and the event's way up the tree.
  double tap = meanMs(1000, [&] { rt.tap(pointer); });
  report("level " + std::to_string(n) + " tap from down to the handled event", tap * 1000, "us",
         0.02 * kFrameMs * 1000);

  // The draw list and the mesh of a changed frame of this scene, at the window's size.
  DrawWalk walk;
  auto t0 = Clock::now();
  walk.frame(rt, 1200, 720);
  double first = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  double changed = meanMs(300, [&] { walk.frame(rt, 1200, 720); }, [&] { rt.advance(rt.frameIntervalMs()); });
  std::printf("   (first frame of the scene, building its shapes' triangles: %.3f ms; %zu vertices, %zu triangles)\n",
              first, walk.mesh.vertices().size(), walk.mesh.indices().size() / 3);
  report("level " + std::to_string(n) + " draw list + mesh per changed frame", changed, "ms", 1.0);
}

void artFigures() {
  auto start = [] { return loadArtDir(KH_BENCH_ART_DIR, true); };
  double atStart = meanMs(10, [&] { auto lib = start(); });
  report("art read at start-up (screens and shared art)", atStart, "ms", 30);
  for (int n = 1; n <= 3; ++n) {
    std::shared_ptr<SymbolLibrary> lib;
    double open = meanMs(5, [&] {
      lib->find("Level" + std::to_string(n));
      lib->find("puz_L1_Z_1_CLIP3");  // every level's puzzles sit in one shared file
    }, [&] { lib = start(); });
    report("art read when level " + std::to_string(n) + " opens (its art and the puzzles')", open, "ms", 100);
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
  for (int n = 1; n <= 3; ++n) kh::levelFigures(n);
  return kh::failures == 0 ? 0 : 1;
}
