// The use, lid, reveal, switch and replay spots.
#include "spots/use_spots.h"

#include "spots/kind_decl.h"
#include "spots/spot_kit.h"

namespace kh::spots {

// ---------------------------------------------------------------- use spot

void UseSpot::sceneView(Room& room, const ClipPtr& spot) {
  // Once done, the picture is shown first with no item, then once for each offered item. With
  // offers {4, 7} that makes three calls, for 0, 4 and 7. The first call matters when the list is
  // empty, because the loop alone would then leave the picture unset.
  ClipPtr pic = pictureOf(spot);
  if (!room.flag(d_.done)) {
    showPicture(room, pic, "a1", 0);
    return;
  }
  showPicture(room, pic, "a2", 0);
  for (int k : d_.offers) showPicture(room, pic, "a2", k);
}

// The item goes in at "a1", the use plays at "a2", and "a3" is the resting label with the items on
// offer. One flag, `done`, covers the whole way, so there is no state between the item being used
// and the items being offered.
void UseSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  Room* c = &room;
  awaitItem(room, close, "a1", d_.needs, d_.done, "a3");
  onUse(room, close, "a2", d_.done);
  onLabel(room, close, "a3", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a3");
    // Input is turned on even when there is nothing to offer, so that the player can still leave
    // the close-up.
    c->inputOn();
    if (!d_.offers.empty()) c->offerItems(cu, d_.offers);
  });
}

// ---------------------------------------------------------------- lid spot

void LidSpot::sceneView(Room& room, const ClipPtr& spot) {
  // Two flags give three stages: closed, open, and done. `done` is tested first and `opened` only
  // chooses between the two pictures before it. With shutWhenDone the finished lid goes back to
  // the closed picture "a1", so in the scene it looks like one that was never opened, and no item
  // is passed to it.
  ClipPtr pic = pictureOf(spot);
  if (!room.flag(d_.done)) {
    showPicture(room, pic, room.flag(d_.opened) ? "a2" : "a1", 0);
    return;
  }
  if (!d_.shutWhenDone) {
    showPicture(room, pic, "a3", d_.offers);
    return;
  }
  showPicture(room, pic, "a1", 0);
  // Happens the first time the finished lid is shown shut; later runs find the flag set and skip
  // it. The rebinding depends on this flag, so a lid without `shownDone` never rebinds a spot,
  // whatever `rebind` says.
  if (d_.shownDone && !room.flag(d_.shownDone)) {
    room.setFlag(d_.shownDone);
    if (d_.rebind) room.bindSpot(d_.scene, d_.rebind);
  }
}

void LidSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  Room* c = &room;
  // The tap turns input off before the opening plays, so a second tap cannot interrupt it. The
  // script of "a3" turns it on again when the lid is up.
  awaitTap(room, close, "a1", d_.opened, "a3", d_.name + "_CLICK", [c](const ClipPtr& open) {
    c->closeItemPicture();
    c->inputOff();
    open->gotoAndPlay("a2");
  });
  onUse(room, close, "a2", d_.opened);
  // A lid that is already done goes straight on to "a5" and its use target is not armed again, so
  // the item cannot be asked for twice. Otherwise this is where the input the opening tap switched
  // off comes back, before the target is armed for the needed item.
  onLabel(room, close, "a3", [this, c](const ClipPtr& cu) {
    if (c->flag(d_.done)) {
      cu->gotoAndStop("a5");
      return;
    }
    c->inputOn();
    cu->gotoAndStop("a3");
    c->armUseTarget(below(cu, kUseTarget), d_.needs, cu);
  });
  // The done flag goes with the item: a record written while the lid's animation plays
  // holds the item's effect with it, never the item used up and nothing done. The
  // animation only shows it.
  onUse(room, close, "a4", d_.done);
  // With an item to offer, the close-up waits for the player. With none there is nothing left to
  // do, so input goes off and the view steps down by itself after kSelfCloseMs. The timer captures
  // only the room pointer, not the close-up.
  onLabel(room, close, "a5", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a5");
    if (d_.offers) {
      c->inputOn();
      c->offerItems(cu, {d_.offers});
      return;
    }
    c->inputOff();
    c->after(kSelfCloseMs, [c] { c->stepDown(); });
  });
}

