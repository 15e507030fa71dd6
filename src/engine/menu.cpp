// The in-game menu: the sound panel with its music and effects switches (and its two helps,
// hint.cpp), the home dialog, the hint link, and the network watch that pauses the level
// while offline.
#include "engine/menu.h"
#include "model/room.h"

#include "engine/hint.h"
#include "engine/saves.h"

namespace kh {

namespace {
// A larger number would not fit a long on platforms where long has 32 bits.
constexpr long kMusicLoops = 2147483647;  // the largest 32-bit count: no end in practice
}  // namespace

// Runs on every INITFUN and after every FRAME_FUN, so its steps must bear repeating. It looks the
// clips up afresh each time and registers each tap under a fixed name.
void MenuSound::HINT_HOME_FUN() {
  // A level without one of these clips simply goes without that button.
  auto sub = [this](const ClipPtr& c, const std::string& name, std::function<void(const PointerEvent&)> fn) {
    if (!c) return;
    c->setButtonMode(true);
    ctx_.onTap(c, name, std::move(fn));
  };
  ClipPtr mute = ctx_.child("MuteMc");
  sub(ctx_.child("MUTE_BTN"), "MUTE_CLICK_FUN", [this](const PointerEvent&) { MUTE_CLICK_FUN(); });
  if (mute) {
    sub(mute->child("bg_snd"), "bg_snd_FUN", [this](const PointerEvent& ev) { bg_snd_FUN(ev); });
    sub(mute->child("e_snd"), "e_snd_FUN", [this](const PointerEvent& ev) { e_snd_FUN(ev); });
    sub(mute->child("cls"), "cls_FUN", [this](const PointerEvent&) { cls_FUN(); });
    sub(mute->child("hintEntry"), "HINT_ENTRY_FUN", [this](const PointerEvent& ev) { hint_.HINT_ENTRY_FUN(ev); });
    sub(mute->child("hotspotsEntry"), "HOTSPOTS_FUN", [this](const PointerEvent& ev) { hint_.HOTSPOTS_FUN(ev); });
    if (ClipPtr rate = mute->child("rateBtn")) {
      rate->setButtonMode(true);
      rate->onTap("rateBtnFun", [this](const PointerEvent& ev) { ctx_.shell().rateBtnFun(ev); }, ctx_.own());
    }
  }
  sub(ctx_.child("HOME_BTN"), "HOME_CLICK_FUN", [this](const PointerEvent&) { HOME_CLICK_FUN(); });
  if (ClipPtr home = ctx_.child("HomeMc")) {
    sub(home->child("hmeYesBtn"), "HOME_YES_FUN", [this](const PointerEvent&) { HOME_YES_FUN(); });
    sub(home->child("hmeNoBtn"), "HOME_NO_FUN", [this](const PointerEvent&) { HOME_NO_FUN(); });
  }
  sub(ctx_.child("HINT_BTN"), "HINT_CLICK_FUN", [this](const PointerEvent&) { HINT_CLICK_FUN(); });
  INTERNETCHECKFUN();
  // The subscription reports only later changes, so the state that already holds is checked once
  // here.
  isConnectionOn();
}

void MenuSound::MUTE_CLICK_FUN() {
  playSound1("Button");
  // While this flag is set, timersMayRun refuses, so score and countdown stand still until cls_FUN
  // clears it.
  ctx_.shell().MUTE_PRESSED = true;
  if (ClipPtr m = ctx_.child("MuteMc")) m->setVisible(true);
}

void MenuSound::cls_FUN() {
  playSound1("Button");
  ctx_.shell().MUTE_PRESSED = false;
  if (ClipPtr m = ctx_.child("MuteMc")) m->setVisible(false);
}

void MenuSound::bg_snd_FUN(const PointerEvent& ev) {
  ClipPtr sw = ev.currentTarget;
  if (!bg_mut) {
    // Frame 2 of the switch shows music off, frame 1 shows it on. stopAll also cuts effects that
    // are playing at this moment.
    bg_mut = true;
    ctx_.rt().sound().stopAll();
    sw->gotoAndStop(2);
  } else {
    // The flag must fall before soundFun is called, because soundFun returns at once while it is
    // set.
    bg_mut = false;
    sw->gotoAndStop(1);
    soundFun();
  }
}

void MenuSound::e_snd_FUN(const PointerEvent& ev) {
  // Only playSound1 reads this flag, so an effect already sounding plays to its end.
  ef_mut = !ef_mut;
  ev.currentTarget->gotoAndStop(ef_mut ? 2 : 1);
}

void MenuSound::playSound1(const std::string& name) {
  if (!ef_mut) ctx_.rt().sound().play(name);
}

void MenuSound::soundFun() {
  if (bg_mut) return;
  // Stopping first keeps a second copy of the music from playing over the first.
  ctx_.rt().sound().stopAll();
  ctx_.rt().sound().play("bgSound", kMusicLoops);
}

void MenuSound::HOME_CLICK_FUN() {
  playSound1("Button");
  ctx_.shell().HOME_PRESSED = true;
  if (ClipPtr h = ctx_.child("HomeMc")) h->setVisible(true);
}

void MenuSound::HOME_YES_FUN() {
  playSound1("Button");
  ctx_.rt().sound().stopAll();
  // The record is written while the run's state is still whole, before the controller is dropped.
  saves_.SAVE_FUN();
  if (ClipPtr h = ctx_.child("HomeMc")) h->setVisible(false);
  ShellApi& s = ctx_.shell();
  s.HOME_PRESSED = false;
  s.GAME_STARTED = false;
  // From here on only the local shell reference is used, so nothing depends on this object after
  // the drop.
  s.dropController(ctx_.def().number);
  if (ClipPtr root = s.GAME_MC()) root->gotoAndStop("a4");
}

void MenuSound::HOME_NO_FUN() {
  playSound1("Button");
  soundFun();
  ctx_.shell().HOME_PRESSED = false;
  if (ClipPtr h = ctx_.child("HomeMc")) h->setVisible(false);
}

void MenuSound::HINT_CLICK_FUN() {
  ShellApi& s = ctx_.shell();
  s.playSound("Button");
  s.HINT_PRESSED = true;
  s.HINT_CHECK_FUN();
  if (ClipPtr w = ctx_.child("watch_vid")) w->setVisible(false);
}

void MenuSound::INTERNETCHECKFUN() {
  if (ClipPtr p = ctx_.child("popUp")) {
    p->setVisible(false);
    if (ClipPtr ok = p->child("okBtn")) {
      ok->setButtonMode(true);
      ctx_.onTap(ok, "okBtnFun", [this](const PointerEvent&) { okBtnFun(); });
    }
  }
  ctx_.rt().network().changed.subscribe("onNetwork_ChangeHandler", [this] { onNetwork_ChangeHandler(); }, ctx_.own());
}

void MenuSound::onNetwork_ChangeHandler() { isConnectionOn(); }

// Any active interface counts as online, whatever its kind: with one inactive and one active, the
// loop ends on the second with true.
void MenuSound::isConnectionOn() {
  Network& net = ctx_.rt().network();
  if (net.supported()) {
    for (const NetInterface& i : net.interfaces()) {
      if (i.active) {
        hasWifi = true;
        break;
      }
      hasWifi = false;
    }
  }
  ShellApi& s = ctx_.shell();
  if (hasWifi) {
    if (ClipPtr p = ctx_.child("popUp")) p->setVisible(false);
    // The flag remembers that an outage paused the level. Without this test each scene change
    // while online would load a new banner and restart the music.
    if (s.gameInterPause) {
      s.gameInterPause = false;
      s.destroyAd();
      s.banner_new();
      if (s.GAME_STARTED) soundFun();
    }
    return;
  }
  // Frame 1 is the start page, where nothing needs pausing; scene 1 is frame 2. The pause flag is
  // set at once, the notice follows a second later.
  if (ctx_.level()->currentFrame() >= 2) {
    s.gameInterPause = true;
    ctx_.rt().after(1000, [this] {
      ctx_.rt().sound().stopAll();
      if (ClipPtr p = ctx_.child("popUp")) p->setVisible(true);
      // The network may have come back within this second; its report came before the
      // notice and no other comes while it stays up, so the watch looks once more now.
      if (networkUp()) {
        // A report within the second may already have cleared the flag, yet the music was just
        // stopped and the notice shown. Setting it again makes isConnectionOn take its restoring
        // branch, which hides the notice and restarts the music of a started game.
        ctx_.shell().gameInterPause = true;
        isConnectionOn();
      }
    }, ctx_.own());
  }
}

// Only looks and leaves hasWifi alone. Where the network cannot be observed it answers false, so
// the delayed check does not lift the notice.
bool MenuSound::networkUp() const {
  Network& net = ctx_.rt().network();
  if (!net.supported()) return false;
  for (const NetInterface& i : net.interfaces())
    if (i.active) return true;
  return false;
}

void MenuSound::okBtnFun() {
  playSound1("Button");
  ctx_.rt().app().quit();
}

}  // namespace kh
