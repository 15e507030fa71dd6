// The cellar's own behaviours: the iron door with its lock of four dials, and the lights
// of the storeroom.
#include "model/room.h"
#include "levels/scripts.h"
#include "puzzles/dial_lock.h"
#include "spots/lock_host.h"
#include "spots/kind_decl.h"
#include "spots/spot_kit.h"

namespace kh::level2 {

using namespace spots;

namespace {

// ---------------------------------------------------------------- the iron door

// Close-up "a1" closed, "a2" using (hitMc takes the door handle), "a3" used, "a4" the dial
// face, "a5" opening, "a6" open. A tap on clickmc opens a deeper view at the first step
// not yet done. Solving the lock uses up the note; 300 ms after the opening the view
// closes itself and the door opens in the scene.
struct IronDoorDef {
  std::string name;
  int needs = 0;
  int used = 0;
  int closed = 0;  // set when the view closes itself
};

class IronDoorSpot : public Spot, public LockHost {
 public:
  IronDoorSpot(IronDoorDef d, std::shared_ptr<const DialDef> lock) : d_(std::move(d)), def_(std::move(lock)), lock_(*def_) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;
  DialLock& lock() override { return lock_; }
  NextTap nextTap(Room& room, const ClipPtr& closeUp, const solver::Step& step) const override {
    return step.kind == solver::Step::Solve ? lock_.nextMove(closeUp) : Spot::nextTap(room, closeUp, step);
  }

 private:
  IronDoorDef d_;
  std::shared_ptr<const DialDef> def_;
  DialLock lock_;
};

void IronDoorSpot::sceneView(Room& room, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (!pic) return;
  if (room.flag(lock_.def().solvedFlag)) {
    pic->gotoAndStop("a2");
    // The door stands on its "a1": its script runs next and opens it.
    room.showDoor(pic->child("door"));
    return;
  }
  pic->gotoAndStop("a1");
  showHit1(pic, room.flag(d_.used));
}

void IronDoorSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  if (!close) return;
  Room* c = &room;
  const int solved = lock_.def().solvedFlag;
  onLabel(room, close, "a1", [this, c, solved](const ClipPtr& cu) {
    if (c->flag(solved)) {
      cu->gotoAndStop("a6");
      return;
    }
    cu->gotoAndStop("a1");
    showHit1(cu, c->flag(d_.used));
    armClick(*c, cu, d_.name + "_CLICK", [this, c, solved](const ClipPtr& open) {
      c->closeItemPicture();
      c->openDeeperView(open);
      open->gotoAndStop(c->flag(solved) ? "a6" : c->flag(d_.used) ? "a4" : "a2");
    });
  });
  awaitItem(room, close, "a2", d_.needs, d_.used, "a4");
  onUse(room, close, "a3", d_.used);
  // "a4" the dials (on to "a6" once solved) and "a5" the opening belong to the lock.
  lock_.hostFace(room, close);
  onLabel(room, close, "a6", [this, c, solved](const ClipPtr& cu) {
    cu->gotoAndStop("a6");
    closeItself(*c, solved, d_.closed);
  });
}

void IronDoorSpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.used, 0);
  lock_.steps(out, {d_.used});
}

// ---------------------------------------------------------------- the lights

// `LightMc` of the room's clip: "a1" dark, "a2" coming on (input off), "a3" lit. Once the
// switch is thrown every set-up of the room plays them until they are fully on; then the
// lit flag is set and what they light can be opened.
struct Lights {
  int scene = 0, switchSpot = 0, switched = 0, lit = 0;
};

void LightFun(Room& room, const Lights& d) {
  ClipPtr scene = room.sceneClip();
  ClipPtr light = scene ? scene->child("LightMc") : nullptr;
  if (!light) return;
  Room* c = &room;
  std::weak_ptr<Clip> weakScene = scene;
  onLabel(room, light, "a1", [c, d](const ClipPtr& l) {  // Light_Mc_FUN_1
    if (c->flag(d.lit)) {
      l->gotoAndStop("a3");
      return;
    }
    if (!c->flag(d.switched)) {
      l->gotoAndStop("a1");
      return;
    }
    c->inputOff();
    l->gotoAndPlay("a2");
  });
  onLabel(room, light, "a2", [c](const ClipPtr&) { c->inputOff(); });  // Light_Mc_FUN_2
  onLabel(room, light, "a3", [c, d, weakScene](const ClipPtr& l) {            // Light_Mc_FUN_3
    l->gotoAndStop("a3");
    // Input comes back when the lights have just come on; a later visit to the lit room
    // leaves input to whatever else is playing there (a reveal keeps it off).
    if (!c->flag(d.switched) || c->flag(d.lit)) return;
    c->inputOn();
    c->setFlag(d.lit);
    if (ClipPtr s = weakScene.lock()) {
      // Every spot of the room but the switch, whose close-up is still closing, is bound
      // again: what the light shows can now be opened.
      int count = c->spotsIn(d.scene);
      c->armSpots(s, d.scene, 1, d.switchSpot - 1);
      c->armSpots(s, d.scene, d.switchSpot + 1, count);
    }
  });
  // The script of the frame the lights show runs next.
}