// ---------------------------------------------------------------- reveal spot

void RevealSpot::sceneView(Room& room, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (!pic) return;
  Room* c = &room;
  // There are three cases: already revealed shows the end at "a3", no trigger yet stays on "a1",
  // and otherwise the reveal starts now. `revealed` is tested before the trigger, so once the item
  // has been shown the trigger no longer matters.
  onLabel(room, pic, "a1", [this, c](const ClipPtr& p) {
    if (c->flag(d_.revealed)) {
      p->gotoAndStop("a3");
      return;
    }
    if (!c->flag(d_.trigger)) {
      p->gotoAndStop("a1");
      return;
    }
    c->inputOff();
    // The flag is set as the animation starts, not when it ends. A player who comes back after a
    // reveal that was cut short finds the item there instead of seeing the reveal a second time.
    c->setFlag(d_.revealed);
    p->gotoAndPlay("a2");
  });
  onLabel(room, pic, "a2", [c](const ClipPtr&) { c->inputOff(); });
  // Turns on the input that the reveal switched off. An item already taken must not be seen again,
  // so its clip is hidden: for item 5 that is the clip "obj5_0". The picture itself stays at "a3"
  // either way.
  onLabel(room, pic, "a3", [this, c](const ClipPtr& p) {
    p->gotoAndStop("a3");
    c->inputOn();
    if (c->taken(d_.offers))
      if (ClipPtr o = below(p, "obj" + num(d_.offers) + "_0")) o->setVisible(false);
  });
  // The script of the frame the picture shows runs next: a reveal under way plays on.
}

// The close-up only reads `revealed`; it is the scene picture that sets it. A look before the
// reveal therefore finds the empty "a1", and the item can be offered only after the scene has
// shown it.
void RevealSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  Room* c = &room;
  onLabel(room, close, "a1", [this, c](const ClipPtr& cu) { cu->gotoAndStop(c->flag(d_.revealed) ? "a2" : "a1"); });
  onLabel(room, close, "a2", [this, c](const ClipPtr& cu) {
    cu->gotoAndStop("a2");
    c->offerItems(cu, {d_.offers});
  });
}

// ---------------------------------------------------------------- switch spot

void SwitchSpot::sceneView(Room& room, const ClipPtr& spot) {
  // The later flag is tested first. Throwing the switch requires the item to be in, so `used` is
  // set as well by then and would choose "a2" if it were asked first.
  showPicture(room, pictureOf(spot), room.flag(d_.switched) ? "a3" : room.flag(d_.used) ? "a2" : "a1", 0);
}

// The item goes in at "a1", its use plays at "a2", and the clip waits at "a3" for the tap that
// throws the switch. Having two flags lets a player leave in between: with `used` set the item is
// not needed again and only the throw is left.
void SwitchSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  Room* c = &room;
  awaitItem(room, close, "a1", d_.needs, d_.used, "a3");
  onUse(room, close, "a2", d_.used);
  // The switch keeps the selected item: the player only throws it.
  playOnTap(room, close, "a3", d_.name + "_CLICK", "a4");
  onLabel(room, close, "a4", [c](const ClipPtr&) { c->inputOff(); });
  onLabel(room, close, "a5", [this, c](const ClipPtr& cu) {
    c->inputOff();
    cu->gotoAndStop("a5");
    // `switched` is not set here directly but handed to closeItself together with the callback.
    // The callback runs the scene's scripts again, which is how other spots in the room get to
    // show the change. It captures this spot and the room by pointer, so both must still exist
    // when it runs.
    closeItself(*c, d_.used, d_.switched, [this, c] {
      c->runSceneScripts(d_.scene);
    });
  });
}

// ---------------------------------------------------------------- replay spot

