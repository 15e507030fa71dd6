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

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/level_run.h"
#include "engine/shell_api.h"
#include "platform/ads.h"
#include "platform/runtime.h"

namespace kh {

// The root clip's screens, by the labels of its frames.
inline constexpr const char* kLoadingScreen = "a1";
inline constexpr const char* kTitleScreen = "a2";
inline constexpr const char* kInstructionsScreen = "a3";
inline constexpr const char* kLevelSelectScreen = "a4";
inline constexpr const char* kGameScreen = "a5";
// The frame of the game screen's level holder that hosts a level run from its own file.
inline constexpr const char* kOwnLevelFrame = "own";

struct ShellConfig {
  std::string adUnitBanner = "house-banner-0001";
  std::string adUnitInterstitial = "house-interstitial-0001";
  std::string adUnitRewarded = "house-rewarded-0001";
  std::string privacyLink = "https://kelmoor-hollows.example.org/privacy";
  // Entry n - 1: the walkthrough of level n.
  std::vector<std::string> walkthroughLinks = {"https://kelmoor-hollows.example.org/walkthrough/level-1",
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
  void LEVEL_FUN(int level);  // LEVEL_1_FUN, LEVEL_2_FUN ...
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
  LevelRun* controller(int level) const override;

  // The levels on the level select: 1 ... levels().
  int levels() const { return levels_; }
  // Runs this level (read from a file of its own, kept off the level select) instead:
  // the game opens on it at once.
  void playOwnLevel(const LevelDef* level) { ownLevel_ = level; }
  // Level n may be played: level 1 always, a later one once a rewarded video opened it.
  bool levelOpen(int level) const;

  ClipPtr SELECT_CLIP;
  std::map<int, bool> LevelAdShow;  // LevelAdShow<n>: level n (2 and on) opened by a video
  bool GAME_ONCE = false;
  bool onLoaderStart = false;
  ClipPtr LOADPANCLIP, GAME_MC_SUB;
  std::map<int, ClipPtr> GAME_MC_SUB_LEVEL;  // GAME_MC_SUB_LEVEL<n>: the clip of level n
  std::map<int, std::shared_ptr<LevelRun>> Obj;  // Obj<n>: the controller of level n
  std::vector<std::string> WalkIdArr;  // "" at index 0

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
  // The first live controller of Obj1, Obj2 ..., or null.
  LevelRun* firstController() const;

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
  std::shared_ptr<LevelRun>& objRef(int level) { return Obj[level]; }
  // Every live controller.
  std::vector<LevelRun*> controllers() const;
  Owner own() const { return life_.owner(); }
  AdClient& ads() const { return rt_.ads(); }
  bool admob() const;

  Runtime& rt_;
  ShellConfig config_;
  int levels_ = 0;
  const LevelDef* ownLevel_ = nullptr;
  // The level to run as level n: its file's, or the level run from its own file.
  const LevelDef* levelFor(int level) const;
  // Why level n cannot be played ("" when it can).
  std::string levelProblem(int level) const;
  ClipPtr GAME_MC_;
  bool exitDialogOpen_ = false;
  bool exitDialogPending_ = false;  // the dialog opens after the in-game 700 ms
  Lifetime life_;
};

}  // namespace kh
