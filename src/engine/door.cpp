// The exit door: it opens on the next scene rebuild once its ready flag is set, hands the
// end of the level to the shell's end-of-level clip, and on a resume after it had opened
// goes straight to the final page.
#include "engine/door.h"
#include "model/room.h"

namespace kh {

void Door::showDoor(const ClipPtr& door) {
  door_ = door;
  if (!door) return;
  Owner o = ctx_.own();
  door->addFrameScript("a1", [this] { DOOR_FUN_1(); }, o);
  door->addFrameScript("a2", [this] { DOOR_FUN_2(); }, o);
  door->addFrameScript("a3", [this] { DOOR_FUN_3(); }, o);
  door->addFrameScript("a4", [this] { DOOR_FUN_4(); }, o);
}

void Door::DOOR_FUN_1() {
  if (!door_) return;
  if (ctx_.room().flag(passedFlag())) {
    door_->gotoAndStop("a4");
  } else if (ctx_.room().flag(readyFlag())) {
    ctx_.room().inputOff();
    door_->gotoAndPlay("a2");
  } else {
    door_->gotoAndStop("a1");
  }
}

void Door::DOOR_FUN_2() {
  ctx_.room().inputOff();
  ctx_.room().playEffect("Door");
  ctx_.room().setFlag(passedFlag());
  if (ClipPtr l = ctx_.child("LeftBtn")) l->setVisible(false);
  if (ClipPtr r = ctx_.child("RightBtn")) r->setVisible(false);
  ctx_.shell().LevelCompletbg = true;
}

void Door::DOOR_FUN_3() {
  ctx_.rt().log().write("ad here");
  if (door_) door_->gotoAndStop("a3");
  ShellApi& s = ctx_.shell();
  if (ClipPtr n = s.ADSCLIP) {
    n->setVisible(true);
    n->gotoAndStop("a2");
    if (ClipPtr ins = n->child("ins")) ins->gotoAndPlay("a2");
  }
}

void Door::DOOR_FUN_4() {
  if (door_) door_->gotoAndStop("a4");
  ctx_.room().inputOn();
  through_();
}

}  // namespace kh
