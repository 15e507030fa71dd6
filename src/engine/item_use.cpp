// Taking items from views (with the fly-in to the panel) and using the selected item on
// a waiting use target; the panel services of levels that drop the selection on a view
// change and show an item's changed look.
#include "engine/inventory.h"
#include "model/room.h"

#include <algorithm>

#include "engine/examine_window.h"

namespace kh {

namespace {
// A picked-up item flies to the panel's first slot (marker nn0) ...
constexpr double kFlyX = 45, kFlyY = 95;
constexpr double kFlySeconds = 0.5;
constexpr double kPanelBackSeconds = 0.2;
// ... and the flying picture then waits off the stage (800 x 480), below and right of it.
constexpr double kParkX = 1000, kParkY = 800;

// A pick-up picture is normally a direct child of the view; look deeper if it is not.
ClipPtr findNamed(const ClipPtr& view, const std::string& name) {
  if (ClipPtr c = view->child(name)) return c;
  for (auto& k : view->children())
    if (ClipPtr c = findNamed(k, name)) return c;
  return nullptr;
}
}  // namespace

void Inventory::offerItems(const ClipPtr& view, const std::vector<int>& items) {
  if (!view) return;
  for (int k : items) {
    ClipPtr pic = findNamed(view, "obj" + std::to_string(k) + "_0");
    if (!pic) continue;
    if (ctx_.state().OBJECTTAKE_ARR.taken(k)) {
      pic->setVisible(false);
    } else {
      pic->setButtonMode(true);
      pic->setProp("num", k);
      ctx_.onTap(pic, "S_CLIP_FUN", [this](const PointerEvent& ev) { S_CLIP_FUN(ev); });
    }
  }
}

void Inventory::S_CLIP_FUN(const PointerEvent& ev) {
  ClipPtr pic = ev.currentTarget;
  int k = pic->prop("num");
  RoomState& st = ctx_.state();
  if (k < 1 || st.OBJECTTAKE_ARR.taken(k)) return;
  pic->setVisible(false);
  pic->setButtonMode(false);
  pic->offTap("S_CLIP_FUN", ctx_.own());
  st.OBJECTTAKE_ARR.take(k);
  ctx_.room().playEffect("PickUp");
  if (ctx_.def().pickupHook) ctx_.def().pickupHook(ctx_.room(), k);
  if (window_) window_->IN_WIN_OBJ_FUN();
  ctx_.room().inputOff();
  st.GAME_Arr.insert(st.GAME_Arr.begin(), k);
  ClipPtr called = ctx_.child("called");
  if (ClipPtr cont = CONT_MC()) ctx_.rt().tween(cont, cont->x(), 0, kPanelBackSeconds, Ease::Default, {}, ctx_.own());
  if (!called) {
    ctx_.room().inputOn();
    OBJ_ARRANGE_FUN();
    return;
  }
  called->gotoAndStop(k);
  Point at = ctx_.level()->stageToLocal(ev.stage);
  called->setPosition(at.x, at.y);
  std::weak_ptr<Clip> weak = called;
  ctx_.rt().tween(called, kFlyX, kFlyY, kFlySeconds, Ease::SineIn, [this, weak] {
    if (ClipPtr c = weak.lock()) zoomfun1(c);
  }, ctx_.own());
}

void Inventory::zoomfun1(const ClipPtr& called) {
  called->setPosition(kParkX, kParkY);
  ctx_.room().inputOn();
  OBJ_ARRANGE_FUN();
}

void Inventory::HitProcessFun(int item, const ClipPtr& clip) {
  ClipPtr s = slot(item);
  if (ctx_.def().number == 1)
    ctx_.rt().log().write("abi" + std::to_string(item) + " " + std::to_string(s ? s->currentFrame() : 0) + " " +
                    (clip ? clip->name() : std::string("null")));
  if (s && s->currentFrame() == 2 && clip && HIT_PARENT_CLIP) {
    OBJECT_SPLICE_FUN(item);
    ClipPtr playOn = HIT_PARENT_CLIP;
    HIT_PARENT_CLIP = nullptr;
    HIT_ID = 0;
    playOn->gotoAndPlay(std::min(playOn->currentFrame() + 1, playOn->totalFrames()));
  }
}

void Inventory::armUseTarget(const ClipPtr& hitMc, int item, const ClipPtr& playOn) {
  if (!hitMc) return;
  HIT_ID = item;
  HIT_PARENT_CLIP = playOn;
  hitMc->setButtonMode(true);
  hitMc->setPressLook(false);  // a wrong item gets no answer, not even a pressed look
  // HitCheckFun: the tap handler of the use target, for item k and the clip it plays on.
  std::weak_ptr<Clip> weak = playOn;
  hitMc->onTap("HitCheckFun" + std::to_string(item),
               [this, item, weak](const PointerEvent&) { HitProcessFun(item, weak.lock()); }, ctx_.own());
}

void Inventory::clearUseTarget() {
  HIT_ID = 0;
  HIT_PARENT_CLIP = nullptr;
}

void Inventory::holdUseTarget() {
  if (HIT_PARENT_CLIP) TEMP_HIT_PARENT_CLIP = HIT_PARENT_CLIP;
}

void Inventory::restoreUseTarget() {
  if (TEMP_HIT_PARENT_CLIP) HIT_PARENT_CLIP = TEMP_HIT_PARENT_CLIP;
  TEMP_HIT_PARENT_CLIP = nullptr;
}

void Inventory::ObjectClickInventry() {
  if (DUMMY_CLIP && DUMMY_CLIP->currentFrame() == 2) DUMMY_CLIP->gotoAndStop(1);
}

void Inventory::ObjectTakenOuterFun() {
  int k = ctx_.def().changedLookItem;
  if (k == 0 || !ctx_.room().flag(ctx_.def().changedLookFlag)) return;
  if (ClipPtr s = slot(k))
    if (ClipPtr h = s->child("hit1")) h->gotoAndStop(2);
  if (ClipPtr called = ctx_.child("called")) {
    called->gotoAndStop(k);
    if (ClipPtr inner = called->child("md" + std::to_string(k)))
      if (ClipPtr h = inner->child("hit1")) h->gotoAndStop(2);
  }
}

}  // namespace kh
