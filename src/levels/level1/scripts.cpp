// The old study's own behaviours: the marble bust whose ending replays on every visit,
// and the way out behind a cover.
#include "model/room.h"
#include "levels/scripts.h"
#include "spots/kind_decl.h"
#include "spots/spot_kit.h"

namespace kh::level1 {

using namespace spots;

namespace {

// ---------------------------------------------------------------- the bust

// The marble bust of the fireplace wall: close-up labels "a1" waiting, "a2" using, "a3" ...
// "a4" the ending, "a5" done. Once the item is used every visit plays the ending again,
// with input off from "a4" until it rests on "a5". The scene picture has a single look.
struct ReplayDef {
  int needs = 0;
  int done = 0;
};

class ReplayedEndingSpot : public Spot {
 public:
  explicit ReplayedEndingSpot(ReplayDef d) : d_(d) {}
  void steps(const LevelDef&, solver::StepList& out) const override {
    solver::useAndTake(out, d_.needs, d_.done, 0);
    out.steps.back().showsClue = true;  // the ending shows the card at the bust's foot
  }
  void closeUp(Room& room, const ClipPtr& spot) override;

 private:
  ReplayDef d_;
};

void ReplayedEndingSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  Room* c = &room;
  // Once used, "a3" plays the ending again.
  awaitItem(room, close, "a1", d_.needs, d_.done, "a3");
  onLabel(room, close, "a2", [this, c](const ClipPtr&) { c->setFlag(d_.done); });
  onLabel(room, close, "a3", [](const ClipPtr& cu) { cu->play(); });
  onUse(room, close, "a4", d_.done);
  onLabel(room, close, "a5", [c](const ClipPtr& cu) {
    cu->gotoAndStop("a5");
    c->inputOn();
  });
}

// ---------------------------------------------------------------- the way out

// Close-up labels "a1" closed (a tap on clickmc plays the cover open), "a2" opening, "a3"
// waiting (hitMc takes the door key), "a4" using, "a5" done. On "a5" the level waits a
// moment, sets the door's ready flag and closes the view; the rebuilt scene shows the
// door frame of the scene picture and the door opens.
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
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;

 private:
  DoorDef d_;
};

void ExitDoorSpot::sceneView(Room& room, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (!pic) return;
  if (room.flag(d_.used)) {
    pic->gotoAndStop("a3");
    // The door stands on its "a1": its script runs next and opens it once it is ready.
    room.showDoor(pic->child("door"));
    return;
  }
  pic->gotoAndStop(room.flag(d_.opened) ? "a2" : "a1");
}

void ExitDoorSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  Room* c = &room;
  awaitTap(room, close, "a1", d_.opened, "a3", d_.name + "_CLICK", [](const ClipPtr& open) { open->gotoAndPlay("a2"); });
  onUse(room, close, "a2", d_.opened);
  onLabel(room, close, "a3", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.used)) {
      cu->gotoAndStop("a5");
      return;
    }
    cu->gotoAndStop("a3");
    c->inputOn();
    c->armUseTarget(below(cu, kUseTarget), d_.needs, cu);
  });
  onUse(room, close, "a4", d_.used);
  onLabel(room, close, "a5", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a5");
    int ready = c->doorReadyFlag();
    if (c->flag(ready)) return;
    c->after(d_.closeMs, [c, ready] {
      c->setFlag(ready);
      c->inputOn();
      c->stepDown();
    });
  });
}

using solver::Step;

void ExitDoorSpot::steps(const LevelDef& level, solver::StepList& out) const {
  out.add({.kind = Step::Tap, .what = "open the cover -> " + solver::flagText(d_.opened), .setFlags = {d_.opened}});
  // The door is ready a moment after the key's animation. A record written before then
  // holds the key used and the door not ready, and Continue reopens this close-up: its
  // "a3" goes on to "a5" once the key is in, and "a5" makes the door ready.
  out.add({.kind = Step::Use, .what = "use " + solver::itemText(d_.needs) + " -> " + solver::flagText(d_.used),
           .item = d_.needs, .needFlags = {d_.opened}, .needHeld = {d_.needs}, .setFlags = {d_.used},
           .lateFlags = {level.doorReadyFlag}, .useUp = {d_.needs}, .lateResumes = true});
}

using namespace key;

const RegisterSpotScript kBust{
    {.name = "level1.bust",
     .meaning = "the marble bust: the item mends it, and its ending replays on every visit",
     .keys = {item("needs", "the item the use target takes"), flag("done", "the flag set as the item goes in")},
     .layout = {.close = {{"a1", {kUseTarget}, "waiting for the item"},
                          {"a2", {}, "using"},
                          {"a3", {}, "the ending"},
                          {"a4", {}, "the ending"},
                          {"a5", {}, "its end"}},
                .picture = {},
                .follows = {{"a1", "a2"}}},
     .steps = {{Step::Use, "use `needs` -> `done`", kUseTarget, "a1"}},
     .read = [](const Params& p, const SpotPlace&) {
       ReplayDef d{p.item("needs"), p.flag("done")};
       return SpotMade{[d] { return std::make_unique<ReplayedEndingSpot>(d); }, {}, {}};
     }}};

const RegisterSpotScript kExitDoor{
    {.name = "level1.door",
     .meaning = "the way out behind a cover: a tap opens the cover, the key opens the door",
     .keys = {flag("opened", "the flag set as the cover opens"), item("needs", "the key the use target takes"),
              flag("used", "the flag set as the key goes in"),
              whole("closeMs", "the pause before the view closes").otherwise(300)},
     .layout = {.close = {{"a1", {kTapArea}, "the cover: a tap opens it"},
                          {"a2", {}, "opening"},
                          {"a3", {kUseTarget}, "waiting for the key"},
                          {"a4", {}, "using"},
                          {"a5", {}, "done: the door is ready"}},
                .picture = {{"a1", {}, "the cover shut"}, {"a2", {}, "the cover open"}, {"a3", {"door"}, "the key in: its door opens"}},
                .follows = {{"a3", "a4"}}},
     .steps = {{Step::Tap, "open the cover -> `opened`", kTapArea, "a1"}, {Step::Use, "use `needs` -> `used`", kUseTarget, "a3"}},
     .read = [](const Params& p, const SpotPlace& at) {
       DoorDef d{at.name, p.flag("opened"), p.item("needs"), p.flag("used"), p.whole("closeMs")};
       return SpotMade{[d] { return std::make_unique<ExitDoorSpot>(d); }, {}, {}};
     }}};

}  // namespace

}  // namespace kh::level1
