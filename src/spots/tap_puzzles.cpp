// The clue spot, the order-tap spots and the ball-puzzle spot.
#include "spots/tap_puzzles.h"

#include "spots/kind_decl.h"
#include "spots/spot_kit.h"

#include <algorithm>
#include <deque>
#include <map>

namespace kh::spots {

// ---------------------------------------------------------------- clue spot

void ClueSpot::sceneView(Room&, const ClipPtr& spot) {
  // The picture is the same before and after the clue, so the clue flag is not read here.
  if (ClipPtr pic = pictureOf(spot)) pic->gotoAndStop("a1");
}

// Each tap plays one stage: from "a1" the tap jumps to "a2", the clip runs on to "a3" and rests
// there for the next tap, and so on up to "a8", which runs into "a9". The even labels turn input
// off and each resting label turns it on again, so a new stage needs both halves or the player is
// left without input.
void ClueSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  Room* c = &room;
  // A stage rests on its label with a tap waiting that plays the next stage.
  auto rest = [c](const std::string& label, const std::string& handler, const std::string& next) {
    // The handler is kept and run later, so it holds copies of the three strings. The references
    // it is built from point at temporaries that are gone once the onLabel statement ends.
    return [c, label, handler, next](const ClipPtr& cu) {
      cu->gotoAndStop(label);
      c->inputOn();
      armClick(*c, cu, handler, [next](const ClipPtr& open) { open->gotoAndPlay(next); });
    };
  };
  auto playing = [c](const ClipPtr&) { c->inputOff(); };
  onLabel(room, close, "a1", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a1");
    armClick(*c, cu, d_.name + "_CLICK", [](const ClipPtr& open) { open->gotoAndPlay("a2"); });
  });
  onLabel(room, close, "a2", playing);
  onLabel(room, close, "a3", rest("a3", d_.name + "_CLICK1", "a4"));
  onLabel(room, close, "a4", playing);
  onLabel(room, close, "a5", rest("a5", d_.name + "_CLICK2", "a6"));
  onLabel(room, close, "a6", playing);
  onLabel(room, close, "a7", rest("a7", d_.name + "_CLICK3", "a8"));
  onLabel(room, close, "a8", playing);
  // The clue flag is set at this label alone, so a player who leaves after the second or third
  // stage has not seen the clue and starts again from "a1". Input has been off since "a8" and must
  // come back on here, because the clip goes on resting for another tap.
  onLabel(room, close, "a9", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a1");  // its script offers the first stage again
    c->inputOn();
    c->setFlag(d_.clueFlag);
  });
}

// ---------------------------------------------------------------- order-tap spots

void OrderTapSpot::sceneView(Room& room, const ClipPtr& spot) {
  // The offered item is passed along only with the solved picture. Before that the 0 stands for no
  // item.
  if (room.flag(d_.solvedFlag))
    showPicture(room, pictureOf(spot), "a2", d_.offers);
  else
    showPicture(room, pictureOf(spot), "a1", 0);
}

void OrderTapSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  room_ = &room;
  Room* c = &room;
  // In Counting the deeper view is opened on the way to "a2" and closed again by the script of
  // "a3". The two calls are a pair under the same mode test, so a change to one needs the same
  // change to the other.
  awaitTap(room, close, "a1", d_.solvedFlag, "a4", d_.name + "_CLICK", [this, c](const ClipPtr& open) {
    if (d_.mode == OrderTapDef::Counting) c->openDeeperView(open);
    open->gotoAndStop("a2");
  });
  // Entering the puzzle label with the solved flag already set goes on to "a4" and never arms the
  // keys again. Otherwise every entry runs StartFun, which throws away the counts of an earlier,
  // unfinished run.
  onLabel(room, close, "a2", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.solvedFlag)) {
      cu->gotoAndStop("a4");
      return;
    }
    cu->gotoAndStop("a2");
    if (d_.mode == OrderTapDef::Counting) c->inputOn();
    StartFun(cu);
  });
  // Reached by the jump that solved() schedules. The flag has been set by then, so setting it here
  // changes nothing on that path. Input stays off while the clip plays, and "a4" turns it on
  // again.
  onLabel(room, close, "a3", [this, c](const ClipPtr&) {
    c->inputOff();
    c->setFlag(d_.solvedFlag);
    if (d_.mode == OrderTapDef::Counting) c->closeDeeperView();
  });
  onLabel(room, close, "a4", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a4");
    c->inputOn();
    if (d_.offers) c->offerItems(cu, {d_.offers});
  });
}

