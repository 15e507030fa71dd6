/*
 * Runs the tree of clips on the stage: each Clip plays the timeline of its Symbol, holds child
 * clips in drawing order and keeps its own scripts, listeners and glows. Ticks and go-to calls
 * that change the frame pass through enterFrame, which stores the frame, brings the timeline's
 * children up to date, reports a visible change and then runs the frame's script. Children are
 * held by shared pointers and point back with a bare parent_, which must be cleared whenever a
 * child leaves. The Runtime is shared by the whole tree: it knows the root, queues late frame
 * scripts and is told when the stage has changed.
 */
#include "clip.h"

#include <algorithm>
#include <cmath>

#include "runtime.h"

namespace kh {

// Syncing from frame 0, which no timeline has, makes every child of frame 1 appear. Each child is
// built by this same function, so the whole subtree exists on return. Frame 1 runs no script here,
// as none can have been added yet.
ClipPtr Clip::create(Runtime& rt, const Symbol& symbol, std::string name) {
  ClipPtr c(new Clip(rt, symbol, std::move(name)));
  rt.adopt(c);
  if (symbol.textField) c->text_ = symbol.textField->text;
  c->syncTimelineChildren(0, 1);
  c->playing_ = symbol.autoplay && symbol.frames > 1;
  return c;
}

Clip::Clip(Runtime& rt, const Symbol& symbol, std::string name)
    : rt_(&rt), symbol_(&symbol), name_(std::move(name)) {}

// A child held elsewhere can outlive this clip and must not keep a pointer to it.
Clip::~Clip() {
  for (auto& c : children_) c->parent_ = nullptr;
}

// Destroying the stored functions also releases whatever they captured.
void Clip::dropHandlers() {
  scripts_.clear();
  taps_.clear();
  presses_.clear();
}

// Ordered by frame, not by name.
std::vector<std::pair<std::string, int>> Clip::labels() const {
  std::vector<std::pair<std::string, int>> out(symbol_->labels.begin(), symbol_->labels.end());
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second < b.second; });
  return out;
}

// ---- frames and go-to ----

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  frame = std::clamp(frame, 1, totalFrames());
  // Going to the current frame only stops the clip: its script does not run again and its children
  // stay. Out-of-range frames are clamped first, so frame 99 of 10 means frame 10.
  if (frame == frame_) return;
  enterFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) {
  // An unknown label does nothing at all; a playing clip plays on.
  if (auto f = frameOf(label)) gotoAndStop(*f);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == frame_) return;
  enterFrame(frame);
}

void Clip::gotoAndPlay(const std::string& label) {
  if (auto f = frameOf(label)) gotoAndPlay(*f);
}

void Clip::nextFrame() {
  playing_ = false;
  // Stays on the last frame, where tick would wrap round to the first.
  if (frame_ < totalFrames()) enterFrame(frame_ + 1);
}

void Clip::tick() {
  if (!playing_ || totalFrames() <= 1) return;
  // Wraps at the end: with 5 frames, 4 leads to 5, and 5 leads to 5 % 5 + 1 = 1.
  enterFrame(frame_ % totalFrames() + 1);
}

namespace {
// True when a shape of the symbol shows on one of the two frames and not the other.
bool shapesDiffer(const Symbol& s, int a, int b) {
  for (const Shape& shape : s.shapes)
    if (shape.frames.contains(a) != shape.frames.contains(b)) return true;
  return false;
}
}  // namespace

void Clip::enterFrame(int frame) {
  int from = frame_;
  frame_ = frame;
  // Keep this clip alive through its own script even if the script detaches it.
  auto self = shared_from_this();
  bool changed = syncTimelineChildren(from, frame);
  if (changed || shapesDiffer(*symbol_, from, frame)) noteChange();
  // Runs last, so the script finds the new frame's children in place. It may go to another frame
  // itself, which nests a complete enterFrame inside this one.
  runFrameScript(frame);
}

