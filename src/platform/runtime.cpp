/*
 * Turns advance() into ordered events: timers, tween ends and timeline ticks share one queue
 * sorted by time, then by order of registration. runEvent() passes their work to dispatch(), which
 * counts nesting in depth_ and calls drain() when the outermost handler returns, so frame scripts
 * queued meanwhile run after that handler and not inside it. Pointer, key and lifecycle events
 * enter by the same way. Changes to the picture gather in stageChanged_ until takeStageChanged()
 * reads and clears it.
 */
#include "runtime.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kh {

Runtime::Runtime(std::shared_ptr<const SymbolLibrary> art, Services services)
    : art_(std::move(art)), services_(services) {
  // Each tick queues the next one, so this first call keeps the timeline going for the runtime's
  // whole life.
  scheduleNextTick();
}

Runtime::~Runtime() {
  // Scripts, listeners and timer callbacks often hold the very clips they belong to; drop
  // them first so that no clip outlives the runtime it points to.
  std::vector<ClipPtr> live;
  // Locking every clip first keeps them all alive through the next loop, where dropping one clip's
  // handlers could otherwise destroy another.
  for (auto& w : clips_)
    if (auto c = w.lock()) live.push_back(std::move(c));
  for (auto& c : live) c->dropHandlers();
  for (; !queue_.empty(); queue_.pop())
    if (queue_.top().timer) queue_.top().timer->fn_ = nullptr;
  // Release the tree before the runtime goes: clips hold a pointer to it.
  pending_.clear();
  tweens_.clear();
  releases_.clear();
  root_.reset();
  live.clear();
}

// ---- clips ----

ClipPtr Runtime::make(const std::string& symbol, std::string name) {
  const Symbol* s = art_->find(symbol);
  if (!s) throw std::runtime_error("no symbol \"" + symbol + "\" in the art");
  return Clip::create(*this, *s, std::move(name));
}

void Runtime::setRoot(ClipPtr root) {
  root_ = std::move(root);
  stageChanged_ = true;
}

bool Runtime::takeStageChanged() {
  for (Overlay& o : overlays_) {
    std::uint64_t now = o.look();
    if (now != o.last) stageChanged_ = true;
    o.last = now;
  }
  bool changed = stageChanged_;
  stageChanged_ = false;
  return changed;
}

void Runtime::addStageOverlay(std::function<std::uint64_t()> look) {
  // The first value is the baseline, so adding an overlay does not by itself count as a change.
  std::uint64_t first = look();
  overlays_.push_back({std::move(look), first});
}

void Runtime::adopt(const ClipPtr& clip) {
  // Expired entries are swept only when the list reaches a threshold, which then doubles: with 300
  // clips left the next sweep comes at 600, with 100 left at 256.
  if (clips_.size() >= pruneClipsAt_) {
    std::erase_if(clips_, [](const std::weak_ptr<Clip>& w) { return w.expired(); });
    pruneClipsAt_ = std::max<std::size_t>(256, clips_.size() * 2);
  }
  clips_.push_back(clip);
}

// ---- clock, timers and tweens ----

void Timer::restart() {
  if (!rt_) return;
  // A new generation makes an event already in the queue stale; without it a restarted timer could
  // fire twice.
  ++generation_;
  active_ = true;
  if (auto self = self_.lock()) rt_->schedule(self);
}

void Runtime::schedule(const TimerHandle& t) {
  queue_.push(Event{now_ + t->periodMs_, seq_++, Kind::Timer, t, t->generation_, {}});
}

TimerHandle Runtime::after(int ms, std::function<void()> fn, Owner owner) {
  auto t = std::make_shared<Timer>();
  t->rt_ = this;
  // Lets restart() hand the queue a shared handle; a strong reference here would keep the timer
  // alive forever.
  t->self_ = t;
  t->periodMs_ = std::max(0, ms);
  t->repeat_ = false;
  t->active_ = true;
  t->fn_ = std::move(fn);
  t->owner_ = owner;
  queue_.push(Event{now_ + t->periodMs_, seq_++, Kind::Timer, t, t->generation_, {}});
  return t;
}

TimerHandle Runtime::every(int ms, std::function<void()> fn, Owner owner) {
  // The period is at least 1 ms, because a repeat of 0 would fall due again at the same time and
  // advance() would never finish.
  auto t = after(std::max(1, ms), std::move(fn), owner);
  t->repeat_ = true;
  return t;
}

TweenHandle Runtime::tween(const ClipPtr& clip, double x, double y, double seconds, Ease ease,
                           std::function<void()> done, Owner owner) {
  // A replaced tween is only marked inactive, so its done callback never runs; updateTweens()
  // removes it later.
  for (auto& old : tweens_)
    if (old->clip_ == clip) old->active_ = false;
  auto tw = std::make_shared<Tween>();
  tw->clip_ = clip;
  tw->from_ = {clip->x(), clip->y()};
  tw->to_ = {x, y};
  tw->start_ = now_;
  tw->end_ = now_ + std::max<std::int64_t>(0, std::llround(seconds * 1000));
  tw->ease_ = ease;
  tw->done_ = std::move(done);
  tw->owner_ = owner;
  clip->setPosition(clip->x(), clip->y());
  tweens_.push_back(tw);
  queue_.push(Event{tw->end_, seq_++, Kind::TweenEnd, {}, 0, tw});
  return tw;
}