void ReplaySpot::sceneView(Room& room, const ClipPtr& spot) {
  // `solvedElsewhere` belongs to another puzzle: this spot reads it for the picture and never sets
  // it. The close-up does not look at it, so the view can still be played after that puzzle is
  // solved.
  showPicture(room, pictureOf(spot), room.flag(d_.solvedElsewhere) ? "a3" : room.flag(d_.used) ? "a2" : "a1", 0);
}

// After the item has gone in, the close-up is a loop: a tap at "a3" plays "a4", the clip runs to
// "a5", and that sends it back to "a3" for the next tap. It has no final label, so the view can be
// watched as often as the player likes.
void ReplaySpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  Room* c = &room;
  awaitItem(room, close, "a1", d_.needs, d_.used, "a3");
  onUse(room, close, "a2", d_.used);
  playOnTap(room, close, "a3", d_.name + "_CLICK", "a4");
  // The same helper as for the item at "a2", here given the `played` flag. No item is involved in
  // this label.
  onUse(room, close, "a4", d_.played);
  onLabel(room, close, "a5", [](const ClipPtr& cu) { cu->gotoAndStop("a3"); });
}

}  // namespace kh::spots

// ---------------------------------------------------------------- steps of the level model

namespace kh::spots {

using solver::flagText;
using solver::itemText;
using solver::Step;

// The helper is given 0 as the item to take, because this spot can offer several, and the loop
// below adds one take step for each of them.
void UseSpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.done, 0);
  // Marks the use step, which is the last in the list only at this point. After the loop, back()
  // would be a take step whenever something is offered, so this line has to stay above it.
  out.steps.back().showsClue = true;  // a clue card in the close-up fades in as the item is used
  for (int k : d_.offers)
    out.add({.kind = Step::Take, .what = "take " + itemText(k), .needFlags = {d_.done}, .gain = {k}});
}

// The use step is written out here because it also needs the `opened` flag: the lid must be lifted
// before the item can go in. The chain is lift, use, take, and the take is left out when there is
// no item to offer.
void LidSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Tap, .what = "lift the lid -> " + flagText(d_.opened), .setFlags = {d_.opened}});
  out.add({.kind = Step::Use, .what = "use " + itemText(d_.needs) + " -> " + flagText(d_.done), .item = d_.needs,
           .needFlags = {d_.opened}, .needHeld = {d_.needs}, .setFlags = {d_.done}, .useUp = {d_.needs},
           .showsClue = true});
  if (d_.offers)
    out.add({.kind = Step::Take, .what = "take " + itemText(d_.offers), .needFlags = {d_.done}, .gain = {d_.offers}});
}

// This step takes no tap: the scene picture plays the reveal by itself once the trigger is set, so
// the trigger is all it needs. The take step is added without a test for 0, since the declaration
// of this kind requires an item.
void RevealSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Room, .what = "see it revealed -> " + flagText(d_.revealed), .needFlags = {d_.trigger},
           .setFlags = {d_.revealed}});
  out.add({.kind = Step::Take, .what = "take " + itemText(d_.offers), .needFlags = {d_.revealed}, .gain = {d_.offers}});
}

// `switched` is listed under lateFlags and not setFlags, in line with the close-up, where the flag
// is left to closeItself after the lever's animation has played.
void SwitchSpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.used, 0);
  out.add({.kind = Step::Tap, .what = "throw the switch -> " + flagText(d_.switched), .needFlags = {d_.used},
           .lateFlags = {d_.switched}});
}

// The step needs only `used`. The flag of the other puzzle is not part of it, because it changes
// the scene picture and not what can be done here.
void ReplaySpot::steps(const LevelDef&, solver::StepList& out) const {
  solver::useAndTake(out, d_.needs, d_.used, 0);
  out.add({.kind = Step::Look, .what = "play the view -> " + flagText(d_.played), .needFlags = {d_.used},
           .setFlags = {d_.played}, .showsClue = true});
}

}  // namespace kh::spots

// ---------------------------------------------------------------- the kinds' declarations

