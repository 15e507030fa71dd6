// The glasshouse's own spot kinds: the swap spot opened by a tap, the swap spot behind an
// item and the glass door.
#include "levels/level3/spot_kinds.h"

#include "levels/level1/spot_kinds.h"

namespace kh::level3 {

using level1::armClick;
using level1::below;
using level1::closeUpOf;
using level1::onLabel;
using level1::pictureOf;
using level1::showPicture;

// ---------------------------------------------------------------- swap spot

void TapSwapSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  const SwapDef& d = puzzle_.def();
  if (lc.flag(d.solvedFlag))
    showPicture(lc, pictureOf(spot), "a2", d.reward);
  else
    showPicture(lc, pictureOf(spot), "a1", 0);
}

void TapSwapSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  if (!close) return;
  LevelController* c = &lc;
  const SwapDef& d = puzzle_.def();
  onLabel(lc, close, "a1", [c, &d](const ClipPtr& cu) {
    if (c->flag(d.solvedFlag)) {
      cu->gotoAndStop(d.endLabel);
      return;
    }
    cu->gotoAndStop("a1");
    armClick(*c, cu, d.name + "_CLICK", [c, &d](const ClipPtr& open) {
      c->ObjectClickInventry();
      c->DOWN_CLIP = open;
      open->gotoAndStop(d.setupLabel);
    });
  });
  // "a2" (the tiles, or on to "a4" once solved), "a3" and "a4" belong to the puzzle.
  puzzle_.host(lc, close);
}

// ---------------------------------------------------------------- swap spot behind an item

namespace {
void showUsed(const ClipPtr& view, bool used) {
  if (ClipPtr h = view ? view->child("hit1") : nullptr) h->gotoAndStop(used ? "a2" : "a1");
}
}  // namespace

void ItemSwapSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (lc.flag(d_.puzzle->solvedFlag)) {
    showPicture(lc, pic, "a2", d_.puzzle->reward);
    return;
  }
  showPicture(lc, pic, "a1", 0);
  showUsed(pic, lc.flag(d_.used));
}

void ItemSwapSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  if (!close) return;
  LevelController* c = &lc;
  const SwapDef& p = *d_.puzzle;
  onLabel(lc, close, "a1", [this, c, &p](const ClipPtr& cu) {
    if (c->flag(p.solvedFlag)) {
      cu->gotoAndStop(p.endLabel);
      return;
    }
    cu->gotoAndStop("a1");
    showUsed(cu, c->flag(d_.used));
    armClick(*c, cu, p.name + "_CLICK", [this, c, &p](const ClipPtr& open) {
      c->ObjectClickInventry();
      c->DOWN_CLIP = open;
      if (c->flag(p.solvedFlag))
        open->gotoAndStop(p.endLabel);
      else if (c->flag(d_.used))
        open->gotoAndStop(p.setupLabel);
      else
        open->gotoAndStop("a2");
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

// ---------------------------------------------------------------- the glass door

void GlassDoorSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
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

void GlassDoorSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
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
    c->setFlag(d_.used);
    c->DisabledFunc();
  });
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

}  // namespace kh::level3

// ---------------------------------------------------------------- steps of the level model

namespace kh::level3 {

using solver::Step;

void TapSwapSpot::steps(const LevelDef&, solver::StepList& out) const { puzzle_.steps(out); }

void ItemSwapSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Use, .what = "use " + solver::itemText(d_.needs) + " -> " + solver::flagText(d_.used),
           .item = d_.needs, .needHeld = {d_.needs}, .setFlags = {d_.used}, .useUp = {d_.needs}});
  puzzle_.steps(out, {d_.used});
}

void GlassDoorSpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.used, 0);
}

}  // namespace kh::level3