using namespace key;

std::vector<KeyDecl> ironDoorKeys() {
  std::vector<KeyDecl> k{item("needs", "the handle the use target takes"), flag("used", "the flag set as the handle goes in"),
                         flag("closed", "the flag set as the view closes by itself")};
  for (KeyDecl& lock : spots::lockKeys(DialDef::Dials)) k.push_back(lock);
  return k;
}

const RegisterSpotScript kIronDoor{
    {.name = "level2.door",
     .meaning = "the iron door: its handle goes in, then its lock of dials opens it",
     .keys = ironDoorKeys(),
     .layout = {.close = {{"a1", {kTapArea, "hit1"}, "closed"},
                          {"a2", {kUseTarget}, "waiting for the handle"},
                          {"a3", {}, "the handle goes in"},
                          {"a4", {}, "the dials c1..c<count>"},
                          {"a5", {}, "opening"},
                          {"a6", {}, "open"}},
                .picture = {{"a1", {"hit1"}, "shut"}, {"a2", {"door"}, "open: its door"}},
                .follows = {{"a2", "a3"}},
                .cover = {"a5", "a6"},
                .piecesAt = "a4",
                .piece = "c",
                .countKey = "count"},
     .steps = {{solver::Step::Use, "use `needs` -> `used`", kUseTarget, "a2"},
               {solver::Step::Solve, "turn the dials to `solution` -> `solved` (once `precondition`)", "c<i>", "a4"},
               {solver::Step::Take, "take each of `offers`", "obj<k>_0", "a6"}},
     .read = [](const Params& p, const SpotPlace& at) {
       IronDoorDef d{at.name, p.item("needs"), p.flag("used"), p.flag("closed")};
       DialDef labels;
       labels.closedLabel = "a1";
       labels.faceLabel = "a4";
       labels.openingLabel = "a5";
       labels.openLabel = "a6";
       labels.inputOnAtFace = true;
       auto lock = std::make_shared<const DialDef>(readLock(p, at, DialDef::Dials, labels));
       return SpotMade{[d, lock] { return std::make_unique<IronDoorSpot>(d, lock); }, {}, {lock}};
     }}};

// The lights are bound on every set-up of their room, after its spots.
const RegisterRoomScript kLights{
    {.name = "level2.lights",
     .meaning = "a room's lights (`LightMc` of its clip) come on once a switch is thrown; until then only the switch answers",
     .keys = {whole("scene", "the room whose lights they are").atLeast(1, "expected a scene of 1 or more"),
              whole("switchSpot", "the spot of that room that throws them on (the others wait for the light)")
                  .atLeast(1, "expected a spot of 1 or more"),
              flag("switched", "the flag set as the switch is thrown"),
              flag("lit", "the flag set once they are fully on")},
     .run = [](const Params& p, LevelDef& level) {
    Lights d{p.whole("scene"), p.whole("switchSpot"), p.flag("switched"), p.flag("lit")};
    if (d.scene < 1 || d.scene > static_cast<int>(level.spots.size()) || level.spots[static_cast<std::size_t>(d.scene - 1)] == 0)
      p.fail("scene", "the level has no scene " + std::to_string(d.scene));
    if (d.switchSpot < 1 || d.switchSpot > level.spots[static_cast<std::size_t>(d.scene - 1)])
      p.fail("switchSpot", "scene " + std::to_string(d.scene) + " has no spot " + std::to_string(d.switchSpot));
    addSceneExtras(level, [d](Room& room, int scene) {
      if (scene == d.scene) LightFun(room, d);
    });
    addExtraSteps(level, [d](solver::StepList& out) {
      // The lights as a step of the level model: they come on as the room is entered.
      out.add({.kind = solver::Step::Room, .what = "the lights come on -> " + solver::flagText(d.lit), .scene = d.scene,
               .needFlags = {d.switched}, .lateFlags = {d.lit}});
    });
}}};

}  // namespace
}  // namespace kh::level2
