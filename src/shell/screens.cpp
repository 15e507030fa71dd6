// The screens of the root clip, the level locks with their unlock dialog, and building the
// controller of the chosen level.
#include <algorithm>

#include "levels/levels.h"
#include "shell/main_class.h"

namespace kh {

ShellConfig ShellConfig::from(const Json& s) {
  ShellConfig c;
  // A key that is missing or holds something other than a string leaves the built-in value as it
  // was, so a partial settings file is enough.
  auto str = [&](const char* key, std::string& out) {
    if (s.contains(key) && s[key].is_string()) out = s[key].get<std::string>();
  };
  str("adUnitBanner", c.adUnitBanner);
  str("adUnitInterstitial", c.adUnitInterstitial);
  str("adUnitRewarded", c.adUnitRewarded);
  str("privacyLink", c.privacyLink);
  if (s.contains("walkthroughLinks") && s["walkthroughLinks"].is_array()) {
    const Json& links = s["walkthroughLinks"];
    // The list is only ever grown. Five links over the three built-in ones make five entries,
    // while a list of one replaces the link of level 1 and leaves levels 2 and 3 with theirs. An
    // entry that is not a string keeps what its slot held, which is an empty string for a slot
    // added here.
    if (links.size() > c.walkthroughLinks.size()) c.walkthroughLinks.resize(links.size());
    for (std::size_t i = 0; i < links.size(); ++i)
      if (links[i].is_string()) c.walkthroughLinks[i] = links[i].get<std::string>();
  }
  return c;
}

MainClass::MainClass(Runtime& rt, ShellConfig config) : rt_(rt), config_(std::move(config)) {
  _adUnitId = config_.adUnitBanner;
  _interstitialUnitId = config_.adUnitInterstitial;
  _rewardedVideoUnitId = config_.adUnitRewarded;
  // The player's levels: the level files there are, as many as the level select has cards.
  levels_ = levelCount();
  // The empty entry at index 0 lets level n be looked up at index n without subtracting one.
  // Levels beyond the configured links get an empty string, so the array always has levels_ + 1
  // entries.
  WalkIdArr = {""};
  for (int n = 1; n <= levels_; ++n)
    WalkIdArr.push_back(n <= static_cast<int>(config_.walkthroughLinks.size())
                            ? config_.walkthroughLinks[static_cast<std::size_t>(n - 1)]
                            : std::string());
  GAME_MC_ = rt_.make("Main", "root");
  // The root clip holds a plain pointer to this object and does not own it, which is why the
  // destructor clears it again.
  GAME_MC_->setUserData(static_cast<ShellApi*>(this));
  GAME_MC_->gotoAndStop(1);
  GAME_MC_->setPosition(0, 0);
}

// life_ ends before anything is torn down. The handlers, frame scripts and timers set up in these
// methods capture this as a raw pointer and are registered with own(), so their validity hangs on
// that lifetime. A new callback that captures this needs to pass own() as well.
MainClass::~MainClass() {
  life_.end();
  for (LevelRun* o : controllers()) o->retire();
  if (GAME_MC_) GAME_MC_->setUserData(nullptr);
}

void MainClass::addToStage() {
  rt_.setRoot(GAME_MC_);
  StageInit();
  // A level run from its own file opens at once, past the title and the level select.
  if (ownLevel_) {
    // LEVEL_NUM has to be set before the jump, because GAMELEVEL_START_FUN reads it to choose what
    // to run. The jump in turn has to follow StageInit, which attaches the script of the game
    // screen's frame. playOwnLevel therefore has to be called before addToStage to have this
    // effect.
    LEVEL_NUM = ownLevel_->number;
    GAME_MC_->gotoAndStop(kGameScreen);
  }
}

// Hooks a member function to a clip's tap under a name, and offTap removes it by the same name and
// owner. A null clip is skipped, so a screen whose art lacks one of the buttons still runs,
// without that button.
void MainClass::onTap(const ClipPtr& c, const std::string& name, void (MainClass::*fn)(const PointerEvent&)) {
  if (!c) return;
  c->setButtonMode(true);
  c->onTap(name, [this, fn](const PointerEvent& ev) { (this->*fn)(ev); }, own());
}

void MainClass::offTap(const ClipPtr& c, const std::string& name) {
  if (c) c->offTap(name, own());
}

LevelRun* MainClass::controller(int level) const {
  auto it = Obj.find(level);
  return it == Obj.end() ? nullptr : it->second.get();
}

// Looks the level up without inserting it, so a level that has no entry in LevelAdShow counts as
// locked.
bool MainClass::levelOpen(int level) const {
  if (level == 1) return true;
  auto it = LevelAdShow.find(level);
  return it != LevelAdShow.end() && it->second;
}

// Retires the controller first and then hands its ownership to releaseLater instead of destroying
// it here, since this is part of ShellApi and may be called while the controller's own code is
// still running. The slot in Obj stays behind as null, so a key in Obj does not mean that a live
// controller exists. Calling this for a level without one does nothing.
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
  // Adverts are set up before the frame scripts are attached, because the loading screen's first
  // step already asks for an interstitial.
  AdMobExample();
  GAME_START_FUN();
}

