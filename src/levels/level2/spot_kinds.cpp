// The cellar's spot kinds: the use spot with two items, the two swap spots, the lid,
// reveal, switch, look and replay spots, the lights of the storeroom and the iron door.
#include "levels/level2/spot_kinds.h"

#include "levels/level1/spot_kinds.h"

namespace kh::level2 {

using level1::armClick;
using level1::below;
using level1::closeUpOf;
using level1::onLabel;
using level1::pictureOf;
using level1::showPicture;

namespace {

std::string num(int n) { return std::to_string(n); }

// Puts the child `hit1` of a view on "a2" once the item is in, else on "a1".
void showHit1(const ClipPtr& view, bool in) {
  if (ClipPtr h = view ? view->child("hit1") : nullptr) h->gotoAndStop(in ? "a2" : "a1");
}

// The close of a close-up that ends its own work: once its start flag is set and its done
// flag not yet, a moment later the done flag is set and the zoom view closes. Input stays
// off; what the close starts in the scene turns it on again.
void closeItself(LevelController& lc, int start, int done, std::function<void()> before = {}) {
  if (!lc.flag(start) || lc.flag(done)) return;
  LevelController* c = &lc;
  lc.rt().after(kSelfCloseMs, [c, done, before = std::move(before)] {
    c->setFlag(done);
    if (before) before();
    c->DOWN_SET_FUN();
  }, lc.own());
}

}  // namespace

// ---------------------------------------------------------------- use spot, two items

void PairUseSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (!lc.flag(d_.done)) {
    showPicture(lc, pic, "a1", 0);
    return;
  }
  for (int k : d_.offers) showPicture(lc, pic, "a2", k);
}

void PairUseSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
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
    c->DisabledFunc();
    c->setFlag(d_.done);
  });
  onLabel(lc, close, "a3", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a3");
    c->EnabledFunc();
    c->SINGLE_OBJECT_PROC_FUN(cu, d_.offers);
  });
}

// ---------------------------------------------------------------- swap spot

void PlainSwapSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  if (lc.flag(def_.solvedFlag))
    showPicture(lc, pictureOf(spot), "a2", def_.reward);
  else
    showPicture(lc, pictureOf(spot), "a1", 0);
}

void PlainSwapSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  if (!close) return;
  LevelController* c = &lc;
  onLabel(lc, close, "a1", [this, c](const ClipPtr& cu) {
    if (c->flag(def_.solvedFlag)) {
      cu->gotoAndStop("a4");
      return;
    }
    cu->gotoAndStop("a1");
    armClick(*c, cu, def_.name + "_CLICK", [c](const ClipPtr& open) {
      c->ObjectClickInventry();
      c->DOWN_CLIP = open;
      open->gotoAndStop("a2");
    });
  });
  // "a2" (the tiles, or on to "a4" once solved), "a3" and "a4" belong to the puzzle.
  puzzle_.host(lc, close);
}

// ---------------------------------------------------------------- swap spot behind an item

void BehindItemSwapSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (lc.flag(d_.puzzle->solvedFlag)) {
    showPicture(lc, pic, "a2", d_.puzzle->reward);
    return;
  }
  showPicture(lc, pic, "a1", 0);
  showHit1(pic, lc.flag(d_.used));
}

void BehindItemSwapSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  if (!close) return;
  LevelController* c = &lc;
  const int solved = d_.puzzle->solvedFlag;
  onLabel(lc, close, "a1", [this, c, solved](const ClipPtr& cu) {
    if (c->flag(solved)) {
      cu->gotoAndStop("a6");
      return;
    }
    cu->gotoAndStop("a1");
    showHit1(cu, c->flag(d_.used));
    armClick(*c, cu, d_.name + "_CLICK", [this, c, solved](const ClipPtr& open) {
      c->ObjectClickInventry();
      c->DOWN_CLIP = open;
      open->gotoAndStop(c->flag(solved) ? "a6" : c->flag(d_.used) ? "a4" : "a2");
    });
  });
  onLabel(lc, close, "a2", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a2");
    c->armUseTarget(below(cu, "hitMc"), d_.needs, cu);
  });
  onLabel(lc, close, "a3", [this, c](const ClipPtr&) {
    c->DisabledFunc();
    c->setFlag(d_.used);
  });
  // "a4" (the tiles, or on to "a6" once solved), "a5" and "a6" belong to the puzzle.
  puzzle_.host(lc, close);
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
  if (d_.shownDone && !lc.flag(d_.shownDone)) {
    lc.setFlag(d_.shownDone);
    if (d_.rebind) lc.bindSpot(d_.scene, d_.rebind);
  }
}

void LidSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  LevelController* c = &lc;
  onLabel(lc, close, "a1", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.opened)) {
      cu->gotoAndStop("a3");
      return;
    }
    cu->gotoAndStop("a1");
    armClick(*c, cu, d_.name + "_CLICK", [c](const ClipPtr& open) {
      c->ObjectClickInventry();
      c->DisabledFunc();
      open->gotoAndPlay("a2");
    });
  });
  onLabel(lc, close, "a2", [this, c](const ClipPtr&) {
    c->DisabledFunc();
    c->setFlag(d_.opened);
  });
  onLabel(lc, close, "a3", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.done)) {
      cu->gotoAndStop("a5");
      return;
    }
    c->EnabledFunc();
    cu->gotoAndStop("a3");
    c->armUseTarget(below(cu, "hitMc"), d_.needs, cu);
  });
  // The done flag goes with the item: a record written while the lid's animation plays
  // holds the item's effect with it, never the item used up and nothing done. The
  // animation only shows it.
  onLabel(lc, close, "a4", [this, c](const ClipPtr&) {
    c->DisabledFunc();
    c->setFlag(d_.done);
  });
  onLabel(lc, close, "a5", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a5");
    if (d_.offers) {
      c->EnabledFunc();
      c->SINGLE_OBJECT_PROC_FUN(cu, {d_.offers});
      return;
    }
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
    if (c->flag(d_.revealed)) {
      p->gotoAndStop("a3");
      return;
    }
    if (!c->flag(d_.trigger)) {
      p->gotoAndStop("a1");
      return;
    }
    c->DisabledFunc();
    c->setFlag(d_.revealed);
    p->gotoAndPlay("a2");
  });
  onLabel(lc, pic, "a2", [c](const ClipPtr&) { c->DisabledFunc(); });
  onLabel(lc, pic, "a3", [this, c](const ClipPtr& p) {
    p->gotoAndStop("a3");
    c->EnabledFunc();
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

// ---------------------------------------------------------------- switch spot and lights

void SwitchSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  showPicture(lc, pictureOf(spot), lc.flag(d_.switched) ? "a3" : lc.flag(d_.used) ? "a2" : "a1", 0);
}

void SwitchSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  LevelController* c = &lc;
  onLabel(lc, close, "a1", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.used)) {
      cu->gotoAndStop("a3");
      return;
    }
    cu->gotoAndStop("a1");
    c->armUseTarget(below(cu, "hitMc"), d_.needs, cu);
  });
  onLabel(lc, close, "a2", [this, c](const ClipPtr&) {
    c->DisabledFunc();
    c->setFlag(d_.used);
  });
  onLabel(lc, close, "a3", [this, c](const ClipPtr& cu) {
    c->EnabledFunc();
    cu->gotoAndStop("a3");
    // The switch keeps the selected item: the player only throws it.
    armClick(*c, cu, d_.name + "_CLICK", [c](const ClipPtr& sw) {
      c->DisabledFunc();
      sw->gotoAndPlay("a4");
    });
  });
  onLabel(lc, close, "a4", [c](const ClipPtr&) { c->DisabledFunc(); });
  onLabel(lc, close, "a5", [this, c](const ClipPtr& cu) {
    c->DisabledFunc();
    cu->gotoAndStop("a5");
    closeItself(*c, d_.used, d_.switched, [c] { LightFun(*c); });
  });
}

void LightFun(LevelController& lc) {
  ClipPtr scene = lc.sceneClip();
  ClipPtr light = scene ? scene->child("LightMc") : nullptr;
  if (!light) return;
  LevelController* c = &lc;
  std::weak_ptr<Clip> weakScene = scene;
  onLabel(lc, light, "a1", [c](const ClipPtr& l) {  // Light_Mc_FUN_1
    if (c->flag(kLitFlag)) {
      l->gotoAndStop("a3");
      return;
    }
    if (!c->flag(kSwitchedFlag)) {
      l->gotoAndStop("a1");
      return;
    }
    c->DisabledFunc();
    l->gotoAndPlay("a2");
  });
  onLabel(lc, light, "a2", [c](const ClipPtr&) { c->DisabledFunc(); });  // Light_Mc_FUN_2
  onLabel(lc, light, "a3", [c, weakScene](const ClipPtr& l) {            // Light_Mc_FUN_3
    l->gotoAndStop("a3");
    // Input comes back when the lights have just come on; a later visit to the lit room
    // leaves input to whatever else is playing there (a reveal keeps it off).
    if (!c->flag(kSwitchedFlag) || c->flag(kLitFlag)) return;
    c->EnabledFunc();
    c->setFlag(kLitFlag);
    if (ClipPtr s = weakScene.lock()) {
      c->ZOOM_CALL_FUN(s, 2, 1, 3);
      c->ZOOM_CALL_FUN(s, 2, 5, 6);
    }
  });
  // The script of the frame the lights show runs next.
}

// ---------------------------------------------------------------- replay spot

void ReplaySpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  showPicture(lc, pictureOf(spot), lc.flag(d_.solvedElsewhere) ? "a3" : lc.flag(d_.used) ? "a2" : "a1", 0);
}

void ReplaySpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  LevelController* c = &lc;
  onLabel(lc, close, "a1", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.used)) {
      cu->gotoAndStop("a3");
      return;
    }
    cu->gotoAndStop("a1");
    c->armUseTarget(below(cu, "hitMc"), d_.needs, cu);
  });
  onLabel(lc, close, "a2", [this, c](const ClipPtr&) {
    c->DisabledFunc();
    c->setFlag(d_.used);
  });
  onLabel(lc, close, "a3", [this, c](const ClipPtr& cu) {
    c->EnabledFunc();
    cu->gotoAndStop("a3");
    armClick(*c, cu, d_.name + "_CLICK", [c](const ClipPtr& view) {
      c->DisabledFunc();
      view->gotoAndPlay("a4");
    });
  });
  onLabel(lc, close, "a4", [this, c](const ClipPtr&) {
    c->DisabledFunc();
    c->setFlag(d_.played);
  });
  onLabel(lc, close, "a5", [](const ClipPtr& cu) { cu->gotoAndStop("a3"); });
}

// ---------------------------------------------------------------- exit door

void IronDoorSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (!pic) return;
  if (lc.flag(lock_.def().solvedFlag)) {
    pic->gotoAndStop("a2");
    // The door stands on its "a1": its script runs next and opens it.
    lc.showDoor(pic->child("door"));
    return;
  }
  pic->gotoAndStop("a1");
  showHit1(pic, lc.flag(d_.used));
}

void IronDoorSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  if (!close) return;
  LevelController* c = &lc;
  const int solved = lock_.def().solvedFlag;
  onLabel(lc, close, "a1", [this, c, solved](const ClipPtr& cu) {
    if (c->flag(solved)) {
      cu->gotoAndStop("a6");
      return;
    }
    cu->gotoAndStop("a1");
    showHit1(cu, c->flag(d_.used));
    armClick(*c, cu, d_.name + "_CLICK", [this, c, solved](const ClipPtr& open) {
      c->ObjectClickInventry();
      c->DOWN_CLIP = open;
      open->gotoAndStop(c->flag(solved) ? "a6" : c->flag(d_.used) ? "a4" : "a2");
    });
  });
  onLabel(lc, close, "a2", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.used)) {
      cu->gotoAndStop("a4");
      return;
    }
    cu->gotoAndStop("a2");
    c->armUseTarget(below(cu, "hitMc"), d_.needs, cu);
  });
  onLabel(lc, close, "a3", [this, c](const ClipPtr&) {
    c->DisabledFunc();
    c->setFlag(d_.used);
  });
  // "a4" the dials (on to "a6" once solved) and "a5" the opening belong to the lock.
  lock_.hostFace(lc, close);
  onLabel(lc, close, "a6", [this, c, solved](const ClipPtr& cu) {
    cu->gotoAndStop("a6");
    closeItself(*c, solved, d_.closed);
  });
}

}  // namespace kh::level2

// ---------------------------------------------------------------- steps of the level model

namespace kh::level2 {

using solver::flagText;
using solver::itemText;
using solver::Step;

void PairUseSpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.done, 0);
  for (int k : d_.offers)
    out.add({.kind = Step::Take, .what = "take " + itemText(k), .needFlags = {d_.done}, .gain = {k}});
}

void PlainSwapSpot::steps(const LevelDef&, solver::StepList& out) const { puzzle_.steps(out); }

void BehindItemSwapSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Use, .what = "use " + itemText(d_.needs) + " -> " + flagText(d_.used), .item = d_.needs,
           .needHeld = {d_.needs}, .setFlags = {d_.used}, .useUp = {d_.needs}});
  puzzle_.steps(out, {d_.used});
}

void LidSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Tap, .what = "lift the lid -> " + flagText(d_.opened), .setFlags = {d_.opened}});
  out.add({.kind = Step::Use, .what = "use " + itemText(d_.needs) + " -> " + flagText(d_.done), .item = d_.needs,
           .needFlags = {d_.opened}, .needHeld = {d_.needs}, .setFlags = {d_.done}, .useUp = {d_.needs}});
  if (d_.offers)
    out.add({.kind = Step::Take, .what = "take " + itemText(d_.offers), .needFlags = {d_.done}, .gain = {d_.offers}});
}

void RevealSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Room, .what = "see it revealed -> " + flagText(d_.revealed), .needFlags = {d_.trigger},
           .setFlags = {d_.revealed}});
  out.add({.kind = Step::Take, .what = "take " + itemText(d_.offers), .needFlags = {d_.revealed}, .gain = {d_.offers}});
}

void SwitchSpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.used, 0);
  out.add({.kind = Step::Tap, .what = "throw the switch -> " + flagText(d_.switched), .needFlags = {d_.used},
           .lateFlags = {d_.switched}});
}

void lightSteps(solver::StepList& out) {
  out.add({.kind = Step::Room, .what = "the lights come on -> " + flagText(kLitFlag), .scene = 2,
           .needFlags = {kSwitchedFlag}, .lateFlags = {kLitFlag}});
}

void ReplaySpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.used, 0);
  out.add({.kind = Step::Look, .what = "play the view -> " + flagText(d_.played), .needFlags = {d_.used},
           .setFlags = {d_.played}});
}

void IronDoorSpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.used, 0);
  lock_.steps(out, {d_.used});
}

}  // namespace kh::level2
