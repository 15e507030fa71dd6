// The level run: construction, the start page, Play and Continue, the score and countdown
// timers with their pause flags, the end of a run, the final page, Again and Next Level.
#include "engine/level_controller.h"

#include <limits>

#include "model/record_schema.h"

namespace kh {

// The parts share one context and one state. Callbacks join them: a shown scene wires the menu, a
// closed view adds the frame scripts again, and the door ends the run.
LevelController::LevelController(const LevelDef& def, ClipPtr levelClip)
    : def_(def),
      ctx_(def, std::move(levelClip), *this, state_, life_),
      inventory_(ctx_),
      window_(ctx_, inventory_),
      saves_(ctx_, [this] { resetTables(); }),
      views_(ctx_, inventory_),
      hint_(ctx_, views_, inventory_, window_),
      menu_(ctx_, saves_, hint_),
      door_(ctx_, [this] {
        // The timers are cancelled and the slots released before the final page's script runs.
        REMOVE_LIST();
        ctx_.level()->gotoAndStop("FinalPage");
      }) {
  inventory_.connect(window_);
  views_.onSceneShown([this] { menu_.HINT_HOME_FUN(); });
  views_.onViewClosed([this] { Level_process(); });
  // This must come before takeArrows, because resetting the views empties the arrow list.
  resetTables();
  state_.CFRAME = 0;  // no run started yet
  views_.takeArrows();
  Level_process();
}

LevelController::~LevelController() = default;

std::shared_ptr<LevelRun> startLevel(const LevelDef& def, ClipPtr levelClip) {
  return std::make_shared<LevelController>(def, std::move(levelClip));
}

// Ties each labelled frame of the level to its handler, so moving the level clip to a label is how
// the rest of the code changes page or scene.
void LevelController::Level_process() {
  Owner o = own();
  const ClipPtr& level = ctx_.level();
  level->addFrameScript("StartPage", [this] { START_PAGE_FUN(); }, o);
  // FRAME_1_FUN ... FRAME_4_FUN
  for (int s = 1; s <= 4; ++s) level->addFrameScript("a" + std::to_string(s), [this, s] { views_.FRAME_FUN(s); }, o);
  level->addFrameScript("FinalPage", [this] { FINAL_PAGE_FUN(); }, o);
}

void LevelController::START_PAGE_FUN() {
  ctx_.level()->gotoAndStop("StartPage");
  ClipPtr play = child("play_btn");
  LevelContext::button(play, true);
  ctx_.onTap(play, "PLAYBTN_FUN", [this](const PointerEvent&) { PLAYBTN_FUN(); });
  if (ClipPtr rate = child("rateBtn")) {
    rate->setButtonMode(true);
    rate->onTap("rateBtnFun", [this](const PointerEvent& ev) { ctx_.shell().rateBtnFun(ev); }, own());
  }
  bool record = saves_.hasRecord();
  // A good record is already in the state once the start page is up; LOADBTN_FUN reads nothing
  // more from the store. PLAYBTN_FUN throws the loaded state away.
  if (record) record = saves_.LOAD_FUN();  // a damaged record is set aside and the level starts fresh
  ClipPtr load = child("loadbtn");
  if (!load) return;
  // A finished level offers no Continue even when a record exists. Frame 2 of the button is its
  // disabled look.
  if (record && !ctx_.shell().levelEnd(def_.number)) {
    load->gotoAndStop(1);
    load->setButtonMode(true);
    ctx_.onTap(load, "LOADBTN_FUN", [this](const PointerEvent&) { LOADBTN_FUN(); });
  } else {
    load->gotoAndStop(2);
    load->setButtonMode(false);
    load->offTap("LOADBTN_FUN", own());
  }
}

void LevelController::PLAYBTN_FUN() {
  // The old record goes as soon as Play is tapped, so Continue cannot bring the earlier game back.
  saves_.clearStore();
  RESET_FUN();
  state_.TIMECNT = kCountdownSeconds;
  state_.Score = 0;
  ctx_.shell().LevelCompletbg = false;
  // FINAL_PAGE_FUN sets this mark; unless it is lowered here, Continue would stay disabled for the
  // new game.
  ctx_.shell().levelEnd(def_.number) = false;
  // The scene must be up before INITFUN, which looks up clips on the level and runs the network
  // check that depends on the current frame.
  ctx_.level()->gotoAndStop("a1");
  INITFUN();
  inventory_.OBJECT_PROC_FUN();
}

void LevelController::LOADBTN_FUN() {
  // A record saved before any run (scene 0) has no scene to return to: start at scene 1.
  if (state_.CFRAME < 1 || state_.CFRAME > 4) state_.CFRAME = 1;
  int scene = state_.CFRAME;
  ctx_.level()->gotoAndStop("a" + std::to_string(scene));
  if (ClipPtr t = child("sizetxt")) t->setText(std::to_string(scene));
  INITFUN();
  inventory_.OBJ_ARRANGE_FUN();  // OBJ_ARRANGE_FUN1
}

// Common to Play and Continue: it hides the panels, wires the controls and starts the clocks.
// Callers set the state and the scene first.
void LevelController::INITFUN() {
  ctx_.shell().GAME_STARTED = true;
  for (const char* name : {"MuteMc", "watch_vid", "HomeMc", "popUp"})
    if (ClipPtr c = child(name)) c->setVisible(false);
  if (ClipPtr w = child("InWind")) w->gotoAndStop("empty");
  if (ClipPtr c = child("CloseBtn")) c->setVisible(false);
  views_.takeArrows();
  inventory_.SCROLL_FUN();
  window_.IN_WIN_PAN_FUN();
  window_.CLOSE_BTN();
  menu_.HINT_HOME_FUN();
  // Timers of an earlier run must go first. Two score timers side by side would add 14 points a
  // second instead of 7.
  if (gid) gid->cancel();
  if (tInt) tInt->cancel();
  gid = rt().every(1000, [this] { gametimer(); }, own());
  tInt = rt().every(1000, [this] { timerFun(); }, own());
  menu_.soundFun();
  inventory_.Inventrys_Fun();
}

// One raised pause flag is enough to hold both clocks. The timers keep firing but their ticks do
// nothing, so paused time is not made up later.
bool LevelController::timersMayRun() const {
  const ShellApi& s = ctx_.shell();
  return s.GAME_STARTED && !s.HINT_PRESSED && !s.GAME_DEACTIVE && !s.HOME_PRESSED && !s.gameInterPause &&
         !s.MUTE_PRESSED;
}

void LevelController::gametimer() {
  if (!timersMayRun()) return;
  // The score grows without end; it stops at the largest number it can hold.
  if (state_.Score <= std::numeric_limits<std::int32_t>::max() - 7) state_.Score += 7;
  if (ClipPtr t = child("Scoretxt")) t->setText(std::to_string(state_.Score));
}

void LevelController::timerFun() {
  if (!timersMayRun()) return;
  state_.TIMECNT -= 1;
  // Running out does not end the level: the count goes from 1 straight back to kCountdownSeconds,
  // and 0 is not shown.
  if (state_.TIMECNT <= 0) {
    state_.TIMECNT = kCountdownSeconds;
    if (tInt) tInt->restart();
  }
  if (ClipPtr t = child("TimeTxt")) t->setText(std::to_string(state_.TIMECNT));
}

void LevelController::REMOVE_LIST() {
  if (gid) gid->cancel();
  if (tInt) tInt->cancel();
  // With this down, timersMayRun refuses and a returning network does not start the music again.
  ctx_.shell().GAME_STARTED = false;
  inventory_.releaseSlots();
  rt().sound().stopAll();
}

void LevelController::FINAL_PAGE_FUN() {
  ctx_.level()->gotoAndStop("FinalPage");
  ShellApi& shell = ctx_.shell();
  shell.levelEnd(def_.number) = true;
  shell.levelFinished(def_.number);
  shell.LevelCompletbg = true;
  shell.disposeInterstitial();
  inputOn();
  if (ClipPtr n = shell.ADSCLIP) {
    n->gotoAndStop("a1");
    n->setVisible(true);
  }
  if (ClipPtr h = child("HomeMc")) h->setVisible(false);
  // The score must reach the page before RESET_FUN below resets the state that holds it.
  if (ClipPtr t = child("total_txt")) t->setText(std::to_string(state_.Score));
  state_.TIMECNT = kCountdownSeconds;
  RESET_FUN();
  saves_.clearStore();
  if (gid) gid->cancel();
  rt().sound().stopAll();
  auto button = [](const ClipPtr& c) { LevelContext::button(c, true); };
  ClipPtr again = child("again_btn");
  button(again);
  ctx_.onTap(again, "AGAINBTN_FUN", [this](const PointerEvent&) { AGAINBTN_FUN(); });
  // The final page does not go through HINT_HOME_FUN, so the home button and its dialog are wired
  // here to the same menu methods.
  ClipPtr home = child("HOME_BTN");
  button(home);
  ctx_.onTap(home, "HOME_CLICK_FUN", [this](const PointerEvent&) { menu_.HOME_CLICK_FUN(); });
  if (ClipPtr h = child("HomeMc")) {
    ClipPtr yes = h->child("hmeYesBtn"), no = h->child("hmeNoBtn");
    button(yes);
    button(no);
    ctx_.onTap(yes, "HOME_YES_FUN", [this](const PointerEvent&) { menu_.HOME_YES_FUN(); });
    ctx_.onTap(no, "HOME_NO_FUN", [this](const PointerEvent&) { menu_.HOME_NO_FUN(); });
  }
  if (ClipPtr rate = child("rateBtn")) {
    rate->setButtonMode(true);
    rate->onTap("rateBtnFun", [this](const PointerEvent& ev) { ctx_.shell().rateBtnFun(ev); }, own());
  }
  ClipPtr next = child("NextLevel");
  button(next);
  ctx_.onTap(next, "NextLevelFun", [this](const PointerEvent&) { NextLevelFun(); });
}

// Shared by Again and Next Level. Countdown and score are set after RESET_FUN so that these values
// are the ones that stand.
void LevelController::startAfresh() {
  RESET_FUN();
  state_.TIMECNT = kCountdownSeconds;
  state_.Score = 0;
  saves_.clearStore();
  if (gid) gid->cancel();
  rt().sound().stopAll();
}

void LevelController::AGAINBTN_FUN() {
  startAfresh();
  // The level's finished mark is still set here, so the start page shows Continue disabled; Play
  // lowers the mark.
  ctx_.level()->gotoAndStop("StartPage");
}

void LevelController::NextLevelFun() {
  // This stops every sound, so it has to come before the button's click or the click would be cut
  // off.
  startAfresh();
  menu_.playSound1("Button");
  ShellApi& s = ctx_.shell();
  s.HOME_PRESSED = false;
  s.GAME_STARTED = false;
  // As on leaving for home, only the local shell reference is used after the controller is
  // dropped.
  s.dropController(def_.number);
  s.Level_next();
}

// The reset for a new game, with the advertisement calls to the shell. LOAD_FUN is given
// resetTables instead, so reading a record makes no shell calls.
void LevelController::RESET_FUN() {
  ctx_.shell().preloadInterstitialAd();
  ctx_.shell().adIsshowed = false;
  resetTables();
}

void LevelController::resetTables() {
  // The sizes come from the level's definition. Afterwards the arrow list is empty until
  // takeArrows runs, and NAVIGATION_FUN would find no arrow to show.
  state_.reset(shapeOf(def_));
  views_.reset();
  inventory_.reset();
  window_.reset();
}

}  // namespace kh