// Returns true when something visible came, went or moved. For a child spanning frames 3 to 5,
// going from 2 to 3 makes it, 3 to 4 keeps it and 5 to 6 removes it; going back from 6 to 4 makes
// a new clip, without the listeners or state of the old one.
bool Clip::syncTimelineChildren(int from, int to) {
  const auto& defs = symbol_->children;
  bool changed = false;
  // Children whose span leaves the frame are removed.
  for (auto it = children_.begin(); it != children_.end();) {
    Clip& c = **it;
    // A defIndex_ of -1 marks a clip added by code, which the timeline never removes.
    if (c.defIndex_ >= 0 && !defs[c.defIndex_].frames.contains(to)) {
      changed |= c.visible_;
      c.parent_ = nullptr;
      it = children_.erase(it);
    } else {
      ++it;
    }
  }
  // Children whose span starts on this frame (coming from a frame without them) are made anew.
  for (int i = 0; i < static_cast<int>(defs.size()); ++i) {
    const ChildDef& def = defs[i];
    // Looks at the definition's span and not at the present children, so a child that code has
    // removed stays away until the timeline enters its span again.
    if (!def.frames.contains(to) || (from > 0 && def.frames.contains(from))) continue;
    // A child from art not read yet (a level's) is read now, the first time it shows.
    if (!def.symbol && !rt_->art().find(def.symbolName)) continue;
    // Tested again because find may have filled it in; a child still without a symbol is left out.
    if (!def.symbol) continue;
    ClipPtr c = create(*rt_, *def.symbol, def.name);
    c->defIndex_ = i;
    c->parent_ = this;
    c->visible_ = def.visible;
    // Timeline order: just after the nearest timeline sibling placed before it; without
    // one, just before the first placed after it, or else at the bottom. Clips added by
    // code keep their places above.
    auto pos = children_.end();
    // The loop runs on to the last match. Placing child 1 into [0, code, 2] gives [0, 1, code, 2];
    // placing child 0 into [code, 2] finds nothing before it and gives [code, 0, 2].
    bool follows = false;
    for (auto it = children_.begin(); it != children_.end(); ++it)
      if ((*it)->defIndex_ >= 0 && (*it)->defIndex_ < i) {
        pos = std::next(it);
        follows = true;
      }
    if (!follows) {
      pos = std::find_if(children_.begin(), children_.end(), [&](const ClipPtr& o) { return o->defIndex_ > i; });
      if (pos == children_.end()) pos = children_.begin();
    }
    children_.insert(pos, c);
    changed |= c->visible_;
  }
  // Keys are applied to the children that stayed as well as to the new ones.
  for (auto& c : children_)
    if (c->defIndex_ >= 0 && applyKeys(*c, defs[c->defIndex_], to)) changed |= c->visible_;
  return changed;
}

namespace {
// A keyed value on a frame: interpolated between the keys around it, held after the last
// key, and before the first key run from the placement's own value on the child's first
// frame (a lid keyed to fade out at its end starts unfaded). nullopt without keys.
template <typename Get>
std::optional<double> keyed(const std::vector<KeyFrame>& keys, int frame, int firstFrame, double placed, Get get) {
  // The keys must be in frame order, as the last one at or before the frame and the first one at
  // or after it are taken. Keys that do not set this property are skipped, so each property has
  // its own neighbours.
  const KeyFrame* before = nullptr;
  const KeyFrame* after = nullptr;
  for (const auto& k : keys) {
    if (!get(k)) continue;
    if (k.frame <= frame) before = &k;
    if (k.frame >= frame && !after) after = &k;
  }
  if (!before && !after) return std::nullopt;
  if (!before) {
    // A key on or before the child's first frame leaves no run-up, and the division below would be
    // by zero.
    if (after->frame <= firstFrame) return *get(*after);
    // Placed at 1 on frame 1 with a key of 0 on frame 11, frame 6 gives t = 5 / 10 and the value
    // 0.5.
    double t = double(frame - firstFrame) / double(after->frame - firstFrame);
    return placed + (*get(*after) - placed) * t;
  }
  // Covers frames past the last key and frames that carry a key. When two keys share the frame the
  // later one wins, and there is no division by zero.
  if (!after || after == before || after->frame == before->frame) return *get(*before);
  // Between 10 on frame 5 and 30 on frame 15, frame 10 gives t = 0.5 and the value 20.
  double t = double(frame - before->frame) / double(after->frame - before->frame);
  return *get(*before) + (*get(*after) - *get(*before)) * t;
}
}  // namespace