// The key is looked up afresh on each call through the weak close-up pointer, so no key clip is
// held between taps. The result can be empty, and callers test it before use.
ClipPtr OrderTapSpot::button(int k) const { return below(close_.lock(), "c" + num(k)); }

// Undoes everything a previous run may have left on the keys: judge() puts right keys on frame 2
// and takes away their button mode and tap handler, and solved() silences them all. It serves both
// the first entry and the restart after a wrong key, so any new per-run state has to be reset
// here.
void OrderTapSpot::StartFun(const ClipPtr& closeUp) {
  close_ = closeUp;
  CLICK_COUNT = 0;
  ORDER_COUNT = 0;
  for (int k = 1; k <= d_.buttons; ++k) {
    ClipPtr b = button(k);
    if (!b) continue;
    b->gotoAndStop(1);
    b->clearGlows();
    // This number is what right() compares with the order, so it has to match the k in the clip's
    // name.
    b->setProp("num", k);
    b->setButtonMode(true);
    // The handler is registered under a name and an owner. judge() and solved() remove it with the
    // same pair, so these must stay alike in all three places.
    b->onTap(d_.clickFun, [this](const PointerEvent& ev) { click(ev.currentTarget); }, room_->own());
  }
}

// Expects CLICK_COUNT to have been raised for this tap already. With the order {0, 3, 1, 2}, the
// first tap has count 1 and is compared with entry 1, which is key 3. The length test must come
// first, since it keeps a fourth tap from reading past the end. While the precondition flag is
// unset every tap is wrong, even on the proper key.
bool OrderTapSpot::right(const ClipPtr& b) const {
  // Taps past the end of the order never count.
  return CLICK_COUNT <= orderLength() && d_.order[static_cast<std::size_t>(CLICK_COUNT)] == b->prop("num") && room_->flag(d_.precondition);
}

void OrderTapSpot::click(const ClipPtr& b) {
  if (!b) return;
  // The timer holds the key weakly, so a close-up that goes away during the glow is not kept alive
  // by it, and the callback then finds nothing to judge.
  std::weak_ptr<Clip> weak = b;
  if (d_.mode == OrderTapDef::Strict) {
    room_->inputOff();
    puzzle::onlyGlow(b, d_.glow);
    room_->after(d_.glowMs, [this, weak] {
      room_->inputOn();
      ClipPtr tapped = weak.lock();
      // The player may have left the keys while the glow ran. Such a tap is dropped without
      // touching the counts, but input is turned on again before this test in either case.
      if (tapped && puzzle::shows(close_.lock(), "a2")) judge(tapped);
    });
    return;
  }
  // Counting: the tap glows a moment and is judged at once.
  b->gotoAndStop(1);
  puzzle::onlyGlow(b, d_.glow);
  room_->inputOff();
  room_->after(d_.glowMs, [this, weak] {
    room_->inputOn();
    if (ClipPtr tapped = weak.lock()) tapped->clearGlows();
  });
  // Each tap counts, right or wrong, so one mistake leaves ORDER_COUNT behind for good. With the
  // order 3, 1, 2 and the taps 3, 2, 2, the counts end at 3 clicks and 2 right, and further taps
  // only raise the clicks. Both counts must equal the length for the puzzle to be solved.
  ++CLICK_COUNT;
  if (right(b)) ++ORDER_COUNT;
  if (ORDER_COUNT == orderLength() && CLICK_COUNT == orderLength()) solved();
}

