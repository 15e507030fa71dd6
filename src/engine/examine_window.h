// The inspect window InWind: some items open a full close-up when their slot is pressed.
// Openable items open once (with an animation) and may hold another item; still windows
// only show a clue and set their seen flag every time.
#pragma once

#include <string>

#include "engine/level_context.h"

namespace kh {

class Inventory;

class ExamineWindow {
 public:
  ExamineWindow(const LevelContext& ctx, Inventory& inventory) : ctx_(ctx), inventory_(inventory) {}

  // No window chosen (a new game).
  void reset() { GME_IN_WIN_NUM = 0; }
  // IN_WIN_PAN_FUN: takes the window clip and registers its frames' scripts. CLOSE_BTN: the
  // close button, hidden, answers a tap.
  void IN_WIN_PAN_FUN();
  void CLOSE_BTN();
  // The last step of a slot press: the pressed slot's item opens its window, if it has one
  // and no window shows.
  void inspectWindowTest(const ClipPtr& pressedSlot);
  // IN_WIN_OBJ_FUN: an open window's item leaves the panel once its removal rule holds.
  void IN_WIN_OBJ_FUN();
  // True while a window shows; its label ("empty" when none), for the driver's dump.
  bool windowOpen() const;
  std::string label() const;
  // The window clip InWind (Z_IN_WIN_CLIP), once the run has taken it.
  const ClipPtr& clip() const { return Z_IN_WIN_CLIP; }

 private:
  void IN_WIN_FUN(int window);  // IN_WIN_1_FUN, IN_WIN_2_FUN
  void CLOSE_BTN_FUN();

  const LevelContext& ctx_;
  Inventory& inventory_;
  ClipPtr Z_IN_WIN_CLIP;   // the window clip InWind
  int GME_IN_WIN_NUM = 0;  // the window opened last
};

}  // namespace kh
