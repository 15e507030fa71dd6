// The app going to the background and coming back, the device keys, and the exit dialog.
#include "shell/main_class.h"

namespace kh {

LevelRun* MainClass::firstController() const {
  std::vector<LevelRun*> live = controllers();
  return live.empty() ? nullptr : live.front();
}

std::vector<LevelRun*> MainClass::controllers() const {
  std::vector<LevelRun*> live;
  for (const auto& [level, o] : Obj)
    if (o) live.push_back(o.get());
  return live;
}

void MainClass::handleActivate() { rt_.app().keepAwake(true); }

void MainClass::onInvoke() { rt_.appInvoked.unsubscribe("onInvoke", own()); }

void MainClass::handleDeactivate() {
  GAME_DEACTIVE = true;
  disposeInterstitial();
  ClipPtr ins = ADSCLIP ? ADSCLIP->child("ins") : nullptr;
  if (screen() == kGameScreen && ADSCLIP && ADSCLIP->currentLabel() == "a2" && ins && ins->currentFrame() >= 1) {
    adStatus = true;
    ins->stop();
  }
  if (adStatus) disposeInterstitial();
  ClipPtr l = loader();
  if (screen() == kLoadingScreen && l && l->currentLabel() == "a2") {
    if (l->currentFrame() >= 2) {
      OnLoaderComplete = true;
      l->stop();
    }
    if (adStatus) disposeInterstitial();
  }
  if (screen() == kGameScreen) {
    if (LevelRun* c = firstController()) c->SAVE_FUN();
    rt_.sound().stopAll();
  }
}

void MainClass::onResume() {
  // Back in the foreground with the exit dialog still open (it may have opened behind a
  // full-screen advert): the dialog keeps the game paused, the music off and its frozen
  // clips still until the player answers it; its No restores them.
  if (exitDialogOpen_) {
    adStatus = false;
    if (screen() == kLoadingScreen && OnLoaderComplete) {
      OnLoaderComplete = false;
      LoadOnce = true;
    }
    return;
  }
  GAME_DEACTIVE = false;
  adStatus = false;
  isBackground = false;
  BackPressed = false;
  ClipPtr ins = ADSCLIP ? ADSCLIP->child("ins") : nullptr;
  bool endClip = screen() == kGameScreen && ADSCLIP && ADSCLIP->currentLabel() == "a2";
  if (endClip && !adIsshowed && ins && ins->currentFrame() >= 1) ins->play();
  if (screen() == kGameScreen && !endClip && addisposed && !LevelCompletbg) {
    addisposed = false;
    preloadInterstitialAd();
  }
  ClipPtr l = loader();
  if (screen() == kLoadingScreen && OnLoaderComplete && l) {
    OnLoaderComplete = false;
    l->play();
  }
  if (screen() == kGameScreen) {
    if (LevelRun* c = firstController(); c && GAME_STARTED) {
      rt_.sound().stopAll();
      c->soundFun();
    }
  }
}

void MainClass::handleKeys(KeyEvent& ev) {
  if (onLoaderStart) {
    ev.preventDefault();
    destroyAd();
    ExitAdFun();
    return;
  }
  if (ev.key == DeviceKey::Back) rt_.app().quit();
}

void MainClass::ExitAdFun() {
  BackPressed = true;
  if (screen() == kGameScreen && !LevelCompletbg && !FinalAdShow) {
    // A back key while the dialog is open or already on its way asks for no second one
    // (it would open by itself after the player said No).
    if (exitDialogOpen_ || exitDialogPending_) return;
    ExitAdShow = true;
    showPendingInterstitial();
    // Without advert support nothing moves the flow on; open the dialog the same 700 ms later.
    if (ExitAdShow) {
      ExitAdShow = false;
      openExitDialogLater();
    }
  } else {
    disposeInterstitial();
    ETween1();
  }
}

void MainClass::openExitDialogLater() {
  exitDialogPending_ = true;
  rt_.after(700, [this] {
    exitDialogPending_ = false;
    ETween1();
  }, own());
}

void MainClass::ETween1() {
  ClipPtr l = loader();
  if (screen() == kLoadingScreen && l && l->currentFrame() >= 2) {
    LoadOnce = true;
    l->stop();
  }
  ClipPtr ins = ADSCLIP ? ADSCLIP->child("ins") : nullptr;
  if (screen() == kGameScreen && ADSCLIP && ADSCLIP->currentLabel() == "a2" && ins && ins->currentFrame() >= 1) ins->stop();
  if (screen() == kGameScreen) {
    if (LevelRun* c = firstController()) c->SAVE_FUN();
    rt_.sound().stopAll();
  }
  isBackground = true;
  GAME_DEACTIVE = true;
  rt_.sound().stopAll();
  ClipPtr dialog = child("ext_level");
  if (!dialog) return;
  dialog->setPosition(0, 0);
  exitDialogOpen_ = true;
  Main_EnabledFunc();
  onTap(dialog->child("exYes"), "ETween2", &MainClass::ETween2);
  onTap(dialog->child("exNo"), "ETween3", &MainClass::ETween3);
}

void MainClass::ETween2(const PointerEvent& ev) {
  isBackground = false;
  onLoaderStart = false;
  BackPressed = false;
  offTap(ev.currentTarget, "ETween2");
  if (ClipPtr dialog = child("ext_level")) dialog->setPosition(0, kDialogParkedY);
  exitDialogOpen_ = false;
  if (screen() == kGameScreen)
    for (LevelRun* o : controllers()) o->SAVE_FUN();
  rt_.app().quit();
}

void MainClass::ETween3(const PointerEvent& ev) {
  GAME_DEACTIVE = false;
  adStatus = false;
  isBackground = false;
  BackPressed = false;
  if (screen() == kLevelSelectScreen || screen() == kGameScreen) banner_new();
  bool endClip = screen() == kGameScreen && ADSCLIP && ADSCLIP->currentLabel() == "a2";
  if (screen() == kGameScreen && !endClip && addisposed && !LevelCompletbg) {
    addisposed = false;
    preloadInterstitialAd();
  }
  ClipPtr l = loader();
  if (screen() == kLoadingScreen && LoadOnce && l) {
    LoadOnce = false;
    l->play();
  }
  ClipPtr ins = ADSCLIP ? ADSCLIP->child("ins") : nullptr;
  if (endClip && ins && ins->currentFrame() >= 1) ins->play();
  // The dialog stopped the level's music; staying in the level brings it back (from its
  // start, as the home dialog's No does, and only if the music is switched on).
  if (screen() == kGameScreen && GAME_STARTED)
    if (LevelRun* c = firstController()) c->soundFun();
  offTap(ev.currentTarget, "ETween3");
  if (ClipPtr dialog = child("ext_level")) dialog->setPosition(0, kDialogParkedY);
  exitDialogOpen_ = false;
}

}  // namespace kh
