/*
 * Searches the states a level can reach from a new game and turns what it finds into proofs and
 * problems. checkLevel fills a Space with states and their predecessors, then follows the
 * predecessors back from the goal to find dead ends. shortestPlan runs a similar forward search
 * from a given state but stops at the first goal, and nextSteps builds on it to list the steps
 * that begin a shortest plan. dependencyGraph does no search: it matches what steps give with what
 * others need and prints a Graphviz graph.
 */
#include "solver/check.h"

#include <algorithm>
#include <deque>
#include <set>
#include <sstream>
#include <unordered_map>

namespace kh::solver {

namespace {

// Mixes all of flags, taken and used, with taken in the upper 32 bits of one word and used in the
// lower. Equality is decided by State's own operator, so a collision costs time but cannot merge
// two states.
struct StateHash {
  std::size_t operator()(const State& s) const {
    std::uint64_t h = s.flags * 0x9E3779B97F4A7C15ull;
    h ^= (std::uint64_t{s.taken} << 32 | s.used) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
  }
};

// How a state was first reached: from which state, by which step, and whether only the
// record written before the step's late effects carried it here.
struct Origin {
  // The starting state keeps -1 in both fields; pathTo and shortestPlan recognise the start by the
  // negative step.
  int from = -1;
  int step = -1;
  bool saved = false;
};

// A state's id is its position in states, and origin and into run parallel to it, so all three
// must grow together. States are only appended, which lets the searches use the vector itself as
// their queue.
struct Space {
  std::vector<State> states;
  std::vector<Origin> origin;
  std::vector<std::vector<int>> into;  // predecessors
  std::unordered_map<State, int, StateHash> index;

