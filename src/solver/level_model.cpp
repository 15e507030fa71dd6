/*
 * Turns a level definition into a flat list of steps and supplies the operations that move an
 * abstract state through them. buildModel gathers the steps of the spots, the level's extras, the
 * inspect windows and the clue looks, adds the door, and checks the numbers last. m.steps and
 * m.closes run in parallel, so whoever appends a step must append its closing conditions as well.
 * apply works out the next state, enabled uses it to tell whether a step would change anything,
 * and the text functions put steps and states into words for messages.
 */
#include "solver/level_model.h"

#include "model/spot.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace kh::solver {

namespace {

// Appends the set bits as numbers: bits 1 and 3 under the label "flags" give "flags 1 3". With no
// bit set nothing is added, not even the label or a comma.
void addText(std::string& out, const char* label, std::uint64_t bits) {
  std::string list;
  for (int n = 1; n < 64; ++n)
    if (bits >> n & 1u) list += " " + std::to_string(n);
  if (list.empty()) return;
  if (!out.empty()) out += ", ";
  out += label + list;
}

// The inspect windows as steps: examining an item, and what an opened one holds.
void windowSteps(const LevelDef& def, LevelModel& m) {
  for (const InspectWindow& w : def.windows) {
    // The item must still be held, so once it is used up it can be neither examined nor emptied.
    Step look{.kind = Step::Window, .item = w.item, .needHeld = {w.item}, .setFlags = {w.flag}};
    look.what =
        (w.kind == InspectWindow::Openable ? "open " : "examine ") + itemText(w.item) + " -> " + flagText(w.flag);
    m.steps.push_back(look);
    m.closes.emplace_back();
    // Taking the contents is a second step that needs the flag the look sets, so it can only
    // follow the look.
    if (w.contains) {
      m.steps.push_back({.kind = Step::Window,
                         .what = "take " + itemText(w.contains) + " from " + itemText(w.item),
                         .item = w.item,
                         .needFlags = {w.flag},
                         .needHeld = {w.item},
                         .gain = {w.contains}});
      m.closes.emplace_back();
    }
    // The two lists are read as pairs up to the shorter one. A rule of kind 0 with value 7 on the
    // window of item 3 is kept as (7, 3): apply() marks item 3 used when item 7 is taken.
    for (std::size_t r = 0; r < w.ruleKinds.size() && r < w.ruleValues.size(); ++r)
      if (w.ruleKinds[r] == 0 && w.ruleValues[r] > 0) m.windowRemovals.push_back({w.ruleValues[r], w.item});
  }
}

// Clue places name their lock by this exact text, so the format must match the level's clue table.
// Spot 4 of scene 3 gives "Z_4_CLIP3".
std::string lockName(const Step& s) { return "Z_" + std::to_string(s.spot) + "_CLIP" + std::to_string(s.scene); }

// The locks, and which steps bring each lock's clue into view: the steps of the spot that
// draws it (those its kind marks, else any of them but the lock's own), the pick-up of an
// item that bears it, the look into a window that draws it. A spot with nothing to do
// but be looked at gets a step of its own: opening it.
void clueSteps(const LevelDef& def, LevelModel& m) {
  for (std::size_t i = 0; i < m.steps.size(); ++i)
    if (m.steps[i].lock) m.locks.push_back({.step = static_cast<int>(i), .name = lockName(m.steps[i])});
  // State::seen has 32 bits, one for each lock, and a shift past them would be undefined.
  if (m.locks.size() > 32)
    throw std::runtime_error("level " + std::to_string(def.number) + ": more than 32 locks do not fit the model");
  for (std::size_t b = 0; b < m.locks.size(); ++b) {
    Lock& lock = m.locks[b];
    const Step& own = m.steps[static_cast<std::size_t>(lock.step)];
    bool anyElsewhere = false;
    for (const CluePlace& p : def.clues) {
      if (p.lock != lock.name) continue;
      const int bit = static_cast<int>(b);
      // A clue carried by an item or drawn in a window is not tied to the lock's spot, so it
      // counts as shown elsewhere.
      if (p.where == CluePlace::Item || p.where == CluePlace::Window) {
        anyElsewhere = true;
        lock.shownAt.push_back((p.where == CluePlace::Window ? "the window of " : "") + itemName(m, p.item));
        for (Step& s : m.steps) {
          bool gains = std::count(s.gain.begin(), s.gain.end(), p.item) > 0;
          // Both window steps carry the same item; the empty gain picks the look and leaves out
          // the step that takes the contents.
          bool looks = s.kind == Step::Window && s.item == p.item && s.gain.empty();
          if (p.where == CluePlace::Item ? gains : looks) s.seesClues.push_back(bit);
        }
        continue;
      }
      const bool ownSpot = p.scene == own.scene && p.spot == own.spot;
      lock.shownAt.push_back(placeText(m, p.scene, p.spot));
      // A clue drawn beside its own puzzle is in view while the player solves it, so no other step
      // is given its bit.
      if (ownSpot && p.withPuzzle) {
        lock.withPuzzle = true;
        continue;
      }
      if (!ownSpot) anyElsewhere = true;
      // `at` collects the other steps of the clue's spot, `marked` those among them that say they
      // show the clue. If there are marked steps only they get the bit, otherwise the whole of
      // `at` does.
      std::vector<std::size_t> at, marked;
      for (std::size_t i = 0; i < m.steps.size(); ++i) {
        const Step& s = m.steps[i];
        if (s.scene != p.scene || s.spot != p.spot || static_cast<int>(i) == lock.step) continue;
        at.push_back(i);
        if (s.showsClue) marked.push_back(i);
      }
      for (std::size_t i : marked.empty() ? at : marked) m.steps[i].seesClues.push_back(bit);
      // With no step here to carry the bit, the clue could never count as seen, so a look is
      // added. A later lock with a clue in the same spot finds this look in `at` and adds its own
      // bit to it.
      if (at.empty() && !ownSpot) {
        Step look{.kind = Step::Look, .what = "look at the clue of " + lock.name, .scene = p.scene, .spot = p.spot,
                  .seesClues = {bit}};
        // The look waits for the same flag that buildModel puts on the gated spot's own steps.
        if (p.scene == def.gatedScene && p.spot == def.gatedSpot) look.needFlags.push_back(def.gatedFlag);
        m.steps.push_back(look);
        m.closes.push_back(def.completion ? def.completion(p.scene, p.spot) : std::vector<Cond>{});
      }
    }
    // A lock with no clue place listed at all is not reported here, since shownAt is then empty.
    lock.onlyBehindItself = !lock.shownAt.empty() && !anyElsewhere && !lock.withPuzzle;
  }
}

// The part of a designer's note before its first colon or comma: "the low cupboard".
std::string shortNote(const std::string& note) {
  // A semicolon or an opening bracket ends the name too. With none of these marks find_first_of
  // gives npos, and substr keeps the whole note.
  std::size_t end = note.find_first_of(":,;(");
  std::string s = note.substr(0, end);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  // 45 characters and three dots make 48, so the result is never longer than the limit tested
  // here.
  return s.size() > 48 ? s.substr(0, 45) + "..." : s;
}

}  // namespace

