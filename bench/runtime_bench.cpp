// The runtime's hot paths: one timeline tick (frames entered, scripts run, the pending
// queue drained) and one hit test on a scene-sized tree.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "art/art_loader.h"
#include "platform/runtime.h"

namespace kh {
namespace {

// 20 rooms of 12 spots, each spot a square with a picture: 501 clips under the root.
const char* kArt = R"({
  "symbols": {
    "Root": { "frames": 1 },
    "Room": { "frames": 1, "shapes": [ {"rect": [0, 0, 700, 440], "fill": "#223"} ] },
    "Spot": { "frames": 10, "shapes": [ {"rect": [0, 0, 40, 40], "fill": "#a33"} ],
              "children": [ {"name": "pic", "symbol": "Pic", "at": [5, 5]} ] },
    "Pic":  { "frames": 1, "shapes": [ {"ellipse": [0, 0, 30, 30], "fill": "#3a3"} ] }
  } })";

struct Bench {
  Bench() {
    auto lib = std::make_shared<SymbolLibrary>();
    addArt(*lib, nlohmann::json::parse(kArt), "bench.json");
    finishArt(*lib);
    rt = std::make_unique<Runtime>(lib, Services{&sound, &stores, &network, &app, &log});
    root = rt->make("Root", "root");
    rt->setRoot(root);
    for (int r = 0; r < 20; ++r) {
      ClipPtr room = rt->make("Room", "room" + std::to_string(r));
      room->setPosition(100, 40);
      root->addChild(room);
      for (int s = 0; s < 12; ++s) {
        ClipPtr spot = rt->make("Spot", "spot" + std::to_string(s));
        spot->setPosition(20 + 50 * s, 20 + 15 * r);
        room->addChild(spot);
      }
    }
  }
  RecordingSound sound;
  MemoryStoreProvider stores;
  ScriptedNetwork network;
  ScriptedApp app;
  DebugLog log{false};
  std::unique_ptr<Runtime> rt;
  ClipPtr root;
};

// Every spot plays; each frame it enters runs a script that registers a script for the
// frame its (stopped) picture shows, so every tick also drains one pending script per spot.
void BM_TimelineTickWithPendingDrain(benchmark::State& state) {
  Bench b;
  long pendingRuns = 0;
  int spots = 0;
  for (auto& room : b.root->children())
    for (auto& spot : room->children()) {
      ++spots;
      spot->play();
      ClipPtr pic = spot->child("pic");
      for (int f = 1; f <= spot->totalFrames(); ++f)
        spot->addFrameScript(f, [&pendingRuns, pic] { pic->addFrameScript(1, [&pendingRuns] { ++pendingRuns; }); });
    }
  b.rt->drain();
  pendingRuns = 0;
  for (auto _ : state) b.rt->dispatch([&] { b.rt->tickTimeline(); });
  state.counters["playing"] = spots;
  state.counters["pending/tick"] = double(pendingRuns) / double(state.iterations());
}
BENCHMARK(BM_TimelineTickWithPendingDrain);

// A point that only the bottom room's background covers: every clip above it is visited.
void BM_HitTest500Clips(benchmark::State& state) {
  Bench b;
  b.root->childAt(0)->setPosition(0, 0);  // the bottom room sticks out to the left
  const Point p{50, 400};
  for (auto _ : state) benchmark::DoNotOptimize(b.rt->hitTest(p));
  int clips = 0;
  std::vector<ClipPtr> walk{b.root};
  while (!walk.empty()) {
    ClipPtr c = walk.back();
    walk.pop_back();
    ++clips;
    for (auto& k : c->children()) walk.push_back(k);
  }
  state.counters["clips"] = clips;
  if (b.rt->hitTest(p) != b.root->childAt(0)) state.SkipWithError("the point does not reach the bottom room");
}
BENCHMARK(BM_HitTest500Clips);

}  // namespace
}  // namespace kh

BENCHMARK_MAIN();
