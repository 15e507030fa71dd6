// The dial lock: the spot's scene picture, the close-up's closed, face, opening and open
// labels, the dial (or button) taps and the opening.
#include "puzzles/dial_lock.h"

#include "model/room.h"

namespace kh {

namespace {
// Builds the prefix of the spot's clips: spot 2 gives "m2", so its scene picture is looked up as
// "m2_2" and its close-up as "m2_1".
std::string spotName(const DialDef& d) { return "m" + std::to_string(d.spot); }
}  // namespace

// The picture is set from the solved flag on each call, so a solved lock shows open however the
// spot is reached. Without the picture the method returns early and leaves the level-clip child
// alone too.
void DialLock::sceneView(Room& room, const ClipPtr& spot) {
  room_ = &room;
  ClipPtr pic = spot ? spot->child(spotName(d_) + "_2") : nullptr;
  if (!pic) return;
  if (!room.flag(d_.solvedFlag)) {
    pic->gotoAndStop("a1");
    return;
  }
  pic->gotoAndStop("a2");
  for (int k : d_.offered)
    if (room.taken(k))
      if (ClipPtr o = puzzle::findBelow(pic, "obj" + std::to_string(k) + "_0")) o->setVisible(false);
  if (!d_.solvedLevelChild.empty())
    if (ClipPtr c = room.child(d_.solvedLevelChild)) c->gotoAndStop(2);
}

void DialLock::closeUp(Room& room, const ClipPtr& spot) {
  if (spot) host(room, spot->child(spotName(d_) + "_1"));
}

void DialLock::host(Room& room, const ClipPtr& closeUp) {
  if (!closeUp) return;
  room_ = &room;
  // The clip keeps these scripts, so they hold it weakly; a strong pointer here would make the
  // clip own itself and never be freed.
  std::weak_ptr<Clip> weak = closeUp;
  Owner o = room.own();
  closeUp->addFrameScript(d_.closedLabel, [this, weak] {
    if (ClipPtr c = weak.lock()) closedScript(c);
  }, o);
  hostFace(room, closeUp);
  closeUp->addFrameScript(d_.openLabel, [this, weak] {
    if (ClipPtr c = weak.lock()) openScript(c);
  }, o);
}

// Called alone by a spot that handles its closed and open labels itself; host adds those two
// around it.
void DialLock::hostFace(Room& room, const ClipPtr& closeUp) {
  if (!closeUp) return;
  room_ = &room;
  std::weak_ptr<Clip> weak = closeUp;
  Owner o = room.own();
  closeUp->addFrameScript(d_.faceLabel, [this, weak] {
    if (ClipPtr c = weak.lock()) faceScript(c);
  }, o);
  closeUp->addFrameScript(d_.openingLabel, [this, weak] {
    if (ClipPtr c = weak.lock()) openingScript(c);
  }, o);
}

void DialLock::follow(const ClipPtr& closeUp, const std::string& bodyLabel, bool play) {
  ClipPtr body = closeUp->child(kPuzzleChild);
  // The lock's own picture is optional, and so is each of its labels: without them the close-up
  // carries on with its own frames.
  if (!body || !body->frameOf(bodyLabel)) return;
  if (!play) {
    body->gotoAndStop(bodyLabel);
    return;
  }
  std::weak_ptr<Clip> weak = body;
  // Playback started below would run on past the open picture; this script stops it there.
  body->addFrameScript("open", [weak] {
    if (ClipPtr b = weak.lock()) b->gotoAndStop("open");
  }, room_->own());
  body->gotoAndPlay(bodyLabel);
}

// A solved lock skips straight to its open label. Otherwise the close-up waits here for one tap,
// on its own tap area or, failing that, on the one inside the lock's picture.
void DialLock::closedScript(const ClipPtr& c) {
  if (room_->flag(d_.solvedFlag)) {
    c->gotoAndStop(d_.openLabel);
    return;
  }
  c->gotoAndStop(d_.closedLabel);
  follow(c, "shut");
  ClipPtr click = c->child(kTapArea);
  if (ClipPtr body = c->child(kPuzzleChild); !click && body) click = body->child(kTapArea);  // the picture's cover
  if (!click) return;
  click->setButtonMode(true);
  std::weak_ptr<Clip> weak = c;
  click->onTap(clickName(), [this, weak](const PointerEvent& ev) {
    ClipPtr close = weak.lock();
    if (!close) return;
    // The tap works once: the handler goes before CLICK moves the close-up on, and closedScript
    // puts it back the next time the closed label runs.
    ev.currentTarget->setButtonMode(false);
    ev.currentTarget->offTap(clickName(), room_->own());
    CLICK(close);
  }, room_->own());
}

// The deeper view opened here is closed again by solve or by openingScript, depending on the
// timing.
void DialLock::CLICK(const ClipPtr& c) {
  room_->openDeeperView(c);
  c->gotoAndStop(d_.faceLabel);
}

ClipPtr DialLock::dial(int k) const {
  ClipPtr h = holder_.lock();
  return h ? h->child("c" + std::to_string(k)) : nullptr;
}

// Every entry to the face starts afresh: counters at zero and dials on frame 1, so a half-set
// combination is not kept.
void DialLock::faceScript(const ClipPtr& c) {
  if (room_->flag(d_.solvedFlag)) {
    c->gotoAndStop(d_.openLabel);
    return;
  }
  c->gotoAndStop(d_.faceLabel);
  if (d_.inputOnAtFace) room_->inputOn();
  follow(c, "face");
  close_ = c;
  holder_ = puzzle::pieces(c);
  solving_ = false;
  Count = CheckCount = 0;
  Owner o = room_->own();
  for (int k = 1; k <= d_.count; ++k) {
    ClipPtr dl = dial(k);
    if (!dl) continue;
    // NUM_CHANGE_FUN reads this number back in ordered mode to tell which button was pressed.
    dl->setProp("num", k);
    dl->gotoAndStop(1);  // a dial on its first face; an ordered button without its mark
    dl->clearGlows();
    dl->setButtonMode(true);
    dl->onTap(dialTapName(), [this](const PointerEvent& ev) { NUM_CHANGE_FUN(ev.currentTarget); }, o);
  }
}

void DialLock::NUM_CHANGE_FUN(const ClipPtr& dl) {
  if (solving_ || !dl) return;
  if (d_.mode == DialDef::Dials) {
    // One face further; past the last face the dial shows its first again.
    int next = dl->currentFrame() + 1;
    // With 6 faces, a tap on face 3 shows 4, and a tap on face 6 gives 7, which wraps to 1.
    dl->gotoAndStop(next > d_.faces ? 1 : next);
    room_->playEffect("Dial");
    int count = 0;
    for (int k = 1; k <= d_.count; ++k) {
      ClipPtr x = dial(k);
      // While the precondition flag is unset no dial counts, so the dials still turn but the lock
      // stays shut. The row is checked only on a tap.
      if (x && x->currentFrame() == d_.target[k] && room_->flag(d_.precondition)) ++count;
    }
    if (count == d_.count) solve();
    return;
  }
  ++Count;
  int k = dl->prop("num");
  // Count is already the step being tried: with a target of {0, 3, 1, 2} the first press must be
  // button 3, the second button 1. The range test comes first so that the table is not read past
  // its end.
  if (Count <= d_.count && k == d_.target[Count] && room_->flag(d_.precondition)) {
    ++CheckCount;
    puzzle::onlyGlow(dl, d_.answerGlow);
    if (dl->totalFrames() >= 3) dl->gotoAndStop(2);  // the tick beside the green
  } else {
    // A wrong press loses the whole sequence, so the next press is tried as step 1 again.
    Count = CheckCount = 0;
    puzzle::onlyGlow(dl, d_.errorGlow);
    if (dl->totalFrames() >= 3) dl->gotoAndStop(3);  // the cross beside the red
    room_->inputOff();
    room_->after(d_.errorBlockMs, [this] { RemGlowFun(); });
  }
  if (CheckCount == d_.count) solve();
}

// Clears the green marks of earlier right presses along with the red one, and gives back the input
// that the wrong press took.
void DialLock::RemGlowFun() {
  room_->inputOn();
  for (int k = 1; k <= d_.count; ++k)
    if (ClipPtr x = dial(k)) {
      x->clearGlows();
      x->gotoAndStop(1);
    }
}

void DialLock::solve() {
  // Stays set until faceScript runs again; meanwhile NUM_CHANGE_FUN ignores taps and nextMove
  // offers none.
  solving_ = true;
  for (int k = 1; k <= d_.count; ++k)
    if (ClipPtr x = dial(k)) {
      x->offTap(dialTapName(), room_->own());
      x->setButtonMode(false);
    }
  room_->inputOff();
  room_->playEffect("Unlock");
  // With AtSolve the lock counts as solved before the delay and the opening have played; with
  // AtOpening the flag and the closing of the deeper view wait for openingScript.
  if (d_.timing == DialDef::AtSolve) room_->setFlag(d_.solvedFlag);
  if (d_.usedUp) room_->useUpItem(d_.usedUp);
  if (d_.timing == DialDef::AtSolve) room_->closeDeeperView();
  std::weak_ptr<Clip> weak = close_;
  room_->after(d_.delayMs, [weak, label = d_.openingLabel] {
    if (ClipPtr c = weak.lock()) c->gotoAndPlay(label);
  });
}

void DialLock::openingScript(const ClipPtr& c) {
  room_->inputOff();
  if (d_.timing == DialDef::AtOpening) {
    room_->setFlag(d_.solvedFlag);
    room_->closeDeeperView();
  }
  // The green glows of the right presses last until the lock opens.
  if (d_.mode == DialDef::Ordered)
    for (int k = 1; k <= d_.count; ++k)
      if (ClipPtr x = dial(k)) {
        x->clearGlows();
        x->gotoAndStop(1);
      }
  follow(c, "opening", true);
}

void DialLock::openScript(const ClipPtr& c) {
  c->gotoAndStop(d_.openLabel);
  // Ends the input block begun in solve and renewed in openingScript.
  room_->inputOn();
  follow(c, "open");
  if (!d_.offered.empty()) room_->offerItems(c, d_.offered);
}

}  // namespace kh

