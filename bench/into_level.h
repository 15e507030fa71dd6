// The benchmarks' way into a level: from a fresh start, through the title and the level
// select (unlocking the level on the way), to the level's first room, by taps on the
// stage as a player makes them.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/runtime.h"

namespace kh::bench {

// The path of level n's clip, with a dot to name its children.
inline std::string levelPath(int n) { return "StartGameMc.MainGameMc" + std::to_string(n) + "."; }

// The centre of the clip at a path; a missing clip ends the benchmark (the art changed).
inline Point centreOf(Runtime& rt, const std::string& path) {
  ClipPtr c = rt.root()->find(path);
  if (!c) {
    std::fprintf(stderr, "benchmark: no clip at %s\n", path.c_str());
    std::exit(1);
  }
  return c->stageBounds().centre();
}

inline void tapAt(Runtime& rt, const std::string& path) { rt.tap(centreOf(rt, path)); }

inline void intoLevel(Runtime& rt, int n) {
  rt.advance(4500);
  tapAt(rt, "play_btn");
  tapAt(rt, "next_btns");
  if (n > 1) {
    tapAt(rt, "L" + std::to_string(n));
    tapAt(rt, "level_ad.levelYes");
    rt.advance(500);
  }
  tapAt(rt, "L" + std::to_string(n));
  rt.advance(100);
  tapAt(rt, levelPath(n) + "play_btn");
  rt.advance(1500);
}

}  // namespace kh::bench
