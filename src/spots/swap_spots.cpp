// The tap swap spot, the item swap spot and the tap-and-item swap spot.
#include "spots/swap_spots.h"

#include "spots/kind_decl.h"
#include "spots/spot_kit.h"

namespace kh::spots {

// ---------------------------------------------------------------- tap swap spot

void TapSwapSpot::sceneView(Room& room, const ClipPtr& spot) {
  // The reward is passed only once solved; the unsolved picture passes 0, so no item picture is
  // looked for on it.
  const SwapDef& d = *def_;
  if (room.flag(d.solvedFlag))
    showPicture(room, pictureOf(spot), "a2", d.reward);
  else
    showPicture(room, pictureOf(spot), "a1", 0);
}

void TapSwapSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  if (!close) return;
  Room* c = &room;
  // The scripts keep a reference into the definition, which def_ holds, so it stays valid as long
  // as this spot does.
  const SwapDef& d = *def_;
  // The solved flag serves as `done`, so a solved spot skips its cover and goes straight to the
  // end label. Otherwise the tap closes the item picture and opens the deeper view before moving
  // to the setup label, where the hosted puzzle takes over.
  awaitTap(room, close, "a1", d.solvedFlag, d.endLabel, d.name + "_CLICK", [c, &d](const ClipPtr& open) {
    c->closeItemPicture();
    c->openDeeperView(open);
    open->gotoAndStop(d.setupLabel);
  });
  // The setup label (the tiles, or on to the end once solved), success and end belong to
  // the puzzle.
  puzzle_.host(room, close);
}

// ---------------------------------------------------------------- item swap spot

void ItemSwapSpot::sceneView(Room& room, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  if (room.flag(def_->solvedFlag)) {
    showPicture(room, pic, "a2", def_->reward);
    return;
  }
  showPicture(room, pic, "a1", 0);
  // Only the unsolved picture carries hit1, so the solved branch returns before this. Here it
  // tells "item in" from "item still missing" while the picture stays on "a1".
  showHit1(pic, room.flag(d_.used));
}

void ItemSwapSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  if (!close) return;
  Room* c = &room;
  const SwapDef& p = *def_;
  // Written out instead of using awaitTap, because hit1 has to be set while the label rests and
  // the tap has three possible targets. With `used` set and the puzzle unsolved, hit1 shows "a2"
  // and the tap goes to "a4"; with neither flag set it goes to "a2" to wait for the item.
  onLabel(room, close, "a1", [this, c, &p](const ClipPtr& cu) {
    if (c->flag(p.solvedFlag)) {
      cu->gotoAndStop(p.endLabel);
      return;
    }
    cu->gotoAndStop("a1");
    showHit1(cu, c->flag(d_.used));
    armClick(*c, cu, p.name + "_CLICK", [this, c, &p](const ClipPtr& open) {
      c->closeItemPicture();
      c->openDeeperView(open);
      // The flags are read again at the tap, furthest state first: a solved spot has its `used`
      // flag set too, so testing `used` first would reopen the setup label instead of the end.
      if (c->flag(p.solvedFlag))
        open->gotoAndStop(p.endLabel);
      else if (c->flag(d_.used))
        open->gotoAndStop(p.setupLabel);
      else
        open->gotoAndStop("a2");
    });
  });
  // No done flag is given, since the tap on "a1" already sends a spot with the item in past this
  // label.
  awaitItem(room, close, "a2", d_.needs, 0, "");
  onUse(room, close, "a3", d_.used);
  // "a4" (the tiles, or on to "a6" once solved), "a5" and "a6" belong to the puzzle.
  puzzle_.host(room, close);
}

// ---------------------------------------------------------------- tap-and-item swap spot

void TapUseSwapSpot::sceneView(Room& room, const ClipPtr& spot) {
  ClipPtr pic = pictureOf(spot);
  // Solved is tested before used because both flags are set by then. The opened flag is not looked
  // at: a spot that is open but still lacks its item keeps showing "a1".
  if (room.flag(def_->solvedFlag))
    showPicture(room, pic, "a3", def_->reward);
  else
    showPicture(room, pic, room.flag(d_.used) ? "a2" : "a1", 0);
}

