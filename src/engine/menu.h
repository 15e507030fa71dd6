// The in-game menu and the sound: the sound panel with its music and effects switches (and
// its two helps, the hint's), the home dialog, the hint link, and the network watch that
// pauses the level while offline.
#pragma once

#include <string>

#include "engine/level_context.h"

namespace kh {

class Hint;
class Saves;

class MenuSound {
 public:
  MenuSound(const LevelContext& ctx, Saves& saves, Hint& hint) : ctx_(ctx), saves_(saves), hint_(hint) {}

  // HINT_HOME_FUN: the top bar's buttons, the sound panel and the home dialog answer taps;
  // the network watch starts.
  void HINT_HOME_FUN();
  // soundFun: the music starts again from its beginning, unless it is switched off.
  void soundFun();
  // playSound1: an effect sound, unless effects are switched off.
  void playSound1(const std::string& name);
  // The switches, for the driver's dump.
  bool musicOff() const { return bg_mut; }
  bool effectsOff() const { return ef_mut; }
  // HOME_CLICK_FUN, HOME_YES_FUN, HOME_NO_FUN: the home button and its dialog (the final
  // page shows them too).
  void HOME_CLICK_FUN();
  void HOME_YES_FUN();
  void HOME_NO_FUN();

 private:
  void MUTE_CLICK_FUN();
  void cls_FUN();
  void bg_snd_FUN(const PointerEvent& ev);
  void e_snd_FUN(const PointerEvent& ev);
  void HINT_CLICK_FUN();
  void INTERNETCHECKFUN();
  void isConnectionOn();
  bool networkUp() const;
  void onNetwork_ChangeHandler();
  void okBtnFun();

  const LevelContext& ctx_;
  Saves& saves_;
  Hint& hint_;
  bool bg_mut = false;   // music switched off
  bool ef_mut = false;   // effect sounds switched off
  bool hasWifi = false;  // an active network interface was seen last
};

}  // namespace kh