std::string itemName(const LevelModel& m, int k) {
  std::string s = itemText(k);
  // Entry 0 is unused because items count from 1. A number outside the table, or one with an empty
  // name, is left as plain "item k".
  if (k >= 1 && k < static_cast<int>(m.itemNames.size()) && !m.itemNames[static_cast<std::size_t>(k)].empty())
    s += " (" + m.itemNames[static_cast<std::size_t>(k)] + ")";
  return s;
}

std::string placeText(const LevelModel& m, int scene, int spot) {
  if (scene == 0) return "the panel";
  std::string s = "scene " + std::to_string(scene);
  if (spot == 0) return s;
  s += " spot " + std::to_string(spot);
  auto it = m.spotNames.find({scene, spot});
  if (it != m.spotNames.end() && !it->second.empty()) s += " (" + it->second + ")";
  return s;
}

LevelModel buildModel(const LevelDef& def) {
  LevelModel m;
  m.level = def.number;
  m.items = def.items;
  m.flags = def.flags;
  m.goalFlag = def.doorPassedFlag;
  m.itemNames = def.itemNames;
  for (const auto& [at, note] : def.spotNotes) m.spotNames[at] = shortNote(note);
  for (int scene = 1; scene <= 4; ++scene)
    for (int spot = 1; spot <= def.spots[static_cast<std::size_t>(scene - 1)]; ++spot) {
      std::unique_ptr<Spot> kind = def.makeSpot ? def.makeSpot(scene, spot) : nullptr;
      if (!kind) continue;
      StepList list;
      kind->steps(def, list);
      // All steps of a spot share these conditions: once the spot closes, none of them can be
      // taken, apart from Room steps.
      std::vector<Cond> closes = def.completion ? def.completion(scene, spot) : std::vector<Cond>{};
      for (Step& s : list.steps) {
        s.scene = scene;
        s.spot = spot;
        if (scene == def.gatedScene && spot == def.gatedSpot) s.needFlags.push_back(def.gatedFlag);
        // `s` is moved from here, so its kind is read back from the model below.
        m.steps.push_back(std::move(s));
        // What happens on entering the room does not wait for a tap on the spot.
        m.closes.push_back(m.steps.back().kind == Step::Room ? std::vector<Cond>{} : closes);
      }
    }
  // Extra steps keep the scene and spot they were given, and their empty conditions mean they
  // never close.
  if (def.extraSteps) {
    StepList list;
    def.extraSteps(list);
    for (Step& s : list.steps) {
      m.steps.push_back(std::move(s));
      m.closes.emplace_back();
    }
  }
  // Windows go in before the clues, because clueSteps searches the finished list for looks,
  // pick-ups and spot steps that bring a clue into view.
  windowSteps(def, m);
  clueSteps(def, m);
  m.steps.push_back({.kind = Step::Door,
                     .what = "through the door -> " + flagText(def.doorPassedFlag),
                     .scene = def.doorScene,
                     .needFlags = {def.doorReadyFlag},
                     .setFlags = {def.doorPassedFlag}});
  m.closes.emplace_back();

  // 63 is the highest bit of State::flags. A step may use a flag above the count the level
  // declares: with 20 declared and a step that sets 23, m.flags becomes 23.
  auto checkFlag = [&](int f) {
    if (f < 0 || f > 63)
      throw std::runtime_error("level " + std::to_string(def.number) + ": flag " + std::to_string(f) +
                               " does not fit the model");
    if (f > m.flags) m.flags = f;
  };
  // Items index the 32-bit masks `taken` and `used`, hence the limit of 31.
  auto checkItem = [&](int k) {
    if (k < 0 || k > 31)
      throw std::runtime_error("level " + std::to_string(def.number) + ": item " + std::to_string(k) +
                               " does not fit the model");
  };
  // Runs once the list is complete, so generated steps are covered too. apply() shifts by these
  // numbers without testing them and relies on this pass.
  for (const Step& s : m.steps) {
    for (const auto* v : {&s.needFlags, &s.setFlags, &s.lateFlags})
      for (int f : *v) checkFlag(f);
    for (const auto* v : {&s.needHeld, &s.gain, &s.useUp})
      for (int k : *v) checkItem(k);
  }
  return m;
}