// Runs at the end of a Strict tap's glow. A right key loses its handler so it cannot be counted
// twice. A wrong key returns early with the counts unequal, and they stay so until tryAgain()
// calls StartFun, which is how nextTap knows to offer nothing while the sign shows.
void OrderTapSpot::judge(const ClipPtr& b) {
  b->clearGlows();
  ++CLICK_COUNT;
  if (right(b)) {
    ++ORDER_COUNT;
    b->gotoAndStop(2);
    b->setButtonMode(false);
    b->offTap(d_.clickFun, room_->own());
  } else {
    if (ClipPtr sign = below(close_.lock(), "trymc")) sign->gotoAndStop(2);
    room_->inputOff();
    room_->after(d_.restartMs, [this] { tryAgain(); });
    return;
  }
  if (ORDER_COUNT == orderLength() && CLICK_COUNT == orderLength()) solved();
}

// Input comes back before the check of the label. If the player has left the keys while the sign
// was showing, the function stops there, and returning any earlier would leave input off.
void OrderTapSpot::tryAgain() {
  room_->inputOn();
  ClipPtr close = close_.lock();
  if (!puzzle::shows(close, "a2")) return;
  if (ClipPtr sign = below(close, "trymc")) sign->gotoAndStop(1);
  StartFun(close);
}

// The keys are silenced first so that no further tap is counted during the wait. The flag is set
// at once rather than when "a3" plays, so the solution stands even if the close-up is gone by the
// time the timer fires. The timer then needs only its own weak copy of the close-up.
void OrderTapSpot::solved() {
  for (int k = 1; k <= d_.buttons; ++k)
    if (ClipPtr b = button(k)) {
      b->setButtonMode(false);
      b->offTap(d_.clickFun, room_->own());
    }
  room_->inputOff();
  room_->setFlag(d_.solvedFlag);
  room_->playEffect("Solved");
  room_->after(d_.successMs, [weak = close_] {
    if (ClipPtr c = weak.lock()) c->gotoAndPlay("a3");
  });
}

// ---------------------------------------------------------------- ball-puzzle spot

std::vector<std::vector<std::vector<int>>> gridMoves(int cols, int rows) {
  // A direction table: entry k is {k + step}, or nothing where the move would leave the
  // grid or wrap round its edge.
  auto moves = [cols, rows](int dRow, int dCol) {
    // One entry more than there are cells, so that cells can be used as indexes from 1 and entry 0
    // stays empty.
    std::vector<std::vector<int>> t(static_cast<std::size_t>(cols * rows) + 1);
    for (int k = 1; k <= cols * rows; ++k) {
      // Row and column are checked separately because the cell number alone would wrap. On a grid
      // 6 across, cell 7 is row 1, column 0: up gives row 0 and so cell 1, while left gives column
      // -1 and no entry, although cell 6 exists at the end of the row above.
      int row = (k - 1) / cols + dRow, col = (k - 1) % cols + dCol;
      if (row >= 0 && row < rows && col >= 0 && col < cols) t[static_cast<std::size_t>(k)] = {row * cols + col + 1};
    }
    return t;
  };
  // The leading empty table puts the directions at 1 to 4, the numbers setUp() gives the arrows d1
  // to d4. Reordering these would make the arrows push the wrong way.
  return {{}, moves(-1, 0), moves(0, 1), moves(1, 0), moves(0, -1)};
}

void BallSpot::sceneView(Room& room, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  // Solved is tested first, because the flag for the used item is normally set by then as well and
  // would otherwise choose the middle picture.
  if (room.flag(d_.solvedFlag))
    showPicture(room, pic, "a3", d_.offers);
  else
    showPicture(room, pic, room.flag(d_.used) ? "a2" : "a1", 0);
}

void BallSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  room_ = &room;
  Room* c = &room;
  awaitTap(room, close, "a1", d_.solvedFlag, "a6", d_.name + "_CLICK", [](const ClipPtr& open) { open->gotoAndStop("a2"); });
  awaitItem(room, close, "a2", d_.needs, d_.used, "a4");
  onUse(room, close, "a3", d_.used);
  onLabel(room, close, "a4", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.solvedFlag)) {
      cu->gotoAndStop("a6");
      return;
    }
    cu->gotoAndStop("a4");
    c->inputOn();
    setUp(cu);
  });
  // The solved flag is set here and not in CheckFun, which only sends the clip to this label.
  onLabel(room, close, "a5", [this, c](const ClipPtr&) {
    c->inputOff();
    c->setFlag(d_.solvedFlag);
    c->playEffect("Solved");
  });
  onLabel(room, close, "a6", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a6");
    c->inputOn();
    if (d_.offers) c->offerItems(cu, {d_.offers});
  });
}

