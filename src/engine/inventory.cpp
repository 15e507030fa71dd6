// The inventory panel: slots md<k> in the scrolling content CONT_MC, placed at the markers
// nn<i> in the order of GAME_Arr (newest first), selection by pressing a slot, scrolling.
#include "engine/inventory.h"
#include "model/room.h"

#include <algorithm>

#include "engine/examine_window.h"

namespace kh {

namespace {
// The panel shows four slots at a time, its markers nn<i> 85 apart: one page is 340.
constexpr int kSlotsPerPage = 4;
constexpr double kSlotSpacing = 85;
constexpr double kScrollStep = kSlotsPerPage * kSlotSpacing;
// The content scrolls up while its offset is above -2690, which lies between the seventh
// page (-2380) and the eighth (-2720): the lowest offset reached is eight pages below the
// top. Nine pages hold 36 slots, more than the panel ever fills (a level has at most 18
// items and the art places 20 markers), so every held item can be scrolled into view.
constexpr int kScrollPages = 8;
constexpr double kScrollLowest = -2690;
static_assert(kScrollLowest > -kScrollPages * kScrollStep && kScrollLowest <= -(kScrollPages - 1) * kScrollStep);
constexpr double kScrollSeconds = 0.3;
// A used-up slot is parked off the stage (800 x 480), right of and below it.
constexpr double kParkX = 1500, kParkY = 1000;
}  // namespace

void Inventory::reset() {
  HIT_ID = 0;
  HIT_PARENT_CLIP = nullptr;
  TEMP_HIT_PARENT_CLIP = nullptr;
}

ClipPtr Inventory::PAN_MC() const { return ctx_.child("PAN_MC"); }

ClipPtr Inventory::CONT_MC() const {
  ClipPtr pan = PAN_MC();
  return pan ? pan->child("CONT_MC") : nullptr;
}

ClipPtr Inventory::slot(int item) const {
  ClipPtr cont = CONT_MC();
  return cont ? cont->child("md" + std::to_string(item)) : nullptr;
}

int Inventory::selectedItem() const {
  for (int k = 1; k <= items(); ++k)
    if (ClipPtr s = slot(k); s && s->currentFrame() == 2) return k;
  return 0;
}

void Inventory::SCROLL_FUN() {
  ClipPtr pan = PAN_MC();
  if (!pan) return;
  ClipPtr up = pan->child("Up_Arr"), down = pan->child("Down_Arr");
  LevelContext::button(up, true);
  LevelContext::button(down, true);
  ctx_.onTap(up, "Up_ARR_FUN", [this](const PointerEvent&) { Up_ARR_FUN(); });
  ctx_.onTap(down, "Down_ARR_FUN", [this](const PointerEvent&) { Down_ARR_FUN(); });
}

void Inventory::Up_ARR_FUN() {
  ClipPtr cont = CONT_MC();
  if (!cont || !(cont->y() > kScrollLowest)) return;
  ctx_.room().inputOff();
  ctx_.rt().tween(cont, cont->x(), cont->y() - kScrollStep, kScrollSeconds, Ease::Default,
                  [this] { ctx_.room().inputOn(); }, ctx_.own());
}

void Inventory::Down_ARR_FUN() {
  ClipPtr cont = CONT_MC();
  if (!cont || !(cont->y() < 0)) return;
  ctx_.room().inputOff();
  ctx_.rt().tween(cont, cont->x(), cont->y() + kScrollStep, kScrollSeconds, Ease::Default,
                  [this] { ctx_.room().inputOn(); }, ctx_.own());
}

void Inventory::Inventrys_Fun() {
  for (int k = 1; k <= items(); ++k) {
    ClipPtr s = slot(k);
    if (!s) continue;
    s->setProp("id", k);
    s->setButtonMode(true);
    ctx_.onPress(s, "pannalscontentclicks", [this](const PointerEvent& ev) { pannalscontentclicks(ev); });
  }
}

void Inventory::pannalscontentclicks(const PointerEvent& ev) {
  ClipPtr s = ev.currentTarget;
  DUMMY_CLIP = s;
  if (ClipPtr called = ctx_.child("called")) called->gotoAndStop(s->prop("id"));
  if (s->currentFrame() == 1) {
    s->gotoAndStop(2);
    for (int k = 1; k <= items(); ++k)
      if (ClipPtr other = slot(k); other && other != s) other->gotoAndStop(1);
  } else {
    s->gotoAndStop(1);
  }
  if (window_) window_->inspectWindowTest(DUMMY_CLIP);  // the last step of a slot press
}

void Inventory::releaseSlots() {
  for (int k = 1; k <= items(); ++k)
    if (ClipPtr s = slot(k)) {
      s->setButtonMode(false);
      s->offPress("pannalscontentclicks", ctx_.own());
    }
}

void Inventory::OBJ_ARRANGE_FUN() {
  ClipPtr cont = CONT_MC();
  if (!cont) return;
  const std::vector<int>& held = ctx_.state().GAME_Arr;
  for (std::size_t i = 0; i < held.size(); ++i) {
    ClipPtr s = slot(held[i]);
    ClipPtr marker = cont->child("nn" + std::to_string(i));
    if (!s) continue;
    if (marker) s->setPosition(marker->x(), marker->y());
    s->gotoAndStop(1);
  }
}

void Inventory::OBJECT_PROC_FUN() {
  RoomState& st = ctx_.state();
  st.GAME_Arr.clear();
  for (int k = 1; k <= items(); ++k)
    if (st.OBJECTTAKE_ARR.taken(k)) st.GAME_Arr.insert(st.GAME_Arr.begin(), k);
  OBJ_ARRANGE_FUN();
}

void Inventory::OBJECT_SPLICE_FUN(int item) {
  std::vector<int>& held = ctx_.state().GAME_Arr;
  auto it = std::find(held.begin(), held.end(), item);
  if (it == held.end()) return;
  if (ClipPtr s = slot(item)) s->setPosition(kParkX, kParkY);
  held.erase(it);
  OBJ_ARRANGE_FUN();
}

}  // namespace kh
