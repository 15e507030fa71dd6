// The kinds of zoom spot the glasshouse adds to those of the old study (its use spots are
// the study's, levels/level1/spot_kinds.h): the swap spot opened by a tap, the swap spot
// behind an item of scene 1, and the glass door out. Each is configured by a small row of
// numbers; the 26 spots of the level are rows of these kinds (spots.cpp).
//
// Every state is derived afresh from the flags and taken marks each time one of the
// scripts runs, so a visit always opens on the look the player's steps have made.
#pragma once

#include <string>

#include "engine/level_controller.h"
#include "engine/spot.h"
#include "puzzles/swap_puzzle.h"

namespace kh::level3 {

// ---------------------------------------------------------------- swap spot

// Close-up labels "a1" closed (a tap on clickmc opens the puzzle), "a2" the puzzle, "a3"
// success, "a4" done with the reward. While the puzzle shows, Down returns the close-up
// to "a1". The scene picture shows "a2" once the puzzle is solved.
class TapSwapSpot : public Spot {
 public:
  explicit TapSwapSpot(const SwapDef& d) : puzzle_(d) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;
  SwapPuzzle& puzzle() { return puzzle_; }

 private:
  SwapPuzzle puzzle_;
};

// ---------------------------------------------------------------- swap spot behind an item

// Close-up labels "a1" closed (clickmc), "a2" using (hitMc takes the needed item), "a3"
// the item goes in, "a4" the puzzle, "a5" success, "a6" done. Both the close-up and the
// scene picture carry `hit1`, on "a2" once the item is in. A tap on clickmc goes to the
// furthest state reached; Down leaves the puzzle back to "a1".
struct ItemSwapDef {
  int needs = 0;
  int used = 0;  // set as the needed item goes in
  const SwapDef* puzzle = nullptr;
};

class ItemSwapSpot : public Spot {
 public:
  explicit ItemSwapSpot(ItemSwapDef d) : d_(d), puzzle_(*d_.puzzle) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;
  SwapPuzzle& puzzle() { return puzzle_; }

 private:
  ItemSwapDef d_;
  SwapPuzzle puzzle_;
};

// ---------------------------------------------------------------- the glass door

// Close-up labels "a1" waiting (hitMc takes the key), "a2" using, "a3" done. A moment
// after the key has gone in the view closes by itself and the door in the scene picture
// ("a2", its clip `door`) opens; input stays off until the door has opened.
struct GlassDoorDef {
  int needs = 0;
  int used = 0;    // the level's door ready flag
  int closed = 0;  // set as the view closes by itself
  int closeMs = 300;
};

class GlassDoorSpot : public Spot {
 public:
  explicit GlassDoorSpot(GlassDoorDef d) : d_(d) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;

 private:
  GlassDoorDef d_;
};

}  // namespace kh::level3