ClipPtr BallSpot::piece(const std::string& name) const { return below(close_.lock(), name); }

// Arms the arrows and the balls and forgets the ball chosen before. No cell numbers are stored:
// where a ball stands is always worked out from the clips by cellOf(), so the picture itself is
// the state of the puzzle.
void BallSpot::setUp(const ClipPtr& closeUp) {
  close_ = closeUp;
  // A ball pressed on an earlier visit is not the current ball of this one.
  ball_.reset();
  ATemp = nullptr;
  ATempArr.clear();
  hitted = false;
  Owner o = room_->own();
  for (int j = 1; j <= 4; ++j)  // the four arrows
    if (ClipPtr a = piece("d" + num(j))) {
      a->setProp("num", j);
      a->setButtonMode(true);
      a->onPress("Arrowbtn", [this](const PointerEvent& ev) { Arrowbtn(ev.currentTarget); }, o);
    }
  for (int i = 1; i <= kBalls; ++i)
    if (ClipPtr b = piece("b" + num(i))) {
      b->setProp("dum", i);
      b->clearGlows();
      b->setButtonMode(true);
      b->onPress("Ballbtn", [this](const PointerEvent& ev) { Ballbtn(ev.currentTarget); }, o);
    }
}

// The ball stays the current one after its glow has ended, so one press on it can be followed by
// several arrow presses. Only another ball or a new setUp() changes that.
void BallSpot::Ballbtn(const ClipPtr& b) {
  ball_ = b;
  puzzle::onlyGlow(b, d_.glow);
  room_->inputOff();
  std::weak_ptr<Clip> weak = b;
  room_->after(d_.glowMs, [this, weak] { checkFun4(weak); });
}

void BallSpot::checkFun4(const std::weak_ptr<Clip>& ball) {
  room_->inputOn();
  if (ClipPtr b = ball.lock()) b->clearGlows();
}

// Goes by overlap on screen, in the order of the cell numbers. A ball that touched two cells would
// count as standing on the lower one, so the clips must be drawn small enough to touch a single
// cell.
int BallSpot::cellOf(const ClipPtr& ball) const {
  if (!ball) return 0;
  for (int k = 1; k <= d_.cells(); ++k)
    if (ClipPtr cell = piece("c" + num(k)); cell && cell->overlaps(*ball)) return k;
  return 0;
}

// Turns the arrow's number into a direction table, looks up the neighbour of the ball's cell, and
// moves the ball there if no ball is in the way. Without a current ball, with a ball on no cell,
// or at the edge, nothing moves. For example, arrow 2 with a ball on cell 7 of a grid 6 across
// aims at cell 8.
void BallSpot::Arrowbtn(const ClipPtr& a) {
  ClipPtr ball = ball_.lock();
  if (!ball || !a || !ball->onStage()) return;
  int j = a->prop("num");
  if (j < 1 || j > 4) return;
  ATemp = &d_.moves[static_cast<std::size_t>(j)];
  int cell = cellOf(ball);
  if (cell == 0) return;
  ATempArr = (*ATemp)[static_cast<std::size_t>(cell)];
  if (ATempArr.empty()) return;  // the edge of the grid
  ClipPtr target = piece("c" + num(ATempArr[0]));
  if (!target) return;
  hitted = false;
  // The pushed ball is tested along with the others, so its shape must not reach into the
  // neighbouring cell, or it would block itself.
  for (int i = 1; i <= kBalls; ++i)
    if (ClipPtr other = piece("b" + num(i)); other && other->overlaps(*target)) hitted = true;
  if (hitted) return;
  // On the cell at once, wherever the two stand in the close-up.
  Point at = target->parent()->localToStage({target->x(), target->y()});
  Point local = ball->parent()->stageToLocal(at);
  ball->setPosition(local.x, local.y);
  CheckFun();
}

