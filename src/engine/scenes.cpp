// Scenes, arrows and zoom views: the scene scripts, the arrows of each scene, opening a
// spot's close-up, closing it (or stepping out of a deeper view) and binding each spot's
// own scripts.
#include "engine/views.h"
#include "model/room.h"
#include "model/spot.h"

#include <algorithm>

#include "engine/inventory.h"
#include "model/record_schema.h"

namespace kh {

namespace {
std::string num(int n) { return std::to_string(n); }
}  // namespace

// Every spot gets a behaviour object, kept as long as the views are. Scenes and spots count from
// 1, while def.spots counts from 0.
Views::Views(const LevelContext& ctx, Inventory& inventory) : ctx_(ctx), inventory_(inventory) {
  const LevelDef& def = ctx_.def();
  for (int s = 1; s <= 4; ++s)
    for (int n = 1; n <= def.spots[s - 1]; ++n) {
      std::unique_ptr<Spot> spot = def.makeSpot ? def.makeSpot(s, n) : nullptr;
      // A level without a factory, or a factory that returns null for this spot, gets the plain
      // behaviour, so later lookups of a defined spot find an object.
      spots_[{s, n}] = spot ? std::move(spot) : std::make_unique<PlainSpot>();
    }
}

Views::~Views() = default;

void Views::reset() { ARROW_BTN_ARRAY.clear(); }

void Views::takeArrows() {
  // The order left, right, up, down is also the column order of the arrow tables; changing it
  // would send arrows to the wrong rooms. A missing clip stays as a null entry, which keeps the
  // others in place.
  ARROW_BTN_ARRAY = {ctx_.child("LeftBtn"), ctx_.child("RightBtn"), ctx_.child("UpBtn"), ctx_.child("DownBtn")};
}

ClipPtr Views::sceneClip() const {
  const int scene = ctx_.state().CFRAME;
  // Scene 0 means no run has started, so there is no clip to give.
  if (scene < 1 || scene > 4) return nullptr;
  return ctx_.child("Clip" + num(scene));
}

// Marks a spot complete when all its conditions hold. With two of three met, 2 differs from 3 and
// nothing happens; with no conditions the count is 0 and the spot stays open. A completed mark is
// not taken back here.
void Views::ZOOM_CHECK_FUN(int scene, int spot) {
  const LevelDef& def = ctx_.def();
  if (!def.completion) return;
  const RoomState& st = ctx_.state();
  int count = 0, conditions = 0;
  for (const Cond& c : def.completion(scene, spot)) {
    ++conditions;
    count += (c.kind == Cond::Item ? st.OBJECTTAKE_ARR.mark(c.n) : st.HIT_ARR.get(c.n)) == 1 ? 1 : 0;
  }
  if (count != 0 && count == conditions) ctx_.state().completeArr(scene).set(spot, 1);
}

Spot* Views::spotBehaviour(int scene, int spot) const {
  auto it = spots_.find({scene, spot});
  return it == spots_.end() ? nullptr : it->second.get();
}

// Shows a scene: it moves the level, sets the arrows, then either reopens the close-up recorded in
// the state or prepares the spots for tapping. The spots' scripts are bound last, and then the
// listener wires the menu.
void Views::FRAME_FUN(int scene) {
  const ClipPtr& level = ctx_.level();
  const LevelDef& def = ctx_.def();
  RoomState& st = ctx_.state();
  level->gotoAndStop("a" + num(scene));
  takeArrows();
  // The start page takes frame 1, so scene 3 stands on frame 4 and gives 3. sceneClip below relies
  // on this number.
  st.CFRAME = level->currentFrame() - 1;
  // The top bar names the room the player stands in.
  if (ClipPtr t = ctx_.child("sizetxt")) t->setText(std::to_string(st.CFRAME));
  NAVIGATION_FUN();
  ClipPtr clip = sceneClip();
  if (clip) {
    // A number above 0 names the spot whose close-up was open, for example after Continue; 3 looks
    // for "m3".
    ClipPtr open = st.GME_TOPCOUNT > 0 ? clip->child("m" + num(st.GME_TOPCOUNT)) : nullptr;
    if (open) {
      GME_CLIP = open;
      ZOOM_RE_SET_FUN();
    } else {
      // The recorded spot is not in this scene, so the number is dropped and the scene opens
      // plainly.
      st.GME_TOPCOUNT = 0;
      int count = def.spots[scene - 1];
      if (def.gatedScene == scene && !ctx_.room().flag(def.gatedFlag)) {
        // The gated spot is neither numbered, evaluated nor tappable until its flag is set.
        ZOOM_CALL_FUN(clip, scene, 1, def.gatedSpot - 1);
        ZOOM_CALL_FUN(clip, scene, def.gatedSpot + 1, count);
      } else {
        ZOOM_CALL_FUN(clip, scene, 1, count);
      }
    }
  }
  ZOOM_SHOTS_FUN(scene);
  if (sceneShown_) sceneShown_();
}

void Views::ZOOM_SHOTS_FUN(int scene) {
  // Every spot is bound, a gated one too; being tappable is decided separately in ZOOM_CALL_FUN.
  for (int n = 1; n <= ctx_.def().spots[scene - 1]; ++n) bindSpot(scene, n);
  ctx_.room().runSceneScripts(scene);
  if (ctx_.def().dropSelectionOnViewChange) {
    inventory_.ObjectClickInventry();
    inventory_.ObjectTakenOuterFun();
  }
}

void Views::bindSpot(int scene, int n) {
  ClipPtr clip = sceneClip();
  ClipPtr spot = clip ? clip->child("m" + num(n)) : nullptr;
  // Stored even when null, so the map does not keep a clip from an earlier showing.
  spotClips_[{scene, n}] = spot;
  if (!spot) return;
  // The scripts belong to the clip itself. A shared pointer captured in them would make the clip
  // keep itself alive, so they hold a weak one and do nothing once it is gone.
  std::weak_ptr<Clip> weak = spot;
  Owner o = ctx_.own();
  spot->addFrameScript("a1", [this, weak, scene, n] {
    ClipPtr s = weak.lock();
    if (!s) return;
    s->gotoAndStop("a1");
    if (Spot* b = spotBehaviour(scene, n)) b->sceneView(ctx_.room(), s);
  }, o);
  spot->addFrameScript("a2", [this, weak, scene, n] {
    ClipPtr s = weak.lock();
    if (!s) return;
    s->gotoAndStop("a2");
    if (Spot* b = spotBehaviour(scene, n)) b->closeUp(ctx_.room(), s);
  }, o);
}

void Views::NAVIGATION_FUN() {
  // What was aimed at in the earlier view must not stay the target for an item.
  inventory_.clearUseTarget();
  // The clamp keeps the table index valid before a run: scene 0 reads the row of scene 1.
  const std::size_t scene = static_cast<std::size_t>(std::clamp(ctx_.state().CFRAME, 1, 4));
  const Json& row = sceneArrows()[scene];
  const Json& targets = arrowTargets()[scene];
  // An arrow leads only to a room the level has: a level of fewer than four rooms shows no
  // arrow past its last one (the scene frame "a<s>" it would go to is not there).
  const LevelDef& def = ctx_.def();
  auto leadsToRoom = [&def](const Json& target) {
    if (!target.is_string()) return false;
    const std::string label = target.get<std::string>();
    // "a3" gives 3 and is checked against spots[2]. Any other shape gives 0, and a wrong second
    // character falls outside 1 to 4, so both are refused.
    const int scene = label.size() == 2 && label[0] == 'a' ? label[1] - '0' : 0;
    return scene >= 1 && scene <= 4 && def.spots[static_cast<std::size_t>(scene - 1)] > 0;
  };
  for (int i = 0; i < 4; ++i) {
    ClipPtr arrow = i < static_cast<int>(ARROW_BTN_ARRAY.size()) ? ARROW_BTN_ARRAY[i] : nullptr;
    if (!arrow) continue;
    if (row[static_cast<std::size_t>(i)] == 1 && leadsToRoom(targets[static_cast<std::size_t>(i)])) {
      arrow->setVisible(true);
      arrow->setButtonMode(true);
      // BTN_NAVIGATE_FUN reads this back as the column of the target table.
      arrow->setProp("num", i);
      ctx_.onTap(arrow, "BTN_NAVIGATE_FUN", [this](const PointerEvent& ev) { BTN_NAVIGATE_FUN(ev); });
    } else {
      arrow->setButtonMode(false);
      arrow->setVisible(false);
    }
  }
}

void Views::BTN_NAVIGATE_FUN(const PointerEvent& ev) {
  int i = ev.currentTarget->prop("num");
  const std::size_t scene = static_cast<std::size_t>(std::clamp(ctx_.state().CFRAME, 1, 4));
  const Json& target = arrowTargets()[scene][static_cast<std::size_t>(i)];
  // Moving to the label runs that scene's frame script, which is how FRAME_FUN gets called.
  if (target.is_string()) ctx_.level()->gotoAndStop(target.get<std::string>());
}

// Prepares spots first to last, both included; a first above last does nothing.
void Views::ZOOM_CALL_FUN(const ClipPtr& clip, int scene, int first, int last) {
  if (!clip) return;
  for (int n = first; n <= last; ++n) {
    ClipPtr spot = clip->child("m" + num(n));
    if (!spot) continue;
    spot->stop();
    spot->setProp("num", n);
    // The place among the siblings is noted before any raiseToTop, so that closing the view can
    // restore it.
    spot->setProp("ind", clip->childIndex(spot.get()));
    // Must run before the mark is read below, so that a spot whose conditions have just been met
    // stops being tappable.
    ZOOM_CHECK_FUN(scene, n);
    if (ctx_.state().completeArr(scene).get(n) == 0) {
      spot->setButtonMode(true);
      ctx_.onTap(spot, "ZOOM_PRESS_FUN", [this](const PointerEvent& ev) { ZOOM_PRESS_FUN(ev); });
    } else {
      spot->setButtonMode(false);
      spot->offTap("ZOOM_PRESS_FUN", ctx_.own());
    }
  }
}

void Views::ZOOM_PRESS_FUN(const PointerEvent& ev) {
  ClipPtr spot = ev.currentTarget;
  GME_CLIP = spot;
  spot->setButtonMode(false);
  // The open close-up must not answer the tap that opens it; FRAME_FUN makes the spot tappable
  // again after closing, unless it is complete.
  spot->offTap("ZOOM_PRESS_FUN", ctx_.own());
  spot->gotoAndStop(2);
  // These two go into the shared state: the number lets FRAME_FUN reopen the view, the index lets
  // closeZoomView put the spot back.
  ctx_.state().GME_TOPCOUNT = spot->prop("num");
  ctx_.state().GME_ID = spot->prop("ind");
  if (Clip* parent = spot->parent()) parent->raiseToTop(spot);
  BTN_VISIBLE_FUN();
  if (ctx_.def().dropSelectionOnViewChange) inventory_.ObjectClickInventry();
}

// Reopens a view without taking a new index. GME_ID keeps the place from before the spot was first
// raised.
void Views::ZOOM_RE_SET_FUN() {
  if (ctx_.def().dropSelectionOnViewChange) inventory_.ObjectClickInventry();
  if (!GME_CLIP) return;
  GME_CLIP->setButtonMode(false);
  GME_CLIP->offTap("ZOOM_PRESS_FUN", ctx_.own());
  GME_CLIP->gotoAndStop(2);
  if (Clip* parent = GME_CLIP->parent()) parent->raiseToTop(GME_CLIP);
  BTN_VISIBLE_FUN();
}

// While a close-up is open, Down is the only arrow left, and it closes the view instead of
// changing rooms.
void Views::BTN_VISIBLE_FUN() {
  if (ClipPtr down = ctx_.child("DownBtn")) {
    down->setVisible(true);
    down->setButtonMode(true);
    ctx_.onTap(down, "DownBtn_fun", [this](const PointerEvent&) { DownBtn_fun(); });
  }
  for (const char* name : {"LeftBtn", "RightBtn", "UpBtn"})
    if (ClipPtr a = ctx_.child(name)) a->setVisible(false);
}

// A deeper view inside the zoom view goes back to its "a1"; the zoom view stays open.
bool Views::stepOutOfDeeperView() {
  // The answer tells the caller whether the step was used up: true means the zoom view has to stay
  // open.
  if (!DOWN_CLIP) return false;
  ClipPtr deeper = DOWN_CLIP;
  deeper->gotoAndStop("a1");
  DOWN_CLIP = nullptr;
  inventory_.clearUseTarget();
  return true;
}

// The open spot goes back to its place among its siblings and shows the scene again.
void Views::closeZoomView() {
  ClipPtr spot = GME_CLIP;
  RoomState& st = ctx_.state();
  if (spot) {
    // GME_ID is still needed here, so it is zeroed only afterwards. A spot noted at index 2
    // returns from the top to 2.
    if (Clip* parent = spot->parent()) parent->setChildIndex(spot, st.GME_ID);
    spot->gotoAndStop(1);
  }
  // Without this the next FRAME_FUN would take the view as still open and open it again.
  st.GME_TOPCOUNT = 0;
  inventory_.clearUseTarget();
  st.GME_ID = 0;
  GME_CLIP = nullptr;
}

void Views::DownBtn_fun() {
  // With a deeper view open, the first tap only leaves that view; a second tap closes the
  // close-up.
  if (stepOutOfDeeperView()) return;
  closeZoomView();
  if (ClipPtr down = ctx_.child("DownBtn")) down->setVisible(false);
  NAVIGATION_FUN();
  const int scene = ctx_.state().CFRAME;
  // Running the scene again rechecks completion, so a spot solved in the close-up is no longer
  // tappable.
  if (scene >= 1 && scene <= 4) FRAME_FUN(scene);
}

// Closes the view from code. Unlike DownBtn_fun it does not run FRAME_FUN itself; it leaves Down
// showing and tells the listener, which adds the level's frame scripts again.
void Views::DOWN_SET_FUN() {
  if (stepOutOfDeeperView()) return;
  closeZoomView();
  BTN_VISIBLE_FUN();
  if (viewClosed_) viewClosed_();
}

}  // namespace kh
