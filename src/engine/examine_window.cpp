// The inspect window InWind: some items open a full close-up when their slot is pressed.
// Openable items open once (with an animation) and may hold another item; still windows
// only show a clue and set their seen flag every time.
#include "engine/examine_window.h"
#include "model/room.h"
#include "model/spot.h"

#include "engine/inventory.h"

namespace kh {

namespace {
std::string num(int n) { return std::to_string(n); }
}  // namespace

// A missing clip counts as closed, and so does one resting on the "empty" label; any other label
// means a window shows.
bool ExamineWindow::windowOpen() const {
  return Z_IN_WIN_CLIP && Z_IN_WIN_CLIP->currentLabel() != "empty";
}

std::string ExamineWindow::label() const { return Z_IN_WIN_CLIP ? Z_IN_WIN_CLIP->currentLabel() : std::string("empty"); }

// Window n is entry n - 1 of the level's windows and sits on the frame labelled "a" + n, so the
// table order must match the clip's labels.
void ExamineWindow::IN_WIN_PAN_FUN() {
  Z_IN_WIN_CLIP = ctx_.child("InWind");
  if (!Z_IN_WIN_CLIP) return;
  for (int n = 1; n <= static_cast<int>(ctx_.def().windows.size()); ++n)
    Z_IN_WIN_CLIP->addFrameScript("a" + num(n), [this, n] { IN_WIN_FUN(n); }, ctx_.own());
}

void ExamineWindow::CLOSE_BTN() {
  ClipPtr close = ctx_.child("CloseBtn");
  if (!close) return;
  close->setVisible(false);
  close->setButtonMode(true);
  ctx_.onTap(close, "CLOSE_BTN_FUN", [this](const PointerEvent&) { CLOSE_BTN_FUN(); });
}

// With windows for items 5 and 9, pressing the slot whose id is 9 gives n = 2, so the clip goes to
// frame 2 and its "a2" script runs IN_WIN_FUN(2). A press while a window shows opens nothing, but
// still resets GME_IN_WIN_NUM to 0.
void ExamineWindow::inspectWindowTest(const ClipPtr& pressedSlot) {
  GME_IN_WIN_NUM = 0;
  bool open = false;
  int id = pressedSlot ? pressedSlot->prop("id") : 0;
  const auto& windows = ctx_.def().windows;
  for (int n = 1; n <= static_cast<int>(windows.size()); ++n) {
    if (id == windows[n - 1].item && Z_IN_WIN_CLIP && Z_IN_WIN_CLIP->currentLabel() == "empty") {
      if (ClipPtr s = inventory_.slot(id)) s->gotoAndStop(1);
      GME_IN_WIN_NUM = n;
      open = true;
    }
  }
  if (!open) return;
  // Paired with restoreUseTarget in CLOSE_BTN_FUN.
  inventory_.holdUseTarget();
  Z_IN_WIN_CLIP->gotoAndStop(GME_IN_WIN_NUM);
  if (ClipPtr close = ctx_.child("CloseBtn")) close->setVisible(true);
}

void ExamineWindow::IN_WIN_FUN(int n) {
  if (!Z_IN_WIN_CLIP || n < 1 || n > static_cast<int>(ctx_.def().windows.size())) return;
  const InspectWindow w = ctx_.def().windows[n - 1];
  Z_IN_WIN_CLIP->gotoAndStop("a" + num(n));
  Room& room = ctx_.room();
  if (w.kind == InspectWindow::Still) {
    room.setFlag(w.flag);
    return;
  }
  ClipPtr in = Z_IN_WIN_CLIP->child("in_" + num(n));
  if (!in) return;
  // The scripts are stored on this clip, so capturing a shared pointer to it would form a cycle
  // that keeps it alive.
  std::weak_ptr<Clip> weak = in;
  Owner o = ctx_.own();
  // Closed: offer the tap that opens it, unless it was opened before.
  in->addFrameScript("a1", [this, weak, w] {
    ClipPtr c = weak.lock();
    if (!c) return;
    // The flag outlasts the visit: an item opened earlier skips the tap and the animation and goes
    // straight to its open state.
    if (ctx_.room().flag(w.flag)) {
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
        // The handler goes before the animation starts, so a second tap cannot restart it.
        ev.currentTarget->offTap("IN_WIN_CLICK", ctx_.own());
        ctx_.room().setFlag(w.flag);
        c->gotoAndPlay("a2");
      }, ctx_.own());
    }
  }, o);
  // Opening: input stays off until the open state.
  in->addFrameScript("a2", [this, w] {
    ctx_.room().inputOff();
    ctx_.room().setFlag(w.flag);
  }, o);
  // Open: offer the item inside, if any.
  in->addFrameScript("a3", [this, weak, w] {
    ClipPtr c = weak.lock();
    if (!c) return;
    c->gotoAndStop("a3");
    // Ends the inputOff of "a2"; the opening animation has to reach this frame for input to
    // return.
    ctx_.room().inputOn();
    if (ctx_.def().dropSelectionOnViewChange) inventory_.ObjectTakenOuterFun();
    if (w.contains) inventory_.offerItems(c, {w.contains});
  }, o);
}

// The rule holds when every entry is of kind 0 and its item has been taken: values 7 and 8 need
// both. An empty rule, or one with another kind, never removes the item.
void ExamineWindow::IN_WIN_OBJ_FUN() {
  if (!windowOpen()) return;
  // The frame number identifies the window, since GME_IN_WIN_NUM may have been zeroed by a later
  // slot press.
  int f = Z_IN_WIN_CLIP->currentFrame();
  if (f < 1 || f > static_cast<int>(ctx_.def().windows.size())) return;
  const InspectWindow& w = ctx_.def().windows[f - 1];
  int holds = 0;
  for (std::size_t i = 0; i < w.ruleKinds.size() && i < w.ruleValues.size(); ++i)
    if (w.ruleKinds[i] == 0 && ctx_.state().OBJECTTAKE_ARR.taken(w.ruleValues[i])) ++holds;
  if (holds != 0 && holds == static_cast<int>(w.ruleKinds.size())) inventory_.OBJECT_SPLICE_FUN(w.item);
}

void ExamineWindow::CLOSE_BTN_FUN() {
  inventory_.restoreUseTarget();
  if (ClipPtr close = ctx_.child("CloseBtn")) close->setVisible(false);
  // Back on "empty", inspectWindowTest can open a window again.
  if (Z_IN_WIN_CLIP) Z_IN_WIN_CLIP->gotoAndStop("empty");
  if (ctx_.def().dropSelectionOnViewChange) inventory_.ObjectClickInventry();
}

}  // namespace kh