// Each ball has a goal of its own: ball 1 on the goal of ball 2 does not count. Called after every
// push that moved a ball, it gives up at the first ball that is not home.
void BallSpot::CheckFun() {
  for (int i = 1; i <= kBalls; ++i) {
    ClipPtr b = piece("b" + num(i));
    ClipPtr goal = piece("c" + num(d_.goal[static_cast<std::size_t>(i)][0]));
    if (!b || !goal || !b->overlaps(*goal)) return;
  }
  if (ClipPtr c = close_.lock()) c->gotoAndPlay("a5");
}

}  // namespace kh::spots

// ---------------------------------------------------------------- what the hint lights

namespace kh::spots {

// The run's counts belong to the close-up StartFun last set up, so any other close-up, label or
// kind of step is left to the base class. While the counts agree, the next key is the entry after
// ORDER_COUNT: at the start that is entry 1. A key that no longer answers taps is not offered.
NextTap OrderTapSpot::nextTap(Room& room, const ClipPtr& closeUp, const solver::Step& step) const {
  if (step.kind != solver::Step::Solve || !puzzle::shows(closeUp, "a2") || close_.lock() != closeUp)
    return Spot::nextTap(room, closeUp, step);
  if (CLICK_COUNT != ORDER_COUNT) {
    // Counting: a wrong tap spoils the run until the keys are set up again.
    if (ClipPtr down = room.child("DownBtn"); down && d_.mode == OrderTapDef::Counting) return {{down}};
    return {};
  }
  if (ORDER_COUNT >= orderLength()) return {};
  ClipPtr key = button(d_.order[static_cast<std::size_t>(ORDER_COUNT + 1)]);
  return key && key->buttonMode() ? NextTap{{key}} : NextTap{};
}

namespace {

// The balls' cells packed five bits a ball (grids of up to kMaxBallCells cells).
constexpr int kCellBits = 5;
// A cell number must fit in its five bits, whose largest value is 31. A larger grid would let one
// ball's number spill into the next ball's bits and mix up arrangements.
static_assert(kMaxBallCells < (1 << kCellBits));
// Ball 1 takes the lowest five bits and entry 0 is ignored. Balls on cells 1, 2, 3 and 4 give 1 +
// 64 + 3072 + 131072 = 134209.
std::uint32_t pack(const std::vector<int>& cells) {
  std::uint32_t k = 0;
  for (int i = 1; i <= kBalls; ++i) k |= static_cast<std::uint32_t>(cells[static_cast<std::size_t>(i)]) << (kCellBits * (i - 1));
  return k;
}

// Calls `f(ball, arrow, cells after)` for every push the grid and the other balls allow.
template <class F>
void eachPush(const std::vector<std::vector<std::vector<int>>>& moves, const std::vector<int>& cells, F f) {
  for (int ball = 1; ball <= kBalls; ++ball)
    for (int dir = 1; dir <= 4; ++dir) {
      const auto& to = moves[static_cast<std::size_t>(dir)][static_cast<std::size_t>(cells[static_cast<std::size_t>(ball)])];
      // The count starts after the unused entry 0. The moving ball needs no exception, since the
      // target always differs from the cell it stands on.
      if (to.empty() || std::count(cells.begin() + 1, cells.end(), to[0])) continue;
      std::vector<int> n = cells;
      n[static_cast<std::size_t>(ball)] = to[0];
      // The callback ends the walk by returning false, which lets nextTap stop at the first push
      // it likes.
      if (!f(ball, dir, std::move(n))) return;
    }
}

}  // namespace

// Pushes are their own undoing (a ball pushed back the other way), so the pushes left from
// any arrangement are the distance from the goal, walked once over every arrangement and
// kept for the spot's life.
const std::vector<std::uint8_t>& BallSpot::pushesLeft() const {
  // An empty table means it has not been worked out yet. Once assigned it has 2 to the power of 20
  // entries, one byte for each packed value of four balls, so the walk runs once per spot, on the
  // first hint that needs it.
  if (!pushesLeft_.empty()) return pushesLeft_;
  pushesLeft_.assign(std::size_t{1} << (kCellBits * kBalls), 0xFF);
  std::vector<int> goal(kBalls + 1, 0);
  for (int i = 1; i <= kBalls; ++i) goal[static_cast<std::size_t>(i)] = d_.goal[static_cast<std::size_t>(i)][0];
  // The walk is breadth first from the goal: arrangements leave the queue in order of distance, so
  // the first time one is reached is by a shortest way, and it is never queued again.
  std::deque<std::vector<int>> queue{goal};
  pushesLeft_[pack(goal)] = 0;
  while (!queue.empty()) {
    std::vector<int> c = queue.front();
    queue.pop_front();
    const std::uint8_t here = pushesLeft_[pack(c)];
    eachPush(d_.moves, c, [&](int, int, std::vector<int> n) {
      std::uint8_t& d = pushesLeft_[pack(n)];
      if (d == 0xFF) {
        // The cap keeps a real distance from turning into 0xFF, the mark for an arrangement not
        // reached: from 254 the sum would be 255, and 254 is stored instead.
        d = static_cast<std::uint8_t>(std::min(254, here + 1));
        queue.push_back(std::move(n));
      }
      return true;
    });
  }
  return pushesLeft_;
}

NextTap BallSpot::nextTap(Room& room, const ClipPtr& closeUp, const solver::Step& step) const {
  if (step.kind != solver::Step::Solve || !puzzle::shows(closeUp, "a4") || close_.lock() != closeUp)
    return Spot::nextTap(room, closeUp, step);
  std::vector<int> at(kBalls + 1, 0);
  for (int i = 1; i <= kBalls; ++i) {
    at[static_cast<std::size_t>(i)] = cellOf(piece("b" + num(i)));
    // A ball that stands on no cell has no place in the table, so there is no hint at all.
    if (at[static_cast<std::size_t>(i)] == 0) return {};
  }
  const std::vector<std::uint8_t>& left = pushesLeft();
  const std::uint8_t now = left[pack(at)];
  if (now == 0 || now == 0xFF) return {};
  NextTap push;
  eachPush(d_.moves, at, [&](int ball, int dir, std::vector<int> n) {
    // Takes the first push that brings the goal one nearer. With 5 pushes left, a push to an
    // arrangement with 4 fits, and one to 6 is passed over. The sum is done in int, so an entry of
    // 0xFF gives 256 and cannot wrap round to 0.
    if (left[pack(n)] + 1 != now) return true;
    ClipPtr b = piece("b" + num(ball)), arrow = piece("d" + num(dir));
    // The current ball already has the arrows' attention, so only the arrow is lit. For another
    // ball both are given, the ball first.
    if (b && arrow) push.clips = ball_.lock() == b ? std::vector<ClipPtr>{arrow} : std::vector<ClipPtr>{b, arrow};
    return false;
  });
  return push;
}

}  // namespace kh::spots

