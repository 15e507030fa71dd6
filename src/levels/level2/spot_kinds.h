// The kinds of zoom spot the cellar adds to those of the old study (which it reuses from
// levels/level1/spot_kinds.h: the use spot and the helpers). Each kind is one class
// configured by a small row of numbers; the 23 spots of the level are rows of these
// kinds and of the dial locks (spots.cpp).
//
// Every state is derived afresh from the flags and taken marks each time a script runs.
// Four close-ups end their work by closing the zoom view themselves, 300 ms after their
// last animation: the barrel and the wall hatch (lid spots), the light switch and the
// iron door. What their done flag unlocks then starts in the rebuilt scene.
//
// Sections: use spot with two items; swap spot; swap spot behind an item; lid spot;
// reveal spot; switch spot and the lights; look spot; replay spot; exit door.
#pragma once

#include <string>
#include <vector>

#include "engine/level_controller.h"
#include "engine/spot.h"
#include "puzzles/dial_lock.h"
#include "puzzles/swap_puzzle.h"

namespace kh::level2 {

// How long a close-up that closes itself waits after its last animation.
inline constexpr int kSelfCloseMs = 300;

// ---------------------------------------------------------------- use spot, two items

// As the old study's use spot, close-up "a1" waiting, "a2" using, "a3" done, but offering
// every item of a list on "a3" (the tool board gives the crank and the door handle).
struct PairUseDef {
  std::string name;
  int needs = 0;
  int done = 0;
  std::vector<int> offers;
};

class PairUseSpot : public Spot {
 public:
  explicit PairUseSpot(PairUseDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;

 private:
  PairUseDef d_;
};

// ---------------------------------------------------------------- swap spot

// Close-up "a1" closed (a tap on clickmc opens the puzzle as a deeper view, which Down
// leaves for "a1"), "a2" the puzzle, "a3" success, "a4" done with the reward.
class PlainSwapSpot : public Spot {
 public:
  explicit PlainSwapSpot(const SwapDef& def) : def_(def), puzzle_(def) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;
  SwapPuzzle& puzzle() { return puzzle_; }

 private:
  const SwapDef& def_;
  SwapPuzzle puzzle_;
};

// ---------------------------------------------------------------- swap spot behind an item

// Close-up "a1" closed, "a2" using (hitMc takes the needed item), "a3" used, "a4" the
// puzzle, "a5" success, "a6" done. The tap on clickmc opens a deeper view at the first
// step not yet done; the child `hit1` of the close-up and of the scene picture shows
// whether the item is in.
struct BehindItemDef {
  std::string name;
  int needs = 0;
  int used = 0;
  const SwapDef* puzzle = nullptr;
};

class BehindItemSwapSpot : public Spot {
 public:
  explicit BehindItemSwapSpot(BehindItemDef d) : d_(std::move(d)), puzzle_(*d_.puzzle) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;
  SwapPuzzle& puzzle() { return puzzle_; }

 private:
  BehindItemDef d_;
  SwapPuzzle puzzle_;
};

// ---------------------------------------------------------------- lid spot

// Close-up "a1" closed (a tap on clickmc plays the lid open), "a2" opening, "a3" waiting
// (hitMc takes the needed item), "a4" using, "a5" done. The done flag is set on "a4", as
// the item goes in; on "a5" the spot either offers its item or closes itself.
struct LidDef {
  std::string name;
  int opened = 0;
  int needs = 0;
  int done = 0;
  int offers = 0;          // offered on "a5"; 0: the spot closes itself there
  // The barrel: its picture shows it shut again once done, and the first time it does,
  // the flag `shownDone` is set and spot `rebind` of the scene is bound again so that
  // what lay behind it is revealed at once.
  bool shutWhenDone = false;
  int scene = 0, shownDone = 0, rebind = 0;
};

class LidSpot : public Spot {
 public:
  explicit LidSpot(LidDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;
  const LidDef& def() const { return d_; }

 private:
  LidDef d_;
};

// ---------------------------------------------------------------- reveal spot

// The scene picture "a1" before, "a2" revealing (input off), "a3" revealed; the reveal
// plays once, when the trigger flag is first seen set. The close-up "a1" is empty, "a2"
// shows the item to take.
struct RevealDef {
  std::string name;
  int trigger = 0;
  int revealed = 0;
  int offers = 0;
};

class RevealSpot : public Spot {
 public:
  explicit RevealSpot(RevealDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;

 private:
  RevealDef d_;
};

// ---------------------------------------------------------------- switch spot and lights

// Close-up "a1" waiting (hitMc takes the fuse), "a2" using, "a3" the switch (clickmc),
// "a4" switching, "a5" done: 300 ms later the switched flag is set, the lights are bound
// and the zoom view closes.
struct SwitchDef {
  std::string name;
  int needs = 0;
  int used = 0;
  int switched = 0;
};

class SwitchSpot : public Spot {
 public:
  explicit SwitchSpot(SwitchDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;

 private:
  SwitchDef d_;
};

// The lights of the storeroom: `LightMc` of Clip2, "a1" dark, "a2" coming on (input off),
// "a3" lit. Once the switch is thrown every set-up of the storeroom plays them until they
// are fully on; then the lit flag is set and the chalkboard can be opened.
inline constexpr int kSwitchedFlag = 11;
inline constexpr int kLitFlag = 12;
void LightFun(LevelController& lc);
// The lights as a step of the level model: they come on as the storeroom is entered.
void lightSteps(solver::StepList& out);

// ---------------------------------------------------------------- look spot

// No close-up scripts: opening it is all there is to do, and sets its flag.
class LookSpot : public Spot {
 public:
  explicit LookSpot(int seen) : seen_(seen) {}
  void closeUp(LevelController& lc, const ClipPtr& spot) override { lc.setFlag(seen_); }
  void steps(const LevelDef&, solver::StepList& out) const override {
    out.add({.kind = solver::Step::Look, .what = "read it -> " + solver::flagText(seen_), .setFlags = {seen_}});
  }

 private:
  int seen_;
};

// ---------------------------------------------------------------- replay spot

// Close-up "a1" waiting (hitMc takes the needed item), "a2" using, "a3" the view
// (clickmc plays it), "a4" playing, "a5" its end, back to "a3". Every play sets the
// played flag again. The scene picture shows "a2" once used and "a3" once the puzzle the
// view tells of is solved.
struct ReplayViewDef {
  std::string name;
  int needs = 0;
  int used = 0;
  int played = 0;
  int solvedElsewhere = 0;
};

class ReplaySpot : public Spot {
 public:
  explicit ReplaySpot(ReplayViewDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;

 private:
  ReplayViewDef d_;
};

// ---------------------------------------------------------------- exit door

// The iron door, scene 4 spot 7: close-up "a1" closed, "a2" using (hitMc takes the door
// handle), "a3" used, "a4" the dial face, "a5" opening, "a6" open. A tap on clickmc opens
// a deeper view at the first step not yet done. Solving the lock uses up the note; 300 ms
// after the opening the view closes itself and the door opens in the scene.
struct IronDoorDef {
  std::string name;
  int needs = 0;
  int used = 0;
  int closed = 0;  // set when the view closes itself
};

class IronDoorSpot : public Spot {
 public:
  IronDoorSpot(IronDoorDef d, const DialDef& lock) : d_(std::move(d)), lock_(lock) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;
  DialLock& lock() { return lock_; }

 private:
  IronDoorDef d_;
  DialLock lock_;
};

}  // namespace kh::level2
