// A zoom spot's behaviour as a level supplies it: the scripts of the spot's two frames.
// The engine binds every spot on scene entry; when the spot shows "a1" (in the scene) or
// "a2" (its close-up), the engine stops it there and calls the matching script with the
// room the spot stands in.
#pragma once

#include "model/room.h"
#include "platform/clip.h"
#include "model/step.h"

namespace kh {

struct LevelDef;

class Spot {
 public:
  virtual ~Spot() = default;
  // "a1": show the scene picture m<n>_2 in the state the flags and taken marks call for,
  // and hide pictures of items already taken.
  virtual void sceneView(Room& room, const ClipPtr& spot) {}
  // "a2": set up the close-up m<n>_1: register its frame scripts (one per label), which
  // arm use targets, pick-ups and puzzles.
  virtual void closeUp(Room& room, const ClipPtr& spot) {}
  // What a player can do at this spot, as steps over the level's state: the same numbers
  // the scripts above act on. The level model fills in the scene and spot.
  virtual void steps(const LevelDef& level, solver::StepList& out) const {}
};

// A spot with nothing to do of its own: its close-up just opens and closes.
class PlainSpot : public Spot {};

}  // namespace kh
