// Scenes, arrows and zoom views: the scene scripts, the arrows of each scene, opening a
// spot's close-up, closing it (or stepping out of a deeper view) and binding each spot's
// own scripts.
#include "engine/level_controller.h"

namespace kh {

namespace {
std::string num(int n) { return std::to_string(n); }
}  // namespace

ClipPtr LevelController::sceneClip() const {
  if (CFRAME < 1 || CFRAME > 4) return nullptr;
  return child("Clip" + num(CFRAME));
}

ClipPtr LevelController::Z_CLIP(int scene, int spot) const {
  auto it = spotClips_.find({scene, spot});
  return it == spotClips_.end() ? nullptr : it->second;
}

Spot* LevelController::spotBehaviour(int scene, int spot) const {
  auto it = spots_.find({scene, spot});
  return it == spots_.end() ? nullptr : it->second.get();
}

void LevelController::FRAME_FUN(int scene) {
  GAME_LEVEL->gotoAndStop("a" + num(scene));
  ARROW_BTN_ARRAY = {child("LeftBtn"), child("RightBtn"), child("UpBtn"), child("DownBtn")};
  CFRAME = GAME_LEVEL->currentFrame() - 1;
  // The top bar names the room the player stands in.
  if (ClipPtr t = child("sizetxt")) t->setText(std::to_string(CFRAME));
  NAVIGATION_FUN();
  ClipPtr clip = sceneClip();
  if (clip) {
    ClipPtr open = GME_TOPCOUNT > 0 ? clip->child("m" + num(GME_TOPCOUNT)) : nullptr;
    if (open) {
      GME_CLIP = open;
      ZOOM_RE_SET_FUN(clip);
    } else {
      GME_TOPCOUNT = 0;
      int count = def_.spots[scene - 1];
      if (def_.gatedScene == scene && !flag(def_.gatedFlag)) {
        // The gated spot is neither numbered, evaluated nor tappable until its flag is set.
        ZOOM_CALL_FUN(clip, scene, 1, def_.gatedSpot - 1);
        ZOOM_CALL_FUN(clip, scene, def_.gatedSpot + 1, count);
      } else {
        ZOOM_CALL_FUN(clip, scene, 1, count);
      }
    }
  }
  ZOOM_SHOTS_FUN(scene);
  HINT_HOME_FUN();
}

void LevelController::ZOOM_SHOTS_FUN(int scene) {
  for (int n = 1; n <= def_.spots[scene - 1]; ++n) bindSpot(scene, n);
  runSceneScripts(scene);
  if (def_.dropSelectionOnViewChange) {
    ObjectClickInventry();
    ObjectTakenOuterFun();
  }
}

void LevelController::bindSpot(int scene, int n) {
  ClipPtr clip = sceneClip();
  ClipPtr spot = clip ? clip->child("m" + num(n)) : nullptr;
  spotClips_[{scene, n}] = spot;
  if (!spot) return;
  std::weak_ptr<Clip> weak = spot;
  Owner o = own();
  spot->addFrameScript("a1", [this, weak, scene, n] {
    ClipPtr s = weak.lock();
    if (!s) return;
    s->gotoAndStop("a1");
    if (Spot* b = spotBehaviour(scene, n)) b->sceneView(*this, s);
  }, o);
  spot->addFrameScript("a2", [this, weak, scene, n] {
    ClipPtr s = weak.lock();
    if (!s) return;
    s->gotoAndStop("a2");
    if (Spot* b = spotBehaviour(scene, n)) b->closeUp(*this, s);
  }, o);
}

void LevelController::NAVIGATION_FUN() {
  HIT_ID = 0;
  HIT_PARENT_CLIP = nullptr;
  const Json& row = BTN_Array[static_cast<std::size_t>(std::clamp(CFRAME, 1, 4))];
  const Json& targets = Btn_Nav_Array[static_cast<std::size_t>(std::clamp(CFRAME, 1, 4))];
  // An arrow leads only to a room the level has: a level of fewer than four rooms shows no
  // arrow past its last one (the scene frame "a<s>" it would go to is not there).
  auto leadsToRoom = [this](const Json& target) {
    if (!target.is_string()) return false;
    const std::string label = target.get<std::string>();
    const int scene = label.size() == 2 && label[0] == 'a' ? label[1] - '0' : 0;
    return scene >= 1 && scene <= 4 && def_.spots[static_cast<std::size_t>(scene - 1)] > 0;
  };
  for (int i = 0; i < 4; ++i) {
    ClipPtr arrow = i < static_cast<int>(ARROW_BTN_ARRAY.size()) ? ARROW_BTN_ARRAY[i] : nullptr;
    if (!arrow) continue;
    if (row[static_cast<std::size_t>(i)] == 1 && leadsToRoom(targets[static_cast<std::size_t>(i)])) {
      arrow->setVisible(true);
      arrow->setButtonMode(true);
      arrow->setProp("num", i);
      onTap(arrow, "BTN_NAVIGATE_FUN", &LevelController::BTN_NAVIGATE_FUN);
    } else {
      arrow->setButtonMode(false);
      arrow->setVisible(false);
    }
  }
}

void LevelController::BTN_NAVIGATE_FUN(const PointerEvent& ev) {
  int i = ev.currentTarget->prop("num");
  const Json& target = Btn_Nav_Array[static_cast<std::size_t>(std::clamp(CFRAME, 1, 4))][static_cast<std::size_t>(i)];
  if (target.is_string()) GAME_LEVEL->gotoAndStop(target.get<std::string>());
}

void LevelController::ZOOM_CALL_FUN(const ClipPtr& clip, int scene, int first, int last) {
  if (!clip) return;
  for (int n = first; n <= last; ++n) {
    ClipPtr spot = clip->child("m" + num(n));
    if (!spot) continue;
    spot->stop();
    spot->setProp("num", n);
    spot->setProp("ind", clip->childIndex(spot.get()));
    ZOOM_CHECK_FUN(scene, n);
    if (completeArr(scene).get(n) == 0) {
      spot->setButtonMode(true);
      onTap(spot, "ZOOM_PRESS_FUN", &LevelController::ZOOM_PRESS_FUN);
    } else {
      spot->setButtonMode(false);
      spot->offTap("ZOOM_PRESS_FUN", own());
    }
  }
}

void LevelController::ZOOM_PRESS_FUN(const PointerEvent& ev) {
  ClipPtr spot = ev.currentTarget;
  GME_CLIP = spot;
  spot->setButtonMode(false);
  spot->offTap("ZOOM_PRESS_FUN", own());
  spot->gotoAndStop(2);
  GME_TOPCOUNT = spot->prop("num");
  GME_ID = spot->prop("ind");
  if (Clip* parent = spot->parent()) parent->raiseToTop(spot);
  BTN_VISIBLE_FUN();
  if (def_.dropSelectionOnViewChange) ObjectClickInventry();
}

void LevelController::ZOOM_RE_SET_FUN(const ClipPtr&) {
  if (def_.dropSelectionOnViewChange) ObjectClickInventry();
  if (!GME_CLIP) return;
  GME_CLIP->setButtonMode(false);
  GME_CLIP->offTap("ZOOM_PRESS_FUN", own());
  GME_CLIP->gotoAndStop(2);
  if (Clip* parent = GME_CLIP->parent()) parent->raiseToTop(GME_CLIP);
  BTN_VISIBLE_FUN();
}

void LevelController::BTN_VISIBLE_FUN() {
  if (ClipPtr down = child("DownBtn")) {
    down->setVisible(true);
    down->setButtonMode(true);
    onTap(down, "DownBtn_fun", &LevelController::DownBtn_fun);
  }
  for (const char* name : {"LeftBtn", "RightBtn", "UpBtn"})
    if (ClipPtr a = child(name)) a->setVisible(false);
}

// A deeper view inside the zoom view goes back to its "a1"; the zoom view stays open.
bool LevelController::stepOutOfDeeperView() {
  if (!DOWN_CLIP) return false;
  ClipPtr deeper = DOWN_CLIP;
  deeper->gotoAndStop("a1");
  DOWN_CLIP = nullptr;
  HIT_PARENT_CLIP = nullptr;
  HIT_ID = 0;
  return true;
}

// The open spot goes back to its place among its siblings and shows the scene again.
void LevelController::closeZoomView() {
  ClipPtr spot = GME_CLIP;
  if (spot) {
    if (Clip* parent = spot->parent()) parent->setChildIndex(spot, GME_ID);
    spot->gotoAndStop(1);
  }
  GME_TOPCOUNT = 0;
  HIT_ID = 0;
  HIT_PARENT_CLIP = nullptr;
  GME_ID = 0;
  GME_CLIP = nullptr;
}

void LevelController::DownBtn_fun(const PointerEvent&) {
  if (stepOutOfDeeperView()) return;
  closeZoomView();
  if (ClipPtr down = child("DownBtn")) down->setVisible(false);
  NAVIGATION_FUN();
  if (CFRAME >= 1 && CFRAME <= 4) FRAME_FUN(CFRAME);
}

void LevelController::DOWN_SET_FUN() {
  if (stepOutOfDeeperView()) return;
  closeZoomView();
  BTN_VISIBLE_FUN();
  Level_process();
}

}  // namespace kh
