// Spot kinds around one item used on a target: the use spot, the lid spot (a lid opens
// first), the switch (a lever thrown after the item goes in), the replay spot (a view
// played again and again once mended), the reveal spot (what a flag reveals in the
// scene) and the look spot (a close-up read by opening it). Each kind is one class
// configured by a small row of numbers.
//
// Every state is derived afresh from the flags and taken marks each time a script runs.
// The lid that offers nothing and the switch end their work by closing the zoom view
// themselves, 300 ms after their last animation; what their done flag unlocks then
// starts in the rebuilt scene.
#pragma once

#include <string>
#include <vector>

#include "model/room.h"
#include "model/spot.h"

namespace kh::spots {

// ---------------------------------------------------------------- use spot

// Close-up labels "a1" waiting (hitMc takes the needed item), "a2" using, "a3" done,
// offering every item of its list (none, one, or more: the tool board of the cellar gives
// the crank and the door handle). The scene picture shows "a2" once the done flag is set.
struct UseDef {
  std::string name;         // the spot's prefix, Z_<n>_CLIP<s>
  int needs = 0;            // the item hitMc takes
  int done = 0;             // the flag the use sets
  std::vector<int> offers;  // the items offered on "a3"
};

class UseSpot : public Spot {
 public:
  explicit UseSpot(UseDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;
  const UseDef& def() const { return d_; }

 private:
  UseDef d_;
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
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;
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
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;

 private:
  RevealDef d_;
};

// ---------------------------------------------------------------- switch spot

// Close-up "a1" waiting (hitMc takes the needed item), "a2" using, "a3" the switch
// (clickmc), "a4" switching, "a5" done: 300 ms later the switched flag is set, the room's
// own scripts run again (the lights they bind come on) and the zoom view closes.
struct SwitchDef {
  std::string name;
  int scene = 0;
  int needs = 0;
  int used = 0;
  int switched = 0;
};

class SwitchSpot : public Spot {
 public:
  explicit SwitchSpot(SwitchDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;

 private:
  SwitchDef d_;
};

// ---------------------------------------------------------------- look spot

// No close-up scripts: opening it is all there is to do, and sets its flag.
class LookSpot : public Spot {
 public:
  explicit LookSpot(int seen) : seen_(seen) {}
  void closeUp(Room& room, const ClipPtr& spot) override { room.setFlag(seen_); }
  void steps(const LevelDef&, solver::StepList& out) const override {
    out.add({.kind = solver::Step::Look, .what = "read it -> " + solver::flagText(seen_), .setFlags = {seen_}, .showsClue = true});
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
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;

 private:
  ReplayViewDef d_;
};

}  // namespace kh::spots
