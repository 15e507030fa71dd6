// The inspect window InWind: some items open a full close-up when their slot is pressed.
// Openable items open once (with an animation) and may hold another item; still windows
// only show a clue and set their seen flag every time.
#include "engine/level_controller.h"

namespace kh {

namespace {
std::string num(int n) { return std::to_string(n); }
}  // namespace

bool LevelController::windowOpen() const {
  return Z_IN_WIN_CLIP && Z_IN_WIN_CLIP->currentLabel() != "empty";
}

void LevelController::IN_WIN_PAN_FUN() {
  Z_IN_WIN_CLIP = child("InWind");
  if (!Z_IN_WIN_CLIP) return;
  for (int n = 1; n <= static_cast<int>(def_.windows.size()); ++n)
    Z_IN_WIN_CLIP->addFrameScript("a" + num(n), [this, n] { IN_WIN_FUN(n); }, own());
}

void LevelController::CLOSE_BTN() {
  ClipPtr close = child("CloseBtn");
  if (!close) return;
  close->setVisible(false);
  close->setButtonMode(true);
  onTap(close, "CLOSE_BTN_FUN", &LevelController::CLOSE_BTN_FUN);
}

void LevelController::inspectWindowTest() {
  GME_IN_WIN_NUM = 0;
  bool open = false;
  int id = DUMMY_CLIP ? DUMMY_CLIP->prop("id") : 0;
  for (int n = 1; n <= static_cast<int>(def_.windows.size()); ++n) {
    if (id == def_.windows[n - 1].item && Z_IN_WIN_CLIP && Z_IN_WIN_CLIP->currentLabel() == "empty") {
      if (ClipPtr s = slot(id)) s->gotoAndStop(1);
      GME_IN_WIN_NUM = n;
      open = true;
    }
  }
  if (!open) return;
  if (HIT_PARENT_CLIP) TEMP_HIT_PARENT_CLIP = HIT_PARENT_CLIP;
  Z_IN_WIN_CLIP->gotoAndStop(GME_IN_WIN_NUM);
  if (ClipPtr close = child("CloseBtn")) close->setVisible(true);
}

void LevelController::IN_WIN_FUN(int n) {
  if (!Z_IN_WIN_CLIP || n < 1 || n > static_cast<int>(def_.windows.size())) return;
  const InspectWindow w = def_.windows[n - 1];
  Z_IN_WIN_CLIP->gotoAndStop("a" + num(n));
  if (w.kind == InspectWindow::Still) {
    setFlag(w.flag);
    return;
  }
  ClipPtr in = Z_IN_WIN_CLIP->child("in_" + num(n));
  if (!in) return;
  std::weak_ptr<Clip> weak = in;
  Owner o = own();
  // Closed: offer the tap that opens it, unless it was opened before.
  in->addFrameScript("a1", [this, weak, w] {
    ClipPtr c = weak.lock();
    if (!c) return;
    if (flag(w.flag)) {
      c->gotoAndStop("a3");
      return;
    }
    c->gotoAndStop("a1");
    if (ClipPtr tap = c->child(kTapArea)) {
      tap->setButtonMode(true);
      tap->onTap("IN_WIN_CLICK", [this, weak, w](const PointerEvent& ev) {
        ClipPtr c = weak.lock();
        if (!c) return;
        ev.currentTarget->setButtonMode(false);
        ev.currentTarget->offTap("IN_WIN_CLICK", own());
        setFlag(w.flag);
        c->gotoAndPlay("a2");
      }, own());
    }
  }, o);
  // Opening: input stays off until the open state.
  in->addFrameScript("a2", [this, w] {
    DisabledFunc();
    setFlag(w.flag);
  }, o);
  // Open: offer the item inside, if any.
  in->addFrameScript("a3", [this, weak, w] {
    ClipPtr c = weak.lock();
    if (!c) return;
    c->gotoAndStop("a3");
    EnabledFunc();
    if (def_.dropSelectionOnViewChange) ObjectTakenOuterFun();
    if (w.contains) SINGLE_OBJECT_PROC_FUN(c, {w.contains});
  }, o);
}

void LevelController::IN_WIN_OBJ_FUN() {
  if (!windowOpen()) return;
  int f = Z_IN_WIN_CLIP->currentFrame();
  if (f < 1 || f > static_cast<int>(def_.windows.size())) return;
  const InspectWindow& w = def_.windows[f - 1];
  int holds = 0;
  for (std::size_t i = 0; i < w.ruleKinds.size() && i < w.ruleValues.size(); ++i)
    if (w.ruleKinds[i] == 0 && OBJECTTAKE_ARR.taken(w.ruleValues[i])) ++holds;
  if (holds != 0 && holds == static_cast<int>(w.ruleKinds.size())) OBJECT_SPLICE_FUN(w.item);
}

void LevelController::CLOSE_BTN_FUN(const PointerEvent&) {
  if (TEMP_HIT_PARENT_CLIP) HIT_PARENT_CLIP = TEMP_HIT_PARENT_CLIP;
  TEMP_HIT_PARENT_CLIP = nullptr;
  if (ClipPtr close = child("CloseBtn")) close->setVisible(false);
  if (Z_IN_WIN_CLIP) Z_IN_WIN_CLIP->gotoAndStop("empty");
  if (def_.dropSelectionOnViewChange) ObjectClickInventry();
}

}  // namespace kh
