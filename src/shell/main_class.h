// MainClass: the app shell. It runs the root clip's five screens (loading, title,
// instructions, level select, game), the level locks and their unlock dialog, builds the
// level controllers, makes the advert calls, and reacts to the back key and to the app
// going to the background. Handlers keep the names the game's designers use for them.
//
// Sections, each implemented in the file named:
//   screens, level select, controllers .. screens.cpp
//   adverts .............................. adverts.cpp
//   lifecycle, back key, exit dialog ..... lifecycle.cpp
//   end-of-level clip .................... level_end.cpp
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/level_controller.h"
#include "engine/shell_api.h"
#include "platform/ads.h"
#include "platform/runtime.h"

namespace kh {

struct ShellConfig {
  std::string adUnitBanner = "house-banner-0001";
  std::string adUnitInterstitial = "house-interstitial-0001";
  std::string adUnitRewarded = "house-rewarded-0001";
  std::string privacyLink = "https://kelmoor-hollows.example.org/privacy";
  std::array<std::string, 3> walkthroughLinks = {"https://kelmoor-hollows.example.org/walkthrough/level-1",
                                                 "https://kelmoor-hollows.example.org/walkthrough/level-2",
                                                 "https://kelmoor-hollows.example.org/walkthrough/level-3"};
  // Reads the settings file's values over the built-in ones.
  static ShellConfig from(const Json& settings);
};

class MainClass : public ShellApi {
 public:
  MainClass(Runtime& rt, ShellConfig config);
  ~MainClass() override;
  // Puts the root clip on stage: StageInit follows.
  void addToStage();
  Json dumpState() const;

  // ---- screens, level select, controllers (screens.cpp) ----
  void StageInit();
  void GAME_START_FUN();
  void MAIN_LOADER_FUN();
  void loader_FUN1();
  void loader_FUN2();
  void loader_FUN3();
  void loader_FUN4();
  void PLAY_PAGE_FUN();
  void PLAY_FUN(const PointerEvent& ev);
  void INSTRUCTION_PAGE_FUN();
  void NEXT_FUN(const PointerEvent& ev);
  void PrivacyBtnFun(const PointerEvent& ev);
  void LEVEL_SELECT_PAGE_FUN();
  void SELECT_LEVEL_FUN(const PointerEvent& ev);
  void Ad_Show_Func();
  void Yes_Tween(const PointerEvent& ev);
  void No_Tween(const PointerEvent& ev);
  void GAME_PROCESS_FUN();
  void GAMELEVEL_START_FUN();
  void LOADPANCLIP_1();
  void LEVEL_FUN(int level);  // LEVEL_1_FUN ... LEVEL_3_FUN
  void LEVEL_1_FUN() { LEVEL_FUN(1); }
  void LEVEL_2_FUN() { LEVEL_FUN(2); }
  void LEVEL_3_FUN() { LEVEL_FUN(3); }
  void Level_next() override;
  void playSound(const std::string& name) override;
  void rateBtnFun(const PointerEvent& ev) override;
  void HINT_CHECK_FUN() override;
  void Main_DisabledFunc() override;
  void Main_EnabledFunc() override;
  ClipPtr GAME_MC() const override { return GAME_MC_; }
  void dropController(int level) override;
  void levelFinished(int level) override;
  // True once the level has been finished on this device (its own small record).
  bool finished(int level) const;
  LevelController* controller(int level) const override;

  ClipPtr SELECT_CLIP;
  bool LevelAdShow2 = false, LevelAdShow3 = false;
  bool GAME_ONCE = false;
  bool onLoaderStart = false;
  ClipPtr LOADPANCLIP, GAME_MC_SUB, GAME_MC_SUB_LEVEL1, GAME_MC_SUB_LEVEL2, GAME_MC_SUB_LEVEL3;
  std::shared_ptr<LevelController> Obj1, Obj2, Obj3;
  std::array<std::string, 4> WalkIdArr;  // "" at index 0

  // ---- adverts (adverts.cpp) ----
  void AdMobExample();
  void initialisedHandler();
  void banner_new() override;
  void createAdView();
  void destroyAd() override;
  void preloadInterstitialAd() override;
  void createInterstitial();
  void showPendingInterstitial() override;
  void disposeInterstitial() override;
  void InterstitialAdFun() override;
  void preloadRewardAd();
  void rewardedVideo_load();
  void showPendingReward();
  void PlayGoFun();

  bool _setupComplete = false;
  std::shared_ptr<BannerAd> _adView;
  std::shared_ptr<InterstitialAd> _interstitial;
  std::shared_ptr<RewardedAd> _rewardedVideoAd;
  std::string _adUnitId, _interstitialUnitId, _rewardedVideoUnitId;
  bool adStatus = false;
  bool OnAdComplete = false;
  bool addisposed = false;
  bool ExitAdShow = false;
  bool OnLoaderComplete = false;

  // ---- lifecycle, back key, exit dialog (lifecycle.cpp) ----
  void handleActivate();
  void onResume();
  void handleDeactivate();
  void handleKeys(KeyEvent& ev);
  void onInvoke();
  void ExitAdFun();
  void ETween1();
  // ETween1 after the in-game 700 ms, once however often it is asked for meanwhile.
  void openExitDialogLater();
  void ETween2(const PointerEvent& ev);
  void ETween3(const PointerEvent& ev);
  bool LoadOnce = false;
  // True from ETween1 until the dialog's yes or no.
  bool exitDialogOpen() const { return exitDialogOpen_; }
  // The first live controller of Obj1, Obj2, Obj3, or null.
  LevelController* firstController() const;

  // ---- end-of-level clip (level_end.cpp) ----
  void GAME_AD_FUN();
  void ADSCLIP_1();
  void ADSCLIP_2();
  void ADS_SUBCLIP_1();
  void ADS_SUBCLIP_2();
  void ADS_SUBCLIP_3();
  void ADS_SUBCLIP_4();

 private:
  void onTap(const ClipPtr& c, const std::string& name, void (MainClass::*fn)(const PointerEvent&));
  void offTap(const ClipPtr& c, const std::string& name);
  ClipPtr child(const std::string& name) const { return GAME_MC_ ? GAME_MC_->child(name) : nullptr; }
  ClipPtr loader() const { return child("mainloadmc"); }
  std::string screen() const { return GAME_MC_ ? GAME_MC_->currentLabel() : std::string(); }
  std::shared_ptr<LevelController>& objRef(int level);
  Owner own() const { return life_.owner(); }
  AdClient& ads() const { return rt_.ads(); }
  bool admob() const;

  Runtime& rt_;
  ShellConfig config_;
  ClipPtr GAME_MC_;
  bool exitDialogOpen_ = false;
  bool exitDialogPending_ = false;  // the dialog opens after the in-game 700 ms
  Lifetime life_;
};

}  // namespace kh