// ---------------------------------------------------------------- steps of the level model

namespace kh::spots {

using solver::Step;

// The step asks for no flag or item, since the four stages can be played from the start.
void ClueSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Look, .what = "play the lamp's four stages -> " + solver::flagText(d_.clueFlag),
           .setFlags = {d_.clueFlag}, .showsClue = true});
}

void OrderTapSpot::steps(const LevelDef&, solver::StepList& out) const {
  // The precondition is a needed flag here because right() refuses every tap without it. The
  // solver must see the same condition the puzzle enforces.
  out.add({.kind = Step::Solve, .what = "tap the keys in order -> " + solver::flagText(d_.solvedFlag),
           .needFlags = {d_.precondition}, .setFlags = {d_.solvedFlag}, .lock = true, .clue = d_.precondition});
  if (d_.offers)
    out.add({.kind = Step::Take, .what = "take " + solver::itemText(d_.offers), .needFlags = {d_.solvedFlag},
             .gain = {d_.offers}});
}

void BallSpot::steps(const LevelDef&, solver::StepList& out) const {
  // The steps are chained by their flags: the item sets `used`, which the solving step needs, and
  // `solved` in turn is needed by the take.
  out.add({.kind = Step::Use, .what = "use " + solver::itemText(d_.needs) + " -> " + solver::flagText(d_.used),
           .item = d_.needs, .needHeld = {d_.needs}, .setFlags = {d_.used}, .useUp = {d_.needs}});
  out.add({.kind = Step::Solve, .what = "push the balls home -> " + solver::flagText(d_.solvedFlag),
           .needFlags = {d_.used}, .setFlags = {d_.solvedFlag}});
  if (d_.offers)
    out.add({.kind = Step::Take, .what = "take " + solver::itemText(d_.offers), .needFlags = {d_.solvedFlag},
             .gain = {d_.offers}});
}

}  // namespace kh::spots

