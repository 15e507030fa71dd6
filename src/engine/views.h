// Scenes, arrows and zoom views: the scene scripts, the arrows of each scene, opening a
// spot's close-up, closing it (or stepping out of a deeper view), the completion marks of
// the spots and binding each spot's own scripts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/level_context.h"

namespace kh {

class Inventory;

class Views {
 public:
  Views(const LevelContext& ctx, Inventory& inventory);
  ~Views();
  // What the level run does after a scene was shown (the menu's buttons armed again), and
  // when the Down arrow closed a deeper view's zoom view (the level's frame scripts again).
  void onSceneShown(std::function<void()> fn) { sceneShown_ = std::move(fn); }
  void onViewClosed(std::function<void()> fn) { viewClosed_ = std::move(fn); }

  // No zoom view open and the arrows forgotten (a new game).
  void reset();
  // Takes the level clip's arrows again (they are made anew with each frame).
  void takeArrows();
  // FRAME_FUN: shows scene s (FRAME_1_FUN ... FRAME_4_FUN).
  void FRAME_FUN(int scene);

  // The scene clip Clip<s> of the current scene, or null; the spot open in it (GME_CLIP).
  ClipPtr sceneClip() const;
  const ClipPtr& openSpot() const { return GME_CLIP; }
  // The deeper view inside the zoom view (DOWN_CLIP), or null.
  const ClipPtr& deeperView() const { return DOWN_CLIP; }
  void openDeeperView(const ClipPtr& closeUp) { DOWN_CLIP = closeUp; }
  void closeDeeperView() { DOWN_CLIP = nullptr; }
  // DOWN_SET_FUN: what the Down arrow does from a spot's script.
  void DOWN_SET_FUN();
  // ZOOM_CALL_FUN: spots first..last of a scene answer a tap where not complete.
  void ZOOM_CALL_FUN(const ClipPtr& sceneClip, int scene, int first, int last);
  // The binder Z_<n>_FUN<s>: takes the spot into its field and registers its scripts.
  void bindSpot(int scene, int spot);
  // The behaviour object of a spot.
  Spot* spotBehaviour(int scene, int spot) const;

 private:
  void ZOOM_SHOTS_FUN(int scene);
  void NAVIGATION_FUN();
  void BTN_NAVIGATE_FUN(const PointerEvent& ev);
  void ZOOM_PRESS_FUN(const PointerEvent& ev);
  void ZOOM_RE_SET_FUN();
  void BTN_VISIBLE_FUN();
  void DownBtn_fun();
  bool stepOutOfDeeperView();
  void closeZoomView();
  // ZOOM_CHECK_FUN: marks spot n of a scene complete when all its conditions hold.
  void ZOOM_CHECK_FUN(int scene, int spot);

  const LevelContext& ctx_;
  Inventory& inventory_;
  std::function<void()> sceneShown_, viewClosed_;
  ClipPtr GME_CLIP;                      // the spot whose close-up is open
  std::vector<ClipPtr> ARROW_BTN_ARRAY;  // LeftBtn, RightBtn, UpBtn, DownBtn
  ClipPtr DOWN_CLIP;                     // the deeper view
  std::map<std::pair<int, int>, ClipPtr> spotClips_;  // Z_<n>_CLIP<s>
  std::map<std::pair<int, int>, std::unique_ptr<Spot>> spots_;
};

}  // namespace kh
