// The exit door: it opens on the next scene rebuild once its ready flag is set, hands the
// end of the level to the shell's end-of-level clip, and on a resume after it had opened
// goes straight to the final page.
#include "engine/level_controller.h"

namespace kh {

int LevelController::doorReadyFlag() const { return def_.doorReadyFlag; }
int LevelController::doorPassedFlag() const { return def_.doorPassedFlag; }

void LevelController::showDoor(const ClipPtr& door) {
  door_ = door;
  if (!door) return;
  Owner o = own();
  door->addFrameScript("a1", [this] { DOOR_FUN_1(); }, o);
  door->addFrameScript("a2", [this] { DOOR_FUN_2(); }, o);
  door->addFrameScript("a3", [this] { DOOR_FUN_3(); }, o);
  door->addFrameScript("a4", [this] { DOOR_FUN_4(); }, o);
}

void LevelController::DOOR_FUN_1() {
  if (!door_) return;
  if (flag(doorPassedFlag())) {
    door_->gotoAndStop("a4");
  } else if (flag(doorReadyFlag())) {
    DisabledFunc();
    door_->gotoAndPlay("a2");
  } else {
    door_->gotoAndStop("a1");
  }
}

void LevelController::DOOR_FUN_2() {
  DisabledFunc();
  playSound1("Door");
  setFlag(doorPassedFlag());
  if (ClipPtr l = child("LeftBtn")) l->setVisible(false);
  if (ClipPtr r = child("RightBtn")) r->setVisible(false);
  shell().LevelCompletbg = true;
}

void LevelController::DOOR_FUN_3() {
  rt_.log().write("ad here");
  if (door_) door_->gotoAndStop("a3");
  ShellApi& s = shell();
  if (ClipPtr n = s.ADSCLIP) {
    n->setVisible(true);
    n->gotoAndStop("a2");
    if (ClipPtr ins = n->child("ins")) ins->gotoAndPlay("a2");
  }
}

void LevelController::DOOR_FUN_4() {
  if (door_) door_->gotoAndStop("a4");
  EnabledFunc();
  REMOVE_LIST();
  GAME_LEVEL->gotoAndStop("FinalPage");
}

}  // namespace kh