void TapUseSwapSpot::closeUp(Room& room, const ClipPtr& spot) {
  ClipPtr close = closeUpOf(spot);
  if (!close) return;
  Room* c = &room;
  // Each label checks only its own flag and hands on to the next, so a return visit walks to the
  // furthest state. With `opened` and `used` set, "a1" goes to "a2", whose script goes on to "a4";
  // the puzzle then decides between tiles and end. No deeper view is opened on the way.
  awaitTap(room, close, "a1", d_.opened, "a2", def_->name + "_CLICK", [this, c](const ClipPtr& open) {
    c->setFlag(d_.opened);
    open->gotoAndStop("a2");
  });
  awaitItem(room, close, "a2", d_.needs, d_.used, def_->setupLabel);
  onUse(room, close, "a3", d_.used);
  // "a4" (set up the tiles, or on to "a6" once solved), "a5" and "a6" belong to the puzzle.
  puzzle_.host(room, close);
}

}  // namespace kh::spots

// ---------------------------------------------------------------- steps of the level model

namespace kh::spots {

using solver::Step;

// The cover tap sets no flag, so it adds no step of its own and the puzzle's steps are the whole
// list.
void TapSwapSpot::steps(const LevelDef&, solver::StepList& out) const { puzzle_.steps(out); }

// The item must be held and is used up by the step. The puzzle's steps are given the `used` flag,
// the state that leads to the tiles in closeUp; keep the two in agreement.
void ItemSwapSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Use, .what = "use " + solver::itemText(d_.needs) + " -> " + solver::flagText(d_.used),
           .item = d_.needs, .needHeld = {d_.needs}, .setFlags = {d_.used}, .useUp = {d_.needs}});
  puzzle_.steps(out, {d_.used});
}

// The steps chain through flags: the tap sets `opened`, the use needs `opened` and sets `used`,
// and the puzzle's steps are given `used`. This mirrors the order of labels in closeUp.
void TapUseSwapSpot::steps(const LevelDef&, solver::StepList& out) const {
  out.add({.kind = Step::Tap, .what = "open it -> " + solver::flagText(d_.opened), .setFlags = {d_.opened}});
  out.add({.kind = Step::Use, .what = "use " + solver::itemText(d_.needs) + " -> " + solver::flagText(d_.used),
           .item = d_.needs, .needFlags = {d_.opened}, .needHeld = {d_.needs}, .setFlags = {d_.used},
           .useUp = {d_.needs}});
  puzzle_.steps(out, {d_.used});
}

}  // namespace kh::spots

// ---------------------------------------------------------------- the kinds' declarations