namespace kh::spots {
namespace {

using namespace key;

// The item names under "a3" follow the pattern "obj<k>_0", so offers {4, 7} stand for the clips
// obj4_0 and obj7_0.
const RegisterKind kUse{
    {.name = "use",
     .meaning = "uses an item on it; it offers what lay inside",
     .keys = {item("needs", "the item the use target takes"), flag("done", "the flag set as the item goes in"),
              items("offers", "the items offered once done: one, a list, or 0 (none)")},
     .layout = {.close = {{"a1", {kUseTarget}, "waiting for the item"}, {"a2", {}, "using"}, {"a3", {}, "done: the items offered"}},
                .picture = {{"a1", {}, "before"}, {"a2", {}, "once done"}},
                .follows = {{"a1", "a2"}},
                .offeredClose = "a3",
                .offeredPicture = "a2"},
     .steps = {{Step::Use, "use `needs` -> `done`", kUseTarget, "a1"}, {Step::Take, "take each of `offers`", "obj<k>_0", "a3"}},
     .read = [](const Params& p, const SpotPlace& at) {
       return madeSpot<UseSpot>(UseDef{at.name, p.item("needs"), p.flag("done"), p.items("offers")});
     }}};

// The spot is built from its flag alone and needs neither its name nor its place in the scene, so
// the second parameter has no name.
const RegisterKind kLook{{.name = "look",
                          .meaning = "opens it and reads it",
                          .keys = {flag("sets", "the flag set on opening it")},
                          .layout = {.close = {{"a1", {}, "what there is to read"}}, .picture = {}},
                          .steps = {{Step::Look, "open it -> `sets`", "", ""}},
                          .read = [](const Params& p, const SpotPlace&) { return madeSpot<LookSpot>(p.flag("sets")); }}};

// `shownDone` and `rebind` are read whether or not shutWhenDone is set, but sceneView gets to them
// only when it is. On a lid that stays open they have no effect.
const RegisterKind kLid{
    {.name = "lid",
     .meaning = "opens a lid, then uses an item",
     .keys = {flag("opened", "the flag set as the lid opens"), item("needs", "the item the use target takes"),
              flag("done", "the flag set as the item goes in"),
              itemOrNone("offers", "the item offered once done (0: none, the close-up closes itself)"),
              boolean("shutWhenDone", "the scene picture shows it shut again once done").otherwise(false),
              flagOrNone("shownDone", "with shutWhenDone: the flag set the first time it shows shut"),
              whole("rebind", "with shutWhenDone: the spot of the scene bound again then (0: none)").otherwise(0)},
     .layout = {.close = {{"a1", {kTapArea}, "closed: a tap lifts the lid"},
                          {"a2", {}, "opening"},
                          {"a3", {kUseTarget}, "waiting for the item"},
                          {"a4", {}, "using"},
                          {"a5", {}, "done: the item offered"}},
                .picture = {{"a1", {}, "closed"}, {"a2", {}, "open"}, {"a3", {}, "done"}},
                .follows = {{"a3", "a4"}},
                .offeredClose = "a5",
                .offeredPicture = "a3"},
     .steps = {{Step::Tap, "lift the lid -> `opened`", kTapArea, "a1"},
               {Step::Use, "use `needs` -> `done`", kUseTarget, "a3"},
               {Step::Take, "take `offers`", "obj<k>_0", "a5"}},
     .read = [](const Params& p, const SpotPlace& at) {
       // The scene number comes from the spot's place in the level, not from its parameters. It is
       // kept because rebinding needs the scene as well as the number of the spot.
       LidDef d{.name = at.name, .opened = p.flag("opened"), .needs = p.item("needs"), .done = p.flag("done"),
                .offers = p.item("offers"), .shutWhenDone = p.boolean("shutWhenDone"), .scene = at.scene,
                .shownDone = p.flag("shownDone"), .rebind = p.whole("rebind")};
       // Checks the spot number while the level is read, instead of leaving a wrong one until the
       // lid is done in play. In a scene with 6 spots, 6 passes and 7 is refused; 0 passes too, as
       // it means no rebinding.
       if (d.rebind > at.sceneSpots) p.fail("rebind", "scene " + std::to_string(at.scene) + " has no spot " + std::to_string(d.rebind));
       return madeSpot<LidSpot>(d);
     }}};

// The reveal step names no clip and no label, because nothing is tapped for it. Only the take has
// a place, the close-up's "a2".
const RegisterKind kReveal{
    {.name = "reveal",
     .meaning = "sees an item appear once a flag is set",
     .keys = {flag("trigger", "the flag that reveals it"), flag("revealed", "the flag set once revealed"),
              item("offers", "the item revealed")},
     .layout = {.close = {{"a1", {}, "empty"}, {"a2", {}, "the item offered"}},
                .picture = {{"a1", {}, "before"}, {"a2", {}, "revealing"}, {"a3", {}, "revealed"}},
                .offeredClose = "a2",
                .offeredPicture = "a3"},
     .steps = {{Step::Room, "see it revealed once `trigger` -> `revealed`", "", ""},
               {Step::Take, "take `offers`", "obj<k>_0", "a2"}},
     .read = [](const Params& p, const SpotPlace& at) {
       return madeSpot<RevealSpot>(RevealDef{at.name, p.flag("trigger"), p.flag("revealed"), p.item("offers")});
     }}};

// The scene number is passed on to the spot along with its flags, since the scripts to run again
// after the throw are those of the spot's own scene.
const RegisterKind kSwitch{
    {.name = "switch",
     .meaning = "puts an item in, throws a lever; the room's scripts run again",
     .keys = {item("needs", "the item the use target takes"), flag("used", "the flag set as the item goes in"),
              flag("switched", "the flag set once the lever is thrown")},
     .layout = {.close = {{"a1", {kUseTarget}, "waiting for the item"},
                          {"a2", {}, "using"},
                          {"a3", {kTapArea}, "the lever"},
                          {"a4", {}, "switching"},
                          {"a5", {}, "done"}},
                .picture = {{"a1", {}, "before"}, {"a2", {}, "the item in"}, {"a3", {}, "switched"}},
                .follows = {{"a1", "a2"}}},
     .steps = {{Step::Use, "use `needs` -> `used`", kUseTarget, "a1"},
               {Step::Tap, "throw the switch -> `switched`", kTapArea, "a3"}},
     .read = [](const Params& p, const SpotPlace& at) {
       return madeSpot<SwitchSpot>(SwitchDef{at.name, at.scene, p.item("needs"), p.flag("used"), p.flag("switched")});
     }}};

// The tap area is listed at "a3" alone, the one label the loop comes back to; "a4" and "a5" pass
// without a tap.
const RegisterKind kReplay{
    {.name = "replay",
     .meaning = "mends it with an item, then plays its view again and again",
     .keys = {item("needs", "the item the use target takes"), flag("used", "the flag set as the item goes in"),
              flag("played", "the flag set each time the view plays"),
              flag("solvedElsewhere", "the flag of the puzzle the view tells of; the picture shows it solved")},
     .layout = {.close = {{"a1", {kUseTarget}, "waiting for the item"},
                          {"a2", {}, "using"},
                          {"a3", {kTapArea}, "the view: a tap plays it"},
                          {"a4", {}, "playing"},
                          {"a5", {}, "its end, back to a3"}},
                .picture = {{"a1", {}, "before"}, {"a2", {}, "mended"}, {"a3", {}, "the puzzle solved"}},
                .follows = {{"a1", "a2"}}},
     .steps = {{Step::Use, "use `needs` -> `used`", kUseTarget, "a1"},
               {Step::Look, "play the view -> `played`", kTapArea, "a3"}},
     .read = [](const Params& p, const SpotPlace& at) {
       return madeSpot<ReplaySpot>(
           ReplayViewDef{at.name, p.item("needs"), p.flag("used"), p.flag("played"), p.flag("solvedElsewhere")});
     }}};

}  // namespace
}  // namespace kh::spots
