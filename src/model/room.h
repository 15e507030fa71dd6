// Room: what a spot kind or a puzzle may do to the level it stands in, and all it sees of
// the engine. The level controller implements it. A kind reads the level's state, sets
// flags, offers and uses up items, arms use targets, opens and closes the deeper view,
// turns input off and on, plays effect sounds and registers timers and tweens; the frame
// scripts and taps it puts on clips carry the room's owner, so all of it ends with the
// level run.
//
// A glow is put on a clip directly (puzzle::onlyGlow); its values come from the level file.
//
// Sections: state; items; views and scenes; input and sound; timers and scripts.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/room_state.h"
#include "platform/runtime.h"

namespace kh {

class Room {
 public:
  virtual ~Room() = default;

  // ---- state

  // The level's state as it stands now.
  virtual const RoomState& state() const = 0;
  // True when flag f is set.
  bool flag(int f) const { return state().HIT_ARR.on(f); }
  // True when item k has been taken (it may since have been used up).
  bool taken(int k) const { return state().OBJECTTAKE_ARR.taken(k); }
  // Sets flag f; a flag stays set until the level starts afresh.
  virtual void setFlag(int f) = 0;

  // ---- items

  // Offers the pictures obj<k>_0 of the items in a view: a tap takes the item into the
  // panel; the picture of an item already taken is hidden.
  virtual void offerItems(const ClipPtr& view, const std::vector<int>& items) = 0;
  // Takes item k out of the panel for good (it was used up); nothing when it is not there.
  virtual void useUpItem(int item) = 0;
  // Makes hitMc the view's use target: a tap on it while `item` is selected uses the item
  // and plays `playOn` on from its next frame; any other item has no effect.
  virtual void armUseTarget(const ClipPtr& hitMc, int item, const ClipPtr& playOn) = 0;
  // Closes the enlarged picture of the item pressed in the panel, if it shows.
  virtual void closeItemPicture() = 0;

  // ---- views and scenes

  // Makes a close-up the deeper view: the Down arrow sends it back to its "a1" instead of
  // closing the zoom view.
  virtual void openDeeperView(const ClipPtr& closeUp) = 0;
  // Ends the deeper view: the Down arrow closes the zoom view again.
  virtual void closeDeeperView() = 0;
  // What the Down arrow does: out of the deeper view, else the zoom view closes and the
  // scene is rebuilt from the flags.
  virtual void stepDown() = 0;
  // A named child of the level clip (null when its current frame has none).
  virtual ClipPtr child(const std::string& name) const = 0;
  // The clip Clip<s> of the scene shown, or null.
  virtual ClipPtr sceneClip() const = 0;
  // How many zoom spots scene s has.
  virtual int spotsIn(int scene) const = 0;
  // Makes spots first..last of a scene tappable again where they are not complete.
  virtual void armSpots(const ClipPtr& sceneClip, int scene, int first, int last) = 0;
  // Binds spot n of scene s afresh: its frame scripts are registered again.
  virtual void bindSpot(int scene, int spot) = 0;
  // Runs the level's own scripts of a scene (those no kind covers, such as lights that
  // come on), as on entry to the scene.
  virtual void runSceneScripts(int scene) = 0;
  // Shows the exit door in a scene picture; the door opens once its ready flag is set.
  virtual void showDoor(const ClipPtr& door) = 0;
  // The flag that makes the exit door open.
  virtual int doorReadyFlag() const = 0;

  // ---- input and sound

  // Input off / on for the whole app (the one input switch; the last call decides).
  virtual void inputOff() = 0;
  virtual void inputOn() = 0;
  // Plays an effect sound, unless effect sounds are switched off.
  virtual void playEffect(const std::string& name) = 0;

  // ---- timers and scripts

  // The owner of everything a kind registers: it ends with the level run, and nothing
  // registered under it runs afterwards.
  virtual Owner own() const = 0;
  // A one-shot timer after ms.
  TimerHandle after(int ms, std::function<void()> fn) { return runtime().after(ms, std::move(fn), own()); }
  // Moves a clip to (x, y) over seconds; `done` runs when it arrives.
  TweenHandle tween(const ClipPtr& clip, double x, double y, double seconds, Ease ease, std::function<void()> done) {
    return runtime().tween(clip, x, y, seconds, ease, std::move(done), own());
  }

 protected:
  // The runtime the room's timers and tweens run on.
  virtual Runtime& runtime() const = 0;
};

}  // namespace kh