namespace kh {

NextTap DialLock::nextMove(const ClipPtr& closeUp) const {
  if (solving_) return {};
  // holder_ is set by faceScript, so a mismatch means the dials of this close-up are not set up
  // yet and the cover tap comes first.
  if (!puzzle::shows(closeUp, d_.faceLabel) || holder_.lock() != closeUp) {
    ClipPtr click = tappableBelow(closeUp, kTapArea);
    return click && click->buttonMode() ? NextTap{{click}} : NextTap{};
  }
  if (d_.mode == DialDef::Dials) {
    for (int k = 1; k <= d_.count; ++k)
      if (ClipPtr x = dial(k); x && x->currentFrame() != d_.target[static_cast<std::size_t>(k)]) return {{x}};
    return {};
  }
  // A wrong press clears the row a moment later; until then there is nothing to press.
  if (CheckCount != Count || Count >= d_.count) return {};
  // Count is the number of presses made, so after two right presses this is the button of step 3.
  ClipPtr next = dial(d_.target[static_cast<std::size_t>(Count + 1)]);
  return next ? NextTap{{next}} : NextTap{};
}

// Takes needs by value because the precondition is appended to it. Each item inside becomes its
// own step, which waits only for the solved flag.
void DialLock::steps(solver::StepList& out, std::vector<int> needs) const {
  using solver::Step;
  if (d_.precondition) needs.push_back(d_.precondition);
  Step solve{.kind = Step::Solve, .what = "open the lock -> " + solver::flagText(d_.solvedFlag), .needFlags = needs};
  // At its solving tap, or only once its opening has played.
  (d_.timing == DialDef::AtSolve ? solve.setFlags : solve.lateFlags).push_back(d_.solvedFlag);
  if (d_.usedUp) solve.useUp.push_back(d_.usedUp);
  solve.lock = true;
  solve.clue = d_.precondition;
  out.add(std::move(solve));
  for (int k : d_.offered)
    out.add({.kind = Step::Take, .what = "take " + solver::itemText(k), .needFlags = {d_.solvedFlag}, .gain = {k}});
}

}  // namespace kh
