// The inventory panel: slots md<k> in the scrolling content CONT_MC, placed at the markers
// nn<i> in the order of GAME_Arr (newest first), selection by pressing a slot, scrolling.
#include "engine/level_controller.h"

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

ClipPtr LevelController::PAN_MC() const { return child("PAN_MC"); }

ClipPtr LevelController::CONT_MC() const {
  ClipPtr pan = PAN_MC();
  return pan ? pan->child("CONT_MC") : nullptr;
}

ClipPtr LevelController::slot(int item) const {
  ClipPtr cont = CONT_MC();
  return cont ? cont->child("md" + std::to_string(item)) : nullptr;
}

int LevelController::selectedItem() const {
  for (int k = 1; k <= GAME_Total; ++k)
    if (ClipPtr s = slot(k); s && s->currentFrame() == 2) return k;
  return 0;
}

void LevelController::SCROLL_FUN() {
  ClipPtr pan = PAN_MC();
  if (!pan) return;
  ClipPtr up = pan->child("Up_Arr"), down = pan->child("Down_Arr");
  button(up, true);
  button(down, true);
  onTap(up, "Up_ARR_FUN", &LevelController::Up_ARR_FUN);
  onTap(down, "Down_ARR_FUN", &LevelController::Down_ARR_FUN);
}

void LevelController::Up_ARR_FUN(const PointerEvent&) {
  ClipPtr cont = CONT_MC();
  if (!cont || !(cont->y() > kScrollLowest)) return;
  DisabledFunc();
  rt_.tween(cont, cont->x(), cont->y() - kScrollStep, kScrollSeconds, Ease::Default, [this] { EnabledFunc(); }, own());
}

void LevelController::Down_ARR_FUN(const PointerEvent&) {
  ClipPtr cont = CONT_MC();
  if (!cont || !(cont->y() < 0)) return;
  DisabledFunc();
  rt_.tween(cont, cont->x(), cont->y() + kScrollStep, kScrollSeconds, Ease::Default, [this] { EnabledFunc(); }, own());
}

void LevelController::Inventrys_Fun() {
  for (int k = 1; k <= GAME_Total; ++k) {
    ClipPtr s = slot(k);
    if (!s) continue;
    s->setProp("id", k);
    s->setButtonMode(true);
    onPress(s, "pannalscontentclicks", &LevelController::pannalscontentclicks);
  }
}

void LevelController::pannalscontentclicks(const PointerEvent& ev) {
  ClipPtr s = ev.currentTarget;
  DUMMY_CLIP = s;
  if (ClipPtr called = child("called")) called->gotoAndStop(s->prop("id"));
  if (s->currentFrame() == 1) {
    s->gotoAndStop(2);
    for (int k = 1; k <= GAME_Total; ++k)
      if (ClipPtr other = slot(k); other && other != s) other->gotoAndStop(1);
  } else {
    s->gotoAndStop(1);
  }
  inspectWindowTest();
}

void LevelController::OBJ_ARRANGE_FUN() {
  ClipPtr cont = CONT_MC();
  if (!cont) return;
  for (std::size_t i = 0; i < GAME_Arr.size(); ++i) {
    ClipPtr s = slot(GAME_Arr[i]);
    ClipPtr marker = cont->child("nn" + std::to_string(i));
    if (!s) continue;
    if (marker) s->setPosition(marker->x(), marker->y());
    s->gotoAndStop(1);
  }
}

void LevelController::OBJ_ARRANGE_FUN1() { OBJ_ARRANGE_FUN(); }

void LevelController::OBJECT_PROC_FUN() {
  GAME_Arr.clear();
  for (int k = 1; k <= GAME_Total; ++k)
    if (OBJECTTAKE_ARR.taken(k)) GAME_Arr.insert(GAME_Arr.begin(), k);
  OBJ_ARRANGE_FUN();
}

void LevelController::OBJECT_SPLICE_FUN(int item) {
  auto it = std::find(GAME_Arr.begin(), GAME_Arr.end(), item);
  if (it == GAME_Arr.end()) return;
  if (ClipPtr s = slot(item)) s->setPosition(kParkX, kParkY);
  GAME_Arr.erase(it);
  OBJ_ARRANGE_FUN();
}

}  // namespace kh
