// The end-of-level clip nMc with its inner animation ins, during which an interstitial is
// offered; it hands the level over to its final page.
#include "shell/main_class.h"

namespace kh {

void MainClass::GAME_AD_FUN() {
  ADSCLIP = child("nMc");
  if (!ADSCLIP) return;
  ADSCLIP->gotoAndStop("a1");
  Owner o = own();
  ADSCLIP->addFrameScript("a1", [this] { ADSCLIP_1(); }, o);
  ADSCLIP->addFrameScript("a2", [this] { ADSCLIP_2(); }, o);
}

void MainClass::ADSCLIP_1() {
  if (ADSCLIP) ADSCLIP->gotoAndStop("a1");
}

void MainClass::ADSCLIP_2() {
  if (!ADSCLIP) return;
  ADSCLIP->gotoAndStop("a2");
  if (adIsshowed) return;
  ADS_SUBCLIP = ADSCLIP->child("ins");
  if (!ADS_SUBCLIP) return;
  Owner o = own();
  ADS_SUBCLIP->addFrameScript("a1", [this] { ADS_SUBCLIP_1(); }, o);
  ADS_SUBCLIP->addFrameScript("a2", [this] { ADS_SUBCLIP_2(); }, o);
  ADS_SUBCLIP->addFrameScript("a3", [this] { ADS_SUBCLIP_3(); }, o);
  ADS_SUBCLIP->addFrameScript("a4", [this] { ADS_SUBCLIP_4(); }, o);
}

void MainClass::ADS_SUBCLIP_1() {
  if (ADS_SUBCLIP) ADS_SUBCLIP->gotoAndStop("a1");
}

void MainClass::ADS_SUBCLIP_2() {
  Main_DisabledFunc();
  FinalAdShow = true;
}

void MainClass::ADS_SUBCLIP_3() {
  if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::ADS_SUBCLIP_4() {
  // The end-of-level moment is over. Without this, a level that ended with no interstitial
  // shown would leave the flag set, and the back key in the next run would skip its
  // interstitial and open the exit dialog at once.
  FinalAdShow = false;
  Main_EnabledFunc();
  if (ADS_SUBCLIP) ADS_SUBCLIP->gotoAndStop("a4");
  if (ADSCLIP) ADSCLIP->gotoAndStop("a1");
  if (LevelRun* c = controller(LEVEL_NUM)) {
    c->REMOVE_LIST();
    c->FINAL_PAGE_FUN();
  }
  InterstitialAdFun();
}

}  // namespace kh