namespace kh::spots {
namespace {

using namespace key;

// In order: the setup, success and end labels, then true for the kinds whose closeUp calls
// openDeeperView. The names must match the layouts declared below and the labels used in the
// closeUp methods.
constexpr SwapLabels kDeeperView{"a2", "a3", "a4", true};  // the puzzle right behind the cover
constexpr SwapLabels kBehindItem{"a4", "a5", "a6", true};  // the puzzle after the item's labels
constexpr SwapLabels kInCloseUp{"a4", "a5", "a6", false};  // the same, in the close-up itself

// Puts a kind's own keys ahead of the shared swap keys, so itemSwap lists `needs` and `used`
// first.
std::vector<KeyDecl> withSwap(std::vector<KeyDecl> own) {
  std::vector<KeyDecl> all = swapKeys();
  all.insert(all.begin(), own.begin(), own.end());
  return all;
}

template <class S, class D>
SpotMade swapMade(const D& d, std::shared_ptr<const SwapDef> def) {
  // Every call of the maker builds a new spot with its own puzzle, while all of them share the one
  // constant definition. The explicit conversion gives the lambda the return type unique_ptr<Spot>
  // instead of one for S.
  SpotMade m{[d, def] { return std::unique_ptr<Spot>(std::make_unique<S>(d, def)); }, {def}, {}};
  return m;
}

const RegisterKind kSwap{
    {.name = "swap",
     .meaning = "taps the cover; trades tiles in a deeper view",
     .keys = swapKeys(),
     .layout = {.close = {{"a1", {kTapArea}, "the cover: a tap opens the puzzle"},
                          {"a2", {}, "the tiles m1..m<tiles>"},
                          {"a3", {}, "solved"},
                          {"a4", {}, "the end: the item offered"}},
                .picture = {{"a1", {}, "unsolved"}, {"a2", {}, "solved"}},
                .offeredClose = "a4",
                .offeredPicture = "a2",
                .piecesAt = "a2",
                .piece = "m",
                .countKey = "tiles"},
     .steps = {{Step::Solve, "trade the tiles into `solution` -> `solved`", "m<i>", "a2"},
               {Step::Take, "take `offers`", "obj<k>_0", "a4"}},
     .read = [](const Params& p, const SpotPlace& at) {
       // Built by hand because TapSwapSpot takes the definition alone, while swapMade also passes
       // a struct of the kind's own numbers.
       auto def = std::make_shared<const SwapDef>(readSwap(p, at, kDeeperView));
       return SpotMade{[def] { return std::unique_ptr<Spot>(std::make_unique<TapSwapSpot>(def)); }, {def}, {}};
     }}};

const RegisterKind kItemSwap{
    {.name = "itemSwap",
     .meaning = "uses an item first, then trades tiles",
     .keys = withSwap({item("needs", "the item the use target takes"), flag("used", "the flag set as the item goes in")}),
     .layout = {.close = {{"a1", {kTapArea, "hit1"}, "closed: a tap goes to the furthest state reached"},
                          {"a2", {kUseTarget}, "waiting for the item"},
                          {"a3", {}, "the item goes in"},
                          {"a4", {}, "the tiles m1..m<tiles>"},
                          {"a5", {}, "solved"},
                          {"a6", {}, "the end: the item offered"}},
                .picture = {{"a1", {"hit1"}, "unsolved (hit1 on a2 once the item is in)"}, {"a2", {}, "solved"}},
                .follows = {{"a2", "a3"}},
                .offeredClose = "a6",
                .offeredPicture = "a2",
                .piecesAt = "a4",
                .piece = "m",
                .countKey = "tiles"},
     .steps = {{Step::Use, "use `needs` -> `used`", kUseTarget, "a2"},
               {Step::Solve, "trade the tiles into `solution` -> `solved`", "m<i>", "a4"},
               {Step::Take, "take `offers`", "obj<k>_0", "a6"}},
     .read = [](const Params& p, const SpotPlace& at) {
       // Neither read allows none, so 0 is refused for both and later code can test d_.used
       // without a guard for "no flag".
       ItemSwapDef d{p.item("needs"), p.flag("used")};
       return swapMade<ItemSwapSpot>(d, std::make_shared<const SwapDef>(readSwap(p, at, kBehindItem)));
     }}};

// The solved picture is "a3" here, not "a2" as in the other two kinds, because "a2" is taken by
// the state with the item in; offeredPicture has to follow sceneView in this.
const RegisterKind kTapUseSwap{
    {.name = "tapUseSwap",
     .meaning = "opens it, uses an item, trades tiles in the close-up",
     .keys = withSwap({flag("opened", "the flag set as it opens"), item("needs", "the item the use target takes"),
                       flag("used", "the flag set as the item goes in")}),
     .layout = {.close = {{"a1", {kTapArea}, "closed: a tap opens it"},
                          {"a2", {kUseTarget}, "waiting for the item"},
                          {"a3", {}, "the item goes in"},
                          {"a4", {}, "the tiles m1..m<tiles>"},
                          {"a5", {}, "solved"},
                          {"a6", {}, "the end: the item offered"}},
                .picture = {{"a1", {}, "closed"}, {"a2", {}, "open"}, {"a3", {}, "solved"}},
                .follows = {{"a2", "a3"}},
                .offeredClose = "a6",
                .offeredPicture = "a3",
                .piecesAt = "a4",
                .piece = "m",
                .countKey = "tiles"},
     .steps = {{Step::Tap, "open it -> `opened`", kTapArea, "a1"},
               {Step::Use, "use `needs` -> `used`", kUseTarget, "a2"},
               {Step::Solve, "trade the tiles into `solution` -> `solved`", "m<i>", "a4"},
               {Step::Take, "take `offers`", "obj<k>_0", "a6"}},
     .read = [](const Params& p, const SpotPlace& at) {
       // The values fill the struct by position and all three are ints, so the order must stay
       // opened, needs, used; a swapped pair would still compile.
       TapUseSwapDef d{p.flag("opened"), p.item("needs"), p.flag("used")};
       return swapMade<TapUseSwapSpot>(d, std::make_shared<const SwapDef>(readSwap(p, at, kInCloseUp)));
     }}};

}  // namespace
}  // namespace kh::spots
