// The swap puzzle: setup, tile taps, the swap, the check (with correct marks or with tiles
// locking as they come right) and the end of the marker flights.
#include "puzzles/swap_puzzle.h"

#include <deque>
#include <map>

#include <algorithm>

#include "model/room.h"

namespace kh {

namespace swap {
// Runs one swap puzzle from the close-up's frame labels. The setup label calls Setup, two taps
// pass through TileTap into a pair of slides, and the second slide to end makes SwapEnd trade the
// faces and call Check. Check either counts right tiles and calls solved(), or locks them through
// lockTile, after which MarkerEnd leads to complete(). The numbers first_ and second_ hold the
// trade in progress, and visit_ lets late callbacks see that a newer Setup has replaced theirs.
// The planner side, steps and nextMove, only reads this state.
std::vector<std::vector<int>> allPartners(int n) {
  std::vector<std::vector<int>> t(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (j != i) t[i].push_back(j);
  return t;
}

// The table is symmetric and stays empty for the unused index 0. For n = 4 and hub = 2, tile 2
// gets {1, 3, 4} and tiles 1, 3 and 4 get {2} each.
std::vector<std::vector<int>> hubPartners(int n, int hub) {
  std::vector<std::vector<int>> t(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    if (i == hub) continue;
    t[hub].push_back(i);
    t[i].push_back(hub);
  }
  return t;
}

// The end tiles have one neighbour, as the row does not wrap: n = 3 gives {2}, {1, 3}, {2}.
std::vector<std::vector<int>> rowNeighbours(int n) {
  std::vector<std::vector<int>> t(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    if (i > 1) t[i].push_back(i - 1);
    if (i < n) t[i].push_back(i + 1);
  }
  return t;
}
}  // namespace swap

void SwapPuzzle::host(Room& room, const ClipPtr& closeUp) {
  if (!closeUp) return;
  room_ = &room;
  // The scripts are stored on the clip itself, so a strong pointer inside them would keep the clip
  // alive through its own scripts.
  std::weak_ptr<Clip> weak = closeUp;
  Owner o = room.own();
  closeUp->addFrameScript(d_.setupLabel, [this, weak] {
    ClipPtr c = weak.lock();
    if (!c) return;
    // Once the flag is set a new visit never reaches Setup, so a solved puzzle cannot be scrambled
    // again.
    if (room_->flag(d_.solvedFlag)) {
      c->gotoAndStop(d_.endLabel);
      return;
    }
    c->gotoAndStop(d_.setupLabel);
    if (d_.inputOnAtSetup) room_->inputOn();
    close_ = c;
    Setup();
  }, o);
  closeUp->addFrameScript(d_.successLabel, [this] { room_->inputOff(); }, o);
  closeUp->addFrameScript(d_.endLabel, [this, weak] {
    ClipPtr c = weak.lock();
    if (!c) return;
    c->gotoAndStop(d_.endLabel);
    room_->inputOn();
    showSolved(c);
    if (d_.reward) room_->offerItems(c, {d_.reward});
  }, o);
}

// A tile's corner tick (ok<num> beside the tile in its picture) is shown exactly while the
// tile wears its correct mark, so that "right" is told by a shape as well as a colour. Taps
// pass through it to the tile below; it goes on top, since a tile that slid was raised.
void SwapPuzzle::tick(const ClipPtr& t, bool on) {
  Clip* board = t ? t->parent() : nullptr;
  if (!board) return;
  if (ClipPtr k = board->child("ok" + std::to_string(t->prop("num")))) {
    k->setInputEnabled(false);
    k->setVisible(on);
    if (on) board->raiseToTop(k);
  }
}

ClipPtr SwapPuzzle::piece(const std::string& name) const {
  ClipPtr h = holder_.lock();
  return h ? h->child(name) : nullptr;
}

ClipPtr SwapPuzzle::tile(int i) const {
  if (i < 1 || i >= static_cast<int>(tiles_.size())) return nullptr;
  return tiles_[i].clip.lock();
}

// While the precondition flag is unset no tile counts as right, even in the target arrangement, so
// nothing is marked, locked or solved. A tile whose clip is gone is not right either.
bool SwapPuzzle::right(int i) const {
  ClipPtr t = tile(i);
  if (!t || t->currentFrame() != d_.target[i]) return false;
  return d_.precondition == 0 || room_->flag(d_.precondition);
}

void SwapPuzzle::Setup() {
  // Raised before anything else, so that slides, marker flights and deselect timers started
  // earlier no longer match and leave the fresh state alone.
  ++visit_;
  first_ = second_ = 0;
  arrivals_ = 0;
  lockedCount_ = 0;
  completed_ = false;
  ClipPtr holder = puzzle::pieces(close_.lock());
  holder_ = holder;
  if (!holder) return;
  int n = d_.tiles;
  if (d_.lockOnMatch) {
    // Unlike tiles_, this list keeps its entries between visits, since the remembered art
    // positions are needed to put flown markers back.
    markers_.resize(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
      // A marker that flew in an earlier visit of the same picture goes back where the
      // art puts it, so that it starts its next flight from its tile again.
      if (ClipPtr m = piece("c" + std::to_string(i))) {
        Marker& mk = markers_[i];
        if (mk.clip.lock() == m) {
          m->setPosition(mk.hx, mk.hy);
        } else {
          mk.clip = m;
          mk.hx = m->x();
          mk.hy = m->y();
        }
        m->setVisible(false);
      }
      if (ClipPtr s = piece("s" + std::to_string(i))) s->setVisible(false);
    }
  }
  // One extra entry lets tile numbers index directly, with 0 left unused. Assigning also drops the
  // locks of the last visit.
  tiles_.assign(static_cast<std::size_t>(n) + 1, Tile{});
  Owner o = room_->own();
  for (int i = 1; i <= n; ++i) {
    ClipPtr t = piece("m" + std::to_string(i));
    if (!t) continue;
    t->gotoAndStop(d_.initial[i]);
    t->clearGlows();
    // Must come before tick(), which builds the name of the corner mark from this number. TileTap
    // identifies the tapped tile by it too.
    t->setProp("num", i);
    tick(t, false);
    tiles_[i].clip = t;
    tiles_[i].dx = t->x();
    tiles_[i].dy = t->y();
    t->setButtonMode(true);
    t->onTap(d_.names.tileTap, [this](const PointerEvent& ev) { TileTap(ev.currentTarget); }, o);
  }
}

void SwapPuzzle::TileTap(const ClipPtr& t) {
  // A set second_ means that two tiles are still sliding, and a third tap must not disturb them.
  if (!t || second_ != 0) return;
  int n = t->prop("num");
  // Comparing with tile(n) turns away a clip that carries a valid number but is not the one
  // recorded by the current Setup.
  if (n < 1 || n > d_.tiles || tile(n) != t || tiles_[n].locked) return;
  if (first_ == 0) {
    first_ = n;
    puzzle::onlyGlow(t, d_.selection);
    tick(t, false);
    return;
  }
  const auto& mates = d_.partners[first_];
  if (std::find(mates.begin(), mates.end(), n) != mates.end()) {
    second_ = n;
    puzzle::onlyGlow(t, d_.selection);
    tick(t, false);
    ClipPtr f = tile(first_);
    // Both faces are noted before the slide, because SwapEnd overwrites one tile's frame before it
    // sets the other's. With faces 2 and 4, the first tile turns to 4 and the second still gets 2
    // from here.
    tiles_[first_].fm = f->currentFrame();
    tiles_[n].fm = t->currentFrame();
    // Both moving tiles pass over their neighbours, not one over and one under.
    if (Clip* board = t->parent()) {
      ClipPtr b = board->shared_from_this();
      b->raiseToTop(f);
      b->raiseToTop(t);
    }
    room_->inputOff();
    room_->playEffect("Swap");
    std::uint64_t visit = visit_;
    room_->tween(f, tiles_[n].dx, tiles_[n].dy, d_.swapSeconds, Ease::Default, [this, visit] { SwapEnd(visit); });
    room_->tween(t, tiles_[first_].dx, tiles_[first_].dy, d_.swapSeconds, Ease::Default, [this, visit] { SwapEnd(visit); });
    return;
  }
  // Not a partner, or the selected tile again: the selection ends after a moment.
  room_->inputOff();
  std::weak_ptr<Clip> f = tile(first_);
  std::uint64_t visit = visit_;
  room_->after(swap::kDeselectMs, [this, f, visit] {
    if (ClipPtr c = f.lock()) {
      c->clearGlows();
      tick(c, false);
    }
    // A timer from an earlier visit must not clear a selection made since.
    if (visit == visit_) first_ = 0;
    room_->inputOn();
  });
}

// Each of the two slides calls this, and only the second call does the work. The clips then jump
// back to their own homes and trade faces instead, which looks the same to the player but keeps
// tile i at place i, as target and partners expect.
void SwapPuzzle::SwapEnd(std::uint64_t visit) {
  if (visit != visit_ || first_ == 0 || second_ == 0) return;
  if (++arrivals_ < 2) return;
  ClipPtr f = tile(first_), t = tile(second_);
  Tile& tf = tiles_[first_];
  Tile& tt = tiles_[second_];
  if (f) {
    f->setPosition(tf.dx, tf.dy);
    f->clearGlows();
    tick(f, false);
    f->gotoAndStop(tt.fm);
  }
  if (t) {
    t->setPosition(tt.dx, tt.dy);
    t->clearGlows();
    tick(t, false);
    t->gotoAndStop(tf.fm);
  }
  // Input comes back before Check, because a solving trade makes solved() or complete() turn it
  // off again for the ending. In the reverse order the player could tap during the success
  // animation.
  room_->inputOn();
  first_ = second_ = 0;
  arrivals_ = 0;
  Check();
}

void SwapPuzzle::Check() {
  int n = d_.tiles;
  // In this mode the solved flag is not set here: the last lock starts a marker, and MarkerEnd
  // finishes the puzzle. One trade may lock both of its tiles.
  if (d_.lockOnMatch) {
    for (int i = 1; i <= n; ++i)
      if (!tiles_[i].locked && right(i)) lockTile(i);
    return;
  }
  int count = 0;
  for (int i = 1; i <= n; ++i) {
    if (!right(i)) continue;
    ++count;
    // The ranges include both ends: a mark from 1 to 3 glows on right tiles 1, 2 and 3 but not on
    // 4. Tiles outside every range still count towards the solution.
    for (const CorrectMark& m : d_.marks)
      if (i >= m.first && i <= m.last) {
        puzzle::onlyGlow(tile(i), m.glow);
        tick(tile(i), true);
      }
  }
  if (count == n) solved();
}

void SwapPuzzle::solved() {
  for (int i = 1; i <= d_.tiles; ++i)
    if (ClipPtr t = tile(i)) {
      t->offTap(d_.names.tileTap, room_->own());
      t->setButtonMode(false);
    }
  room_->inputOff();
  // Set before the animation starts, so leaving halfway through keeps the puzzle solved and the
  // next visit goes to the end label.
  room_->setFlag(d_.solvedFlag);
  room_->playEffect("Solved");
  if (d_.endsDeeperView) room_->closeDeeperView();
  std::weak_ptr<Clip> weak = close_;
  auto play = [weak, label = d_.successLabel] {
    if (ClipPtr c = weak.lock()) c->gotoAndPlay(label);
  };
  // A delay of zero or less plays within this call, without going through a timer.
  if (d_.successDelayMs <= 0)
    play();
  else
    room_->after(d_.successDelayMs, play);
}

// The lock is counted here, before the marker flies. The locked face replaces the tile's own, so
// from now on currentFrame() no longer tells which face the tile held; Check skips locked tiles
// for that reason.
void SwapPuzzle::lockTile(int i) {
  Tile& tl = tiles_[i];
  tl.locked = true;
  ++lockedCount_;
  if (ClipPtr t = tl.clip.lock()) {
    t->offTap(d_.names.tileTap, room_->own());
    t->setButtonMode(false);
    t->gotoAndStop(swap::kLockedFace);
  }
  ClipPtr m = piece("c" + std::to_string(i));
  ClipPtr seat = piece("s" + std::to_string(i));
  std::uint64_t visit = visit_;
  if (m && seat) {
    m->setVisible(true);
    room_->tween(m, seat->x(), seat->y(), swap::kMarkerSeconds, Ease::Default, [this, visit] { MarkerEnd(visit); });
  } else {
    // A picture without marker or seat completes at once.
    room_->after(0, [this, visit] { MarkerEnd(visit); });
  }
}

void SwapPuzzle::MarkerEnd(std::uint64_t visit) {
  // The player left the puzzle while the marker moved: the next visit starts afresh.
  if (visit != visit_ || !puzzle::shows(close_.lock(), d_.setupLabel)) return;
  // If the last trade of four tiles locks 3 and 4 together, both flights end with lockedCount_ at
  // 4. The first one completes the puzzle and completed_ stops the second.
  if (lockedCount_ < d_.tiles || completed_) return;
  complete();
}

void SwapPuzzle::complete() {
  completed_ = true;
  for (int i = 1; i <= d_.tiles; ++i) {
    if (ClipPtr s = piece("s" + std::to_string(i))) s->setVisible(true);
    if (ClipPtr m = piece("c" + std::to_string(i))) m->setVisible(false);
    if (ClipPtr t = tile(i)) {
      t->offTap(d_.names.tileTap, room_->own());
      t->setButtonMode(false);
      t->gotoAndStop(swap::kLockedFace);
    }
  }
  room_->inputOff();
  room_->setFlag(d_.solvedFlag);
  room_->playEffect("Solved");
  if (d_.endsDeeperView) room_->closeDeeperView();
  std::weak_ptr<Clip> weak = close_;
  room_->after(d_.successDelayMs, [weak, label = d_.successLabel] {
    if (ClipPtr c = weak.lock()) c->gotoAndPlay(label);
  });
}

// Works on the clips of the given close-up, not on tiles_, since a visit to a solved puzzle comes
// here without Setup having run.
void SwapPuzzle::showSolved(const ClipPtr& closeUp) {
  ClipPtr holder = puzzle::pieces(closeUp);
  for (int i = 1; i <= d_.tiles; ++i) {
    ClipPtr t = holder->child("m" + std::to_string(i));
    if (!t) continue;
    t->offTap(d_.names.tileTap, room_->own());
    t->setButtonMode(false);
    t->gotoAndStop(d_.lockOnMatch ? swap::kLockedFace : d_.target[i]);
    t->setProp("num", i);
    for (const CorrectMark& m : d_.marks)
      if (i >= m.first && i <= m.last) {
        puzzle::onlyGlow(t, m.glow);
        tick(t, true);
      }
  }
  if (d_.lockOnMatch)
    for (int i = 1; i <= d_.tiles; ++i) {
      if (ClipPtr s = holder->child("s" + std::to_string(i))) s->setVisible(true);
      if (ClipPtr m = holder->child("c" + std::to_string(i))) m->setVisible(false);
    }
}

}  // namespace kh

namespace kh {

// The list of needs is taken by value, so the precondition is added to this puzzle's copy only.
// The reward step needs the solved flag, which orders it after the solving step.
void SwapPuzzle::steps(solver::StepList& out, std::vector<int> needs) const {
  using solver::Step;
  // A puzzle whose tiles only count once a flag is set hides its goal until then: that
  // flag is its clue.
  if (d_.precondition) needs.push_back(d_.precondition);
  out.add({.kind = Step::Solve, .what = "solve the tiles -> " + solver::flagText(d_.solvedFlag), .needFlags = needs,
           .setFlags = {d_.solvedFlag}, .lock = d_.precondition != 0, .clue = d_.precondition});
  if (d_.reward)
    out.add({.kind = Step::Take, .what = "take " + solver::itemText(d_.reward), .needFlags = {d_.solvedFlag},
             .gain = {d_.reward}});
}

std::vector<ClipPtr> SwapPuzzle::nextMove(const ClipPtr& closeUp) const {
  if (!puzzle::shows(closeUp, d_.setupLabel) || close_.lock() != closeUp || second_ != 0 || completed_) return {};
  const int n = d_.tiles;
  std::vector<int> faces(static_cast<std::size_t>(n) + 1, 0);
  std::vector<bool> fixed(static_cast<std::size_t>(n) + 1, false);
  for (int i = 1; i <= n; ++i) {
    ClipPtr t = tile(i);
    if (!t) return {};
    fixed[static_cast<std::size_t>(i)] = tiles_[static_cast<std::size_t>(i)].locked;
    // A locked tile shows the locked face, so its target stands in for the face it really holds.
    faces[static_cast<std::size_t>(i)] = fixed[static_cast<std::size_t>(i)] ? d_.target[static_cast<std::size_t>(i)] : t->currentFrame();
  }
  auto right = [&](const std::vector<int>& f, int i) { return f[static_cast<std::size_t>(i)] == d_.target[static_cast<std::size_t>(i)]; };
  // Breadth first over arrangements; a tile that locks as it comes right trades no more.
  std::map<std::vector<int>, std::pair<int, int>> first{{faces, {0, 0}}};
  // Each arrangement is stored with the trade that began the way to it. For a row of three with
  // faces 3, 1, 2 and target 1, 2, 3, trading tiles 1 and 2 gives 1, 3, 2, then trading 2 and 3
  // solves it; the answer is tiles 1 and 2.
  std::deque<std::vector<int>> queue{faces};
  while (!queue.empty()) {
    std::vector<int> f = queue.front();
    queue.pop_front();
    bool done = true;
    for (int i = 1; i <= n && done; ++i) done = right(f, i);
    if (done) {
      auto [a, b] = first[f];
      // The pair {0, 0} belongs to the starting arrangement alone: everything is right already and
      // no trade is needed.
      if (a == 0) return {};
      // The order within a trade does not matter. For trade 2 and 5 with tile 5 selected, the pair
      // is turned round and only tile 2 is left to tap.
      if (first_ == b) std::swap(a, b);
      if (first_ == a) return {tile(b)};
      // Another tile is selected: tapping it again lets it go.
      if (first_ != 0) return {tile(first_)};
      return {tile(a), tile(b)};
    }
    for (int a = 1; a <= n; ++a)
      for (int b : d_.partners[static_cast<std::size_t>(a)]) {
        if (d_.lockOnMatch && (right(f, a) || right(f, b))) continue;
        std::vector<int> g = f;
        std::swap(g[static_cast<std::size_t>(a)], g[static_cast<std::size_t>(b)]);
        auto from = first[f];
        // Only a new arrangement is queued, so the shortest way to it is kept and the search ends
        // even when trades undo each other.
        if (first.emplace(g, from.first ? from : std::pair{a, b}).second) queue.push_back(g);
      }
  }
  // Every reachable arrangement was tried and none matches the target.
  return {};
}

}  // namespace kh
