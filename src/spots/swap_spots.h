// The spot kinds that host a swap puzzle (puzzles/swap_puzzle.h), each holding its
// puzzle instance:
//  - the tap swap spot: a tap on the cover opens the puzzle as a deeper view;
//  - the item swap spot: the needed item goes in first, then the puzzle, in a deeper view;
//  - the tap-and-item swap spot: a tap opens a cover (its flag), the item goes in, and the
//    puzzle plays in the close-up itself.
// The scene picture shows the puzzle solved ("a2", or "a3" for the tap-and-item spot)
// once its solved flag is set.
#pragma once

#include <memory>
#include <string>

#include "model/room.h"
#include "model/spot.h"
#include "puzzles/swap_puzzle.h"

namespace kh::spots {

using SwapDefPtr = std::shared_ptr<const SwapDef>;

// A spot that hosts one swap puzzle.
class SwapHostingSpot : public Spot {
 public:
  explicit SwapHostingSpot(SwapDefPtr def) : def_(std::move(def)), puzzle_(*def_) {}
  SwapPuzzle& puzzle() { return puzzle_; }
  // The puzzle's next trade once its tiles are out; before that, what opens it.
  NextTap nextTap(Room& room, const ClipPtr& closeUp, const solver::Step& step) const override {
    if (step.kind == solver::Step::Solve)
      if (std::vector<ClipPtr> move = puzzle_.nextMove(closeUp); !move.empty()) return {move};
    return Spot::nextTap(room, closeUp, step);
  }

 protected:
  SwapDefPtr def_;
  SwapPuzzle puzzle_;
};

// Close-up labels "a1" closed (a tap on clickmc opens the puzzle), then the puzzle's
// setup, success and end labels ("a2", "a3", "a4"). While the puzzle shows, Down returns
// the close-up to "a1".
class TapSwapSpot : public SwapHostingSpot {
 public:
  using SwapHostingSpot::SwapHostingSpot;
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;
};

// Close-up labels "a1" closed (clickmc), "a2" using (hitMc takes the needed item), "a3"
// the item goes in, then the puzzle's labels ("a4", "a5", "a6"). Both the close-up and
// the scene picture carry `hit1`, on "a2" once the item is in. A tap on clickmc goes to
// the furthest state reached; Down leaves the puzzle back to "a1".
struct ItemSwapDef {
  int needs = 0;
  int used = 0;  // set as the needed item goes in
};

class ItemSwapSpot : public SwapHostingSpot {
 public:
  ItemSwapSpot(ItemSwapDef d, SwapDefPtr puzzle) : SwapHostingSpot(std::move(puzzle)), d_(d) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;

 private:
  ItemSwapDef d_;
};

// Close-up labels "a1" closed (a tap on clickmc opens it), "a2" using (hitMc takes the
// needed item), "a3" used, then the puzzle's labels ("a4", "a5", "a6"). The scene picture
// shows "a2" once the item is used and "a3" once the puzzle is solved.
struct TapUseSwapDef {
  int opened = 0;  // set by the tap on clickmc
  int needs = 0;
  int used = 0;    // set when the needed item goes in
};

class TapUseSwapSpot : public SwapHostingSpot {
 public:
  TapUseSwapSpot(TapUseSwapDef d, SwapDefPtr puzzle) : SwapHostingSpot(std::move(puzzle)), d_(d) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;

 private:
  TapUseSwapDef d_;
};

}  // namespace kh::spots