// Values that code has set are left alone: the ByCode flags, set by setPosition, setScale and
// setAlpha, take precedence over keys and placement. The others are recomputed on each frame and
// fall back to the placement when there are no keys. Returns whether a value really changed.
bool Clip::applyKeys(Clip& c, const ChildDef& def, int frame) {
  const double was[5] = {c.x_, c.y_, c.scaleX_, c.scaleY_, c.alpha_};
  auto value = [&](double placed, auto get) {
    return keyed(def.keys, frame, def.frames.first, placed, get).value_or(placed);
  };
  if (!c.posByCode_) {
    c.x_ = value(def.at.x, [](const KeyFrame& k) -> std::optional<double> {
      return k.at ? std::optional<double>(k.at->x) : std::nullopt;
    });
    c.y_ = value(def.at.y, [](const KeyFrame& k) -> std::optional<double> {
      return k.at ? std::optional<double>(k.at->y) : std::nullopt;
    });
  }
  if (!c.scaleByCode_) {
    c.scaleX_ = value(def.scaleX, [](const KeyFrame& k) { return k.scaleX; });
    c.scaleY_ = value(def.scaleY, [](const KeyFrame& k) { return k.scaleY; });
  }
  if (!c.alphaByCode_) c.alpha_ = value(def.alpha, [](const KeyFrame& k) { return k.alpha; });
  return was[0] != c.x_ || was[1] != c.y_ || was[2] != c.scaleX_ || was[3] != c.scaleY_ || was[4] != c.alpha_;
}

// ---- frame scripts ----

void Clip::addFrameScript(int frame, std::function<void()> script, Owner owner) {
  if (frame < 1 || frame > totalFrames()) return;
  // A frame holds one script; a second one replaces the first.
  scripts_[frame] = Script{std::move(script), owner};
  // The clip is already on this frame and will not enter it again soon, so the script is queued
  // with the runtime instead of waiting for the timeline to return.
  if (frame == frame_) rt_->queuePending(shared_from_this(), frame);
}

bool Clip::addFrameScript(const std::string& label, std::function<void()> script, Owner owner) {
  auto f = frameOf(label);
  if (!f) return false;
  addFrameScript(*f, std::move(script), owner);
  return true;
}

void Clip::runFrameScript(int frame) {
  auto it = scripts_.find(frame);
  // The script of a dead owner stays in the table but no longer runs.
  if (it == scripts_.end() || !it->second.owner.alive()) return;
  auto fn = it->second.fn;  // the script may replace itself while it runs
  fn();
}

// ---- children ----

ClipPtr Clip::childAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

