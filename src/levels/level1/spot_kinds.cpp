// The old study's spot kinds: the use spot, the swap spot behind a tap and an item, the
// bust whose ending replays, and the exit door.
#include "levels/level1/spot_kinds.h"

#include "puzzles/puzzle_kit.h"

namespace kh::level1 {

namespace {
std::string num(int n) { return std::to_string(n); }
}  // namespace

// ---------------------------------------------------------------- helpers

ClipPtr closeUpOf(const ClipPtr& spot) { return spot ? spot->child(spot->name() + "_1") : nullptr; }
// Like closeUpOf, a null spot gives null, and otherwise the name is built from the spot's own: a
// spot clip "m4" has its picture in the child "m4_2".
ClipPtr pictureOf(const ClipPtr& spot) { return spot ? spot->child(spot->name() + "_2") : nullptr; }
ClipPtr below(const ClipPtr& view, const std::string& name) { return puzzle::findBelow(view, name); }

// A null clip is accepted and nothing is registered, so a closeUp method may pass the result of
// closeUpOf straight in.
void onLabel(LevelController& lc, const ClipPtr& clip, const std::string& label,
             std::function<void(const ClipPtr&)> script) {
  if (!clip) return;
  // The clip holds this script, so a strong pointer captured here would make the clip keep itself
  // alive.
  std::weak_ptr<Clip> weak = clip;
  clip->addFrameScript(label, [weak, script = std::move(script)] {
    if (ClipPtr c = weak.lock()) script(c);
  }, lc.own());
}

void armClick(LevelController& lc, const ClipPtr& closeUp, const std::string& handler,
              std::function<void(const ClipPtr&)> then) {
  ClipPtr click = below(closeUp, "clickmc");
  if (!click) return;
  std::weak_ptr<Clip> weak = closeUp;
  LevelController* c = &lc;
  click->setButtonMode(true);
  click->onTap(handler, [c, weak, handler, then = std::move(then)](const PointerEvent& ev) {
    // The answer is taken away before `then` runs, because `then` moves the close-up to another
    // label and a second tap must not start that move again.
    ev.currentTarget->setButtonMode(false);
    ev.currentTarget->offTap(handler, c->own());
    if (ClipPtr close = weak.lock()) then(close);
  }, lc.own());
}

void showPicture(LevelController& lc, const ClipPtr& picture, const std::string& label, int offered) {
  if (!picture) return;
  // The label is set first, so the search below runs on the picture as it stands on that label.
  // With offered = 16 it looks for "obj16_0"; with 0 it is skipped.
  picture->gotoAndStop(label);
  if (offered && lc.taken(offered))
    if (ClipPtr o = below(picture, "obj" + num(offered) + "_0")) o->setVisible(false);
}

// ---------------------------------------------------------------- use spot

void UseSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  if (lc.flag(d_.done))
    showPicture(lc, pictureOf(spot), "a2", d_.offers);
  else
    showPicture(lc, pictureOf(spot), "a1", 0);
}

// Reopening a finished spot starts on "a1", which jumps to "a3" and skips the using animation. The
// scripts capture this spot and the controller by plain pointer, so both must outlive the scripts.
void UseSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  LevelController* c = &lc;
  onLabel(lc, close, "a1", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.done)) {
      cu->gotoAndStop("a3");
      return;
    }
    cu->gotoAndStop("a1");
    c->armUseTarget(below(cu, "hitMc"), d_.needs, cu);
  });
  onLabel(lc, close, "a2", [this, c](const ClipPtr&) {
    // The flag is set as the animation starts, not when it ends, so a visit broken off halfway
    // still finds the spot done. Input stays off until "a3" turns it on.
    c->DisabledFunc();
    c->setFlag(d_.done);
  });
  onLabel(lc, close, "a3", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a3");
    c->EnabledFunc();
    if (d_.offers) c->SINGLE_OBJECT_PROC_FUN(cu, {d_.offers});
  });
}

// ---------------------------------------------------------------- swap spot

void SwapSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  // Solved is tested before used, because the used flag is still set once the puzzle is solved and
  // would otherwise hold the picture on "a2".
  if (lc.flag(d_.puzzle->solvedFlag))
    showPicture(lc, pic, "a3", d_.puzzle->reward);
  else
    showPicture(lc, pic, lc.flag(d_.used) ? "a2" : "a1", 0);
}

void SwapSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  // onLabel would accept null, but the puzzle is handed this clip too, so the method leaves early.
  if (!close) return;
  LevelController* c = &lc;
  onLabel(lc, close, "a1", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.opened)) {
      cu->gotoAndStop("a2");
      return;
    }
    cu->gotoAndStop("a1");
    armClick(*c, cu, d_.name + "_CLICK", [this, c](const ClipPtr& open) {
      c->setFlag(d_.opened);
      open->gotoAndStop("a2");
    });
  });
  // With both flags set, a reopened close-up passes "a1", "a2" and "a4" in turn, each script
  // reading one flag and handing on. From "a4" the puzzle decides whether to set up its tiles or
  // go to its end.
  onLabel(lc, close, "a2", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.used)) {
      cu->gotoAndStop("a4");
      return;
    }
    cu->gotoAndStop("a2");
    c->armUseTarget(below(cu, "hitMc"), d_.needs, cu);
  });
  onLabel(lc, close, "a3", [this, c](const ClipPtr&) {
    // No script of this method turns input on again; that is left to the puzzle, which takes over
    // from "a4".
    c->DisabledFunc();
    c->setFlag(d_.used);
  });
  // "a4" (set up the tiles, or on to "a6" once solved), "a5" and "a6" belong to the puzzle.
  puzzle_.host(lc, close);
}