  // Returns the id of a new or known state. A known state keeps its first origin, which in a
  // breadth-first search belongs to a path with the fewest steps.
  int add(const State& s, Origin o, bool& fresh) {
    auto [it, inserted] = index.emplace(s, static_cast<int>(states.size()));
    fresh = inserted;
    if (inserted) {
      states.push_back(s);
      origin.push_back(o);
      into.emplace_back();
    }
    return it->second;
  }
};

bool isGoal(const LevelModel& m, const State& s) { return s.flag(m.goalFlag); }

// Names just the last step into the state, not the whole path.
std::string pathTo(const LevelModel& m, const Space& sp, int i) {
  const Origin& o = sp.origin[static_cast<std::size_t>(i)];
  if (o.step < 0) return "a new game";
  std::string s = "after " + describe(m, o.step);
  if (o.saved) s += " (record written before it finished)";
  return s;
}

}  // namespace

std::string CheckResult::text() const {
  std::ostringstream o;
  o << "level " << level << ": " << states << " states explored (" << savedStates
    << " only through a record written mid-step), shortest solution "
    << (shortest < 0 ? std::string("none") : std::to_string(shortest) + " steps") << "\n";
  for (const std::string& p : proven) o << "  " << p << "\n";
  for (const std::string& p : problems) o << "  FAIL " << p << "\n";
  return o.str();
}

CheckResult checkLevel(const LevelModel& m) {
  CheckResult r;
  r.level = m.level;
  Space sp;
  bool fresh = false;
  sp.add(State{}, {}, fresh);
  // A set, because the same fault can turn up in many states: identical messages collapse into
  // one, and the report comes out sorted.
  std::set<std::string> problems;
  std::vector<bool> lockSeen(m.steps.size(), false);
  std::vector<bool> stepTaken(m.steps.size(), false);
  std::uint32_t everTaken = 0;
  bool clueProblem = false;
  bool allItemsAtGoal = true;
  std::string itemsProblem;

  for (std::size_t cur = 0; cur < sp.states.size(); ++cur) {
    // A copy, since adding states below can reallocate the vector and leave a reference dangling.
    const State s = sp.states[cur];
    if (isGoal(m, s)) {
      std::uint32_t all = 0;
      // Item k sits at bit k and bit 0 is unused: three items give 2 + 4 + 8 = 14.
      for (int k = 1; k <= m.items; ++k) all |= std::uint32_t{1} << k;
      if ((s.taken & all) != all || (s.used & all) != all) {
        if (allItemsAtGoal) {
          // Separates items never gained from those gained but not used. With all = 14, taken = 6
          // and used = 2, the second value is 8 (item 3) and the third is 4 (item 2). Only the
          // first such goal state is described.
          State missing{0, all & ~s.taken, all & ~s.used & s.taken};
          itemsProblem = "the door is passed with items not gained or not used (" + describe(missing) + "), in state " +
                         describe(s);
        }
        allItemsAtGoal = false;
      }
      continue;  // the level ends here
    }
    for (int i = 0; i < static_cast<int>(m.steps.size()); ++i) {
      if (!enabled(m, i, s)) continue;
      const Step& st = m.steps[static_cast<std::size_t>(i)];
      stepTaken[static_cast<std::size_t>(i)] = true;
      if (st.lock) {
        lockSeen[static_cast<std::size_t>(i)] = true;
        // Clue 0 means the lock names no clue flag. Either case here withholds the proof about
        // clues further down.
        if (st.clue == 0 || !s.flag(st.clue)) clueProblem = true;
        if (st.clue == 0)
          problems.insert(describe(m, i) + ": the lock has no clue flag");
        else if (!s.flag(st.clue))
          problems.insert(describe(m, i) + ": can open before its clue (" + flagText(st.clue) + ") is seen, in state " +
                          describe(s));
      }
      for (int k : st.useUp)
        if (!s.isTaken(k))
          problems.insert(describe(m, i) + ": uses up " + itemText(k) + " before it is gained, in state " +
                          describe(s));
      for (int k : st.gain) everTaken |= std::uint32_t{1} << k;
      State full = apply(m, i, s, true);
      int to = sp.add(full, {static_cast<int>(cur), i, false}, fresh);
      // Recorded for known states too, because the backward walk needs every way into a state and
      // not just the first.
      sp.into[static_cast<std::size_t>(to)].push_back(static_cast<int>(cur));
      // Such a step has a second outcome: the record saved before its late effects, with those
      // effects never resumed. It is added only when it differs from both the state before and the
      // full result.
      if (!st.lateFlags.empty() && !st.lateResumes) {
        State part = apply(m, i, s, false);
        if (!(part == s) && !(part == full)) {
          int p = sp.add(part, {static_cast<int>(cur), i, true}, fresh);
          if (fresh) ++r.savedStates;
          sp.into[static_cast<std::size_t>(p)].push_back(static_cast<int>(cur));
        }
      }
    }
  }
  r.states = sp.states.size();

  // Which states still lead to the door: walk back from every state past it.
  std::vector<bool> canFinish(sp.states.size(), false);
  std::deque<int> queue;
  for (std::size_t i = 0; i < sp.states.size(); ++i)
    if (isGoal(m, sp.states[i])) {
      canFinish[i] = true;
      queue.push_back(static_cast<int>(i));
    }
  // Has to be read before the loop below empties the queue.
  const bool doorReachable = !queue.empty();
  while (!queue.empty()) {
    int i = queue.front();
    queue.pop_front();
    for (int p : sp.into[static_cast<std::size_t>(i)])
      if (!canFinish[static_cast<std::size_t>(p)]) {
        // Marked when queued, not when taken out, so a state enters the queue once however many
        // successors it has.
        canFinish[static_cast<std::size_t>(p)] = true;
        queue.push_back(p);
      }
  }

  if (doorReachable) {
    r.proven.push_back("door reachable");
  } else {
    problems.insert("the door cannot be reached from a new game");
  }
  int deadEnds = 0;
  for (std::size_t i = 0; i < sp.states.size(); ++i) {
    if (canFinish[i]) continue;
    // Describes only the first dead end, which in breadth-first order is one with the fewest
    // steps; the others are just counted.
    if (deadEnds++ == 0)
      problems.insert("dead end: state " + describe(sp.states[i]) + ", reached " + pathTo(m, sp, static_cast<int>(i)) +
                      ": the door can no longer be reached");
  }
  if (deadEnds > 1) problems.insert(std::to_string(deadEnds) + " dead-end states in all");
  if (doorReachable && deadEnds == 0) r.proven.push_back("no dead end");

  // Items: each gained by some step, and at the door every item gained and used up.
  std::string neverGained;
  for (int k = 1; k <= m.items; ++k)
    if (!(everTaken >> k & 1u)) neverGained += " " + std::to_string(k);
  if (!neverGained.empty()) problems.insert("items never gained:" + neverGained);
  if (!allItemsAtGoal) problems.insert(itemsProblem);
  // Also needs the door reached, since allItemsAtGoal stays true when no goal state was ever seen.
  if (neverGained.empty() && allItemsAtGoal && doorReachable)
    r.proven.push_back("every item gained once and used once (" + std::to_string(m.items) + " items)");

  int locks = 0;
  for (std::size_t i = 0; i < m.steps.size(); ++i) {
    if (!m.steps[i].lock) continue;
    ++locks;
    if (!lockSeen[i]) problems.insert(describe(m, static_cast<int>(i)) + ": the lock can never be opened");
  }
  if (!clueProblem)
    r.proven.push_back("every lock's clue seen before it can open (" + std::to_string(locks) + " locks)");

  for (std::size_t i = 0; i < m.steps.size(); ++i)
    if (!stepTaken[i]) problems.insert(describe(m, static_cast<int>(i)) + ": never possible");

  r.plan = shortestPlan(m, State{});
  // An empty plan can mean that the start is already the goal or that no plan exists, so
  // doorReachable decides between a length and -1.
  r.shortest = doorReachable ? static_cast<int>(r.plan.size()) : -1;
  r.problems.assign(problems.begin(), problems.end());
  return r;
}

// Follows completed steps only, without the half-saved outcomes. New states are tested as they are
// found, and the search goes level by level, so the first goal met is at the smallest distance.
std::vector<int> shortestPlan(const LevelModel& m, const State& from) {
  if (isGoal(m, from)) return {};
  Space sp;
  bool fresh = false;
  sp.add(from, {}, fresh);
  for (std::size_t cur = 0; cur < sp.states.size(); ++cur) {
    const State s = sp.states[cur];
    for (int i = 0; i < static_cast<int>(m.steps.size()); ++i) {
      if (!enabled(m, i, s)) continue;
      State n = apply(m, i, s, true);
      int to = sp.add(n, {static_cast<int>(cur), i, false}, fresh);
      if (!fresh) continue;
      if (isGoal(m, n)) {
        std::vector<int> plan;
        for (int at = to; sp.origin[static_cast<std::size_t>(at)].step >= 0;
             at = sp.origin[static_cast<std::size_t>(at)].from)
          plan.push_back(sp.origin[static_cast<std::size_t>(at)].step);
        // The origins lead from the goal to the start: a solution of step 4 then step 7 is
        // collected as 7, 4 and turned round.
        std::reverse(plan.begin(), plan.end());
        return plan;
      }
    }
  }
  return {};
}

// Keeps a step when the shortest plan after it is exactly one shorter: if three steps remain, two
// must be left. The goal is tested apart because its plan is empty, and an empty plan from any
// other state means no way on, which must not pass as zero steps left.
std::vector<int> nextSteps(const LevelModel& m, const State& from) {
  std::vector<int> best = shortestPlan(m, from);
  if (best.empty()) return {};
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(m.steps.size()); ++i) {
    if (!enabled(m, i, from)) continue;
    State n = apply(m, i, from);
    if (isGoal(m, n) ? best.size() == 1 : shortestPlan(m, n).size() + 1 == best.size() && !shortestPlan(m, n).empty())
      out.push_back(i);
  }
  return out;
}

