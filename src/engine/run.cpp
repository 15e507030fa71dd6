// The level run: construction, the start page, Play and Continue, the score and countdown
// timers with their pause flags, the end of a run, the final page, Again and Next Level.
#include "engine/level_controller.h"

#include <limits>

namespace kh {

// rt_ is taken from levelClip in the initialiser list, before the body moves the pointer into
// GAME_LEVEL.
LevelController::LevelController(const LevelDef& def, ClipPtr levelClip)
    : HIT_CLIP(nullptr), def_(def), rt_(levelClip->runtime()) {
  GAME_LEVEL = std::move(levelClip);
  LEVEL_SO = rt_.stores().open(def_.storeName);
  for (int s = 1; s <= 4; ++s)
    for (int n = 1; n <= def_.spots[s - 1]; ++n) {
      std::unique_ptr<Spot> spot = def_.makeSpot ? def_.makeSpot(s, n) : nullptr;
      // A missing makeSpot and one that returns null both end in a PlainSpot, so every spot of the
      // level has an object in spots_.
      spots_[{s, n}] = spot ? std::move(spot) : std::make_unique<PlainSpot>();
    }
  resetTables();
  CFRAME = 0;  // no run started yet
  ARROW_BTN_ARRAY = {child("LeftBtn"), child("RightBtn"), child("UpBtn"), child("DownBtn")};
  Level_process();
}

LevelController::~LevelController() = default;

// Looked up from the level clip on each call and never null to callers: a clip outside the shell
// throws instead.
ShellApi& LevelController::shell() const {
  ShellApi* s = shellOf(*GAME_LEVEL);
  if (!s) throw std::logic_error("level clip is not under the shell");
  return *s;
}

ClipPtr LevelController::child(const std::string& name) const { return GAME_LEVEL->child(name); }

// Wraps a member function as a tap handler. The name is the key for taking it off again with
// offTap, and own() ties it to this run, as the lambda holds a bare this.
void LevelController::onTap(const ClipPtr& c, const std::string& name, void (LevelController::*fn)(const PointerEvent&)) {
  if (!c) return;
  c->onTap(name, [this, fn](const PointerEvent& ev) { (this->*fn)(ev); }, own());
}

void LevelController::onPress(const ClipPtr& c, const std::string& name,
                              void (LevelController::*fn)(const PointerEvent&)) {
  if (!c) return;
  c->onPress(name, [this, fn](const PointerEvent& ev) { (this->*fn)(ev); }, own());
}

void LevelController::button(const ClipPtr& c, bool on) {
  if (c) c->setButtonMode(on);
}

// Ties each page and scene label to its method. The rest of the class changes page by moving the
// clip to one of these labels.
void LevelController::Level_process() {
  Owner o = own();
  GAME_LEVEL->addFrameScript("StartPage", [this] { START_PAGE_FUN(); }, o);
  GAME_LEVEL->addFrameScript("a1", [this] { FRAME_1_FUN(); }, o);
  GAME_LEVEL->addFrameScript("a2", [this] { FRAME_2_FUN(); }, o);
  GAME_LEVEL->addFrameScript("a3", [this] { FRAME_3_FUN(); }, o);
  GAME_LEVEL->addFrameScript("a4", [this] { FRAME_4_FUN(); }, o);
  GAME_LEVEL->addFrameScript("FinalPage", [this] { FINAL_PAGE_FUN(); }, o);
}

// A stored record is loaded here already, before Continue is tapped, so LOADBTN_FUN only has to
// show it. Continue is live (frame 1) when the record could be read and the level is not marked as
// ended; otherwise it shows frame 2 and loses its handler.
void LevelController::START_PAGE_FUN() {
  GAME_LEVEL->gotoAndStop("StartPage");
  ClipPtr play = child("play_btn");
  button(play, true);
  onTap(play, "PLAYBTN_FUN", &LevelController::PLAYBTN_FUN);
  if (ClipPtr rate = child("rateBtn")) {
    rate->setButtonMode(true);
    rate->onTap("rateBtnFun", [this](const PointerEvent& ev) { shell().rateBtnFun(ev); }, own());
  }
  bool record = LEVEL_SO->hasData();
  if (record) record = LOAD_FUN();  // a damaged record is set aside and the level starts fresh
  ClipPtr load = child("loadbtn");
  if (!load) return;
  if (record && !shell().levelEnd(def_.number)) {
    load->gotoAndStop(1);
    load->setButtonMode(true);
    onTap(load, "LOADBTN_FUN", &LevelController::LOADBTN_FUN);
  } else {
    load->gotoAndStop(2);
    load->setButtonMode(false);
    load->offTap("LOADBTN_FUN", own());
  }
}

// Score and countdown are set here because RoomState::reset leaves them alone. Clearing levelEnd
// lets Continue work again for the new run. The clip must reach "a1" before INITFUN, which looks
// up its buttons on the frame shown.
void LevelController::PLAYBTN_FUN(const PointerEvent&) {
  clearStore();
  RESET_FUN();
  TIMECNT = kCountdownSeconds;
  Score = 0;
  shell().LevelCompletbg = false;
  shell().levelEnd(def_.number) = false;
  GAME_LEVEL->gotoAndStop("a1");
  INITFUN();
  OBJECT_PROC_FUN();
}

void LevelController::LOADBTN_FUN(const PointerEvent&) {
  // A record saved before any run (scene 0) has no scene to return to: start at scene 1.
  if (CFRAME < 1 || CFRAME > 4) CFRAME = 1;
  // The state comes from the record START_PAGE_FUN loaded: a saved scene 3 leads to label "a3".
  int scene = CFRAME;
  GAME_LEVEL->gotoAndStop("a" + std::to_string(scene));
  if (ClipPtr t = child("sizetxt")) t->setText(std::to_string(scene));
  INITFUN();
  OBJ_ARRANGE_FUN1();
}

void LevelController::INITFUN() {
  shell().GAME_STARTED = true;
  for (const char* name : {"MuteMc", "watch_vid", "HomeMc", "popUp"})
    if (ClipPtr c = child(name)) c->setVisible(false);
  if (ClipPtr w = child("InWind")) w->gotoAndStop("empty");
  if (ClipPtr c = child("CloseBtn")) c->setVisible(false);
  // Fetched again because the constructor filled the array from whatever frame the clip showed
  // then.
  ARROW_BTN_ARRAY = {child("LeftBtn"), child("RightBtn"), child("UpBtn"), child("DownBtn")};
  SCROLL_FUN();
  IN_WIN_PAN_FUN();
  CLOSE_BTN();
  HINT_HOME_FUN();
  // Timers of an earlier start are cancelled first; two score timers side by side would add 14 a
  // second instead of 7.
  if (gid) gid->cancel();
  if (tInt) tInt->cancel();
  gid = rt_.every(1000, [this] { gametimer(); }, own());
  tInt = rt_.every(1000, [this] { timerFun(); }, own());
  soundFun();
  Inventrys_Fun();
}

// The timers keep ticking during a pause, but their ticks do nothing while one of these flags is
// up. A countdown at 300 is still at 300 after the home dialog has been open for 20 seconds.
bool LevelController::timersMayRun() const {
  const ShellApi& s = shell();
  return s.GAME_STARTED && !s.HINT_PRESSED && !s.GAME_DEACTIVE && !s.HOME_PRESSED && !s.gameInterPause &&
         !s.MUTE_PRESSED;
}

// Adds 7 per running second, so 10 seconds give 70. The limit is tested before adding, because
// testing the sum afterwards would come after the overflow.
void LevelController::gametimer() {
  if (!timersMayRun()) return;
  // The score grows without end; it stops at the largest number it can hold.
  if (Score <= std::numeric_limits<std::int32_t>::max() - 7) Score += 7;
  if (ClipPtr t = child("Scoretxt")) t->setText(std::to_string(Score));
}

// Running out does not end the level: from 1 the count goes to 0 and at once back to 480, so the
// text never shows 0.
void LevelController::timerFun() {
  if (!timersMayRun()) return;
  TIMECNT -= 1;
  if (TIMECNT <= 0) {
    TIMECNT = kCountdownSeconds;
    if (tInt) tInt->restart();
  }
  if (ClipPtr t = child("TimeTxt")) t->setText(std::to_string(TIMECNT));
}

// Clearing GAME_STARTED also keeps isConnectionOn from starting the music again when the network
// returns.
void LevelController::REMOVE_LIST() {
  if (gid) gid->cancel();
  if (tInt) tInt->cancel();
  shell().GAME_STARTED = false;
  for (int k = 1; k <= GAME_Total; ++k)
    if (ClipPtr s = slot(k)) {
      s->setButtonMode(false);
      s->offPress("pannalscontentclicks", own());
    }
  rt_.sound().stopAll();
}

void LevelController::FINAL_PAGE_FUN() {
  GAME_LEVEL->gotoAndStop("FinalPage");
  // This mark keeps Continue switched off on the start page until Play clears it.
  shell().levelEnd(def_.number) = true;
  shell().levelFinished(def_.number);
  shell().LevelCompletbg = true;
  shell().disposeInterstitial();
  // Turns input back on, in case the step that led here had left it off.
  EnabledFunc();
  if (ClipPtr n = shell().ADSCLIP) {
    n->gotoAndStop("a1");
    n->setVisible(true);
  }
  if (ClipPtr h = child("HomeMc")) h->setVisible(false);
  // The score is written out before the state is reset below.
  if (ClipPtr t = child("total_txt")) t->setText(std::to_string(Score));
  TIMECNT = kCountdownSeconds;
  RESET_FUN();
  clearStore();
  if (gid) gid->cancel();
  rt_.sound().stopAll();
  ClipPtr again = child("again_btn");
  button(again, true);
  onTap(again, "AGAINBTN_FUN", &LevelController::AGAINBTN_FUN);
  // HINT_HOME_FUN is not called for this page, so the home button and its dialog are wired here,
  // to the same handlers.
  ClipPtr home = child("HOME_BTN");
  button(home, true);
  onTap(home, "HOME_CLICK_FUN", &LevelController::HOME_CLICK_FUN);
  if (ClipPtr h = child("HomeMc")) {
    ClipPtr yes = h->child("hmeYesBtn"), no = h->child("hmeNoBtn");
    button(yes, true);
    button(no, true);
    onTap(yes, "HOME_YES_FUN", &LevelController::HOME_YES_FUN);
    onTap(no, "HOME_NO_FUN", &LevelController::HOME_NO_FUN);
  }
  if (ClipPtr rate = child("rateBtn")) {
    rate->setButtonMode(true);
    rate->onTap("rateBtnFun", [this](const PointerEvent& ev) { shell().rateBtnFun(ev); }, own());
  }
  ClipPtr next = child("NextLevel");
  button(next, true);
  onTap(next, "NextLevelFun", &LevelController::NextLevelFun);
}

// Shared by Again and Next Level. It resets state and store but moves no clip; the caller decides
// where to go next.
void LevelController::startAfresh() {
  RESET_FUN();
  TIMECNT = kCountdownSeconds;
  Score = 0;
  clearStore();
  if (gid) gid->cancel();
  rt_.sound().stopAll();
}

void LevelController::AGAINBTN_FUN(const PointerEvent&) {
  startAfresh();
  GAME_LEVEL->gotoAndStop("StartPage");
}

void LevelController::NextLevelFun(const PointerEvent&) {
  startAfresh();
  // Has to follow startAfresh, which stops all sounds and would cut the click off.
  playSound1("Button");
  ShellApi& s = shell();
  s.HOME_PRESSED = false;
  s.GAME_STARTED = false;
  // As in HOME_YES_FUN, only s is used once the controller has been dropped.
  s.dropController(def_.number);
  s.Level_next();
}

// Acts on the root clip, so it switches input for more than this level. EnabledFunc is the
// counterpart, and a path that calls this one has to reach it.
void LevelController::DisabledFunc() {
  if (ClipPtr root = shell().GAME_MC()) root->setInputEnabled(false);
}

void LevelController::EnabledFunc() {
  if (ClipPtr root = shell().GAME_MC()) root->setInputEnabled(true);
}

// Effects pass through here and obey ef_mut alone; the music has its own switch, bg_mut, read in
// soundFun.
void LevelController::playSound1(const std::string& name) {
  if (!ef_mut) rt_.sound().play(name);
}

}  // namespace kh