// With equal names the lowest child in the drawing order is returned.
ClipPtr Clip::child(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

// Walks a dotted path one name at a time: "lid.key" finds the child "lid", then "key" inside it.
// An empty path or a missing step gives null.
ClipPtr Clip::find(std::string_view path) const {
  ClipPtr cur;
  const Clip* at = this;
  while (!path.empty()) {
    auto dot = path.find('.');
    auto part = path.substr(0, dot);
    cur = at->child(part);
    if (!cur) return nullptr;
    at = cur.get();
    if (dot == std::string_view::npos) break;
    path.remove_prefix(dot + 1);
  }
  return cur;
}

int Clip::childIndex(const Clip* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void Clip::setChildIndex(const ClipPtr& child, int index) {
  int at = childIndex(child.get());
  if (at < 0) return;
  // The index is the place after the move: in [a, b, c], moving a to 2 first leaves [b, c] and
  // then gives [b, c, a]. The clamp keeps the insertion within the shortened list.
  index = std::clamp(index, 0, numChildren() - 1);
  if (index == at) return;
  // Holds the clip while it is out of the list, which may have had the only reference.
  ClipPtr keep = children_[at];
  children_.erase(children_.begin() + at);
  children_.insert(children_.begin() + index, keep);
  if (keep->visible_) noteChange();
}

void Clip::addChild(const ClipPtr& child) {
  if (!child || child.get() == this) return;
  // A clip has one parent at a time. Adding it again to the same parent moves it to the top.
  if (child->parent_) child->parent_->removeChild(child);
  child->parent_ = this;
  // From now on the clip belongs to code, so the timeline neither removes it nor applies keys to
  // it.
  child->defIndex_ = -1;
  children_.push_back(child);
  if (child->visible_) noteChange();
}

void Clip::removeChild(const ClipPtr& child) {
  int at = childIndex(child.get());
  if (at < 0) return;
  children_[at]->parent_ = nullptr;
  // Read before the erase, after which this index means another child or none.
  bool shown = children_[at]->visible_;
  children_.erase(children_.begin() + at);
  if (shown) noteChange();
}

// Hidden clips count as on stage too; visibleOnStage also asks for visibility all the way up.
bool Clip::onStage() const {
  const Clip* c = this;
  while (c->parent_) c = c->parent_;
  return rt_->root().get() == c;
}

// ---- position and visibility ----

void Clip::noteChange() const {
  // A change inside a hidden or detached branch cannot be seen, so it is not reported.
  if (visibleOnStage()) rt_->markStageChanged();
}

void Clip::setPosition(double x, double y) {
  // Set even when the position is the same, so that setting the current position still takes it
  // away from the timeline's keys. Scale and alpha work the same way.
  posByCode_ = true;
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  noteChange();
}

void Clip::setScale(double sx, double sy) {
  scaleByCode_ = true;
  if (sx == scaleX_ && sy == scaleY_) return;
  scaleX_ = sx;
  scaleY_ = sy;
  noteChange();
}

void Clip::setAlpha(double a) {
  alphaByCode_ = true;
  if (a == alpha_) return;
  alpha_ = a;
  noteChange();
}

void Clip::setVisible(bool v) {
  if (v == visible_) return;
  // noteChange would miss a hide, because by then the clip itself no longer counts as visible; the
  // parent is asked instead.
  visible_ = v;
  // Shown or hidden, it changes the stage when everything above it shows.
  if (parent_ ? parent_->visibleOnStage() : rt_->root().get() == this) rt_->markStageChanged();
}

bool Clip::visibleOnStage() const {
  const Clip* c = this;
  for (; c; c = c->parent_) {
    if (!c->visible_) return false;
    if (!c->parent_) break;
  }
  return c && rt_->root().get() == c;
}

// ---- input ----

void Clip::subscribe(std::vector<Listener>& list, const std::string& name, PointerHandler fn, Owner owner) {
  // Listeners of dead owners are cleared out here; until then they stay listed and are skipped.
  std::erase_if(list, [](const Listener& l) { return !l.owner.alive(); });
  // The same name and owner subscribe only once: the first handler stays and the new one is
  // dropped. Other owners may use the same name.
  for (auto& l : list)
    if (l.name == name && l.ownerId == owner.id()) return;
  list.push_back({name, owner.id(), owner, std::move(fn)});
}

void Clip::unsubscribe(std::vector<Listener>& list, const std::string& name, const Owner& owner) {
  std::erase_if(list, [&](const Listener& l) { return l.name == name && l.ownerId == owner.id(); });
}

bool Clip::subscribed(const std::vector<Listener>& list, const std::string& name, const Owner& owner) {
  for (auto& l : list)
    if (l.name == name && l.ownerId == owner.id() && l.owner.alive()) return true;
  return false;
}

void Clip::fire(const std::vector<Listener>& list, const PointerEvent& ev) {
  // Handlers may subscribe or unsubscribe while we walk: walk a copy and skip the removed.
  auto copy = list;
  for (auto& l : copy) {
    // If the first handler unsubscribes the second, the second is still in the copy but fails this
    // test. A handler added during the walk is not in the copy and waits for the next event.
    if (!l.owner.alive() || !subscribed(list, l.name, l.owner)) continue;
    l.fn(ev);
  }
}

void Clip::onTap(const std::string& handler, PointerHandler fn, Owner owner) {
  subscribe(taps_, handler, std::move(fn), owner);
}
void Clip::offTap(const std::string& handler, Owner owner) { unsubscribe(taps_, handler, owner); }
bool Clip::hasTap(const std::string& handler, Owner owner) const { return subscribed(taps_, handler, owner); }
void Clip::onPress(const std::string& handler, PointerHandler fn, Owner owner) {
  subscribe(presses_, handler, std::move(fn), owner);
}
void Clip::offPress(const std::string& handler, Owner owner) { unsubscribe(presses_, handler, owner); }
bool Clip::hasPress(const std::string& handler, Owner owner) const {
  return subscribed(presses_, handler, owner);
}
void Clip::fireTap(const PointerEvent& ev) { fire(taps_, ev); }
void Clip::firePress(const PointerEvent& ev) { fire(presses_, ev); }
bool Clip::hasListeners() const {
  auto live = [](const Listener& l) { return l.owner.alive(); };
  return std::any_of(taps_.begin(), taps_.end(), live) || std::any_of(presses_.begin(), presses_.end(), live);
}

// ---- glows ----

void Clip::addGlow(const Glow& g) {
  glows_.push_back(g);
  noteChange();
}

void Clip::clearGlows() {
  if (glows_.empty()) return;
  glows_.clear();
  noteChange();
}

// ---- geometry ----

Transform Clip::drawTransform() const {
  // Only drawing uses the sunken look; stageTransform and the bounds keep the unpressed placement.
  if (!pressed_) return localTransform();
  constexpr double kSink = 0.94;  // a held button shrinks to this about its centre...
  constexpr double kNudge = 2;    // ...and moves this many of its units down
  Rect b = localBounds();
  if (b.empty()) return localTransform();
  Point c = b.centre();
  // The offset holds the centre still before the nudge. For a centre of (100, 50) it is (6, 5), so
  // the centre goes to 94 + 6 = 100 across and 47 + 5 = 52 down.
  return Transform{kSink, kSink, (1 - kSink) * c.x, (1 - kSink) * c.y + kNudge}.then(localTransform());
}

Transform Clip::stageTransform() const {
  Transform t = localTransform();
  // Goes from the clip outwards, so each parent's placement applies after those below it.
  for (const Clip* p = parent_; p; p = p->parent_) t = t.then(p->localTransform());
  return t;
}

std::vector<const Shape*> Clip::currentShapes() const {
  std::vector<const Shape*> out;
  for (const auto& s : symbol_->shapes)
    if (s.frames.contains(frame_)) out.push_back(&s);
  return out;
}

namespace {
Rect shapeBounds(const Shape& s) {
  if (s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Line) {
    Rect r;
    bool first = true;
    for (auto& p : s.points) {
      // The first point sets the box; otherwise the default rectangle would be counted in.
      if (first) r = {p.x, p.y, p.x, p.y};
      r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)};
      first = false;
    }
    // A line reaches half its stroke beyond its points: 2 units on each side for a width of 4.
    double h = s.kind == ShapeKind::Line ? s.strokeWidth / 2 : 0;
    return {r.left - h, r.top - h, r.right + h, r.bottom + h};
  }
  return s.rect;
}

// Counts the edges crossed to the right of p; an odd number means inside. In a square from (0,0)
// to (10,10), the point (4,5) lies left of the edge at x = 10 but not of the one at x = 0, so it
// crosses one edge. Level edges fail the first test, which also keeps the division from being by
// zero.
bool pointInPolygon(const std::vector<Point>& pts, Point p) {
  bool in = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
        p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
      in = !in;
  }
  return in;
}
}  // namespace

