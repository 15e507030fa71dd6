// The screens of the root clip, the level locks with their unlock dialog, and building the
// controller of the chosen level.
#include <algorithm>

#include "levels/levels.h"
#include "shell/main_class.h"

namespace kh {

ShellConfig ShellConfig::from(const Json& s) {
  ShellConfig c;
  auto str = [&](const char* key, std::string& out) {
    if (s.contains(key) && s[key].is_string()) out = s[key].get<std::string>();
  };
  str("adUnitBanner", c.adUnitBanner);
  str("adUnitInterstitial", c.adUnitInterstitial);
  str("adUnitRewarded", c.adUnitRewarded);
  str("privacyLink", c.privacyLink);
  if (s.contains("walkthroughLinks") && s["walkthroughLinks"].is_array())
    for (std::size_t i = 0; i < 3 && i < s["walkthroughLinks"].size(); ++i)
      if (s["walkthroughLinks"][i].is_string()) c.walkthroughLinks[i] = s["walkthroughLinks"][i].get<std::string>();
  return c;
}

MainClass::MainClass(Runtime& rt, ShellConfig config) : rt_(rt), config_(std::move(config)) {
  _adUnitId = config_.adUnitBanner;
  _interstitialUnitId = config_.adUnitInterstitial;
  _rewardedVideoUnitId = config_.adUnitRewarded;
  WalkIdArr = {"", config_.walkthroughLinks[0], config_.walkthroughLinks[1], config_.walkthroughLinks[2]};
  GAME_MC_ = rt_.make("Main", "root");
  GAME_MC_->setUserData(static_cast<ShellApi*>(this));
  GAME_MC_->gotoAndStop(1);
  GAME_MC_->setPosition(0, 0);
}

MainClass::~MainClass() {
  life_.end();
  for (auto* o : {&Obj1, &Obj2, &Obj3})
    if (*o) (*o)->retire();
  if (GAME_MC_) GAME_MC_->setUserData(nullptr);
}

void MainClass::addToStage() {
  rt_.setRoot(GAME_MC_);
  StageInit();
}

void MainClass::onTap(const ClipPtr& c, const std::string& name, void (MainClass::*fn)(const PointerEvent&)) {
  if (!c) return;
  c->setButtonMode(true);
  c->onTap(name, [this, fn](const PointerEvent& ev) { (this->*fn)(ev); }, own());
}

void MainClass::offTap(const ClipPtr& c, const std::string& name) {
  if (c) c->offTap(name, own());
}

std::shared_ptr<LevelController>& MainClass::objRef(int level) {
  return level == 1 ? Obj1 : level == 2 ? Obj2 : Obj3;
}

LevelController* MainClass::controller(int level) const {
  return level == 1 ? Obj1.get() : level == 2 ? Obj2.get() : level == 3 ? Obj3.get() : nullptr;
}

void MainClass::dropController(int level) {
  auto& ref = objRef(level);
  if (!ref) return;
  ref->retire();
  rt_.releaseLater(std::move(ref));
  ref = nullptr;
}

void MainClass::StageInit() {
  rt_.app().setStageScaling();
  Owner o = own();
  rt_.stageActivated.subscribe("onResume", [this] { onResume(); }, o);
  rt_.appActivated.subscribe("handleActivate", [this] { handleActivate(); }, o);
  rt_.appDeactivated.subscribe("handleDeactivate", [this] { handleDeactivate(); }, o);
  rt_.appInvoked.subscribe("onInvoke", [this] { onInvoke(); }, o);
  rt_.keyDown.subscribe("handleKeys", [this](KeyEvent& ev) { handleKeys(ev); }, o);
  rt_.app().setGestureMode();
  AdMobExample();
  GAME_START_FUN();
}

void MainClass::GAME_START_FUN() {
  Owner o = own();
  GAME_MC_->addFrameScript("a1", [this] { MAIN_LOADER_FUN(); }, o);
  GAME_MC_->addFrameScript("a2", [this] { PLAY_PAGE_FUN(); }, o);
  GAME_MC_->addFrameScript("a3", [this] { INSTRUCTION_PAGE_FUN(); }, o);
  GAME_MC_->addFrameScript("a4", [this] { LEVEL_SELECT_PAGE_FUN(); }, o);
  GAME_MC_->addFrameScript("a5", [this] { GAME_PROCESS_FUN(); }, o);
}

// ---- loading screen ----

void MainClass::MAIN_LOADER_FUN() {
  GAME_MC_->gotoAndStop("a1");
  ClipPtr l = loader();
  if (!l) return;
  Owner o = own();
  l->addFrameScript("a1", [this] { loader_FUN1(); }, o);
  l->addFrameScript("a2", [this] { loader_FUN2(); }, o);
  l->addFrameScript("a3", [this] { loader_FUN3(); }, o);
  l->addFrameScript("a4", [this] { loader_FUN4(); }, o);
}

void MainClass::loader_FUN1() {
  preloadInterstitialAd();
  ClipPtr l = loader();
  if (!l) return;
  l->gotoAndStop("a1");
  if (!onLoaderStart) {
    std::weak_ptr<Clip> weak = l;
    rt_.after(1000, [weak] {
      if (ClipPtr c = weak.lock()) c->gotoAndPlay("a2");
    }, own());
  }
}

void MainClass::loader_FUN2() {
  onLoaderStart = true;
  Main_DisabledFunc();
}

void MainClass::loader_FUN3() {
  if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::loader_FUN4() {
  Main_EnabledFunc();
  disposeInterstitial();
  GAME_MC_->gotoAndStop("a2");
  InterstitialAdFun();
}

// ---- title and instructions ----

void MainClass::PLAY_PAGE_FUN() {
  GAME_MC_->gotoAndStop("a2");
  disposeInterstitial();
  Main_EnabledFunc();
  onTap(child("play_btn"), "PLAY_FUN", &MainClass::PLAY_FUN);
  onTap(child("rateBtn"), "rateBtnFun", &MainClass::rateBtnFun);
}

void MainClass::PLAY_FUN(const PointerEvent& ev) {
  playSound("Button");
  offTap(ev.currentTarget, "PLAY_FUN");
  GAME_MC_->gotoAndStop("a3");
}

void MainClass::INSTRUCTION_PAGE_FUN() {
  GAME_MC_->gotoAndStop("a3");
  onTap(child("next_btns"), "NEXT_FUN", &MainClass::NEXT_FUN);
  onTap(child("rateBtn"), "rateBtnFun", &MainClass::rateBtnFun);
  onTap(child("PrivacyClip"), "PrivacyBtnFun", &MainClass::PrivacyBtnFun);
}

void MainClass::NEXT_FUN(const PointerEvent& ev) {
  rt_.sound().stopAll();
  playSound("Button");
  offTap(ev.currentTarget, "NEXT_FUN");
  GAME_MC_->gotoAndStop("a4");
}

void MainClass::PrivacyBtnFun(const PointerEvent&) {
  playSound("Button");
  rt_.app().openUrl(config_.privacyLink);
}

// ---- level select and the unlock dialog ----

void MainClass::LEVEL_SELECT_PAGE_FUN() {
  GAME_MC_->gotoAndStop("a4");
  preloadRewardAd();
  GAME_STARTED = false;
  if (!GAME_ONCE) {
    GAME_ONCE = true;
    banner_new();
  }
  if (addisposed) {
    addisposed = false;
    preloadInterstitialAd();
  }
  for (int n = 1; n <= 3; ++n) {
    ClipPtr b = child("L" + std::to_string(n));
    if (!b) continue;
    b->setButtonMode(true);
    b->setProp("num", n);
    onTap(b, "SELECT_LEVEL_FUN", &MainClass::SELECT_LEVEL_FUN);
    bool open = n == 1 || (n == 2 && LevelAdShow2) || (n == 3 && LevelAdShow3);
    b->gotoAndStop(open ? 1 : 2);
    // the finished mark lies on the card but takes no taps: they reach the card
    if (ClipPtr mark = child("done" + std::to_string(n))) {
      mark->setInputEnabled(false);
      mark->setVisible(finished(n));
    }
  }
}

// ---- finished levels ----
// A record of its own, so that the three level records stay exactly as they are:
// {"levels": [1, 3]}, the levels that reached their final page.

namespace {
constexpr const char* kFinishedStore = "Kelmoor_Hollows-finished";

std::vector<int> finishedLevels(LocalStore& so) {
  std::vector<int> out;
  Json v = so.get("levels");
  if (v.is_array())
    for (const Json& n : v)
      if (n.is_number_integer() && n.get<int>() >= 1 && n.get<int>() <= 3) out.push_back(n.get<int>());
  return out;
}
}  // namespace

bool MainClass::finished(int level) const {
  auto so = rt_.stores().open(kFinishedStore);
  auto levels = finishedLevels(*so);
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

void MainClass::levelFinished(int level) {
  if (finished(level)) return;
  auto so = rt_.stores().open(kFinishedStore);
  auto levels = finishedLevels(*so);
  levels.push_back(level);
  std::sort(levels.begin(), levels.end());
  so->set("levels", Json(levels));
  if (!so->flush()) rt_.log().write("finished levels not saved");
}

void MainClass::SELECT_LEVEL_FUN(const PointerEvent& ev) {
  SELECT_CLIP = ev.currentTarget;
  LEVEL_NUM = SELECT_CLIP->prop("num");
  bool open = LEVEL_NUM == 1 || (LEVEL_NUM == 2 && LevelAdShow2) || (LEVEL_NUM == 3 && LevelAdShow3);
  if (open)
    GAME_MC_->gotoAndStop("a5");
  else
    Ad_Show_Func();
}

void MainClass::Ad_Show_Func() {
  ClipPtr dialog = child("level_ad");
  if (!dialog) return;
  dialog->setPosition(0, 0);
  Main_EnabledFunc();
  ClipPtr yes = dialog->child("levelYes"), no = dialog->child("levelNo");
  preloadRewardAd();
  onTap(yes, "Yes_Tween", &MainClass::Yes_Tween);
  onTap(no, "No_Tween", &MainClass::No_Tween);
}

void MainClass::Yes_Tween(const PointerEvent& ev) {
  int level = LEVEL_NUM;
  bool locked = (level == 2 && !LevelAdShow2) || (level == 3 && !LevelAdShow3);
  if (screen() == "a4" && locked) {
    showPendingReward();
    Main_DisabledFunc();
    rt_.after(300, [this, level] {
      (level == 2 ? LevelAdShow2 : LevelAdShow3) = true;
      if (ClipPtr b = child("L" + std::to_string(level))) b->gotoAndStop(1);
      Main_EnabledFunc();
    }, own());
  }
  if (ClipPtr dialog = child("level_ad")) dialog->setPosition(0, kDialogParkedY);
  offTap(ev.currentTarget, "Yes_Tween");
}

void MainClass::No_Tween(const PointerEvent& ev) {
  if (ClipPtr dialog = child("level_ad")) dialog->setPosition(0, kDialogParkedY);
  offTap(ev.currentTarget, "No_Tween");
}

// ---- the game screen ----

void MainClass::GAME_PROCESS_FUN() {
  GAME_MC_->gotoAndStop("a5");
  LOADPANCLIP = child("Loadpan_mc");
  if (LOADPANCLIP) {
    LOADPANCLIP->gotoAndStop("a1");
    LOADPANCLIP->addFrameScript("a1", [this] { LOADPANCLIP_1(); }, own());
  }
  GAME_MC_SUB = child("StartGameMc");
  GAMELEVEL_START_FUN();
  GAME_AD_FUN();
}

void MainClass::LOADPANCLIP_1() {
  if (LOADPANCLIP) LOADPANCLIP->gotoAndStop("a1");
}

void MainClass::GAMELEVEL_START_FUN() {
  GAME_MC_->gotoAndStop("a5");
  if (!GAME_MC_SUB) return;
  GAME_MC_SUB->gotoAndStop(std::clamp(LEVEL_NUM, 1, 3));
  Owner o = own();
  GAME_MC_SUB->addFrameScript("a1", [this] { LEVEL_1_FUN(); }, o);
  GAME_MC_SUB->addFrameScript("a2", [this] { LEVEL_2_FUN(); }, o);
  GAME_MC_SUB->addFrameScript("a3", [this] { LEVEL_3_FUN(); }, o);
}

void MainClass::LEVEL_FUN(int level) {
  if (!GAME_MC_SUB) return;
  GAME_MC_SUB->gotoAndStop("a" + std::to_string(level));
  ClipPtr clip = GAME_MC_SUB->child("MainGameMc" + std::to_string(level));
  (level == 1 ? GAME_MC_SUB_LEVEL1 : level == 2 ? GAME_MC_SUB_LEVEL2 : GAME_MC_SUB_LEVEL3) = clip;
  dropController(level);
  const LevelDef* def = levelDef(level);
  if (!clip || !def) return;
  objRef(level) = std::make_shared<LevelController>(*def, clip);
}

void MainClass::Level_next() { GAME_MC_->gotoAndStop("a4"); }

void MainClass::playSound(const std::string& name) { rt_.sound().play(name); }

void MainClass::rateBtnFun(const PointerEvent&) { playSound("Button"); }

void MainClass::HINT_CHECK_FUN() {
  if (!HINT_PRESSED) return;
  HINT_PRESSED = false;
  if (LEVEL_NUM >= 1 && LEVEL_NUM <= 3) rt_.app().openUrl(WalkIdArr[static_cast<std::size_t>(LEVEL_NUM)]);
}

void MainClass::Main_DisabledFunc() { GAME_MC_->setInputEnabled(false); }

void MainClass::Main_EnabledFunc() { GAME_MC_->setInputEnabled(true); }

Json MainClass::dumpState() const {
  return Json{{"LEVEL_NUM", LEVEL_NUM},
              {"LevelAdShow2", LevelAdShow2},
              {"LevelAdShow3", LevelAdShow3},
              {"GAME_ONCE", GAME_ONCE},
              {"onLoaderStart", onLoaderStart},
              {"GAME_STARTED", GAME_STARTED},
              {"HINT_PRESSED", HINT_PRESSED},
              {"GAME_DEACTIVE", GAME_DEACTIVE},
              {"HOME_PRESSED", HOME_PRESSED},
              {"gameInterPause", gameInterPause},
              {"MUTE_PRESSED", MUTE_PRESSED},
              {"LevelCompletbg", LevelCompletbg},
              {"GAME_LEVEL1_END", GAME_LEVEL1_END},
              {"GAME_LEVEL2_END", GAME_LEVEL2_END},
              {"GAME_LEVEL3_END", GAME_LEVEL3_END},
              {"isBackground", isBackground},
              {"BackPressed", BackPressed},
              {"adStatus", adStatus},
              {"OnAdComplete", OnAdComplete},
              {"addisposed", addisposed},
              {"FinalAdShow", FinalAdShow},
              {"ExitAdShow", ExitAdShow},
              {"adIsshowed", adIsshowed},
              {"OnLoaderComplete", OnLoaderComplete},
              {"LoadOnce", LoadOnce},
              {"exitDialog", exitDialogOpen_},
              {"_setupComplete", _setupComplete},
              {"banner", _adView != nullptr},
              {"interstitial", _interstitial != nullptr},
              {"controllers", Json::array({Obj1 != nullptr, Obj2 != nullptr, Obj3 != nullptr})},
              {"finished", Json::array({finished(1), finished(2), finished(3)})}};
}

}  // namespace kh
