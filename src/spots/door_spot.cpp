#include "spots/door_spot.h"

#include "spots/spot_kit.h"

namespace kh::spots {

void DoorSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (!pic) return;
  if (lc.flag(d_.used)) {
    pic->gotoAndStop("a2");
    // The door stands on its "a1": its script runs next and opens it.
    lc.showDoor(pic->child("door"));
    return;
  }
  pic->gotoAndStop("a1");
}

void DoorSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  LevelController* c = &lc;
  awaitItem(lc, close, "a1", d_.needs, d_.used, "a3");
  onUse(lc, close, "a2", d_.used);
  onLabel(lc, close, "a3", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a3");
    if (!c->flag(d_.used) || c->flag(d_.closed)) return;
    // Input stays off: the door sequence turns it on again once the door has opened.
    c->rt().after(d_.closeMs, [this, c] {
      if (c->flag(d_.closed)) return;
      c->setFlag(d_.closed);
      c->DOWN_SET_FUN();
    }, c->own());
  });
}

void DoorSpot::steps(const LevelDef&, solver::StepList& out) const { solver::useAndTake(out, d_.needs, d_.used, 0); }

}  // namespace kh::spots
