/*
 * Flattens a level definition into one list of steps and plays those steps on bit-mask states.
 * buildModel adds to steps and closes in pairs, so one index serves both, and checks the numbers
 * last. enabled asks spotOpen and then tries apply, which returns a changed copy and leaves the
 * given state alone.
 */
#include "solver/level_model.h"

#include <stdexcept>

namespace kh::solver {

namespace {

// A mask with no bits set adds nothing, not even the label; bits 2 and 3 under "flags" give "flags
// 2 3".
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
    Step look{.kind = Step::Window, .item = w.item, .needHeld = {w.item}, .setFlags = {w.flag}};
    look.what =
        (w.kind == InspectWindow::Openable ? "open " : "examine ") + itemText(w.item) + " -> " + flagText(w.flag);
    m.steps.push_back(look);
    m.closes.emplace_back();
    if (w.contains) {
      // Taking the content needs the flag the examining step sets, so it comes after that step,
      // and only while the outer item is still held.
      m.steps.push_back({.kind = Step::Window,
                         .what = "take " + itemText(w.contains) + " from " + itemText(w.item),
                         .item = w.item,
                         .needFlags = {w.flag},
                         .needHeld = {w.item},
                         .gain = {w.contains}});
      m.closes.emplace_back();
    }
    // A rule of kind 0 with value 7 on the window of item 3 becomes the pair (7, 3): gaining 7
    // uses up 3.
    for (std::size_t r = 0; r < w.ruleKinds.size() && r < w.ruleValues.size(); ++r)
      if (w.ruleKinds[r] == 0 && w.ruleValues[r] > 0) m.windowRemovals.push_back({w.ruleValues[r], w.item});
  }
}

}  // namespace

LevelModel buildModel(const LevelDef& def) {
  LevelModel m;
  m.level = def.number;
  m.items = def.items;
  m.flags = def.flags;
  m.goalFlag = def.doorPassedFlag;
  for (int scene = 1; scene <= 4; ++scene)
    for (int spot = 1; spot <= def.spots[static_cast<std::size_t>(scene - 1)]; ++spot) {
      std::unique_ptr<Spot> kind = def.makeSpot ? def.makeSpot(scene, spot) : nullptr;
      if (!kind) continue;
      StepList list;
      kind->steps(def, list);
      std::vector<Cond> closes = def.completion ? def.completion(scene, spot) : std::vector<Cond>{};
      for (Step& s : list.steps) {
        s.scene = scene;
        s.spot = spot;
        // The gate is added to whatever the spot kind asks for, so the kind need not know it is
        // gated.
        if (scene == def.gatedScene && spot == def.gatedSpot) s.needFlags.push_back(def.gatedFlag);
        m.steps.push_back(std::move(s));
        // What happens on entering the room does not wait for a tap on the spot.
        m.closes.push_back(m.steps.back().kind == Step::Room ? std::vector<Cond>{} : closes);
      }
    }
  if (def.extraSteps) {
    StepList list;
    def.extraSteps(list);
    for (Step& s : list.steps) {
      m.steps.push_back(std::move(s));
      m.closes.emplace_back();
    }
  }
  windowSteps(def, m);
  m.steps.push_back({.kind = Step::Door,
                     .what = "through the door -> " + flagText(def.doorPassedFlag),
                     .scene = def.doorScene,
                     .needFlags = {def.doorReadyFlag},
                     .setFlags = {def.doorPassedFlag}});
  m.closes.emplace_back();

  // Flags index a 64-bit mask: 63 fits, 64 would shift past its end. A step's flag above the
  // level's declared count raises the model's count.
  auto checkFlag = [&](int f) {
    if (f < 0 || f > 63)
      throw std::runtime_error("level " + std::to_string(def.number) + ": flag " + std::to_string(f) +
                               " does not fit the model");
    if (f > m.flags) m.flags = f;
  };
  auto checkItem = [&](int k) {
    if (k < 0 || k > 31)
      throw std::runtime_error("level " + std::to_string(def.number) + ": item " + std::to_string(k) +
                               " does not fit the model");
  };
  // Runs once every source has added its steps, the gate and the door included, because apply
  // shifts by these numbers as they are.
  for (const Step& s : m.steps) {
    for (const auto* v : {&s.needFlags, &s.setFlags, &s.lateFlags})
      for (int f : *v) checkFlag(f);
    for (const auto* v : {&s.needHeld, &s.gain, &s.useUp})
      for (int k : *v) checkItem(k);
  }
  return m;
}

bool spotOpen(const LevelModel& m, int i, const State& s) {
  const auto& conds = m.closes[static_cast<std::size_t>(i)];
  if (conds.empty()) return true;
  // One unmet condition keeps the spot open. With item 4 and flag 9 listed, taking 4 alone does
  // not close it. An item counts as met once taken, even if it has been used up since.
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
  // The comparison includes late flags: a step that sets flag 5 at once and flag 6 late stays
  // enabled while 6 is missing, and drops out when both are set.
  return !(apply(m, i, s) == s);
}

State apply(const LevelModel& m, int i, const State& s, bool late) {
  const Step& st = m.steps[static_cast<std::size_t>(i)];
  State n = s;
  for (int f : st.setFlags) n.flags |= std::uint64_t{1} << f;
  if (late)
    for (int f : st.lateFlags) n.flags |= std::uint64_t{1} << f;
  for (int k : st.gain) {
    n.taken |= std::uint32_t{1} << k;
    // The other item keeps its taken bit and gains a used one, so held turns false while
    // conditions on having taken it stay met.
    for (auto [taken, goes] : m.windowRemovals)
      if (taken == k) n.used |= std::uint32_t{1} << goes;
  }
  // An item leaves the panel only if it is there; removing it again changes nothing.
  for (int k : st.useUp)
    if (n.isTaken(k)) n.used |= std::uint32_t{1} << k;
  return n;
}

std::string describe(const State& s) {
  std::string out;
  addText(out, "flags", s.flags);
  addText(out, "held", s.taken & ~s.used);
  addText(out, "used", s.used);
  return out.empty() ? "a new game" : out;
}

std::string describe(const LevelModel& m, int i) {
  const Step& st = m.steps[static_cast<std::size_t>(i)];
  std::string where = st.scene == 0 ? "panel" : "scene " + std::to_string(st.scene);
  if (st.spot) where += " spot " + std::to_string(st.spot);
  return where + ": " + st.what;
}

}  // namespace kh::solver
