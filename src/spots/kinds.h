// What the library of spot kinds shares: where a spot entry stands, what a kind's reader
// makes of it, and the puzzle parts of the kinds that host a swap or a lock. Each kind is
// declared beside its behaviour (spots/kind_decl.h); a level's own behaviours (named by
// "kind": "script", "script": "level1.bust") are declared the same way by the level
// scripts (levels/scripts.h).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/spot.h"
#include "puzzles/dial_lock.h"
#include "puzzles/swap_puzzle.h"
#include "spots/params.h"

namespace kh {

// Where a spot entry stands: spot m<spot> of scene <scene>, named Z_<spot>_CLIP<scene>.
struct SpotPlace {
  int level = 0, scene = 0, spot = 0;
  int sceneSpots = 0;  // how many spots the scene has
  std::string name;
};

// What a kind makes of an entry: a fresh spot on every call (each run of a level gets its
// own), and the puzzle instances it holds, for whoever lists a level's puzzles.
struct SpotMade {
  std::function<std::unique_ptr<Spot>()> make;
  std::vector<std::shared_ptr<const SwapDef>> swaps;
  std::vector<std::shared_ptr<const DialDef>> dials;
};

using SpotReader = std::function<SpotMade(const Params&, const SpotPlace&)>;

// Every kind's name, "a, b, c", for messages (spot kinds, or spot scripts).
std::string kindNames();
std::string spotScriptNames();

struct KeyDecl;

namespace spots {

// The keys every swap puzzle reads (readSwap), and a lock's (readLock), for the kinds
// that host them to declare.
std::vector<KeyDecl> swapKeys();
std::vector<KeyDecl> lockKeys(DialDef::Mode mode);

// The puzzle parts of an entry, for kinds and level scripts that host a puzzle.
struct SwapLabels {
  const char* setup;
  const char* success;
  const char* end;
  bool endsDeeperView;
};
SwapDef readSwap(const Params& p, const SpotPlace& at, const SwapLabels& labels);
// A lock of dials ("dials") or of buttons pressed in order ("ordered"), on the close-up
// labels of `labels` (closed, face, opening, open).
DialDef readLock(const Params& p, const SpotPlace& at, DialDef::Mode mode, const DialDef& labels = {});

}  // namespace spots
}  // namespace kh