// ---------------------------------------------------------------- the kinds' declarations

namespace kh::spots {
namespace {

using namespace key;

// Puts an unused 0 in front, so the list {3, 1, 2} becomes {0, 3, 1, 2} and the count of taps can
// be used directly as the index.
std::vector<int> oneBasedList(std::vector<int> v) {
  v.insert(v.begin(), 0);
  return v;
}

// The tap area is listed at "a1", "a3", "a5" and "a7", the labels where closeUp arms a tap. The
// labels here and the ones in that method have to be changed together.
const RegisterKind kClue{
    {.name = "clue",
     .meaning = "plays four stages of a picture tap by tap",
     .keys = {flag("sets", "the flag set once the four stages have played")},
     .layout = {.close = {{"a1", {kTapArea}, "stage 1: a tap plays it"},
                          {"a2", {}, "playing"},
                          {"a3", {kTapArea}, "stage 2"},
                          {"a4", {}, "playing"},
                          {"a5", {kTapArea}, "stage 3"},
                          {"a6", {}, "playing"},
                          {"a7", {kTapArea}, "stage 4"},
                          {"a8", {}, "playing"},
                          {"a9", {}, "back to stage 1"}},
                .picture = {{"a1", {}, "the picture"}}},
     .steps = {{Step::Look, "play the four stages -> `sets`", kTapArea, "a1"}},
     .read = [](const Params& p, const SpotPlace& at) { return madeSpot<ClueSpot>(ClueDef{at.name, p.flag("sets")}); }}};

const RegisterKind kOrder{
    {.name = "order",
     .meaning = "taps keys in a set order",
     .keys = {choice("mode", {"strict", "counting"},
                     "strict: a wrong key starts the order over (the sign trymc says so); counting: only the count of right taps in a row matters"),
              whole("buttons", "how many keys, c1..c<buttons>").atLeast(1, "expected at least 1"),
              list("order", "the key of each tap, in order (1 to buttons)"),
              glow("glow", "a tapped key's glow").optional(),
              flag("precondition", "the flag the taps wait for: the clue seen (0: none)").orNone(),
              flag("solved", "the flag set once the order is tapped"),
              itemOrNone("offers", "the item offered once solved (0: none)"),
              whole("glowMs", "how long a tap glows").otherwise(300),
              whole("restartMs", "strict: how long the try-again sign shows").otherwise(300),
              whole("successMs", "from the solving tap to the open label").otherwise(300),
              object("handlers",
                     {text("start", "the start script (default <spot>_StartFun)").optional(),
                      text("click", "a key's tap (default <spot>_ORDER_CLICK)").optional(),
                      text("judge", "the judging of a tap (default checkFun1)").optional()},
                     "the names of the keys' handlers, when they are not the usual ones")
                  .optional()},
     .layout = {.close = {{"a1", {kTapArea}, "closed: a tap opens the keys"},
                          {"a2", {}, "the keys c1..c<buttons> (and trymc, strict)"},
                          {"a3", {}, "opening"},
                          {"a4", {}, "open: the item offered"}},
                .picture = {{"a1", {}, "closed"}, {"a2", {}, "open"}},
                .offeredClose = "a4",
                .offeredPicture = "a2",
                .piecesAt = "a2",
                .piece = "c",
                .countKey = "buttons"},
     .steps = {{Step::Solve, "tap the keys in `order` -> `solved` (once `precondition`)", "c<i>", "a2"},
               {Step::Take, "take `offers`", "obj<k>_0", "a4"}},
     .read = [](const Params& p, const SpotPlace& at) {
       OrderTapDef d;
       d.name = at.name;
       d.mode = p.choice("mode") == "strict" ? OrderTapDef::Strict : OrderTapDef::Counting;
       d.buttons = p.whole("buttons");
       // The number of buttons is read before the order, because it is the upper limit for each
       // key in the list.
       d.order = oneBasedList(p.list("order", 1, d.buttons));
       // The list already has its leading 0, so a size of 1 means no taps were given, and
       // orderLength() would be 0.
       if (d.order.size() < 2) p.fail("order", "expected at least one tap");
       d.glow = p.glow("glow");
       d.precondition = p.flag("precondition", true);
       d.solvedFlag = p.flag("solved");
       d.offers = p.item("offers");
       d.glowMs = p.whole("glowMs");
       d.restartMs = p.whole("restartMs");
       d.successMs = p.whole("successMs");
       // The usual names are filled in first and then serve as the defaults for the `handlers`
       // object, so a level may name just one of them and keep the rest.
       d.startFun = at.name + "_StartFun";
       d.clickFun = at.name + "_ORDER_CLICK";
       d.judgeFun = "checkFun1";
       if (p.has("handlers")) {
         Params h = p.object("handlers");
         d.startFun = h.text("start", d.startFun);
         d.clickFun = h.text("click", d.clickFun);
         d.judgeFun = h.text("judge", d.judgeFun);
         h.checkAllRead({});
       }
       return madeSpot<OrderTapSpot>(d);
     }}};

const RegisterKind kBallsKind{
    {.name = "balls",
     .meaning = "pushes four balls onto their cells",
     .keys = {item("needs", "the item the use target takes"), flag("used", "the flag set as the item goes in"),
              flag("solved", "the flag set once every ball is home"),
              itemOrNone("offers", "the item offered once solved (0: none)"),
              whole("glowMs", "how long a pushed ball glows").otherwise(300), glow("glow", "a ball's glow").optional(),
              object("grid",
                     {whole("cols", "cells across").atLeast(1, "expected at least 1"),
                      whole("rows", "cells down").atLeast(1, "expected at least 1")},
                     "the table's cells c1..c<cols x rows>, row by row"),
              list("goal", "the cell of each ball, one cell per ball")},
     .layout = {.close = {{"a1", {kTapArea}, "closed: a tap opens it"},
                          {"a2", {kUseTarget}, "waiting for the item"},
                          {"a3", {}, "using"},
                          {"a4", {"d1", "d2", "d3", "d4"}, "the table: cells c<i>, balls b<i>, arrows d1..d4 (up, right, down, left)"},
                          {"a5", {}, "solved"},
                          {"a6", {}, "done: the item offered"}},
                .picture = {{"a1", {}, "before"}, {"a2", {}, "the item in"}, {"a3", {}, "solved"}},
                .follows = {{"a2", "a3"}},
                .offeredClose = "a6",
                .offeredPicture = "a3"},
     .steps = {{Step::Use, "use `needs` -> `used`", kUseTarget, "a2"},
               {Step::Solve, "push the balls onto `goal` -> `solved`", "d<i>", "a4"},
               {Step::Take, "take `offers`", "obj<k>_0", "a6"}},
     .read = [](const Params& p, const SpotPlace& at) {
       BallDef d;
       d.name = at.name;
       d.needs = p.item("needs");
       d.used = p.flag("used");
       d.solvedFlag = p.flag("solved");
       d.offers = p.item("offers");
       d.glowMs = p.whole("glowMs");
       d.glow = p.glow("glow");
       Params grid = p.object("grid");
       d.cols = grid.whole("cols");
       d.rows = grid.whole("rows");
       // The limit comes from the five bits per ball in the hint's table. A grid of 6 by 5 has 30
       // cells and passes, while 8 by 4 has 32 and is refused.
       if (d.cols * d.rows > kMaxBallCells)
         grid.fail("rows", "expected a grid of at most " + std::to_string(kMaxBallCells) + " cells in all");
       grid.checkAllRead({});
       // The grid has to be read by now, since cells() gives the highest cell number a goal may
       // have.
       std::vector<int> goal = p.list("goal", 1, d.cells());
       p.expectLength("goal", goal, kBalls, "one cell per ball");
       // The empty first entry lets ball i find its goal at index i, as the balls are numbered
       // from 1.
       d.goal.emplace_back();
       for (int cell : goal) d.goal.push_back({cell});
       d.moves = gridMoves(d.cols, d.rows);
       return madeSpot<BallSpot>(d);
     }}};

}  // namespace
}  // namespace kh::spots