// ---------------------------------------------------------------- replayed ending

void ReplayedEndingSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  LevelController* c = &lc;
  onLabel(lc, close, "a1", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.done)) {
      cu->gotoAndStop("a3");  // its script plays the ending again
      return;
    }
    cu->gotoAndStop("a1");
    c->armUseTarget(below(cu, "hitMc"), d_.needs, cu);
  });
  onLabel(lc, close, "a2", [this, c](const ClipPtr&) { c->setFlag(d_.done); });
  // The jump from "a1" stops the clip on "a3", so it has to be started again here or the ending
  // would never run on to "a4".
  onLabel(lc, close, "a3", [](const ClipPtr& cu) { cu->play(); });
  // Both the first use and each replay pass through here. On a replay the done flag is already
  // set, and setting it again changes nothing.
  onLabel(lc, close, "a4", [this, c](const ClipPtr&) {
    c->DisabledFunc();
    c->setFlag(d_.done);
  });
  onLabel(lc, close, "a5", [c](const ClipPtr& cu) {
    cu->gotoAndStop("a5");
    c->EnabledFunc();
  });
}

// ---------------------------------------------------------------- exit door

void ExitDoorSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (!pic) return;
  // Used is tested before opened: both are set once the key is in, and the door frame must win
  // over the open cover.
  if (lc.flag(d_.used)) {
    pic->gotoAndStop("a3");
    // The door stands on its "a1": its script runs next and opens it once it is ready.
    lc.showDoor(pic->child("door"));
    return;
  }
  pic->gotoAndStop(lc.flag(d_.opened) ? "a2" : "a1");
}

void ExitDoorSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  LevelController* c = &lc;
  onLabel(lc, close, "a1", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.opened)) {
      cu->gotoAndStop("a3");
      return;
    }
    cu->gotoAndStop("a1");
    // This plays from "a2" where the swap spot's tap stops on it: the cover's movement runs on to
    // "a3", and the opened flag is left to the script of "a2".
    armClick(*c, cu, d_.name + "_CLICK", [](const ClipPtr& open) { open->gotoAndPlay("a2"); });
  });
  onLabel(lc, close, "a2", [this, c](const ClipPtr&) {
    c->setFlag(d_.opened);
    c->DisabledFunc();
  });
  onLabel(lc, close, "a3", [this, c](const ClipPtr& cu) {
    // A view reopened after the key went in goes from "a1" to "a3" to "a5", so the delayed step
    // below still gets its chance if it had not run before.
    if (c->flag(d_.used)) {
      cu->gotoAndStop("a5");
      return;
    }
    cu->gotoAndStop("a3");
    c->EnabledFunc();
    c->armUseTarget(below(cu, "hitMc"), d_.needs, cu);
  });
  onLabel(lc, close, "a4", [this, c](const ClipPtr&) {
    c->setFlag(d_.used);
    c->DisabledFunc();
  });
  onLabel(lc, close, "a5", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a5");
    int ready = c->doorReadyFlag();
    // Once the door is ready no timer is started, so looking at "a5" again does not close the view
    // by itself.
    if (c->flag(ready)) return;
    c->rt().after(d_.closeMs, [c, ready] {
      // The flag must be set before the view closes, because the scene rebuilt after closing shows
      // the door, and the door opens only if it finds itself ready.
      c->setFlag(ready);
      c->EnabledFunc();
      c->DOWN_SET_FUN();
    }, c->own());
  });
}

}  // namespace kh::level1

// ---------------------------------------------------------------- steps of the level model

namespace kh::level1 {

using solver::Step;

void UseSpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.done, d_.offers);
}

// These steps mirror the scripts of closeUp, and a change to either must be made in both. For
// Z_4_CLIP1 the tap sets flag 26, the use needs 26 and item 15 and sets 27, and the puzzle's steps
// then wait on 27.
void SwapSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Tap, .what = "open it -> " + solver::flagText(d_.opened), .setFlags = {d_.opened}});
  out.add({.kind = Step::Use, .what = "use " + solver::itemText(d_.needs) + " -> " + solver::flagText(d_.used),
           .item = d_.needs, .needFlags = {d_.opened}, .needHeld = {d_.needs}, .setFlags = {d_.used},
           .useUp = {d_.needs}});
  puzzle_.steps(out, {d_.used});
}

// The last argument is 0 because the bust yields no item; its use only sets the done flag.
void ReplayedEndingSpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.done, 0);
}

void ExitDoorSpot::steps(const LevelDef& level, solver::StepList& out) const {
  out.add({.kind = Step::Tap, .what = "open the cover -> " + solver::flagText(d_.opened), .setFlags = {d_.opened}});
  // The door is ready a moment after the key's animation. A record written before then
  // holds the key used and the door not ready, and Continue reopens this close-up: its
  // "a3" goes on to "a5" once the key is in, and "a5" makes the door ready.
  out.add({.kind = Step::Use, .what = "use " + solver::itemText(d_.needs) + " -> " + solver::flagText(d_.used),
           .item = d_.needs, .needFlags = {d_.opened}, .needHeld = {d_.needs}, .setFlags = {d_.used},
           .lateFlags = {level.doorReadyFlag}, .useUp = {d_.needs}, .lateResumes = true});
}

}  // namespace kh::level1
