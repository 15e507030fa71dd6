// Runtime: the stand-in for the phone app runtime. It owns the root clip, the virtual
// clock with its timers, tweens and timeline ticks, the queue of pending frame scripts,
// pointer and key input, the app's lifecycle events and the services.
//
// Time is an input: nothing here reads a clock. The front end calls advance(ms); every
// timer, tween and timeline tick that falls inside runs in time order, and after every
// dispatched event the pending frame scripts run and released objects are let go.
//
// Sections: clips; clock, timers and tweens; dispatch and pending scripts; input; keys
// and lifecycle events; services.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "ads.h"
#include "clip.h"
#include "lifetime.h"
#include "services.h"
#include "symbol.h"

namespace kh {

class Runtime;
class StoreProvider;  // platform/stores.h

// A one-shot or repeating timer. It runs whether or not anyone keeps its handle; cancel it
// or end its owner's lifetime to stop it. Handles stay valid after it fired or was cancelled.
class Timer {
 public:
  // Stops the timer; it will not fire again until restarted.
  void cancel() { active_ = false; ++generation_; }
  // Starts the timer again from now with its period.
  void restart();
  bool running() const { return active_; }
  int period() const { return periodMs_; }

 private:
  friend class Runtime;
  Runtime* rt_ = nullptr;
  std::weak_ptr<Timer> self_;
  int periodMs_ = 0;
  bool repeat_ = false;
  bool active_ = false;
  std::uint64_t generation_ = 0;
  std::function<void()> fn_;
  Owner owner_;
};
using TimerHandle = std::shared_ptr<Timer>;

enum class Ease { Default, SineIn, Linear };

// A tween of a clip's x and y.
class Tween {
 public:
  void kill() { active_ = false; }
  bool running() const { return active_; }

 private:
  friend class Runtime;
  ClipPtr clip_;
  Point from_, to_;
  std::int64_t start_ = 0, end_ = 0;
  Ease ease_ = Ease::Default;
  bool active_ = true;
  std::function<void()> done_;
  Owner owner_;
};
using TweenHandle = std::shared_ptr<Tween>;

enum class DeviceKey { Back, Menu, Search };

struct KeyEvent {
  DeviceKey key;
  bool defaultPrevented = false;
  // Suppresses the key's default action (Back quits the app).
  void preventDefault() { defaultPrevented = true; }
};

struct Services {
  Sound* sound = nullptr;
  StoreProvider* stores = nullptr;
  Network* network = nullptr;
  AppServices* app = nullptr;
  DebugLog* log = nullptr;
  AdClient* ads = nullptr;  // null: no advert support
};

class Runtime {
 public:
  Runtime(std::shared_ptr<const SymbolLibrary> art, Services services);
  ~Runtime();

  // ---- clips ----
  const SymbolLibrary& art() const { return *art_; }
  // Makes an instance of a named symbol; throws std::runtime_error for an unknown symbol.
  ClipPtr make(const std::string& symbol, std::string name = {});
  ClipPtr root() const { return root_; }
  // Puts a clip on stage as the root.
  void setRoot(ClipPtr root);
  // True when anything on stage changed since the last call (a frame advanced, a clip
  // moved, scaled, faded, shown, hidden, added or removed, a text or glow set, a tween
  // step, an advert over the stage), and clears the mark. Front ends draw and present a
  // frame only then (and when their window was resized or exposed). True before the
  // first call.
  bool takeStageChanged();
  // Notes that what the stage shows changed (clips call this for themselves).
  void markStageChanged() { stageChanged_ = true; }
  // Something the front end draws over the stage (the house adverts): `look` sums up its
  // picture now, and a new value counts as a stage change.
  void addStageOverlay(std::function<std::uint64_t()> look);
  double stageWidth() const { return art_->stageWidth; }
  double stageHeight() const { return art_->stageHeight; }

  // ---- clock, timers and tweens ----
  std::int64_t now() const { return now_; }
  // Advances the virtual clock, running everything that falls due, in time order.
  void advance(std::int64_t ms);
  // Registrations name their owner: once it is gone they do not run (Owner::none() for
  // one that lasts as long as the runtime).
  // A timer that fires once after ms.
  TimerHandle after(int ms, std::function<void()> fn, Owner owner);
  // A timer that fires every ms until cancelled.
  TimerHandle every(int ms, std::function<void()> fn, Owner owner);
  // Moves a clip to (x, y) over seconds; a new tween of the same clip replaces the old one.
  // `done` runs when it arrives, unless its owner is gone.
  TweenHandle tween(const ClipPtr& clip, double x, double y, double seconds, Ease ease,
                    std::function<void()> done, Owner owner);
  // The same with nothing to call on arrival.
  TweenHandle tween(const ClipPtr& clip, double x, double y, double seconds, Ease ease) {
    return tween(clip, x, y, seconds, ease, {}, Owner::none());
  }
  // Tweens still moving.
  std::size_t activeTweens() const;
  int frameIntervalMs() const { return 1000 / art_->fps; }

