// The two helps of the sound panel: "Hint" shows the next step of a shortest way to the
// door, and "Show hotspots" outlines what answers a tap (hint.cpp). Neither changes
// anything of the level's state; they read it, and the views and the panel, and add glows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/inventory.h"
#include "engine/level_context.h"
#include "engine/views.h"

namespace kh {

namespace solver {
struct LevelModel;
}

class Hint {
 public:
  Hint(const LevelContext& ctx, const Views& views, const Inventory& inventory);
  ~Hint();

  // "Hint" in the sound panel: the panel closes and the next step of a shortest way to the
  // door is shown, one level more on each press for the same step: the room (the arrow
  // toward it glows), the spot (it glows), the item to select (its slot glows).
  void HINT_ENTRY_FUN(const PointerEvent& ev);
  // "Show hotspots": the panel closes and every spot of the view that answers a tap is
  // outlined for a moment.
  void HOTSPOTS_FUN(const PointerEvent& ev);
  // The hint last shown and the outlines showing, for the driver's dump.
  Json hintState() const;

 private:
  void showHint();
  void closePanel();

  // What the hint reads, under the names the level run gives it.
  bool flag(int f) const { return ctx_.room().flag(f); }
  bool taken(int k) const { return ctx_.room().taken(k); }
  ClipPtr child(const std::string& name) const { return ctx_.child(name); }
  ClipPtr sceneClip() const { return views_.sceneClip(); }
  ClipPtr slot(int item) const { return inventory_.slot(item); }
  Owner own() const { return ctx_.own(); }
  ShellApi& shell() const { return ctx_.shell(); }
  void playSound1(const std::string& name) { ctx_.room().playEffect(name); }

  const LevelContext& ctx_;
  const Views& views_;
  const Inventory& inventory_;
  const LevelDef& def_;
  Runtime& rt_;
  const std::vector<int>& GAME_Arr;
  const int& CFRAME;
  const int& GME_TOPCOUNT;
  const ClipPtr& GAME_LEVEL;
  const ClipPtr& GME_CLIP;

  // The step shown, for which state, how many levels of it are revealed and what glows for
  // it; the outlined hotspots.
  struct Shown {
    int step = -1;
    std::string state;
    int level = 0;
    std::vector<std::string> shows;  // "room", "spot", "item"
    std::vector<std::string> glowing;
  };
  Shown hint_;
  std::shared_ptr<const solver::LevelModel> model_;
  std::vector<std::weak_ptr<Clip>> hintGlows_, hotspotGlows_;
  std::vector<std::string> hotspots_;
  TimerHandle hintTimer_, hotspotTimer_;
};

}  // namespace kh
