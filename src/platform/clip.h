// Clip: the display object every screen, scene, spot and button of the game is made of.
//
// Sections: frames and go-to; frame scripts; children; position and visibility;
// input (buttons, taps, presses, the input switch); glows; geometry; text; properties.
//
// Frame-script rules the game relies on:
//  - a go-to to another frame runs that frame's script before returning;
//  - a go-to to the frame already shown runs nothing;
//  - registering a script for the frame shown makes it pending: it runs after the
//    running handler, before the next frame is drawn, in registration order, and only
//    if the clip still shows that frame;
//  - scripts belong to the clip object; children made anew have none.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry.h"
#include "lifetime.h"
#include "symbol.h"

namespace kh {

class Clip;
class Runtime;
using ClipPtr = std::shared_ptr<Clip>;

struct PointerEvent {
  ClipPtr target;         // the topmost object under the pointer
  ClipPtr currentTarget;  // the clip whose listener is running
  Point stage;            // pointer position in stage units
};
using PointerHandler = std::function<void(const PointerEvent&)>;

struct Glow {
  Color color{255, 255, 0, 255};
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  // Makes an instance of a symbol, on frame 1, stopped unless the symbol autoplays.
  static ClipPtr create(Runtime& rt, const Symbol& symbol, std::string name = {});
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  const std::string& name() const { return name_; }
  const Symbol& symbol() const { return *symbol_; }
  Runtime& runtime() const { return *rt_; }

  // ---- frames and go-to ----
  int currentFrame() const { return frame_; }
  int totalFrames() const { return symbol_->frames; }
  // The label of the current frame or the nearest labelled frame before it; "" if none.
  std::string currentLabel() const { return symbol_->labelAt(frame_); }
  // The frame of a label, or nullopt when the symbol has no such label.
  std::optional<int> frameOf(const std::string& label) const { return symbol_->frameOf(label); }
  // Labels in frame order.
  std::vector<std::pair<std::string, int>> labels() const;
  bool isPlaying() const { return playing_; }
  // Stops on a frame; runs its script unless it is already the current frame.
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  // Goes to a frame and plays on from there; runs its script unless already shown.
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  // Stops and steps one frame on; does nothing on the last frame.
  void nextFrame();
  // One timeline tick for a playing clip: the next frame, wrapping to 1 after the last.
  void tick();

  // ---- frame scripts ----
  // Sets the script of a frame (replacing any); pending at once if it is the current frame.
  // It runs only while its owner lives (Owner::none(): as long as the clip).
  void addFrameScript(int frame, std::function<void()> script, Owner owner);
  // Same, by label; false when the label does not exist.
  bool addFrameScript(const std::string& label, std::function<void()> script, Owner owner);
  bool hasFrameScript(int frame) const { return scripts_.count(frame) != 0; }
  // Runs the script of a frame now if it has a live one (used by the pending queue).
  void runFrameScript(int frame);

