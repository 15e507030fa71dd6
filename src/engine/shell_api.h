// What a level controller needs of the app shell: the shell's flags that the controller
// reads and writes, and the shell operations it calls. The shell implements it; the
// controller finds it through its level clip's grandparent, the root clip.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/clip.h"

namespace kh {

class LevelRun;

// Where the shell parks a dialog that is not shown: above the stage (which is 480 high),
// wholly out of sight and out of reach of taps. Code parks it there, so the screen's key
// frames no longer move it.
inline constexpr double kDialogParkedY = -800;

// The shell's flags and fields shared with the controllers, under their own names.
struct ShellFields {
  int LEVEL_NUM = 0;
  // Pause flags read at every timer tick.
  bool GAME_STARTED = false;
  bool HINT_PRESSED = false;
  bool GAME_DEACTIVE = false;
  bool HOME_PRESSED = false;
  bool gameInterPause = false;
  bool MUTE_PRESSED = false;
  // The end of a level.
  bool LevelCompletbg = false;
  // Level n reached its final page in this run (GAME_LEVEL<n>_END).
  std::map<int, bool> GAME_LEVEL_END;
  // Advert moments and lifecycle guards.
  bool adIsshowed = false;
  bool FinalAdShow = false;
  bool isBackground = false;
  bool BackPressed = false;
  // The end-of-level clip nMc and its inner clip ins.
  ClipPtr ADSCLIP;
  ClipPtr ADS_SUBCLIP;

  // The end flag of a level (GAME_LEVEL1_END, GAME_LEVEL2_END ...).
  bool& levelEnd(int level) { return GAME_LEVEL_END[level]; }
};

class ShellApi : public ShellFields {
 public:
  virtual ~ShellApi() = default;
  // Plays a sound once whatever the level's sound switches say.
  virtual void playSound(const std::string& name) = 0;
  // The handler of every rateBtn: the click sound, nothing else.
  virtual void rateBtnFun(const PointerEvent& ev) = 0;
  // Opens the walkthrough link of the level in play when the hint was pressed.
  virtual void HINT_CHECK_FUN() = 0;
  // Shows the level select after a level's Next Level button.
  virtual void Level_next() = 0;
  // Input off / on for the whole app.
  virtual void Main_DisabledFunc() = 0;
  virtual void Main_EnabledFunc() = 0;
  // Advert operations.
  virtual void preloadInterstitialAd() = 0;
  virtual void disposeInterstitial() = 0;
  virtual void showPendingInterstitial() = 0;
  virtual void InterstitialAdFun() = 0;
  virtual void destroyAd() = 0;
  virtual void banner_new() = 0;
  // The root clip (the shell's outermost clip).
  virtual ClipPtr GAME_MC() const = 0;
  // Sets the shell's reference to a level's controller (Obj1, Obj2 ...) to null: the
  // controller is dropped at the end of the current event and does no further work.
  virtual void dropController(int level) = 0;
  // The live controller of a level, or null.
  virtual LevelRun* controller(int level) const = 0;
  // A level reached its final page: the level select marks it finished from now on.
  virtual void levelFinished(int level) {}
};

// The shell that runs a level clip: its grandparent's user data.
ShellApi* shellOf(const Clip& levelClip);

}  // namespace kh