std::size_t Runtime::activeTweens() const {
  std::size_t n = 0;
  for (auto& t : tweens_) n += t->active_ ? 1 : 0;
  return n;
}

namespace {
// Maps progress 0..1 to 0..1. Halfway, Linear gives 0.5, Default 0.75 and SineIn about 0.29.
double eased(Ease e, double t) {
  switch (e) {
    case Ease::Linear: return t;
    case Ease::SineIn: return 1 - std::cos(t * std::numbers::pi / 2);
    case Ease::Default: return 1 - (1 - t) * (1 - t);  // quadratic ease-out
  }
  return t;
}
}  // namespace

void Runtime::updateTweens() {
  for (auto& tw : tweens_) {
    // A tween of no length would divide by zero here; its TweenEnd event puts the clip in place.
    if (!tw->active_ || tw->end_ <= tw->start_) continue;
    double t = std::clamp(double(now_ - tw->start_) / double(tw->end_ - tw->start_), 0.0, 1.0);
    double k = eased(tw->ease_, t);
    tw->clip_->setPosition(tw->from_.x + (tw->to_.x - tw->from_.x) * k, tw->from_.y + (tw->to_.y - tw->from_.y) * k);
  }
  std::erase_if(tweens_, [](const TweenHandle& t) { return !t->active_; });
}

void Runtime::scheduleNextTick() {
  ++ticks_;
  // Worked out from the tick count, so rounding does not add up: at 30 fps ticks fall at 33, 66
  // and 100 ms, not 99.
  std::int64_t at = static_cast<std::int64_t>((ticks_ * 1000) / static_cast<std::uint64_t>(art_->fps));
  queue_.push(Event{at, seq_++, Kind::Tick, {}, 0, {}});
}

void Runtime::advance(std::int64_t ms) {
  std::int64_t target = now_ + std::max<std::int64_t>(0, ms);
  while (!queue_.empty() && queue_.top().time <= target) {
    Event e = queue_.top();
    queue_.pop();
    // The clock stands at the event's own time while it runs, so a 10 ms timer set by an event at
    // 50 fires at 60, within the same advance if that reaches so far.
    now_ = std::max(now_, e.time);
    runEvent(e);
  }
  now_ = target;
}

void Runtime::runEvent(const Event& e) {
  switch (e.kind) {
    case Kind::Tick:
      // Queued before the handlers run, so an exception from them does not stop later ticks.
      scheduleNextTick();
      dispatch([this] {
        updateTweens();
        tickTimeline();
      });
      break;
    case Kind::Timer: {
      const TimerHandle& t = e.timer;
      if (!t || !t->active_ || t->generation_ != e.generation) return;
      if (!t->owner_.alive()) {
        t->active_ = false;
        return;
      }
      // The next round is queued, or the one-shot marked as done, before the callback, so that the
      // callback's own cancel() or restart() has the last word.
      if (t->repeat_)
        queue_.push(Event{now_ + t->periodMs_, seq_++, Kind::Timer, t, t->generation_, {}});
      else
        t->active_ = false;
      auto fn = t->fn_;
      dispatch(fn);
      break;
    }
    case Kind::TweenEnd: {
      auto tw = e.tween.lock();
      if (!tw || !tw->active_) return;
      tw->active_ = false;
      // Ticks seldom fall exactly on the end time, so the clip is set to its exact target here,
      // before done runs.
      tw->clip_->setPosition(tw->to_.x, tw->to_.y);
      std::erase_if(tweens_, [&](const TweenHandle& t) { return t == tw; });
      if (tw->done_ && tw->owner_.alive()) dispatch(tw->done_);
      break;
    }
  }
}

// ---- dispatch and pending scripts ----

void Runtime::dispatch(const std::function<void()>& handler) {
  if (depth_ == 0 && !pending_.empty()) drain();
  ++depth_;
  try {
    handler();
  } catch (...) {
    // Without this, one exception would leave depth_ raised and no later dispatch would drain the
    // queue.
    --depth_;
    throw;
  }
  --depth_;
  if (depth_ == 0) drain();
}

void Runtime::queuePending(const ClipPtr& clip, int frame) {
  // Same clip without locking each entry: this scan runs once per registration.
  for (auto& p : pending_)
    if (p.frame == frame && !p.clip.owner_before(clip) && !clip.owner_before(p.clip)) return;
  pending_.push_back({clip, frame});
  // Registered outside any handler (at start-up): run as soon as the caller is done,
  // which the next dispatch or an explicit drain() takes care of.
}

void Runtime::releaseLater(std::shared_ptr<void> object) { releases_.push_back(std::move(object)); }