  // ---- dispatch and pending scripts ----
  // Runs an event handler; when it is the outermost one, pending scripts run afterwards
  // (and scripts left pending outside any handler run before it).
  void dispatch(const std::function<void()>& handler);
  // Called by clips: the script of this frame runs after the current handler.
  void queuePending(const ClipPtr& clip, int frame);
  std::size_t pendingCount() const { return pending_.size(); }
  // Keeps an object alive until the current event has been handled.
  void releaseLater(std::shared_ptr<void> object);
  // Runs the pending queue and lets go of released objects.
  void drain();
  // One timeline tick: every playing clip on stage steps one frame.
  void tickTimeline();

  // ---- input ----
  // The topmost visible object at a stage point whose shape contains it, or null. Subtrees
  // with input off are passed through; with the root's input off nothing is hit.
  ClipPtr hitTest(Point stage) const;
  void pointerDown(Point stage);
  void pointerUp(Point stage);
  // The button that shows its pressed look now (held down), or null.
  ClipPtr pressedButton() const { return pressedButton_.lock(); }
  void pointerMove(Point stage) { pointer_ = stage; }
  // Down and up at one point.
  void tap(Point stage);
  Point pointer() const { return pointer_; }
  // The one input switch: pointer input of the root and everything on it.
  bool inputEnabled() const { return root_ && root_->inputEnabled(); }

  // ---- keys and lifecycle events ----
  Signal<KeyEvent&> keyDown;
  Signal<> appActivated, appDeactivated, appInvoked, stageActivated;
  // A device key; Back quits the app unless a handler prevents it. Returns true when
  // the default action was suppressed.
  bool pressKey(DeviceKey key);
  void activate();
  void deactivate();
  void invoke();
  bool active() const { return active_; }

  // ---- services ----
  Sound& sound() const { return *services_.sound; }
  StoreProvider& stores() const { return *services_.stores; }
  Network& network() const { return *services_.network; }
  AppServices& app() const { return *services_.app; }
  DebugLog& log() const { return *services_.log; }
  // The ad network client (a NoAdClient when none was supplied).
  AdClient& ads() const { return services_.ads ? *services_.ads : noAds_; }

 private:
  enum class Kind { Timer, TweenEnd, Tick };
  struct Event {
    std::int64_t time;
    std::uint64_t seq;
    Kind kind;
    TimerHandle timer;  // the queue keeps a timer alive: one nobody holds still fires
    std::uint64_t generation = 0;
    std::weak_ptr<Tween> tween;
    bool operator>(const Event& o) const { return time != o.time ? time > o.time : seq > o.seq; }
  };
  friend class Timer;
  friend class Clip;
  void schedule(const TimerHandle& t);
  // Notes a new clip, so that the runtime can let go of its handlers when it ends.
  void adopt(const ClipPtr& clip);
  void runEvent(const Event& e);
  void updateTweens();
  void scheduleNextTick();

  std::shared_ptr<const SymbolLibrary> art_;
  Services services_;
  ClipPtr root_;
  std::int64_t now_ = 0;
  std::uint64_t seq_ = 0;
  std::uint64_t ticks_ = 0;
  std::priority_queue<Event, std::vector<Event>, std::greater<Event>> queue_;
  std::vector<TweenHandle> tweens_;
  struct Pending {
    std::weak_ptr<Clip> clip;
    int frame;
  };
  std::deque<Pending> pending_;
  std::vector<std::shared_ptr<void>> releases_;
  std::vector<std::weak_ptr<Clip>> clips_;  // every clip made here
  std::vector<Clip*> walk_;                 // the timeline tick's walk, kept for its storage
  std::size_t pruneClipsAt_ = 256;
  int depth_ = 0;
  Point pointer_;
  std::weak_ptr<Clip> downTarget_;
  std::weak_ptr<Clip> pressedButton_;  // the button showing its pressed look, if any
  // Lets the held button rise again (a change on stage when one was held).
  void releasePressedButton();
  bool active_ = true;
  bool stageChanged_ = true;
  struct Overlay {
    std::function<std::uint64_t()> look;
    std::uint64_t last = 0;
  };
  std::vector<Overlay> overlays_;
  mutable NoAdClient noAds_;
};

}  // namespace kh
