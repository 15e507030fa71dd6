// The tap swap spot, the item swap spot and the tap-and-item swap spot.
#include "spots/swap_spots.h"

#include "spots/spot_kit.h"

namespace kh::spots {

// ---------------------------------------------------------------- tap swap spot

void TapSwapSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  const SwapDef& d = *def_;
  if (lc.flag(d.solvedFlag))
    showPicture(lc, pictureOf(spot), "a2", d.reward);
  else
    showPicture(lc, pictureOf(spot), "a1", 0);
}

void TapSwapSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  if (!close) return;
  LevelController* c = &lc;
  const SwapDef& d = *def_;
  awaitTap(lc, close, "a1", d.solvedFlag, d.endLabel, d.name + "_CLICK", [c, &d](const ClipPtr& open) {
    c->ObjectClickInventry();
    c->DOWN_CLIP = open;
    open->gotoAndStop(d.setupLabel);
  });
  // The setup label (the tiles, or on to the end once solved), success and end belong to
  // the puzzle.
  puzzle_.host(lc, close);
}

// ---------------------------------------------------------------- item swap spot

void ItemSwapSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (lc.flag(def_->solvedFlag)) {
    showPicture(lc, pic, "a2", def_->reward);
    return;
  }
  showPicture(lc, pic, "a1", 0);
  showHit1(pic, lc.flag(d_.used));
}

void ItemSwapSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  if (!close) return;
  LevelController* c = &lc;
  const SwapDef& p = *def_;
  onLabel(lc, close, "a1", [this, c, &p](const ClipPtr& cu) {
    if (c->flag(p.solvedFlag)) {
      cu->gotoAndStop(p.endLabel);
      return;
    }
    cu->gotoAndStop("a1");
    showHit1(cu, c->flag(d_.used));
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
  awaitItem(lc, close, "a2", d_.needs, 0, "");
  onUse(lc, close, "a3", d_.used);
  // "a4" (the tiles, or on to "a6" once solved), "a5" and "a6" belong to the puzzle.
  puzzle_.host(lc, close);
}

// ---------------------------------------------------------------- tap-and-item swap spot

void TapUseSwapSpot::sceneView(LevelController& lc, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (lc.flag(def_->solvedFlag))
    showPicture(lc, pic, "a3", def_->reward);
  else
    showPicture(lc, pic, lc.flag(d_.used) ? "a2" : "a1", 0);
}

void TapUseSwapSpot::closeUp(LevelController& lc, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  if (!close) return;
  LevelController* c = &lc;
  awaitTap(lc, close, "a1", d_.opened, "a2", def_->name + "_CLICK", [this, c](const ClipPtr& open) {
    c->setFlag(d_.opened);
    open->gotoAndStop("a2");
  });
  awaitItem(lc, close, "a2", d_.needs, d_.used, def_->setupLabel);
  onUse(lc, close, "a3", d_.used);
  // "a4" (set up the tiles, or on to "a6" once solved), "a5" and "a6" belong to the puzzle.
  puzzle_.host(lc, close);
}

}  // namespace kh::spots

// ---------------------------------------------------------------- steps of the level model

namespace kh::spots {

using solver::Step;

void TapSwapSpot::steps(const LevelDef&, solver::StepList& out) const { puzzle_.steps(out); }

void ItemSwapSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Use, .what = "use " + solver::itemText(d_.needs) + " -> " + solver::flagText(d_.used),
           .item = d_.needs, .needHeld = {d_.needs}, .setFlags = {d_.used}, .useUp = {d_.needs}});
  puzzle_.steps(out, {d_.used});
}

void TapUseSwapSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Tap, .what = "open it -> " + solver::flagText(d_.opened), .setFlags = {d_.opened}});
  out.add({.kind = Step::Use, .what = "use " + solver::itemText(d_.needs) + " -> " + solver::flagText(d_.used),
           .item = d_.needs, .needFlags = {d_.opened}, .needHeld = {d_.needs}, .setFlags = {d_.used},
           .useUp = {d_.needs}});
  puzzle_.steps(out, {d_.used});
}

}  // namespace kh::spots
