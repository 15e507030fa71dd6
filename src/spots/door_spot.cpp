/*
 * Plays the plain way out across two views and registers it as the kind "door". The flag `used`
 * links them: it starts the pause that closes the close-up, and it makes the scene picture show
 * the door. `closed` records that the view has already closed by itself.
 */
#include "spots/door_spot.h"

#include "spots/kind_decl.h"
#include "spots/spot_kit.h"

namespace kh::spots {

void DoorSpot::sceneView(Room& room, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (!pic) return;
  if (room.flag(d_.used)) {
    pic->gotoAndStop("a2");
    // The door stands on its "a1": its script runs next and opens it.
    room.showDoor(pic->child("door"));
    return;
  }
  pic->gotoAndStop("a1");
}

void DoorSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  Room* c = &room;
  awaitItem(room, close, "a1", d_.needs, d_.used, "a3");
  onUse(room, close, "a2", d_.used);
  onLabel(room, close, "a3", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a3");
    // Once `closed` is set, reaching "a3" again starts no second pause.
    if (!c->flag(d_.used) || c->flag(d_.closed)) return;
    // Input stays off: the door sequence turns it on again once the door has opened.
    c->after(d_.closeMs, [this, c] {
      // The flag is tested again because it may have been set during the pause; stepDown must not
      // then run a second time.
      if (c->flag(d_.closed)) return;
      c->setFlag(d_.closed);
      c->stepDown();
    });
  });
}

// Only `needs` and `used` are handed over; the model is not told of `closed`.
void DoorSpot::steps(const LevelDef&, solver::StepList& out) const { solver::useAndTake(out, d_.needs, d_.used, 0); }

}  // namespace kh::spots

namespace kh::spots {
namespace {

using namespace key;

const RegisterKind kDoor{
    {.name = "door",
     .meaning = "uses the key; the way out opens",
     .keys = {item("needs", "the key the use target takes"),
              flag("used", "the flag set as the key goes in (the level's door \"ready\")"),
              flag("closed", "the flag set as the view closes by itself"),
              whole("closeMs", "the pause before the view closes").otherwise(300)},
     .layout = {.close = {{"a1", {kUseTarget}, "waiting for the key"}, {"a2", {}, "using"}, {"a3", {}, "done"}},
                .picture = {{"a1", {}, "shut"}, {"a2", {"door"}, "the key in: its door opens"}},
                .follows = {{"a1", "a2"}}},
     .steps = {{solver::Step::Use, "use `needs` -> `used`", kUseTarget, "a1"}},
     .read = [](const Params& p, const SpotPlace&) {
       // DoorDef is filled by position and its fields are all int, so a changed order would
       // compile and mix up the flags.
       return madeSpot<DoorSpot>(DoorDef{p.item("needs"), p.flag("used"), p.flag("closed"), p.whole("closeMs")});
     }}};

}  // namespace
}  // namespace kh::spots