void Runtime::drain() {
  // Keeps a dispatch made by a frame script from starting a second drain inside this one.
  ++depth_;
  while (!pending_.empty() || !releases_.empty()) {
    while (!pending_.empty()) {
      Pending p = pending_.front();
      pending_.pop_front();
      auto clip = p.clip.lock();
      // A script runs only if its clip is still alive and still on that frame: queued for frame 5,
      // it is skipped once the clip stands on 8.
      if (clip && clip->currentFrame() == p.frame) clip->runFrameScript(p.frame);
    }
    // Moved out first, since destroying an object may queue more releases or scripts; the outer
    // loop picks those up.
    auto rel = std::move(releases_);
    releases_.clear();
    rel.clear();
  }
  --depth_;
}

void Runtime::tickTimeline() {
  if (!root_) return;
  // Depth-first, parents before children. No script runs during the walk, so plain
  // pointers are safe there; only the few clips that play are held.
  std::vector<ClipPtr> playing;
  walk_.clear();
  walk_.push_back(root_.get());
  while (!walk_.empty()) {
    Clip* c = walk_.back();
    walk_.pop_back();
    if (c->isPlaying()) playing.push_back(c->shared_from_this());
    const auto& kids = c->children();
    // Pushed in reverse so that the stack gives back the first child first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) walk_.push_back(it->get());
  }
  // Checked again because an earlier clip's tick may have stopped this one or taken it off the
  // stage.
  for (auto& c : playing)
    if (c->isPlaying() && c->onStage()) c->tick();
}

// ---- input ----

namespace {
// Tries children from last to first, then the clip's own shape, so the topmost match wins. A
// hidden clip, one with input off, or a mask that misses the point rules out the whole subtree.
ClipPtr hitIn(const ClipPtr& c, Point stage, const Transform& parentT) {
  if (!c->visible() || !c->inputEnabled()) return nullptr;
  Transform t = c->localTransform().then(parentT);
  Point local = t.invert(stage);
  if (c->symbol().mask && !c->symbol().mask->contains(local)) return nullptr;
  const auto& kids = c->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (auto h = hitIn(*it, stage, t)) return h;
  if (c->ownShapeContains(local)) return c;
  return nullptr;
}

std::vector<ClipPtr> chainOf(const ClipPtr& target) {
  std::vector<ClipPtr> chain;
  // Lists the target first and the root last, and holds them all, so a handler that removes a clip
  // does not change who else is told.
  for (ClipPtr c = target; c; c = c->parentPtr()) chain.push_back(c);
  return chain;
}
}  // namespace

ClipPtr Runtime::hitTest(Point stage) const {
  if (!root_) return nullptr;
  return hitIn(root_, stage, Transform{});
}

void Runtime::releasePressedButton() {
  if (ClipPtr b = pressedButton_.lock()) {
    b->pressed_ = false;
    markStageChanged();
  }
  pressedButton_.reset();
}

void Runtime::pointerDown(Point stage) {
  pointer_ = stage;
  ClipPtr target = hitTest(stage);
  downTarget_ = target;
  releasePressedButton();
  if (!target) return;
  // The nearest button under the pointer sinks while held, before any handler runs.
  for (Clip* c = target.get(); c; c = c->parent())
    if (c->buttonMode()) {
      // The search ends at the nearest button even when it has no pressed look; a button further
      // out does not sink in its place.
      if (c->pressLook()) {
        c->pressed_ = true;
        pressedButton_ = c->shared_from_this();
        markStageChanged();
      }
      break;
    }
  dispatch([&] {
    for (auto& c : chainOf(target)) c->firePress(PointerEvent{target, c, stage});
  });
}

void Runtime::pointerUp(Point stage) {
  pointer_ = stage;
  ClipPtr down = downTarget_.lock();
  downTarget_.reset();
  releasePressedButton();
  ClipPtr target = hitTest(stage);
  // A tap needs press and release on the same clip; if the pressed clip has died, down is null and
  // nothing fires.
  if (!target || target != down) return;
  dispatch([&] {
    for (auto& c : chainOf(target)) c->fireTap(PointerEvent{target, c, stage});
  });
}

void Runtime::tap(Point stage) {
  pointerDown(stage);
  pointerUp(stage);
}

// ---- keys and lifecycle events ----

bool Runtime::pressKey(DeviceKey key) {
  KeyEvent ev{key};
  dispatch([&] { keyDown.emit(ev); });
  // Runs after the handlers and the scripts they queued, so preventDefault() must be called while
  // keyDown is being emitted.
  if (!ev.defaultPrevented && key == DeviceKey::Back) app().quit();
  return ev.defaultPrevented;
}

void Runtime::activate() {
  // Set before the signals go out, so handlers that ask active() see the new state; deactivate()
  // keeps the same order.
  active_ = true;
  dispatch([&] {
    appActivated.emit();
    stageActivated.emit();
  });
}

void Runtime::deactivate() {
  active_ = false;
  dispatch([&] { appDeactivated.emit(); });
}

void Runtime::invoke() {
  dispatch([&] { appInvoked.emit(); });
}

}  // namespace kh
