// Adverts: the banner at the bottom centre, interstitials at fixed moments of the screen
// flow, and the rewarded video offered by the unlock dialog. Every call is fire and
// forget; failures only write to the debug log.
#include "shell/main_class.h"

namespace kh {

namespace {
// Ties the shell to a single advert network and keeps the screen flow moving whether or not an
// advert appears. AdMobExample starts the network, and its initialised event sets _setupComplete
// and preloads an interstitial and a rewarded video. Those two objects are kept and loaded again,
// while createAdView makes a new banner on each successful call. showPendingInterstitial does not
// wait for the advert to close: it calls PlayGoFun directly, which picks the next step from the
// screen and the flags. OnAdComplete and addisposed tell InterstitialAdFun when to preload again.
constexpr const char* kNetwork = "admob";
}

bool MainClass::admob() const { return ads().isSupported() && ads().supportsNetwork(kNetwork); }

void MainClass::AdMobExample() {
  if (!ads().isSupported()) {
    rt_.log().write("Ads not supported on this platform");
    return;
  }
  if (!ads().supportsNetwork(kNetwork)) {
    rt_.log().write("AdMob not supported");
    return;
  }
  ads().selectNetwork(kNetwork);
  // Subscribed before initialise() is called, so that the event cannot fire unheard.
  ads().initialised.subscribe("initialisedHandler", [this] { initialisedHandler(); }, own());
  ads().initialise();
}

void MainClass::initialisedHandler() {
  _setupComplete = true;
  preloadInterstitialAd();
  preloadRewardAd();
}

void MainClass::banner_new() {
  rt_.log().write("baneer");
  createAdView();
}

void MainClass::createAdView() {
  rt_.log().write("createAdView");
  // A banner asked for before the network is initialised is dropped, not queued; a later
  // banner_new() has to ask again.
  if (!admob() || !_setupComplete) return;
  auto view = ads().createBanner();
  if (!view) {
    rt_.log().write("FAILED TO CREATE ADVIEW");
    return;
  }
  view->setAdUnitId(_adUnitId);
  view->setAdaptiveSize();
  view->placeBottomCentre();
  view->loaded.subscribe("adView_loadedHandler", [this] { rt_.log().write("adView_loadedHandler"); }, own());
  view->error.subscribe("adView_errorHandler", [this](const AdError& e) {
    rt_.log().write("adView_errorHandler: " + std::to_string(e.code));
  }, own());
  view->load();
  view->show();
  _adView = view;
}

void MainClass::destroyAd() {
  if (!_adView) return;
  _adView->destroy();
  // Cleared so that a second call returns at the top instead of destroying the view twice.
  _adView = nullptr;
}

void MainClass::preloadInterstitialAd() { createInterstitial(); }

void MainClass::createInterstitial() {
  rt_.log().write("createInterstitial");
  if (!admob() || !ads().interstitialSupported()) return;
  // Handlers are attached only when the object is made. Later calls skip to load(), so events are
  // not logged several times over. If creation fails the pointer stays null and the next call
  // tries again.
  if (!_interstitial) {
    _interstitial = ads().createInterstitial();
    if (!_interstitial) return;
    _interstitial->setAdUnitId(_interstitialUnitId);
    Owner o = own();
    auto& log = rt_.log();
    _interstitial->loaded.subscribe("loaded", [&log] { log.write("interstitial loaded and ready to display"); }, o);
    _interstitial->error.subscribe("error", [&log](const AdError& e) {
      log.write("interstitial_errorHandler: " + std::to_string(e.code));
    }, o);
    _interstitial->shown.subscribe("shown", [&log] { log.write("interstitial_showHandler"); }, o);
    _interstitial->showFailed.subscribe("showFailed", [&log](const AdError& e) {
      log.write("interstitial_showHandler: " + std::to_string(e.code));
    }, o);
    _interstitial->dismissed.subscribe("dismissed", [&log] { log.write("interstitial_dismissedHandler"); }, o);
  }
  _interstitial->load();
}

void MainClass::showPendingInterstitial() {
  // Leaving here keeps ExitAdShow set, which is how ExitAdFun learns that it must open the exit
  // dialog itself.
  if (!admob() || isBackground || GAME_DEACTIVE) return;
  adStatus = true;
  // An advert that is not loaded yet is skipped, and the flow below goes on just the same.
  if (_interstitial && _interstitial->isLoaded()) _interstitial->show();
  OnAdComplete = true;
  PlayGoFun();
}

void MainClass::disposeInterstitial() {
  rt_.log().write("dispose");
  // Both flags are set even when there is no advert to destroy. onResume and the exit dialog's No
  // also read addisposed to decide on a new preload.
  addisposed = true;
  OnAdComplete = true;
  if (admob() && _interstitial) {
    _interstitial->destroy();
    _interstitial = nullptr;
  }
}

void MainClass::InterstitialAdFun() {
  Main_EnabledFunc();
  if (OnAdComplete) {
    OnAdComplete = false;
    preloadInterstitialAd();
  }
  if (addisposed) {
    addisposed = false;
    preloadInterstitialAd();
  }
}

void MainClass::preloadRewardAd() { rewardedVideo_load(); }

void MainClass::rewardedVideo_load() {
  rt_.log().write("rewardedVideo_load");
  if (!admob() || !ads().rewardedSupported()) {
    rt_.log().write("Rewarded Video Ads NOT SUPPORTED");
    return;
  }
  if (!_rewardedVideoAd) {
    _rewardedVideoAd = ads().createRewarded();
    if (!_rewardedVideoAd) return;
    Owner o = own();
    auto& log = rt_.log();
    _rewardedVideoAd->loaded.subscribe("loaded", [&log] { log.write("loaded"); }, o);
    _rewardedVideoAd->error.subscribe("error", [&log](const AdError& e) {
      log.write("error::" + std::to_string(e.code) + "::" + e.message);
    }, o);
    _rewardedVideoAd->shown.subscribe("shown", [&log] { log.write("shown"); }, o);
    _rewardedVideoAd->dismissed.subscribe("dismissed", [&log] { log.write("dismissed"); }, o);
    _rewardedVideoAd->rewarded.subscribe("reward", [&log](int amount, const std::string& type) {
      log.write("reward::" + std::to_string(amount) + "[" + type + "]");
    }, o);
    _rewardedVideoAd->setAdUnitId(_rewardedVideoUnitId);
  }
  _rewardedVideoAd->load();
}

void MainClass::showPendingReward() {
  // Without a loaded video this only logs; it does not start another load.
  if (_rewardedVideoAd && _rewardedVideoAd->isLoaded())
    _rewardedVideoAd->show();
  else
    rt_.log().write("Not loaded");
}

void MainClass::PlayGoFun() {
  ClipPtr l = loader();
  // Applies only while the loading clip stands at "a3". The screen is checked again when the timer
  // fires, since it can change within the 700 ms.
  if (screen() == kLoadingScreen && onLoaderStart && l && l->currentLabel() == "a3") {
    rt_.after(700, [this] {
      OnAdComplete = false;
      adStatus = false;
      OnLoaderComplete = false;
      // The loading clip may have reached its "a4" first and the player moved on; the
      // title page follows the loading screen only.
      if (screen() == kLoadingScreen) GAME_MC_->gotoAndStop(kTitleScreen);
    }, own());
  }
  // FinalAdShow is set by the end-of-level clip and cleared only when the delay has passed, just
  // before the level is handed to its final page.
  if (screen() == kGameScreen && FinalAdShow) {
    rt_.after(700, [this] {
      OnAdComplete = false;
      if (ADSCLIP) {
        ADSCLIP->gotoAndStop("a1");
        ADSCLIP->setVisible(false);
      }
      adStatus = false;
      FinalAdShow = false;
      if (LevelRun* c = controller(LEVEL_NUM)) {
        c->REMOVE_LIST();
        c->FINAL_PAGE_FUN();
      }
    }, own());
  }
  if (screen() == kGameScreen && ExitAdShow) {
    // Cleared at once and not after the delay: ExitAdFun tests this flag as soon as
    // showPendingInterstitial returns, and would schedule a second exit dialog if it were still
    // set.
    ExitAdShow = false;
    OnAdComplete = false;
    adStatus = false;
    openExitDialogLater();
  }
}

}  // namespace kh
