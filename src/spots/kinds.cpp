#include "spots/kinds.h"

#include <algorithm>

#include "spots/door_spot.h"
#include "spots/swap_spots.h"
#include "spots/tap_puzzles.h"
#include "spots/use_spots.h"

namespace kh {

std::string SpotKinds::names() const {
  std::string out;
  for (const auto& [name, reader] : readers_) out += (out.empty() ? "" : ", ") + name;
  return out;
}

namespace spots {

namespace {

std::vector<int> oneBased(std::vector<int> v) {
  v.insert(v.begin(), 0);
  return v;
}

template <class S, class... A>
SpotMade made(A... args) {
  return {[=] { return std::unique_ptr<Spot>(std::make_unique<S>(args...)); }, {}, {}};
}

std::vector<std::vector<int>> readPartners(const Params& p, int tiles) {
  const Json& v = p.entry().contains("partners") ? p.entry()["partners"] : Json();
  if (v.is_string()) {
    std::string shape = p.text("partners", "");
    if (shape == "all") return swap::allPartners(tiles);
    if (shape == "row") return swap::rowNeighbours(tiles);
    p.fail("partners", "expected \"all\", \"row\", {\"hub\": n} or a list per tile; found \"" + shape + "\"");
  }
  if (v.is_object()) {
    Params shape = p.object("partners");
    int hub = shape.whole("hub");
    if (hub < 1 || hub > tiles) shape.fail("hub", "expected a tile 1 to " + std::to_string(tiles));
    shape.checkAllRead({});
    return swap::hubPartners(tiles, hub);
  }
  p.touch("partners");
  if (!v.is_array()) {
    p.fail("partners", v.is_null() ? "missing (\"all\", \"row\", {\"hub\": n} or a list per tile)"
                                   : "expected \"all\", \"row\", {\"hub\": n} or a list per tile");
  }
  if (static_cast<int>(v.size()) != tiles)
    p.fail("partners", "expected " + std::to_string(tiles) + " entries (one per tile), found " + std::to_string(v.size()));
  std::vector<std::vector<int>> out{{}};
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::vector<int> row;
    if (!v[i].is_array()) p.fail("partners", "entry " + std::to_string(i + 1) + ": expected a list of tiles");
    for (const Json& t : v[i]) {
      if (!t.is_number_integer() || t.get<int>() < 1 || t.get<int>() > tiles)
        p.fail("partners", "entry " + std::to_string(i + 1) + ": expected tiles 1 to " + std::to_string(tiles));
      row.push_back(t.get<int>());
    }
    out.push_back(row);
  }
  return out;
}

}  // namespace

SwapDef readSwap(const Params& p, const SpotPlace& at, const SwapLabels& labels) {
  SwapDef d;
  d.level = at.level;
  d.name = at.name;
  d.scene = at.scene;
  d.spot = at.spot;
  d.tiles = p.whole("tiles");
  if (d.tiles < 2) p.fail("tiles", "expected at least 2 tiles");
  std::vector<int> initial = p.list("initial", 1, 99), target = p.list("solution", 1, 99);
  p.expectLength("initial", initial, d.tiles, "one per tile");
  p.expectLength("solution", target, d.tiles, "one per tile");
  std::vector<int> a = initial, b = target;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  if (a != b) p.fail("solution", "does not show the faces of \"initial\" in another order: trading tiles cannot reach it");
  d.initial = oneBased(initial);
  d.target = oneBased(target);
  d.partners = readPartners(p, d.tiles);
  d.selection = p.glow("glow");
  d.swapSeconds = p.number("swapSeconds", 0.4);
  d.precondition = p.flagOr("precondition", 0);
  if (p.has("marks")) {
    std::size_t n = p.entry()["marks"].is_array() ? p.entry()["marks"].size() : 1;
    for (std::size_t i = 0; i < n; ++i) {
      Params m = p.object("marks", static_cast<int>(i));
      CorrectMark mark{m.whole("first"), m.whole("last"), m.glow("glow")};
      if (mark.first < 1 || mark.last < mark.first || mark.last > d.tiles)
        m.fail("last", "expected tiles first to last within 1 to " + std::to_string(d.tiles));
      m.checkAllRead({});
      d.marks.push_back(mark);
    }
  }
  d.lockOnMatch = p.boolean("lockOnMatch", false);
  d.solvedFlag = p.flag("solved");
  d.setupLabel = labels.setup;
  d.successLabel = labels.success;
  d.endLabel = labels.end;
  d.successDelayMs = p.whole("successDelayMs", 0);
  d.endsDeeperView = p.boolean("endsDeeperView", labels.endsDeeperView);
  d.reward = p.itemOr("offers", 0);
  d.inputOnAtSetup = p.boolean("inputOnAtSetup", true);
  // The handler names default to the ones most swap puzzles of the game use.
  const std::string& n = at.name;
  if (p.has("handlers")) {
    Params h = p.object("handlers");
    d.names = {h.text("setup", n + "_MoveFun2"), h.text("tileTap", n + "_fun2"), h.text("swapEnd", n + "_endFun1"),
               h.text("check", n + "_checkFun1"), h.text("markerEnd", d.lockOnMatch ? n + "_TweenEndFun1" : "")};
    h.checkAllRead({});
  } else {
    d.names = {n + "_MoveFun2", n + "_fun2", n + "_endFun1", n + "_checkFun1", d.lockOnMatch ? n + "_TweenEndFun1" : ""};
  }
  return d;
}

DialDef readLock(const Params& p, const SpotPlace& at, DialDef::Mode mode, const DialDef& labels) {
  DialDef d = labels;
  d.level = at.level;
  d.name = at.name;
  d.scene = at.scene;
  d.spot = at.spot;
  d.mode = mode;
  d.count = p.whole("count");
  if (d.count < 1) p.fail("count", "expected at least 1");
  if (mode == DialDef::Dials) {
    d.faces = p.whole("faces");
    if (d.faces < 2) p.fail("faces", "expected at least 2 faces");
    std::vector<int> target = p.list("solution", 1, d.faces);
    p.expectLength("solution", target, d.count, "one per dial");
    d.target = oneBased(target);
  } else {
    std::vector<int> target = p.list("solution", 1, d.count);
    p.expectLength("solution", target, d.count, "one per press");
    d.target = oneBased(target);
    d.answerGlow = p.glow("answerGlow");
    d.errorGlow = p.glow("errorGlow");
    d.errorBlockMs = p.whole("errorBlockMs", 200);
  }
  d.precondition = p.flag("precondition", true);
  d.solvedFlag = p.flag("solved");
  std::string timing = p.text("timing", "atSolve");
  if (timing == "atSolve")
    d.timing = DialDef::AtSolve;
  else if (timing == "atOpening")
    d.timing = DialDef::AtOpening;
  else
    p.fail("timing", "expected \"atSolve\" or \"atOpening\"");
  d.usedUp = p.itemOr("usesUp", 0);
  d.delayMs = p.whole("delayMs", 300);
  d.offered = p.items("offers");
  d.solvedLevelChild = p.text("solvedLevelChild", "");
  return d;
}

namespace {

constexpr SwapLabels kDeeperView{"a2", "a3", "a4", true};  // the puzzle right behind the cover
constexpr SwapLabels kBehindItem{"a4", "a5", "a6", true};  // the puzzle after the item's labels
constexpr SwapLabels kInCloseUp{"a4", "a5", "a6", false};  // the same, in the close-up itself

SpotKinds makeLibrary() {
  SpotKinds k;
  k.add("plain", [](const Params&, const SpotPlace&) { return made<PlainSpot>(); });
  k.add("use", [](const Params& p, const SpotPlace& at) {
    return made<UseSpot>(UseDef{at.name, p.item("needs"), p.flag("done"), p.items("offers")});
  });
  k.add("look", [](const Params& p, const SpotPlace&) { return made<LookSpot>(p.flag("sets")); });
  k.add("lid", [](const Params& p, const SpotPlace& at) {
    LidDef d{.name = at.name, .opened = p.flag("opened"), .needs = p.item("needs"), .done = p.flag("done"),
             .offers = p.itemOr("offers", 0), .shutWhenDone = p.boolean("shutWhenDone", false), .scene = at.scene,
             .shownDone = p.flagOr("shownDone", 0), .rebind = p.whole("rebind", 0)};
    if (d.rebind > at.sceneSpots) p.fail("rebind", "scene " + std::to_string(at.scene) + " has no spot " + std::to_string(d.rebind));
    return made<LidSpot>(d);
  });
  k.add("reveal", [](const Params& p, const SpotPlace& at) {
    return made<RevealSpot>(RevealDef{at.name, p.flag("trigger"), p.flag("revealed"), p.item("offers")});
  });
  k.add("switch", [](const Params& p, const SpotPlace& at) {
    return made<SwitchSpot>(SwitchDef{at.name, at.scene, p.item("needs"), p.flag("used"), p.flag("switched")});
  });
  k.add("replay", [](const Params& p, const SpotPlace& at) {
    return made<ReplaySpot>(
        ReplayViewDef{at.name, p.item("needs"), p.flag("used"), p.flag("played"), p.flag("solvedElsewhere")});
  });
  k.add("door", [](const Params& p, const SpotPlace&) {
    return made<DoorSpot>(DoorDef{p.item("needs"), p.flag("used"), p.flag("closed"), p.whole("closeMs", 300)});
  });
  k.add("clue", [](const Params& p, const SpotPlace& at) { return made<ClueSpot>(ClueDef{at.name, p.flag("sets")}); });
  k.add("order", [](const Params& p, const SpotPlace& at) {
    OrderTapDef d;
    d.name = at.name;
    std::string mode = p.text("mode", "");
    if (mode == "strict")
      d.mode = OrderTapDef::Strict;
    else if (mode == "counting")
      d.mode = OrderTapDef::Counting;
    else
      p.fail("mode", "expected \"strict\" or \"counting\"");
    d.buttons = p.whole("buttons");
    if (d.buttons < 1) p.fail("buttons", "expected at least 1");
    d.order = oneBased(p.list("order", 1, d.buttons));
    if (d.order.size() < 2) p.fail("order", "expected at least one tap");
    d.glow = p.glow("glow");
    d.precondition = p.flag("precondition", true);
    d.solvedFlag = p.flag("solved");
    d.offers = p.itemOr("offers", 0);
    d.glowMs = p.whole("glowMs", 300);
    d.restartMs = p.whole("restartMs", 300);
    d.successMs = p.whole("successMs", 300);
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
    return made<OrderTapSpot>(d);
  });
  k.add("balls", [](const Params& p, const SpotPlace& at) {
    BallDef d;
    d.name = at.name;
    d.needs = p.item("needs");
    d.used = p.flag("used");
    d.solvedFlag = p.flag("solved");
    d.offers = p.itemOr("offers", 0);
    d.glowMs = p.whole("glowMs", 300);
    d.glow = p.glow("glow");
    Params grid = p.object("grid");
    d.cols = grid.whole("cols");
    d.rows = grid.whole("rows");
    if (d.cols < 1) grid.fail("cols", "expected at least 1");
    if (d.rows < 1) grid.fail("rows", "expected at least 1");
    if (d.cols * d.rows > kMaxBallCells)
      grid.fail("rows", "expected a grid of at most " + std::to_string(kMaxBallCells) + " cells in all");
    grid.checkAllRead({});
    std::vector<int> goal = p.list("goal", 1, d.cells());
    p.expectLength("goal", goal, kBalls, "one cell per ball");
    d.goal.emplace_back();
    for (int cell : goal) d.goal.push_back({cell});
    d.moves = gridMoves(d.cols, d.rows);
    return made<BallSpot>(d);
  });
  k.add("swap", [](const Params& p, const SpotPlace& at) {
    auto def = std::make_shared<const SwapDef>(readSwap(p, at, kDeeperView));
    SpotMade m = made<TapSwapSpot>(def);
    m.swaps = {def};
    return m;
  });
  k.add("itemSwap", [](const Params& p, const SpotPlace& at) {
    ItemSwapDef d{p.item("needs"), p.flag("used")};
    auto def = std::make_shared<const SwapDef>(readSwap(p, at, kBehindItem));
    SpotMade m = made<ItemSwapSpot>(d, def);
    m.swaps = {def};
    return m;
  });
  k.add("tapUseSwap", [](const Params& p, const SpotPlace& at) {
    TapUseSwapDef d{p.flag("opened"), p.item("needs"), p.flag("used")};
    auto def = std::make_shared<const SwapDef>(readSwap(p, at, kInCloseUp));
    SpotMade m = made<TapUseSwapSpot>(d, def);
    m.swaps = {def};
    return m;
  });
  auto lock = [](DialDef::Mode mode) {
    return [mode](const Params& p, const SpotPlace& at) {
      auto def = std::make_shared<const DialDef>(readLock(p, at, mode));
      SpotMade m{[def] { return dialLockSpot(*def); }, {}, {def}};
      return m;
    };
  };
  k.add("dials", lock(DialDef::Dials));
  k.add("ordered", lock(DialDef::Ordered));
  return k;
}

}  // namespace
}  // namespace spots

const SpotKinds& libraryKinds() {
  static const SpotKinds kinds = spots::makeLibrary();
  return kinds;
}

}  // namespace kh
