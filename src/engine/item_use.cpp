// Taking items from views (with the fly-in to the panel) and using the selected item on
// a waiting use target; the panel services of levels that drop the selection on a view
// change and show an item's changed look.
#include "engine/level_controller.h"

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

void LevelController::SINGLE_OBJECT_PROC_FUN(const ClipPtr& view, const std::vector<int>& items) {
  if (!view) return;
  for (int k : items) {
    ClipPtr pic = findNamed(view, "obj" + std::to_string(k) + "_0");
    if (!pic) continue;
    if (OBJECTTAKE_ARR.taken(k)) {
      pic->setVisible(false);
    } else {
      pic->setButtonMode(true);
      pic->setProp("num", k);
      onTap(pic, "S_CLIP_FUN", &LevelController::S_CLIP_FUN);
    }
  }
}

void LevelController::S_CLIP_FUN(const PointerEvent& ev) {
  ClipPtr pic = ev.currentTarget;
  int k = pic->prop("num");
  if (k < 1 || OBJECTTAKE_ARR.taken(k)) return;
  pic->setVisible(false);
  pic->setButtonMode(false);
  pic->offTap("S_CLIP_FUN", own());
  OBJECTTAKE_ARR.take(k);
  playSound1("PickUp");
  if (def_.pickupHook) def_.pickupHook(*this, k);
  IN_WIN_OBJ_FUN();
  DisabledFunc();
  GAME_Arr.insert(GAME_Arr.begin(), k);
  ClipPtr called = child("called");
  if (ClipPtr cont = CONT_MC()) rt_.tween(cont, cont->x(), 0, kPanelBackSeconds, Ease::Default, {}, own());
  if (!called) {
    EnabledFunc();
    OBJ_ARRANGE_FUN();
    return;
  }
  called->gotoAndStop(k);
  Point at = GAME_LEVEL->stageToLocal(ev.stage);
  called->setPosition(at.x, at.y);
  std::weak_ptr<Clip> weak = called;
  rt_.tween(called, kFlyX, kFlyY, kFlySeconds, Ease::SineIn, [this, weak] {
    if (ClipPtr c = weak.lock()) zoomfun1(c);
  }, own());
}

void LevelController::zoomfun1(const ClipPtr& called) {
  called->setPosition(kParkX, kParkY);
  EnabledFunc();
  OBJ_ARRANGE_FUN();
}

PointerHandler LevelController::HitCheckFun(int item, const ClipPtr& clip) {
  std::weak_ptr<Clip> weak = clip;
  return [this, item, weak](const PointerEvent&) { HitProcessFun(item, weak.lock()); };
}

void LevelController::HitProcessFun(int item, const ClipPtr& clip) {
  ClipPtr s = slot(item);
  if (def_.number == 1)
    rt_.log().write("abi" + std::to_string(item) + " " + std::to_string(s ? s->currentFrame() : 0) + " " +
                    (clip ? clip->name() : std::string("null")));
  if (s && s->currentFrame() == 2 && clip && HIT_PARENT_CLIP) {
    OBJECT_SPLICE_FUN(item);
    ClipPtr playOn = HIT_PARENT_CLIP;
    HIT_PARENT_CLIP = nullptr;
    HIT_ID = 0;
    playOn->gotoAndPlay(std::min(playOn->currentFrame() + 1, playOn->totalFrames()));
  }
}

void LevelController::armUseTarget(const ClipPtr& hitMc, int item, const ClipPtr& playOn) {
  if (!hitMc) return;
  HIT_ID = item;
  HIT_PARENT_CLIP = playOn;
  hitMc->setButtonMode(true);
  hitMc->setPressLook(false);  // a wrong item gets no answer, not even a pressed look
  hitMc->onTap("HitCheckFun" + std::to_string(item), HitCheckFun(item, playOn), own());
}

void LevelController::ObjectClickInventry() {
  if (DUMMY_CLIP && DUMMY_CLIP->currentFrame() == 2) DUMMY_CLIP->gotoAndStop(1);
}

void LevelController::ObjectTakenOuterFun() {
  int k = def_.changedLookItem;
  if (k == 0 || !flag(def_.changedLookFlag)) return;
  if (ClipPtr s = slot(k))
    if (ClipPtr h = s->child("hit1")) h->gotoAndStop(2);
  if (ClipPtr called = child("called")) {
    called->gotoAndStop(k);
    if (ClipPtr inner = called->child("md" + std::to_string(k)))
      if (ClipPtr h = inner->child("hit1")) h->gotoAndStop(2);
  }
}

}  // namespace kh