  // ---- children ----
  Clip* parent() const { return parent_; }
  ClipPtr parentPtr() const { return parent_ ? parent_->shared_from_this() : nullptr; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  ClipPtr childAt(int index) const;
  // The first child with that instance name, or null.
  ClipPtr child(std::string_view name) const;
  // A descendant by dot-separated instance names ("PAN_MC.CONT_MC.md3"), or null.
  ClipPtr find(std::string_view path) const;
  // The child index of a child, or -1.
  int childIndex(const Clip* child) const;
  // Moves a child to an index among its siblings (clamped); no-op for strangers.
  void setChildIndex(const ClipPtr& child, int index);
  // Moves a child above all its siblings.
  void raiseToTop(const ClipPtr& child) { setChildIndex(child, numChildren() - 1); }
  // Adds a child made by code on top of the others (it is not a timeline child).
  void addChild(const ClipPtr& child);
  // Detaches a child; references to it stay valid and harmless.
  void removeChild(const ClipPtr& child);
  const std::vector<ClipPtr>& children() const { return children_; }
  // True while the clip hangs under the runtime's root.
  bool onStage() const;

  // ---- position and visibility ----
  double x() const { return x_; }
  double y() const { return y_; }
  void setPosition(double x, double y);
  void setX(double x) { setPosition(x, y_); }
  void setY(double y) { setPosition(x_, y); }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScale(double sx, double sy);
  double alpha() const { return alpha_; }
  void setAlpha(double a);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  // Visible itself and all its parents, and under the root.
  bool visibleOnStage() const;

  // ---- input ----
  void setButtonMode(bool on) { buttonMode_ = on; }
  bool buttonMode() const { return buttonMode_; }
  // A button shows a pressed look while the pointer is held down on it (the default); a use
  // target that must not answer a wrong item turns it off.
  void setPressLook(bool on) { pressLook_ = on; }
  bool pressLook() const { return pressLook_; }
  // True while the pointer is held down on this button (the runtime sets and clears it).
  bool pressed() const { return pressed_; }
  // Pointer input for this clip and everything on it (off: taps pass through it).
  void setInputEnabled(bool on) { inputEnabled_ = on; }
  bool inputEnabled() const { return inputEnabled_; }
  // Subscribes a tap (click) handler that runs while its owner lives (Owner::none(): as long
  // as the clip); a second subscription of the same name by the same owner has no effect.
  void onTap(const std::string& handler, PointerHandler fn, Owner owner);
  void offTap(const std::string& handler, Owner owner = {});
  bool hasTap(const std::string& handler, Owner owner = {}) const;
  // Subscribes a press (pointer-down) handler, with the same rules as taps.
  void onPress(const std::string& handler, PointerHandler fn, Owner owner);
  void offPress(const std::string& handler, Owner owner = {});
  bool hasPress(const std::string& handler, Owner owner = {}) const;
  // Runs this clip's live tap or press handlers for an event (used by the runtime).
  void fireTap(const PointerEvent& ev);
  void firePress(const PointerEvent& ev);
  bool hasListeners() const;

  // ---- glows ----
  void addGlow(const Glow& g);
  void clearGlows();
  const std::vector<Glow>& glows() const { return glows_; }

  // ---- geometry ----
  Transform localTransform() const { return {scaleX_, scaleY_, x_, y_}; }
  // The transform a front end draws with: the local one, and while pressed a button sinks
  // a little (shrunk about its centre and nudged down). Hit testing keeps localTransform.
  Transform drawTransform() const;
  // Local units to stage units, through every parent.
  Transform stageTransform() const;
  Point localToStage(Point p) const { return stageTransform().apply(p); }
  Point stageToLocal(Point p) const { return stageTransform().invert(p); }
  // Bounds of what the clip draws now (visible parts), in its own units.
  Rect localBounds() const;
  // The same in stage units.
  Rect stageBounds() const;
  // Bounding-box overlap with another clip, in stage units.
  bool overlaps(const Clip& other) const { return stageBounds().overlaps(other.stageBounds()); }
  // The shapes drawn on the current frame.
  std::vector<const Shape*> currentShapes() const;
  // True when one of the clip's own shapes (not its children) covers a local point.
  bool ownShapeContains(Point local) const;

  // ---- text ----
  bool isTextField() const { return symbol_->textField.has_value(); }
  const std::string& text() const { return text_; }
  void setText(std::string t);

  // ---- the object that runs this clip (the shell on the root), untyped for the platform ----
  void setUserData(void* p) { userData_ = p; }
  void* userData() const { return userData_; }

  // ---- properties the game hangs on clips (num, ind) ----
  int prop(const std::string& key, int fallback = 0) const;
  void setProp(const std::string& key, int value) { props_[key] = value; }

 private:
  friend class Runtime;
  Clip(Runtime& rt, const Symbol& symbol, std::string name);
  // Forgets every frame script and listener (the runtime does this when it ends).
  void dropHandlers();
  struct Listener {
    std::string name;
    const void* ownerId;
    Owner owner;
    PointerHandler fn;
  };
  struct Script {
    std::function<void()> fn;
    Owner owner;
  };
  void enterFrame(int frame);
  // Both return true when what the clip draws changed.
  bool syncTimelineChildren(int from, int to);
  static bool applyKeys(Clip& child, const ChildDef& def, int frame);
  // Tells the runtime the stage changed when this clip is visible on it.
  void noteChange() const;
  static void subscribe(std::vector<Listener>& list, const std::string& name, PointerHandler fn, Owner owner);
  static void unsubscribe(std::vector<Listener>& list, const std::string& name, const Owner& owner);
  static bool subscribed(const std::vector<Listener>& list, const std::string& name, const Owner& owner);
  static void fire(const std::vector<Listener>& list, const PointerEvent& ev);

  Runtime* rt_;
  const Symbol* symbol_;
  std::string name_;
  Clip* parent_ = nullptr;
  std::vector<ClipPtr> children_;
  int defIndex_ = -1;  // index into the parent's ChildDefs, -1 for clips added by code
  int frame_ = 1;
  bool playing_ = false;
  std::map<int, Script> scripts_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
  bool visible_ = true;
  bool posByCode_ = false, scaleByCode_ = false, alphaByCode_ = false;
  bool buttonMode_ = false;
  bool pressLook_ = true;
  bool pressed_ = false;
  bool inputEnabled_ = true;
  std::vector<Listener> taps_, presses_;
  std::vector<Glow> glows_;
  std::string text_;
  std::map<std::string, int> props_;
  void* userData_ = nullptr;
};

}  // namespace kh
