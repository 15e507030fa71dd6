// The plain way out: close-up labels "a1" waiting (hitMc takes the key), "a2" using, "a3"
// done. A moment after the key has gone in the view closes by itself and the door in the
// scene picture ("a2", its clip `door`) opens; input stays off until the door has opened.
#pragma once

#include "model/room.h"
#include "model/spot.h"

namespace kh::spots {

struct DoorDef {
  int needs = 0;
  int used = 0;    // the level's door ready flag
  int closed = 0;  // set as the view closes by itself
  int closeMs = 300;
};

class DoorSpot : public Spot {
 public:
  explicit DoorSpot(DoorDef d) : d_(d) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;

 private:
  DoorDef d_;
};

}  // namespace kh::spots