// The spot closes only when all its conditions hold. With item 4 and flag 9 listed, having taken
// item 4 alone leaves it open. The test is isTaken, not held, so an item that has since been used
// up still counts.
bool spotOpen(const LevelModel& m, int i, const State& s) {
  const auto& conds = m.closes[static_cast<std::size_t>(i)];
  if (conds.empty()) return true;
  for (const Cond& c : conds)
    if (c.kind == Cond::Item ? !s.isTaken(c.n) : !s.flag(c.n)) return true;
  return false;
}

bool enabled(const LevelModel& m, int i, const State& s) {
  const Step& st = m.steps[static_cast<std::size_t>(i)];
  for (int f : st.needFlags)
    if (!s.flag(f)) return false;
  for (int k : st.needHeld)
    if (!s.held(k)) return false;
  if (!spotOpen(m, i, s)) return false;
  // A trial run, late flags included: a step that would leave the state as it is does not count as
  // enabled. A clue seen for the first time is a change, so a pure look is enabled until its bit
  // is set.
  return !(apply(m, i, s) == s);
}

// Does not test whether the step is allowed; that is the work of enabled(). Bits are only ever
// set, never cleared, so a state can only grow and a search through states cannot run in circles
// by undoing a step.
State apply(const LevelModel& m, int i, const State& s, bool late) {
  const Step& st = m.steps[static_cast<std::size_t>(i)];
  State n = s;
  for (int f : st.setFlags) n.flags |= std::uint64_t{1} << f;
  for (int b : st.seesClues) n.seen |= std::uint32_t{1} << b;
  // Leaving these out gives the state of a record written after the step but before its late
  // effects.
  if (late)
    for (int f : st.lateFlags) n.flags |= std::uint64_t{1} << f;
  // Gains come before use-ups, so an item that a step both gives and uses up ends as used.
  for (int k : st.gain) {
    n.taken |= std::uint32_t{1} << k;
    for (auto [taken, goes] : m.windowRemovals)
      if (taken == k) n.used |= std::uint32_t{1} << goes;
  }
  // An item leaves the panel only if it is there; removing it again changes nothing.
  for (int k : st.useUp)
    if (n.isTaken(k)) n.used |= std::uint32_t{1} << k;
  return n;
}

// Clue bits are not printed: states that differ only in `seen` read the same, and one with nothing
// but clues seen is still called a new game.
std::string describe(const State& s) {
  std::string out;
  addText(out, "flags", s.flags);
  addText(out, "held", s.taken & ~s.used);
  addText(out, "used", s.used);
  return out.empty() ? "a new game" : out;
}

std::string describe(const LevelModel& m, int i) {
  const Step& st = m.steps[static_cast<std::size_t>(i)];
  // The step's text with each "item N" named.
  std::string what;
  const std::string& w = st.what;
  // Each pass copies the text up to the next "item " and replaces the number after it. In "use
  // item 10 -> flag 24", "use " is copied, 10 is read, and itemName supplies "item 10 (silver
  // ring)".
  for (std::size_t at = 0; at < w.size();) {
    std::size_t hit = w.find("item ", at);
    if (hit == std::string::npos) {
      what += w.substr(at);
      break;
    }
    std::size_t end = hit + 5;
    while (end < w.size() && std::isdigit(static_cast<unsigned char>(w[end]))) ++end;
    what += w.substr(at, hit - at);
    // With no digits after it, "item " is copied unchanged, so stoi never gets an empty string.
    what += end > hit + 5 ? itemName(m, std::stoi(w.substr(hit + 5, end - hit - 5))) : w.substr(hit, 5);
    at = end;
  }
  return placeText(m, st.scene, st.spot) + ": " + what;
}

}  // namespace kh::solver