// Ties each screen's frame label to the method that sets the screen up. The rest of the shell
// changes screens by moving the root clip to a label, and the script attached here does the work
// of that screen.
void MainClass::GAME_START_FUN() {
  Owner o = own();
  GAME_MC_->addFrameScript(kLoadingScreen, [this] { MAIN_LOADER_FUN(); }, o);
  GAME_MC_->addFrameScript(kTitleScreen, [this] { PLAY_PAGE_FUN(); }, o);
  GAME_MC_->addFrameScript(kInstructionsScreen, [this] { INSTRUCTION_PAGE_FUN(); }, o);
  GAME_MC_->addFrameScript(kLevelSelectScreen, [this] { LEVEL_SELECT_PAGE_FUN(); }, o);
  GAME_MC_->addFrameScript(kGameScreen, [this] { GAME_PROCESS_FUN(); }, o);
}

// ---- loading screen ----

void MainClass::MAIN_LOADER_FUN() {
  GAME_MC_->gotoAndStop(kLoadingScreen);
  ClipPtr l = loader();
  if (!l) return;
  Owner o = own();
  // These labels belong to the loader clip's own timeline. They read like the root clip's screen
  // labels but name the stages of loading, so "a2" here is not the title screen.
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
  // loader_FUN2 sets onLoaderStart, so once the loader has moved on to "a2", coming back to this
  // frame starts no further timer.
  if (!onLoaderStart) {
    // The timer holds the loader clip weakly: it does not keep the clip alive for the 1000 ms, and
    // does nothing if the clip is gone by then.
    std::weak_ptr<Clip> weak = l;
    rt_.after(1000, [weak] {
      if (ClipPtr c = weak.lock()) c->gotoAndPlay("a2");
    }, own());
  }
}

// Input on the whole root clip is off from here until loader_FUN4 or PLAY_PAGE_FUN turns it on
// again, so taps do nothing while the interstitial may come up.
void MainClass::loader_FUN2() {
  onLoaderStart = true;
  Main_DisabledFunc();
}

