// The two helps of the sound panel: "Hint" shows the next step of a shortest way to the
// door, and "Show hotspots" outlines what answers a tap (hint.cpp). Neither changes
// anything of the level's state; they read it, and the views and the panel, and add glows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/examine_window.h"
#include "engine/inventory.h"
#include "engine/level_context.h"
#include "model/room.h"
#include "engine/views.h"

namespace kh {

namespace solver {
struct LevelModel;
struct Step;
}

class Hint {
 public:
  Hint(const LevelContext& ctx, const Views& views, const Inventory& inventory, const ExamineWindow& window);
  ~Hint();

  // "Hint" in the sound panel: the panel closes and the way to the next step of a shortest
  // way to the door glows, one level more on each press in the same situation: out of what
  // is in the way, the room's arrow, the spot, the item to select, a lock's clue, the next
  // tap or puzzle move. Only what can be tapped now glows.
  void HINT_ENTRY_FUN(const PointerEvent& ev);
  // "Show hotspots": the panel closes and every spot of the view that answers a tap is
  // outlined for a moment.
  void HOTSPOTS_FUN(const PointerEvent& ev);
  // The hint last shown and the outlines showing, for the driver's dump.
  Json hintState() const;

 private:
  void showHint();
  void closePanel();
  // One level of a hint: a clip to light, what it is, and whether it is to tap or to look at.
  struct HintLevel {
    ClipPtr clip;
    std::string what;
    bool tap = true;
  };
  std::vector<HintLevel> hintWay(const solver::LevelModel& m, int step);
  bool tappableNow(const ClipPtr& c) const;

  // What the hint reads, under the names the level run gives it.
  bool flag(int f) const { return ctx_.room().flag(f); }
  bool taken(int k) const { return ctx_.room().taken(k); }
  ClipPtr child(const std::string& name) const { return ctx_.child(name); }
  ClipPtr sceneClip() const { return views_.sceneClip(); }
  ClipPtr slot(int item) const { return inventory_.slot(item); }
  ClipPtr PAN_MC() const { return inventory_.PAN_MC(); }
  int selectedItem() const { return inventory_.selectedItem(); }
  Spot* spotBehaviour(int scene, int spot) const { return views_.spotBehaviour(scene, spot); }
  bool windowOpen() const { return window_.windowOpen(); }
  Owner own() const { return ctx_.own(); }
  ShellApi& shell() const { return ctx_.shell(); }
  void playSound1(const std::string& name) { ctx_.room().playEffect(name); }

  const LevelContext& ctx_;
  const Views& views_;
  const Inventory& inventory_;
  const ExamineWindow& window_;
  const LevelDef& def_;
  Runtime& rt_;
  const std::vector<int>& GAME_Arr;
  const int& CFRAME;
  const int& GME_TOPCOUNT;
  const ClipPtr& GAME_LEVEL;
  const ClipPtr& GME_CLIP;
  const ClipPtr& Z_IN_WIN_CLIP;

  // The step shown, for which state, how many levels of it are revealed and what glows for
  // it; the outlined hotspots.
  struct Shown {
    int step = -1;
    std::string situation;           // the step, the level's state and the way from here
    int level = 0;
    std::vector<std::string> shows;  // what each revealed level is: "out", "room", "spot", "scroll", "item", "clue", "tap"
    std::vector<std::string> glowing;
    std::vector<std::string> taps;   // of them, what to tap, in order (the clue's place is only to look at)
    int clueShownFor = -1;           // the lock step whose clue's place has been pointed at
  };
  Shown hint_;
  std::shared_ptr<const solver::LevelModel> model_;
  std::vector<std::weak_ptr<Clip>> hintGlows_, hotspotGlows_;
  std::vector<std::string> hotspots_;
  TimerHandle hintTimer_, hotspotTimer_;
};

}  // namespace kh
