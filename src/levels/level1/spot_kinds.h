// The kinds of zoom spot the old study is built from. Each kind is one class configured
// by a small row of numbers (the flags it sets and reads, the item it needs and the item
// it offers); the 22 spots of the level are rows of these kinds (spots.cpp). Two spots
// keep scripts of their own: the bust of scene 4, whose ending replays on every visit,
// and the exit door of scene 2.
//
// Every kind shows the spot's scene picture m<n>_2 on the spot's "a1" and registers the
// scripts of its close-up m<n>_1 on the spot's "a2"; every state is derived afresh from
// the flags and taken marks each time one of those scripts runs.
//
// Sections: helpers; use spot; swap spot behind a tap and an item; use spot with a
// replayed ending; exit door. The level's own puzzles (clue spot, order-tap and ball
// spots) are in level1_puzzles.h.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/level_controller.h"
#include "engine/spot.h"
#include "puzzles/swap_puzzle.h"

namespace kh::level1 {

// ---------------------------------------------------------------- helpers

// The close-up m<n>_1 and the scene picture m<n>_2 of a spot clip m<n>.
ClipPtr closeUpOf(const ClipPtr& spot);
ClipPtr pictureOf(const ClipPtr& spot);
// A named clip in a view or below it.
ClipPtr below(const ClipPtr& view, const std::string& name);
// Registers a frame script on a label of a clip, tied to the controller; the script gets
// the clip (it never runs once the clip is gone).
void onLabel(LevelController& lc, const ClipPtr& clip, const std::string& label,
             std::function<void(const ClipPtr&)> script);
// Makes the child `clickmc` of a close-up answer one tap under a handler name: the tap
// takes the answer away again and runs `then` with the close-up.
void armClick(LevelController& lc, const ClipPtr& closeUp, const std::string& handler,
              std::function<void(const ClipPtr&)> then);
// Shows a scene picture on a label and hides the picture obj<k>_0 of an item once taken.
void showPicture(LevelController& lc, const ClipPtr& picture, const std::string& label, int offered);

// ---------------------------------------------------------------- use spot

// Close-up labels "a1" waiting (hitMc takes the needed item), "a2" using, "a3" done.
// The scene picture shows "a2" once the done flag is set.
struct UseDef {
  std::string name;  // the spot's prefix, Z_<n>_CLIP<s>
  int needs = 0;     // the item hitMc takes
  int done = 0;      // the flag the use sets
  int offers = 0;    // the item offered on "a3", 0 for none
};

class UseSpot : public Spot {
 public:
  explicit UseSpot(UseDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;
  const UseDef& def() const { return d_; }

 private:
  UseDef d_;
};

// ---------------------------------------------------------------- swap spot

// Close-up labels "a1" closed (a tap on clickmc opens it), "a2" using (hitMc takes the
// needed item), "a3" used, "a4" the swap puzzle, "a5" success, "a6" done. The scene
// picture shows "a2" once the item is used and "a3" once the puzzle is solved.
struct SwapSpotDef {
  std::string name;
  int opened = 0;  // set by the tap on clickmc
  int needs = 0;
  int used = 0;    // set when the needed item goes in
  const SwapDef* puzzle = nullptr;  // its solved flag and reward are the spot's
};

class SwapSpot : public Spot {
 public:
  explicit SwapSpot(SwapSpotDef d) : d_(std::move(d)), puzzle_(*d_.puzzle) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;
  const SwapSpotDef& def() const { return d_; }
  SwapPuzzle& puzzle() { return puzzle_; }

 private:
  SwapSpotDef d_;
  SwapPuzzle puzzle_;
};

// ---------------------------------------------------------------- replayed ending

// The marble bust of scene 4: close-up labels "a1" waiting, "a2" using, "a3" ... "a4" the
// ending, "a5" done. Once the item is used every visit plays the ending again, with input
// off from "a4" until it rests on "a5". The scene picture has a single look.
struct ReplayDef {
  std::string name;
  int needs = 0;
  int done = 0;
};

class ReplayedEndingSpot : public Spot {
 public:
  explicit ReplayedEndingSpot(ReplayDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;

 private:
  ReplayDef d_;
};

// ---------------------------------------------------------------- exit door

// The way out, scene 2 spot 1: close-up labels "a1" closed (a tap on clickmc plays the
// cover open), "a2" opening, "a3" waiting (hitMc takes the door key), "a4" using, "a5"
// done. On "a5" the level waits a moment, sets the door's ready flag and closes the view;
// the rebuilt scene shows the door frame of the scene picture and the door opens.
struct DoorDef {
  std::string name;
  int opened = 0;  // set when the cover starts to open
  int needs = 0;
  int used = 0;    // set when the key goes in; also shows the door frame in the scene
  int closeMs = 300;
};

class ExitDoorSpot : public Spot {
 public:
  explicit ExitDoorSpot(DoorDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(LevelController& lc, const ClipPtr& spot) override;
  void closeUp(LevelController& lc, const ClipPtr& spot) override;

 private:
  DoorDef d_;
};

}  // namespace kh::level1