// If one of the three flags is set, the interstitial is passed over at this point; loader_FUN4
// calls disposeInterstitial in either case, so it is not kept for the title screen.
void MainClass::loader_FUN3() {
  if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::loader_FUN4() {
  Main_EnabledFunc();
  disposeInterstitial();
  GAME_MC_->gotoAndStop(kTitleScreen);
  InterstitialAdFun();
}

// ---- title and instructions ----

void MainClass::PLAY_PAGE_FUN() {
  GAME_MC_->gotoAndStop(kTitleScreen);
  disposeInterstitial();
  Main_EnabledFunc();
  onTap(child("play_btn"), "PLAY_FUN", &MainClass::PLAY_FUN);
  onTap(child("rateBtn"), "rateBtnFun", &MainClass::rateBtnFun);
}

void MainClass::PLAY_FUN(const PointerEvent& ev) {
  playSound("Button");
  // The handler comes off with the first tap, so a second quick tap does not run it again.
  // PLAY_PAGE_FUN attaches it anew each time the title screen is set up.
  offTap(ev.currentTarget, "PLAY_FUN");
  GAME_MC_->gotoAndStop(kInstructionsScreen);
}

void MainClass::INSTRUCTION_PAGE_FUN() {
  GAME_MC_->gotoAndStop(kInstructionsScreen);
  onTap(child("next_btns"), "NEXT_FUN", &MainClass::NEXT_FUN);
  onTap(child("rateBtn"), "rateBtnFun", &MainClass::rateBtnFun);
  onTap(child("PrivacyClip"), "PrivacyBtnFun", &MainClass::PrivacyBtnFun);
}

void MainClass::NEXT_FUN(const PointerEvent& ev) {
  // The order matters: stopping the sounds after starting the click would cut off the click too.
  rt_.sound().stopAll();
  playSound("Button");
  offTap(ev.currentTarget, "NEXT_FUN");
  GAME_MC_->gotoAndStop(kLevelSelectScreen);
}

void MainClass::PrivacyBtnFun(const PointerEvent&) {
  playSound("Button");
  rt_.app().openUrl(config_.privacyLink);
}

// ---- level select and the unlock dialog ----

void MainClass::LEVEL_SELECT_PAGE_FUN() {
  GAME_MC_->gotoAndStop(kLevelSelectScreen);
  preloadRewardAd();
  GAME_STARTED = false;
  // The banner is asked for on the first visit to the level select, and GAME_ONCE keeps later
  // visits from asking for another.
  if (!GAME_ONCE) {
    GAME_ONCE = true;
    banner_new();
  }
  // The flag is cleared before the new interstitial is requested, so one disposal leads to one
  // preload here.
  if (addisposed) {
    addisposed = false;
    preloadInterstitialAd();
  }
  for (int n = 1; n <= levels_; ++n) {
    ClipPtr b = child("L" + std::to_string(n));
    if (!b) continue;
    b->setButtonMode(true);
    // SELECT_LEVEL_FUN serves all the cards and reads this property to learn which one was tapped.
    b->setProp("num", n);
    onTap(b, "SELECT_LEVEL_FUN", &MainClass::SELECT_LEVEL_FUN);
    // Frame 1 of a card shows it open and frame 2 shows it locked. Yes_Tween uses the same frame 1
    // when it unlocks a card in place.
    b->gotoAndStop(levelOpen(n) ? 1 : 2);
    // the finished mark lies on the card but takes no taps: they reach the card
    if (ClipPtr mark = child("done" + std::to_string(n))) {
      mark->setInputEnabled(false);
      mark->setVisible(finished(n));
    }
  }
}

// ---- finished levels ----
// A record of its own, so that the level records stay exactly as they are:
// {"levels": [1, 3]}, the levels that reached their final page.

namespace {
constexpr const char* kFinishedStore = "Kelmoor_Hollows-finished";

// Reads the record defensively: anything that is not an array gives an empty list, and entries
// that are not whole numbers from 1 to levels are dropped. With three levels, [1, 7, "x"] gives
// [1]. levelFinished writes this cleaned list back, so dropped entries disappear from the record
// at the next save.
std::vector<int> finishedLevels(LocalStore& so, int levels) {
  std::vector<int> out;
  Json v = so.get("levels");
  if (v.is_array())
    for (const Json& n : v)
      if (n.is_number_integer() && n.get<int>() >= 1 && n.get<int>() <= levels) out.push_back(n.get<int>());
  return out;
}
}  // namespace

bool MainClass::finished(int level) const {
  auto so = rt_.stores().open(kFinishedStore);
  auto levels = finishedLevels(*so, levels_);
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Adds the level to the record and keeps the list sorted, so finishing level 2 turns [1, 3] into
// [1, 2, 3]. The check for an already finished level keeps duplicates out and saves a needless
// write. A failed flush is logged and play goes on.
void MainClass::levelFinished(int level) {
  // A level run from its own file (a test level) is no level of the level select.
  if (level < 1 || level > levels_ || finished(level)) return;
  auto so = rt_.stores().open(kFinishedStore);
  auto levels = finishedLevels(*so, levels_);
  levels.push_back(level);
  std::sort(levels.begin(), levels.end());
  so->set("levels", Json(levels));
  if (!so->flush()) rt_.log().write("finished levels not saved");
}

void MainClass::SELECT_LEVEL_FUN(const PointerEvent& ev) {
  SELECT_CLIP = ev.currentTarget;
  // LEVEL_NUM is set even when the level turns out to be locked, because Yes_Tween takes the level
  // to unlock from it.
  LEVEL_NUM = SELECT_CLIP->prop("num");
  if (!levelOpen(LEVEL_NUM)) {
    Ad_Show_Func();
    return;
  }
  // A level whose file cannot be played is not started at all: the level select stays.
  if (std::string why = levelProblem(LEVEL_NUM); !why.empty()) {
    rt_.log().write("level " + std::to_string(LEVEL_NUM) + " cannot be played: " + why);
    return;
  }
  GAME_MC_->gotoAndStop(kGameScreen);
}

// The dialog is a child of the level select that is there all along: it is shown by moving it to
// the origin and put away by moving it to kDialogParkedY. Its two buttons are hooked up afresh on
// each showing, as each handler takes itself off when tapped.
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
  // A copy is taken because the timer below runs 300 ms later, and LEVEL_NUM is shared state that
  // may have changed by then.
  int level = LEVEL_NUM;
  if (screen() == kLevelSelectScreen && !levelOpen(level)) {
    showPendingReward();
    Main_DisabledFunc();
    rt_.after(300, [this, level] {
      LevelAdShow[level] = true;
      // The card is looked up again when the timer fires, since the root clip may have left the
      // level select. If the card is not there, only this redraw is skipped; LEVEL_SELECT_PAGE_FUN
      // draws it from levelOpen on the next visit.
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
  GAME_MC_->gotoAndStop(kGameScreen);
  LOADPANCLIP = child("Loadpan_mc");
  if (LOADPANCLIP) {
    LOADPANCLIP->gotoAndStop("a1");
    LOADPANCLIP->addFrameScript("a1", [this] { LOADPANCLIP_1(); }, own());
  }
  // GAME_MC_SUB has to be fetched before GAMELEVEL_START_FUN, which returns without starting a
  // level when it is null.
  GAME_MC_SUB = child("StartGameMc");
  GAMELEVEL_START_FUN();
  GAME_AD_FUN();
}

void MainClass::LOADPANCLIP_1() {
  if (LOADPANCLIP) LOADPANCLIP->gotoAndStop("a1");
}

// The level holder StartGameMc shows level n on its frame "a<n>", with the level's clip
// MainGameMc<n> as its child there. A level run from its own file is hosted on the
// holder's empty frame "own", in a clip of the level's own symbol Level<n> made for it.
void MainClass::GAMELEVEL_START_FUN() {
  GAME_MC_->gotoAndStop(kGameScreen);
  if (!GAME_MC_SUB) return;
  // A level run from its own file has no numbered frame to jump to, so LEVEL_FUN is called
  // directly instead of through a frame script.
  if (ownLevel_ && LEVEL_NUM == ownLevel_->number) {
    LEVEL_FUN(LEVEL_NUM);
    return;
  }
  // With no levels the clamp below would have an upper bound under its lower one, which std::clamp
  // does not allow.
  if (levels_ < 1) return;
  Owner o = own();
  for (int n = 1; n <= levels_; ++n) {
    std::string label = "a" + std::to_string(n);
    if (GAME_MC_SUB->frameOf(label)) GAME_MC_SUB->addFrameScript(label, [this, n] { LEVEL_FUN(n); }, o);
  }
  // The jump follows the loop so that the script of the target frame is already attached. The
  // number is held within the existing levels: with three of them, 0 goes to "a1" and 9 goes to
  // "a3".
  GAME_MC_SUB->gotoAndStop("a" + std::to_string(std::clamp(LEVEL_NUM, 1, levels_)));
}

void MainClass::LEVEL_FUN(int level) {
  if (!GAME_MC_SUB) return;
  std::string clipName = "MainGameMc" + std::to_string(level);
  ClipPtr clip;
  if (ownLevel_ && level == ownLevel_->number) {
    if (!GAME_MC_SUB->frameOf(kOwnLevelFrame)) {
      rt_.log().write("level " + std::to_string(level) + " cannot be played: the game screen has no frame \"" +
                      std::string(kOwnLevelFrame) + "\" for a level of its own");
      return;
    }
    GAME_MC_SUB->gotoAndStop(kOwnLevelFrame);
    clip = GAME_MC_SUB->child(clipName);
    std::string symbol = "Level" + std::to_string(level);
    // The clip is made once and added under the name that the lookup above uses, so when the level
    // starts again while the clip is still there, it is found and reused.
    if (!clip && rt_.art().find(symbol)) {
      clip = rt_.make(symbol, clipName);
      GAME_MC_SUB->addChild(clip);
    }
    if (!clip) rt_.log().write("level " + std::to_string(level) + " cannot be played: the art has no " + symbol);
  } else {
    GAME_MC_SUB->gotoAndStop("a" + std::to_string(level));
    clip = GAME_MC_SUB->child(clipName);
  }
  GAME_MC_SUB_LEVEL[level] = clip;
  // The old controller goes before the checks below, so if the clip or the definition is missing,
  // the level is left with no controller instead of one tied to an earlier run.
  dropController(level);
  const LevelDef* def = levelFor(level);
  if (!clip || !def) return;
  objRef(level) = startLevel(*def, clip);
}

const LevelDef* MainClass::levelFor(int level) const {
  // The level from its own file wins over a regular level with the same number.
  if (ownLevel_ && ownLevel_->number == level) return ownLevel_;
  return levelDef(level);
}

std::string MainClass::levelProblem(int level) const { return levelFor(level) ? std::string() : levelError(level); }

void MainClass::Level_next() { GAME_MC_->gotoAndStop(kLevelSelectScreen); }

void MainClass::playSound(const std::string& name) { rt_.sound().play(name); }

void MainClass::rateBtnFun(const PointerEvent&) { playSound("Button"); }

void MainClass::HINT_CHECK_FUN() {
  if (!HINT_PRESSED) return;
  // Clearing the flag before acting on it makes one press count once, however often this is
  // called.
  HINT_PRESSED = false;
  if (LEVEL_NUM >= 1 && LEVEL_NUM <= 3) rt_.app().openUrl(WalkIdArr[static_cast<std::size_t>(LEVEL_NUM)]);
}

// This is a plain switch and not a counter: a single Main_EnabledFunc undoes any number of calls
// to this.
void MainClass::Main_DisabledFunc() { GAME_MC_->setInputEnabled(false); }

void MainClass::Main_EnabledFunc() { GAME_MC_->setInputEnabled(true); }

Json MainClass::dumpState() const {
  Json controllers = Json::array(), done = Json::array();
  for (int n = 1; n <= levels_; ++n) {
    controllers.push_back(controller(n) != nullptr);
    done.push_back(finished(n));
  }
  Json d{{"LEVEL_NUM", LEVEL_NUM},
              {"GAME_ONCE", GAME_ONCE},
              {"onLoaderStart", onLoaderStart},
              {"GAME_STARTED", GAME_STARTED},
              {"HINT_PRESSED", HINT_PRESSED},
              {"GAME_DEACTIVE", GAME_DEACTIVE},
              {"HOME_PRESSED", HOME_PRESSED},
              {"gameInterPause", gameInterPause},
              {"MUTE_PRESSED", MUTE_PRESSED},
              {"LevelCompletbg", LevelCompletbg},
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
              {"controllers", controllers},
              {"finished", done}};
  // Per level, under the names the shell has always given them.
  for (int n = 1; n <= levels_; ++n) {
    std::string k = std::to_string(n);
    if (n >= 2) d["LevelAdShow" + k] = levelOpen(n);
    // The lookup uses find because this method is const and must not add entries; a level without
    // an entry is reported as not ended.
    auto end = GAME_LEVEL_END.find(n);
    d["GAME_LEVEL" + k + "_END"] = end != GAME_LEVEL_END.end() && end->second;
  }
  if (ownLevel_) {
    auto end = GAME_LEVEL_END.find(ownLevel_->number);
    d["GAME_LEVEL" + std::to_string(ownLevel_->number) + "_END"] = end != GAME_LEVEL_END.end() && end->second;
  }
  return d;
}

}  // namespace kh
