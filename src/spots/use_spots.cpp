// The use, lid, reveal, switch and replay spots.
#include "spots/use_spots.h"

#include "spots/spot_kit.h"

namespace kh::spots {

// ---------------------------------------------------------------- use spot

void UseSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (!lc.flag(d_.done)) {
    showPicture(lc, pic, "a1", 0);
    return;
  }
  // Shown once without an item, so an empty list still gives the done picture, then once for each
  // item because showPicture takes a single one.
  showPicture(lc, pic, "a2", 0);
  for (int k : d_.offers) showPicture(lc, pic, "a2", k);
}

void UseSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  LevelController* c = &lc;
  awaitItem(lc, close, "a1", d_.needs, d_.done, "a3");
  onUse(lc, close, "a2", d_.done);
  onLabel(lc, close, "a3", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a3");
    c->EnabledFunc();
    // With an empty list the close-up just rests here and offers nothing.
    if (!d_.offers.empty()) c->SINGLE_OBJECT_PROC_FUN(cu, d_.offers);
  });
}

// ---------------------------------------------------------------- lid spot

void LidSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (!lc.flag(d_.done)) {
    showPicture(lc, pic, lc.flag(d_.opened) ? "a2" : "a1", 0);
    return;
  }
  if (!d_.shutWhenDone) {
    showPicture(lc, pic, "a3", d_.offers);
    return;
  }
  showPicture(lc, pic, "a1", 0);
  // The flag is set before the spot is bound again, so a script that reads it during the binding
  // finds it set, and later visits skip this block. A shownDone of 0 turns the block off, and a
  // rebind of 0 sets the flag without binding anything.
  if (d_.shownDone && !lc.flag(d_.shownDone)) {
    lc.setFlag(d_.shownDone);
    if (d_.rebind) lc.bindSpot(d_.scene, d_.rebind);
  }
}

// The lid takes two player actions, each followed by an animation: the tap on a1 plays a2, and the
// item used on a3 leads to a4. The opened flag belongs to the first and the done flag to the
// second, so a later visit can resume at the right frame.
void LidSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  LevelController* c = &lc;
  awaitTap(lc, close, "a1", d_.opened, "a3", d_.name + "_CLICK", [c](const ClipPtr& open) {
    c->ObjectClickInventry();
    c->DisabledFunc();
    open->gotoAndPlay("a2");
  });
  onUse(lc, close, "a2", d_.opened);
  onLabel(lc, close, "a3", [this, c](const ClipPtr& cu) {
    // Once the item has gone in, this frame must not ask for it again, so a finished spot moves on
    // to a5.
    if (c->flag(d_.done)) {
      cu->gotoAndStop("a5");
      return;
    }
    // Undoes the switch-off made by the opening tap; without it the player could not use the item
    // on hitMc.
    c->EnabledFunc();
    cu->gotoAndStop("a3");
    c->armUseTarget(below(cu, "hitMc"), d_.needs, cu);
  });
  // The done flag goes with the item: a record written while the lid's animation plays
  // holds the item's effect with it, never the item used up and nothing done. The
  // animation only shows it.
  onUse(lc, close, "a4", d_.done);
  onLabel(lc, close, "a5", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a5");
    if (d_.offers) {
      c->EnabledFunc();
      c->SINGLE_OBJECT_PROC_FUN(cu, {d_.offers});
      return;
    }
    // With nothing to offer, input stays off for the short wait, so no tap comes between the last
    // frame and the closing.
    c->DisabledFunc();
    c->rt().after(kSelfCloseMs, [c] { c->DOWN_SET_FUN(); }, c->own());
  });
}

// ---------------------------------------------------------------- reveal spot

void RevealSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (!pic) return;
  LevelController* c = &lc;
  onLabel(lc, pic, "a1", [this, c](const ClipPtr& p) {
    // Three cases are told apart in order: already revealed rests on a3, no trigger yet rests on
    // a1, and otherwise the reveal starts. The revealed flag must be tested first, because the
    // trigger may still be set and the animation would play again.
    if (c->flag(d_.revealed)) {
      p->gotoAndStop("a3");
      return;
    }
    if (!c->flag(d_.trigger)) {
      p->gotoAndStop("a1");
      return;
    }
    c->DisabledFunc();
    // Set as the animation starts, not when it ends, so leaving the scene halfway still counts as
    // revealed and the next a1 script goes to a3.
    c->setFlag(d_.revealed);
    p->gotoAndPlay("a2");
  });
  onLabel(lc, pic, "a2", [c](const ClipPtr&) { c->DisabledFunc(); });
  onLabel(lc, pic, "a3", [this, c](const ClipPtr& p) {
    p->gotoAndStop("a3");
    c->EnabledFunc();
    // An item already taken must not show in the picture again. For item 7 the clip hidden is
    // obj7_0.
    if (c->taken(d_.offers))
      if (ClipPtr o = below(p, "obj" + num(d_.offers) + "_0")) o->setVisible(false);
  });
  // The script of the frame the picture shows runs next: a reveal under way plays on.
}

void RevealSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  LevelController* c = &lc;
  onLabel(lc, close, "a1", [this, c](const ClipPtr& cu) { cu->gotoAndStop(c->flag(d_.revealed) ? "a2" : "a1"); });
  onLabel(lc, close, "a2", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a2");
    c->SINGLE_OBJECT_PROC_FUN(cu, {d_.offers});
  });
}

// ---------------------------------------------------------------- switch spot

void SwitchSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  // The switched flag is tested first because the used flag is already set by then; the other way
  // round the picture would stay on a2.
  showPicture(lc, pictureOf(spot), lc.flag(d_.switched) ? "a3" : lc.flag(d_.used) ? "a2" : "a1", 0);
}

void SwitchSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  LevelController* c = &lc;
  awaitItem(lc, close, "a1", d_.needs, d_.used, "a3");
  onUse(lc, close, "a2", d_.used);
  // The switch keeps the selected item: the player only throws it.
  playOnTap(lc, close, "a3", d_.name + "_CLICK", "a4");
  onLabel(lc, close, "a4", [c](const ClipPtr&) { c->DisabledFunc(); });
  onLabel(lc, close, "a5", [this, c](const ClipPtr& cu) {
    c->DisabledFunc();
    cu->gotoAndStop("a5");
    // The switched flag is handed over here rather than set on this frame, so it comes with the
    // closing. The callback runs the room's scripts, if the level defines any.
    closeItself(*c, d_.used, d_.switched, [this, c] {
      if (c->def().sceneExtras) c->def().sceneExtras(*c, d_.scene);
    });
  });
}

// ---------------------------------------------------------------- replay spot

void ReplaySpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  // The solved flag wins over the used one: with both set the picture shows a3, with only the used
  // flag a2.
  showPicture(lc, pictureOf(spot), lc.flag(d_.solvedElsewhere) ? "a3" : lc.flag(d_.used) ? "a2" : "a1", 0);
}

void ReplaySpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  LevelController* c = &lc;
  awaitItem(lc, close, "a1", d_.needs, d_.used, "a3");
  onUse(lc, close, "a2", d_.used);
  playOnTap(lc, close, "a3", d_.name + "_CLICK", "a4");
  onUse(lc, close, "a4", d_.played);
  // Going back to a3 arms the tap again, which is what lets the view be played any number of
  // times.
  onLabel(lc, close, "a5", [](const ClipPtr& cu) { cu->gotoAndStop("a3"); });
}

}  // namespace kh::spots

// ---------------------------------------------------------------- steps of the level model

namespace kh::spots {

using solver::flagText;
using solver::itemText;
using solver::Step;

// The loop adds one Take step for each offered item, so useAndTake is given 0 in place of an item.
void UseSpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.done, 0);
  for (int k : d_.offers)
    out.add({.kind = Step::Take, .what = "take " + itemText(k), .needFlags = {d_.done}, .gain = {k}});
}

// Using the item needs the opened flag, as hitMc is armed only on a3, behind the lid.
void LidSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Tap, .what = "lift the lid -> " + flagText(d_.opened), .setFlags = {d_.opened}});
  out.add({.kind = Step::Use, .what = "use " + itemText(d_.needs) + " -> " + flagText(d_.done), .item = d_.needs,
           .needFlags = {d_.opened}, .needHeld = {d_.needs}, .setFlags = {d_.done}, .useUp = {d_.needs}});
  if (d_.offers)
    out.add({.kind = Step::Take, .what = "take " + itemText(d_.offers), .needFlags = {d_.done}, .gain = {d_.offers}});
}

// The reveal is a Room step because it needs no tap: the scene picture plays it once the trigger
// flag is set.
void RevealSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Room, .what = "see it revealed -> " + flagText(d_.revealed), .needFlags = {d_.trigger},
           .setFlags = {d_.revealed}});
  out.add({.kind = Step::Take, .what = "take " + itemText(d_.offers), .needFlags = {d_.revealed}, .gain = {d_.offers}});
}

void SwitchSpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.used, 0);
  // The switched flag is listed as a late one because it is set when the view closes itself, not
  // at the tap.
  out.add({.kind = Step::Tap, .what = "throw the switch -> " + flagText(d_.switched), .needFlags = {d_.used},
           .lateFlags = {d_.switched}});
}

// The flag solvedElsewhere has no step here, since this spot only reads it to choose its picture.
void ReplaySpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.used, 0);
  out.add({.kind = Step::Look, .what = "play the view -> " + flagText(d_.played), .needFlags = {d_.used},
           .setFlags = {d_.played}});
}

}  // namespace kh::spots
