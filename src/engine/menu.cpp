// The in-game menu: the sound panel with its music and effects switches (and its two helps,
// hint.cpp), the home dialog, the hint link, and the network watch that pauses the level
// while offline.
#include "engine/level_controller.h"

namespace kh {

namespace {
constexpr long kMusicLoops = 2147483647;  // the largest 32-bit count: no end in practice
}  // namespace

// Runs from INITFUN at each start or Continue, once the level clip stands on a scene frame,
// because the buttons are looked up on the frame shown. A clip the frame lacks is skipped.
void LevelController::HINT_HOME_FUN() {
  auto sub = [this](const ClipPtr& c, const std::string& name, void (LevelController::*fn)(const PointerEvent&)) {
    if (!c) return;
    c->setButtonMode(true);
    onTap(c, name, fn);
  };
  ClipPtr mute = child("MuteMc");
  sub(child("MUTE_BTN"), "MUTE_CLICK_FUN", &LevelController::MUTE_CLICK_FUN);
  if (mute) {
    sub(mute->child("bg_snd"), "bg_snd_FUN", &LevelController::bg_snd_FUN);
    sub(mute->child("e_snd"), "e_snd_FUN", &LevelController::e_snd_FUN);
    sub(mute->child("cls"), "cls_FUN", &LevelController::cls_FUN);
    sub(mute->child("hintEntry"), "HINT_ENTRY_FUN", &LevelController::HINT_ENTRY_FUN);
    sub(mute->child("hotspotsEntry"), "HOTSPOTS_FUN", &LevelController::HOTSPOTS_FUN);
    if (ClipPtr rate = mute->child("rateBtn")) {
      rate->setButtonMode(true);
      // This tap needs its own lambda, since the handler belongs to the shell and sub takes only
      // LevelController methods.
      rate->onTap("rateBtnFun", [this](const PointerEvent& ev) { shell().rateBtnFun(ev); }, own());
    }
  }
  sub(child("HOME_BTN"), "HOME_CLICK_FUN", &LevelController::HOME_CLICK_FUN);
  if (ClipPtr home = child("HomeMc")) {
    sub(home->child("hmeYesBtn"), "HOME_YES_FUN", &LevelController::HOME_YES_FUN);
    sub(home->child("hmeNoBtn"), "HOME_NO_FUN", &LevelController::HOME_NO_FUN);
  }
  sub(child("HINT_BTN"), "HINT_CLICK_FUN", &LevelController::HINT_CLICK_FUN);
  INTERNETCHECKFUN();
  // Checks the connection straight away, so a level entered while offline pauses without waiting
  // for the next change report.
  isConnectionOn();
}

// MUTE_PRESSED makes timersMayRun false, so score and countdown stand still while the panel is
// open; cls_FUN lets them go on. The music is not touched.
void LevelController::MUTE_CLICK_FUN(const PointerEvent&) {
  playSound1("Button");
  shell().MUTE_PRESSED = true;
  if (ClipPtr m = child("MuteMc")) m->setVisible(true);
}

void LevelController::cls_FUN(const PointerEvent&) {
  playSound1("Button");
  shell().MUTE_PRESSED = false;
  if (ClipPtr m = child("MuteMc")) m->setVisible(false);
}

// The switch shows frame 2 for off and frame 1 for on. When switching on, bg_mut must be cleared
// before soundFun, which returns at once while it is set.
void LevelController::bg_snd_FUN(const PointerEvent& ev) {
  ClipPtr sw = ev.currentTarget;
  if (!bg_mut) {
    bg_mut = true;
    rt_.sound().stopAll();
    sw->gotoAndStop(2);
  } else {
    bg_mut = false;
    sw->gotoAndStop(1);
    soundFun();
  }
}

void LevelController::e_snd_FUN(const PointerEvent& ev) {
  ef_mut = !ef_mut;
  ev.currentTarget->gotoAndStop(ef_mut ? 2 : 1);
}

// Stops all sounds before playing, so that repeated calls leave one copy of the music instead of
// several on top of each other.
void LevelController::soundFun() {
  if (bg_mut) return;
  rt_.sound().stopAll();
  rt_.sound().play("bgSound", kMusicLoops);
}

void LevelController::HOME_CLICK_FUN(const PointerEvent&) {
  playSound1("Button");
  shell().HOME_PRESSED = true;
  if (ClipPtr h = child("HomeMc")) h->setVisible(true);
}

// The save comes first, while this controller still holds the run. After dropController only the
// local s is used and no member of this object, so keep later steps on s too.
void LevelController::HOME_YES_FUN(const PointerEvent&) {
  playSound1("Button");
  rt_.sound().stopAll();
  SAVE_FUN();
  if (ClipPtr h = child("HomeMc")) h->setVisible(false);
  ShellApi& s = shell();
  s.HOME_PRESSED = false;
  s.GAME_STARTED = false;
  s.dropController(def_.number);
  if (ClipPtr root = s.GAME_MC()) root->gotoAndStop("a4");
}

void LevelController::HOME_NO_FUN(const PointerEvent&) {
  playSound1("Button");
  soundFun();
  shell().HOME_PRESSED = false;
  if (ClipPtr h = child("HomeMc")) h->setVisible(false);
}

void LevelController::HINT_CLICK_FUN(const PointerEvent&) {
  ShellApi& s = shell();
  s.playSound("Button");
  s.HINT_PRESSED = true;
  s.HINT_CHECK_FUN();
  if (ClipPtr w = child("watch_vid")) w->setVisible(false);
}

void LevelController::INTERNETCHECKFUN() {
  if (ClipPtr p = child("popUp")) {
    p->setVisible(false);
    if (ClipPtr ok = p->child("okBtn")) {
      ok->setButtonMode(true);
      onTap(ok, "okBtnFun", &LevelController::okBtnFun);
    }
  }
  rt_.network().changed.subscribe("onNetwork_ChangeHandler", [this] { onNetwork_ChangeHandler(); }, own());
}

void LevelController::onNetwork_ChangeHandler() { isConnectionOn(); }

// Refreshes hasWifi, then resumes or pauses. The loop stops at the first active interface: with
// inactive, active it goes false, then true. Where the network is unsupported or lists no
// interface, hasWifi keeps its earlier value. Coming back online restores banner and music only if
// gameInterPause was set, and music only while a run is started.
void LevelController::isConnectionOn() {
  Network& net = rt_.network();
  if (net.supported()) {
    for (const NetInterface& i : net.interfaces()) {
      if (i.active) {
        hasWifi = true;
        break;
      }
      hasWifi = false;
    }
  }
  ShellApi& s = shell();
  if (hasWifi) {
    if (ClipPtr p = child("popUp")) p->setVisible(false);
    if (s.gameInterPause) {
      s.gameInterPause = false;
      s.destroyAd();
      s.banner_new();
      if (s.GAME_STARTED) soundFun();
    }
    return;
  }
  // The pause flag is set at once, so the timers stop now, while silence and the notice follow a
  // second later.
  if (GAME_LEVEL->currentFrame() >= 2) {
    s.gameInterPause = true;
    rt_.after(1000, [this] {
      rt_.sound().stopAll();
      if (ClipPtr p = child("popUp")) p->setVisible(true);
      // The network may have come back within this second; its report came before the
      // notice and no other comes while it stays up, so the watch looks once more now.
      if (networkUp()) {
        // The flag is raised again because isConnectionOn restarts the music only when it finds it
        // set. Say the network drops at 0 ms and returns at 400 ms: that report already cleared
        // the flag, then this timer stopped the sound at 1000 ms. Without this line the notice
        // would close but the level would stay silent.
        shell().gameInterPause = true;
        isConnectionOn();
      }
    }, own());
  }
}

// Unlike isConnectionOn, this changes nothing and falls back on no earlier value: unsupported or
// without an active interface means false.
bool LevelController::networkUp() const {
  Network& net = rt_.network();
  if (!net.supported()) return false;
  for (const NetInterface& i : net.interfaces())
    if (i.active) return true;
  return false;
}

void LevelController::okBtnFun(const PointerEvent&) {
  playSound1("Button");
  rt_.app().quit();
}

}  // namespace kh
