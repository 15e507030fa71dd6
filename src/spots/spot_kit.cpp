/*
 * Wires close-ups and scene pictures to the room's flags through frame scripts, so a label decides
 * what to show when it is reached, not when its script is registered. The waiting and using
 * helpers all register through onLabel, and those that wait for a tap add armClick on top. Scripts
 * and taps hold their clip weakly and the Room as a plain pointer, registered under room.own().
 */
#include "spots/spot_kit.h"

#include "model/spot.h"

#include "puzzles/puzzle_kit.h"

namespace kh::spots {

std::string num(int n) { return std::to_string(n); }

ClipPtr closeUpOf(const ClipPtr& spot) { return spot ? spot->child(spot->name() + "_1") : nullptr; }
ClipPtr pictureOf(const ClipPtr& spot) { return spot ? spot->child(spot->name() + "_2") : nullptr; }
ClipPtr below(const ClipPtr& view, const std::string& name) { return puzzle::findBelow(view, name); }

void onLabel(Room& room, const ClipPtr& clip, const std::string& label,
             std::function<void(const ClipPtr&)> script) {
  if (!clip) return;
  // Weak, because a ClipPtr captured here would let a clip's own script keep that clip alive.
  std::weak_ptr<Clip> weak = clip;
  clip->addFrameScript(label, [weak, script = std::move(script)] {
    if (ClipPtr c = weak.lock()) script(c);
  }, room.own());
}

void armClick(Room& room, const ClipPtr& closeUp, const std::string& handler,
              std::function<void(const ClipPtr&)> then) {
  ClipPtr click = below(closeUp, kTapArea);
  if (!click) return;
  std::weak_ptr<Clip> weak = closeUp;
  Room* c = &room;
  click->setButtonMode(true);
  click->onTap(handler, [c, weak, handler, then = std::move(then)](const PointerEvent& ev) {
    // The tap is disarmed before `then` runs. If `then` leads back to a label that arms the same
    // handler name, disarming afterwards would strip the new tap.
    ev.currentTarget->setButtonMode(false);
    ev.currentTarget->offTap(handler, c->own());
    if (ClipPtr close = weak.lock()) then(close);
  }, room.own());
}

void awaitItem(Room& room, const ClipPtr& closeUp, const std::string& label, int needs, int done,
               const std::string& doneLabel) {
  Room* c = &room;
  onLabel(room, closeUp, label, [c, label, needs, done, doneLabel](const ClipPtr& cu) {
    // `done` is tested first, so 0 never reaches the flag lookup and the label always waits.
    if (done && c->flag(done)) {
      cu->gotoAndStop(doneLabel);
      return;
    }
    cu->gotoAndStop(label);
    c->armUseTarget(below(cu, kUseTarget), needs, cu);
  });
}

void awaitTap(Room& room, const ClipPtr& closeUp, const std::string& label, int done,
              const std::string& doneLabel, const std::string& handler, std::function<void(const ClipPtr&)> then) {
  Room* c = &room;
  onLabel(room, closeUp, label, [c, label, done, doneLabel, handler, then = std::move(then)](const ClipPtr& cu) {
    if (done && c->flag(done)) {
      cu->gotoAndStop(doneLabel);
      return;
    }
    cu->gotoAndStop(label);
    armClick(*c, cu, handler, then);
  });
}

void playOnTap(Room& room, const ClipPtr& closeUp, const std::string& label, const std::string& handler,
               const std::string& next) {
  Room* c = &room;
  onLabel(room, closeUp, label, [c, label, handler, next](const ClipPtr& cu) {
    c->inputOn();
    cu->gotoAndStop(label);
    armClick(*c, cu, handler, [c, next](const ClipPtr& view) {
      // Input goes off before the animation starts, so no further tap lands while it plays.
      c->inputOff();
      view->gotoAndPlay(next);
    });
  });
}

void onUse(Room& room, const ClipPtr& closeUp, const std::string& label, int flag) {
  Room* c = &room;
  // The flag is set on reaching the label, not when the animation ends.
  onLabel(room, closeUp, label, [c, flag](const ClipPtr&) {
    c->inputOff();
    c->setFlag(flag);
  });
}

void showPicture(Room& room, const ClipPtr& picture, const std::string& label, int offered) {
  if (!picture) return;
  picture->gotoAndStop(label);
  // Offered item 7 hides "obj7_0"; 0 skips the lookup.
  if (offered && room.taken(offered))
    if (ClipPtr o = below(picture, "obj" + num(offered) + "_0")) o->setVisible(false);
}

void showHit1(const ClipPtr& view, bool in) {
  if (ClipPtr h = view ? view->child("hit1") : nullptr) h->gotoAndStop(in ? "a2" : "a1");
}

void closeItself(Room& room, int start, int done, std::function<void()> before) {
  if (!room.flag(start) || room.flag(done)) return;
  Room* c = &room;
  room.after(kSelfCloseMs, [c, done, before = std::move(before)] {
    // `before` runs with the done flag already set and the view still open.
    c->setFlag(done);
    if (before) before();
    c->stepDown();
  });
}

}  // namespace kh::spots