std::string dependencyGraph(const LevelModel& m) {
  std::ostringstream o;
  o << "digraph level" << m.level << " {\n  rankdir=LR;\n  node [shape=box, fontsize=10];\n";
  // Scene 0 is the panel. Steps are grouped for scenes 0 to 4, so a level with a higher scene
  // number needs a larger bound here.
  for (int scene = 0; scene <= 4; ++scene) {
    o << "  subgraph cluster_" << scene << " {\n    label=\"" << (scene ? "scene " + std::to_string(scene) : "panel")
      << "\";\n";
    for (std::size_t i = 0; i < m.steps.size(); ++i) {
      const Step& s = m.steps[i];
      if (s.scene != scene) continue;
      std::string label = (s.spot ? "spot " + std::to_string(s.spot) + ": " : "") + s.what;
      o << "    s" << i << " [label=\"" << label << "\"" << (s.kind == Step::Door ? ", shape=doubleoctagon" : "")
        << (s.lock ? ", style=bold" : "") << "];\n";
    }
    o << "  }\n";
  }
  for (std::size_t a = 0; a < m.steps.size(); ++a) {
    const Step& from = m.steps[a];
    for (std::size_t b = 0; b < m.steps.size(); ++b) {
      if (a == b) continue;
      const Step& to = m.steps[b];
      // A pair of steps gets at most one edge, labelled with the last match. Items are checked
      // after flags, so a pair linked by both shows the item.
      std::string why;
      for (int f : to.needFlags) {
        bool sets = std::count(from.setFlags.begin(), from.setFlags.end(), f) ||
                    std::count(from.lateFlags.begin(), from.lateFlags.end(), f);
        if (sets) why = flagText(f);
      }
      for (int k : to.needHeld)
        if (std::count(from.gain.begin(), from.gain.end(), k)) why = itemText(k);
      if (!why.empty()) o << "  s" << a << " -> s" << b << " [label=\"" << why << "\", fontsize=8];\n";
    }
  }
  o << "}\n";
  return o.str();
}

}  // namespace kh::solver
