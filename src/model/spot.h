// A zoom spot's behaviour as a level supplies it: the scripts of the spot's two frames.
// The engine binds every spot on scene entry; when the spot shows "a1" (in the scene) or
// "a2" (its close-up), the engine stops it there and calls the matching script with the
// room the spot stands in.
#pragma once

#include <string>
#include <vector>

#include "model/step.h"
#include "platform/clip.h"

namespace kh {

class Room;

struct LevelDef;

// The children a close-up's taps go through, by the names the art gives them: the use
// target that takes the selected item, and the tap area that opens or plays a close-up.
// Kinds arm these and the hint points at them, from the same names.
inline constexpr const char* kUseTarget = "hitMc";
inline constexpr const char* kTapArea = "clickmc";
// The picture of item k offered for pick-up in a view: obj<k>_0.
std::string offeredPicture(int item);
// A clip of that name shown on stage in a view or below it, one that answers taps first.
ClipPtr tappableBelow(const ClipPtr& view, const std::string& name);

// What a player taps next to take a step at a spot.
struct NextTap {
  std::vector<ClipPtr> clips;  // in the order they are tapped: one, or two for a trade or a push
  bool withItem = false;       // the first tap uses the step's item, which must be selected first
};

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
  // What to tap next in the open close-up to take `step` (one of the steps above), from
  // how the close-up stands now: its use target, its tap area, an offered item, or the
  // next move of its puzzle. Empty when nothing in the close-up moves the step on. The
  // hint lights it; by default a use step's use target, a pick-up's picture, else the tap
  // area.
  virtual NextTap nextTap(Room& room, const ClipPtr& closeUp, const solver::Step& step) const;
};

// A spot with nothing to do of its own: its close-up just opens and closes.
class PlainSpot : public Spot {};

}  // namespace kh
