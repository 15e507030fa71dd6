/*
 * Turns level file entries into swap puzzle and lock definitions, and declares the kinds "plain",
 * "dials" and "ordered". swapKeys and lockKeys say which keys exist; readSwap and readLock fetch
 * them through a Params and stop the load when a puzzle could not be played. Key list and reader
 * have to change together: whole(), flag() and similar reads throw on an undeclared key, while
 * checkAllRead refuses an entry's key that was declared but not read. Tiles, dials and buttons
 * count from 1, in the file and in the definitions alike.
 */
#include "spots/kinds.h"

#include <algorithm>

#include "spots/kind_decl.h"

namespace kh {

namespace {
// The map is sorted by key, so messages list the names alphabetically whatever order the kinds
// registered in: "dials, ordered, plain". An empty map gives an empty string.
std::string namesOf(const std::map<std::string, KindDecl>& m) {
  std::string out;
  for (const auto& [name, decl] : m) out += (out.empty() ? "" : ", ") + name;
  return out;
}
}  // namespace

std::string kindNames() { return namesOf(declaredKinds()); }
std::string spotScriptNames() { return namesOf(declaredScripts()); }

namespace spots {

namespace {

// Puts an unused 0 at the front so that a tile or dial number indexes the vector directly: {3, 1,
// 2} becomes {0, 3, 1, 2}, and tile 1 shows v[1] = 3.
std::vector<int> oneBased(std::vector<int> v) {
  v.insert(v.begin(), 0);
  return v;
}

// Gives, for each tile, the tiles it may trade with, from any of the forms the key allows. Failing
// calls throw, so a branch that reports an error never falls through to the next form.
std::vector<std::vector<int>> readPartners(const Params& p, int tiles) {
  // The raw value is inspected first because its JSON type decides which form to read. Mixing an
  // element with a temporary in the conditional makes v a copy, which lives until the function
  // returns.
  const Json& v = p.entry().contains("partners") ? p.entry()["partners"] : Json();
  if (v.is_string()) {
    std::string shape = p.text("partners", "");
    if (shape == "all") return swap::allPartners(tiles);
    if (shape == "row") return swap::rowNeighbours(tiles);
    p.fail("partners", "expected \"all\", \"row\", {\"hub\": n} or a list per tile; found \"" + shape + "\"");
  }
  if (v.is_object()) {
    // "partners" declares no inner keys, so this nested reader has no declaration and whole("hub")
    // checks only for a whole number of 0 or more. The range test below is what refuses hub 0, or
    // hub 6 of 5 tiles.
    Params shape = p.object("partners");
    int hub = shape.whole("hub");
    if (hub < 1 || hub > tiles) shape.fail("hub", "expected a tile 1 to " + std::to_string(tiles));
    // The outer entry's check sees only "partners" itself, so a stray key beside "hub" has to be
    // caught here.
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
  // Starts with an empty row for the unused tile 0, so that row i belongs to tile i. For three
  // tiles in a row, [[2], [1, 3], [2]] becomes {{}, {2}, {1, 3}, {2}}. An empty row is accepted.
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

// Builds the whole definition or throws; the caller never gets a half-filled one. "tiles" is read
// first because the lengths of both face lists, the partners and the marks are checked against it.
SwapDef readSwap(const Params& p, const SpotPlace& at, const SwapLabels& labels) {
  SwapDef d;
  d.level = at.level;
  d.name = at.name;
  d.scene = at.scene;
  d.spot = at.spot;
  d.tiles = p.whole("tiles");
  std::vector<int> initial = p.list("initial", 1, 99), target = p.list("solution", 1, 99);
  p.expectLength("initial", initial, d.tiles, "one per tile");
  p.expectLength("solution", target, d.tiles, "one per tile");
  // Sorted copies are compared because trading tiles moves faces but never changes them. Faces may
  // repeat: {1, 2, 2} and {2, 1, 2} agree, while {1, 1, 2} and {1, 2, 2} do not. The unsorted
  // lists are kept for the definition.
  std::vector<int> a = initial, b = target;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  if (a != b) p.fail("solution", "does not show the faces of \"initial\" in another order: trading tiles cannot reach it");
  if (initial == target) p.fail("initial", "already shows the solution: the puzzle would start solved");
  d.initial = oneBased(initial);
  d.target = oneBased(target);
  d.partners = readPartners(p, d.tiles);
  d.selection = p.glow("glow");
  d.swapSeconds = p.number("swapSeconds");
  d.precondition = p.flag("precondition");
  if (p.has("marks")) {
    std::size_t n = p.entry()["marks"].is_array() ? p.entry()["marks"].size() : 1;
    for (std::size_t i = 0; i < n; ++i) {
      // Each mark has its own reader, so an error names its one-based place, such as
      // "marks[2].last", and its stray keys are checked separately.
      Params m = p.object("marks", static_cast<int>(i));
      CorrectMark mark{m.whole("first"), m.whole("last"), m.glow("glow")};
      // A run includes both ends and may be a single tile. With 5 tiles, 2 to 4 and 3 to 3 pass; 4
      // to 2, 0 to 3 and 1 to 6 are refused.
      if (mark.first < 1 || mark.last < mark.first || mark.last > d.tiles)
        m.fail("last", "expected tiles first to last within 1 to " + std::to_string(d.tiles));
      m.checkAllRead({});
      d.marks.push_back(mark);
    }
  }
  d.lockOnMatch = p.boolean("lockOnMatch");
  d.solvedFlag = p.flag("solved");
  d.setupLabel = labels.setup;
  d.successLabel = labels.success;
  d.endLabel = labels.end;
  d.successDelayMs = p.whole("successDelayMs");
  // This key is declared without a default because the default depends on the host's labels.
  // Calling boolean() on an absent key would fail, hence the has() test first.
  d.endsDeeperView = p.has("endsDeeperView") ? p.boolean("endsDeeperView") : labels.endsDeeperView;
  d.reward = p.item("offers");
  d.inputOnAtSetup = p.boolean("inputOnAtSetup");
  // The handler names default to the ones most swap puzzles of the game use.
  const std::string& n = at.name;
  // Each handler can be named on its own and the others keep their defaults: for a spot Z_3_CLIP1,
  // the tap is Z_3_CLIP1_fun2. The default for markerEnd depends on lockOnMatch, and is empty
  // without it; a name given in the entry is used either way.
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

// Starts from a copy of `labels`, so the label settings a host passes survive, then fills in the
// place and the puzzle. The mode decides what a solution entry means: a face for each dial, or a
// button for each press.
DialDef readLock(const Params& p, const SpotPlace& at, DialDef::Mode mode, const DialDef& labels) {
  DialDef d = labels;
  d.level = at.level;
  d.name = at.name;
  d.scene = at.scene;
  d.spot = at.spot;
  d.mode = mode;
  d.count = p.whole("count");
  if (mode == DialDef::Dials) {
    d.faces = p.whole("faces");
    // With 3 dials of 6 faces, {1, 1, 4} is accepted, {1, 1, 7} is out of range and {1, 1, 1} is
    // refused below. "faces" must therefore be read before the list.
    std::vector<int> target = p.list("solution", 1, d.faces);
    p.expectLength("solution", target, d.count, "one per dial");
    // Every dial starts on its first face: a solution of first faces is open before a turn.
    if (std::all_of(target.begin(), target.end(), [](int f) { return f == 1; }))
      p.fail("solution", "already shown at the start (every dial starts on face 1): the lock would start solved");
    d.target = oneBased(target);
  } else {
    // Here the entries are button numbers, so "count" bounds both their values and their number: 4
    // buttons take exactly 4 presses, each 1 to 4.
    std::vector<int> target = p.list("solution", 1, d.count);
    p.expectLength("solution", target, d.count, "one per press");
    d.target = oneBased(target);
    d.answerGlow = p.glow("answerGlow");
    d.errorGlow = p.glow("errorGlow");
    d.errorBlockMs = p.whole("errorBlockMs");
  }
  d.precondition = p.flag("precondition", true);
  d.solvedFlag = p.flag("solved");
  // choice() has already refused any text outside the declared choices, so whatever is not
  // "atOpening" is "atSolve", the default included.
  d.timing = p.choice("timing") == "atOpening" ? DialDef::AtOpening : DialDef::AtSolve;
  d.usedUp = p.item("usesUp");
  d.delayMs = p.whole("delayMs");
  d.offered = p.items("offers");
  d.solvedLevelChild = p.text("solvedLevelChild");
  return d;
}

std::vector<KeyDecl> swapKeys() {
  using namespace key;
  // These inner keys carry no fallback, since the usual names contain the spot's name, which is
  // known only when readSwap runs.
  KeyDecl handlers = object("handlers",
                            {text("setup", "the set-up script (default <spot>_MoveFun2)").optional(),
                             text("tileTap", "a tile's tap (default <spot>_fun2)").optional(),
                             text("swapEnd", "the end of a trade (default <spot>_endFun1)").optional(),
                             text("check", "the check of the tiles (default <spot>_checkFun1)").optional(),
                             text("markerEnd", "the end of a correct mark's tween (default <spot>_TweenEndFun1 with lockOnMatch)").optional()},
                            "the names of the puzzle's handlers, when they are not the usual ones")
                         .optional();
  return {
      whole("tiles", "how many tiles").atLeast(2, "expected at least 2 tiles"),
      list("initial", "the face each tile shows at the start, one per tile"),
      list("solution", "the face each tile shows when solved: the faces of \"initial\" in another order"),
      partners("partners", "which tiles trade: \"all\", \"row\" (neighbours), {\"hub\": n} or a list of tiles per tile"),
      flag("solved", "the flag set once solved"),
      itemOrNone("offers", "the item offered once solved (0: none)"),
      glow("glow", "the selected tile's glow").optional(),
      objects("marks",
              {whole("first", "the first tile of the run"), whole("last", "the last tile of the run"),
               glow("glow", "the run's glow")},
              "runs of tiles that glow once they show their solution")
          .optional(),
      boolean("lockOnMatch", "a marked run, once right, no longer trades").otherwise(false),
      flagOrNone("precondition", "the flag the tiles wait for (their clue seen; 0: none)"),
      number("swapSeconds", "how long a trade takes").otherwise(0.4),
      whole("successDelayMs", "the pause before the success label").otherwise(0),
      boolean("inputOnAtSetup", "input is on once the tiles are set up").otherwise(true),
      boolean("endsDeeperView", "the end label leaves the deeper view (default: the kind's)").optional(),
      handlers,
  };
}

// The two modes declare different keys, matching the branches of readLock. An ordered lock that
// carries "faces" is refused as an unknown key, because that branch never reads it.
std::vector<KeyDecl> lockKeys(DialDef::Mode mode) {
  using namespace key;
  std::vector<KeyDecl> k{whole("count", mode == DialDef::Dials ? "how many dials" : "how many buttons")
                             .atLeast(1, "expected at least 1")};
  if (mode == DialDef::Dials) {
    // Two is the least that leaves a choice: a dial with one face could only ever show face 1,
    // where it starts.
    k.push_back(whole("faces", "how many faces each dial turns through").atLeast(2, "expected at least 2 faces"));
    k.push_back(list("solution", "the face of each dial that opens the lock, one per dial (1 to faces)"));
  } else {
    k.push_back(list("solution", "the buttons in the order they open the lock, one per press (1 to count)"));
    k.push_back(glow("answerGlow", "a pressed button's glow"));
    k.push_back(glow("errorGlow", "the buttons' glow when the order is wrong"));
    k.push_back(whole("errorBlockMs", "how long a wrong order blocks the buttons").otherwise(200));
  }
  k.push_back(flag("precondition", "the flag the lock waits for: its clue seen (0: none)").orNone());
  k.push_back(flag("solved", "the flag set once it opens"));
  k.push_back(choice("timing", {"atSolve", "atOpening"}, "when \"solved\" is set: at the solving tap, or once the opening has played")
                  .otherwise("atSolve"));
  k.push_back(itemOrNone("usesUp", "the item the lock uses up as it opens (0: none)"));
  k.push_back(whole("delayMs", "the pause before the lock opens").otherwise(300));
  k.push_back(items("offers", "the items offered once open: one, a list, or 0 (none)"));
  k.push_back(text("solvedLevelChild", "a child of the level clip shown once solved").otherwise(""));
  return k;
}

namespace {

// Both lock kinds share this layout. lockReader passes no labels of its own, so the labels here
// have to agree with the ones a default DialDef plays.
LayoutDecl lockLayout() {
  return {.close = {{"a1", {kTapArea}, "closed: a tap opens the lock's face"},
                    {"a2", {}, "the face: the pieces c1..c<count>"},
                    {"a3", {}, "opening"},
                    {"a4", {}, "open: the items offered"}},
          .picture = {{"a1", {}, "closed"}, {"a2", {}, "open"}},
          .offeredClose = "a4",
          .offeredPicture = "a2",
          .cover = {"a3", "a4"},
          .piecesAt = "a2",
          .piece = "c",
          .countKey = "count"};
}

// The entry is read and checked once, when the reader runs, so errors surface while loading. Later
// calls of `make` build a new spot each from the same constant definition, which the closure and
// the `dials` list keep alive together.
SpotReader lockReader(DialDef::Mode mode) {
  return [mode](const Params& p, const SpotPlace& at) {
    auto def = std::make_shared<const DialDef>(readLock(p, at, mode));
    return SpotMade{[def] { return dialLockSpot(*def); }, {}, {def}};
  };
}

// These constants are constructed during static initialisation, and so are the key lists and
// layouts they call for. Code reached from here must not depend on another source's static objects
// being ready.
const RegisterKind kPlain{{.name = "plain",
                           .meaning = "opens and closes it",
                           .keys = {},
                           .layout = {.close = {{"a1", {}, "the close-up"}}, .picture = {}},
                           .steps = {},
                           .read = [](const Params&, const SpotPlace&) {
                             return SpotMade{[] { return std::unique_ptr<Spot>(std::make_unique<PlainSpot>()); }, {}, {}};
                           }}};

// lockKeys and lockReader must get the same mode: a dials reader over ordered keys would ask for
// "faces" and throw a logic_error. The labels in the steps, a2 for the pieces and a4 for the
// items, repeat those in lockLayout.
const RegisterKind kDials{{.name = "dials",
                           .meaning = "turns dials to the solution",
                           .keys = lockKeys(DialDef::Dials),
                           .layout = lockLayout(),
                           .steps = {{solver::Step::Solve, "turn the dials to `solution` -> `solved` (once `precondition`)", "c<i>", "a2"},
                                     {solver::Step::Take, "take each of `offers`", "obj<k>_0", "a4"}},
                           .read = lockReader(DialDef::Dials)}};

const RegisterKind kOrdered{{.name = "ordered",
                             .meaning = "presses buttons in order",
                             .keys = lockKeys(DialDef::Ordered),
                             .layout = lockLayout(),
                             .steps = {{solver::Step::Solve, "press the buttons in `solution` order -> `solved` (once `precondition`)", "c<i>", "a2"},
                                       {solver::Step::Take, "take each of `offers`", "obj<k>_0", "a4"}},
                             .read = lockReader(DialDef::Ordered)}};

}  // namespace
}  // namespace spots

}  // namespace kh