Rect Clip::localBounds() const {
  Rect r;
  for (const Shape* s : currentShapes()) r = r.united(shapeBounds(*s));
  if (isTextField()) r = r.united(symbol_->textField->box);
  for (auto& c : children_)
    if (c->visible_) r = r.united(c->localTransform().apply(c->localBounds()));
  // The mask cuts last, so it limits the children as well as the clip's own shapes.
  if (symbol_->mask) r = r.intersected(*symbol_->mask);
  return r;
}

Rect Clip::stageBounds() const {
  Transform t = parent_ ? parent_->stageTransform() : Transform{};
  return t.apply(localTransform().apply(localBounds()));
}

// Takes p in the clip's own units and leaves the children out. Shapes with hit unset are passed
// over, though they still count in localBounds.
bool Clip::ownShapeContains(Point p) const {
  if (symbol_->mask && !symbol_->mask->contains(p)) return false;
  for (const Shape* s : currentShapes()) {
    if (!s->hit) continue;
    switch (s->kind) {
      case ShapeKind::Rect:
      case ShapeKind::RoundRect:
      case ShapeKind::Text:
        if (s->rect.contains(p)) return true;
        break;
      case ShapeKind::Ellipse: {
        Point c = s->rect.centre();
        double rx = s->rect.width() / 2, ry = s->rect.height() / 2;
        // A flat ellipse has no inside, and its zero radius must not be divided by.
        if (rx > 0 && ry > 0) {
          double dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
          // For a 40 by 20 ellipse centred on (20, 10), the point (30, 10) gives dx = 0.5 and dy =
          // 0, and 0.25 is inside.
          if (dx * dx + dy * dy <= 1) return true;
        }
        break;
      }
      case ShapeKind::Polygon:
        if (s->points.size() >= 3 && pointInPolygon(s->points, p)) return true;
        break;
      case ShapeKind::Line:
        // A line never catches the pointer.
        break;
    }
  }
  if (isTextField() && symbol_->textField->box.contains(p)) return true;
  return false;
}

// ---- text ----

void Clip::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  noteChange();
}

// ---- properties ----

int Clip::prop(const std::string& key, int fallback) const {
  auto it = props_.find(key);
  return it == props_.end() ? fallback : it->second;
}

}  // namespace kh
