/*
 * Checks that a level can be solved by exploring, breadth-first, the states a player can reach
 * from a new game, and turns what it finds into a list of proven properties and a list of
 * problems. States are numbered in the order they are found, and that number links a state to its
 * origin and its predecessors. A forward search fills these tables, and a walk back from the
 * states past the door then tells which states can still finish. The same tables serve the search
 * for a shortest plan and for the best next steps from a given state. The last function does not
 * search: it writes the level's steps and their dependencies as a Graphviz graph.
 */
#include "solver/check.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

namespace kh::solver {

namespace {

// Mixes the four fields of a state into one number for the index. Equal states have to hash alike,
// so a field may be mixed in only if State's equality compares it too. A collision costs time but
// does no harm, since the map still compares the states themselves.
struct StateHash {
  std::size_t operator()(const State& s) const {
    std::uint64_t h = s.flags * 0x9E3779B97F4A7C15ull;
    h ^= (std::uint64_t{s.taken} << 32 | s.used) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= std::uint64_t{s.seen} * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
  }
};

// How a state was first reached: from which state, by which step, and whether only the
// record written before the step's late effects carried it here.
struct Origin {
  int from = -1;
  int step = -1;
  bool saved = false;
};

// The vectors run in parallel: entry i of states, origin and into describes the same state, and
// index maps a state back to i. They grow together in add, so a state must not be pushed by any
// other route.
struct Space {
  std::vector<State> states;
  std::vector<Origin> origin;
  std::vector<std::vector<int>> into;  // predecessors
  std::unordered_map<State, int, StateHash> index;

  // Returns the number of the state, adding it if it is new, and reports through fresh which of
  // the two happened. The origin of a known state is left alone, so origin keeps the first way
  // found. Predecessors are not recorded here; callers that need to walk back add them to into
  // themselves.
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

// Names just the last step that led to the state, not the whole way. The starting state has step
// -1 and no predecessor.
std::string pathTo(const LevelModel& m, const Space& sp, int i) {
  const Origin& o = sp.origin[static_cast<std::size_t>(i)];
  if (o.step < 0) return "at the start";
  std::string s = "after " + describe(m, o.step);
  if (o.saved) s += " (record written before it finished)";
  return s;
}

}  // namespace

// A negative shortest stands for no solution and is printed as "none", which keeps it apart from a
// count of steps.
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
  // A set drops repeated texts and gives the report a sorted order that does not depend on when a
  // problem was found.
  std::set<std::string> problems;
  std::vector<bool> lockSeen(m.steps.size(), false);
  std::vector<bool> stepTaken(m.steps.size(), false);
  std::uint32_t everTaken = 0;
  bool clueProblem = false;
  bool allItemsAtGoal = true;
  std::string itemsProblem;

  // Each lock's clue must be shown somewhere the player can see before the lock opens.
  std::vector<int> lockOf(m.steps.size(), -1);
  // Marks locks whose clue has already been complained about, so each lock yields at most one clue
  // problem, whether it is found here or during the search.
  std::vector<bool> lockReported(m.locks.size(), false);
  auto lockText = [&](const Lock& l) {
    const Step& st = m.steps[static_cast<std::size_t>(l.step)];
    return l.name + " at " + placeText(m, st.scene, st.spot);
  };
  auto shownText = [](const Lock& l) {
    std::string out;
    for (const std::string& p : l.shownAt) out += (out.empty() ? "" : ", ") + p;
    return out;
  };
  for (std::size_t b = 0; b < m.locks.size(); ++b) {
    const Lock& l = m.locks[b];
    // Maps a step back to its lock, with -1 for steps that have none. The search uses the entry as
    // an index without testing it, so each step with its lock mark set needs an entry in m.locks.
    lockOf[static_cast<std::size_t>(l.step)] = static_cast<int>(b);
    if (l.shownAt.empty()) {
      problems.insert(lockText(l) + ": its clue is shown nowhere (no clue card, item or window of the level file has \"clueOf\": \"" +
                      l.name + "\")");
      lockReported[b] = clueProblem = true;
    } else if (l.onlyBehindItself) {
      problems.insert(lockText(l) + ": its clue is shown only inside the lock itself, so no one sees it before the lock opens");
      lockReported[b] = clueProblem = true;
    }
  }

  // An item comes from one place only.
  bool gainedTwice = false;
  // A step that uses up an item the player may not hold yet: where it was first seen.
  struct UseTooEarly {
    std::string first;
    int states = 0;
  };
  std::map<std::pair<int, int>, UseTooEarly> usedTooEarly;
  for (int k = 1; k <= m.items; ++k) {
    // This looks at the steps as written, whether or not they can be reached. A step that lists
    // the item twice still appears once, as the count serves only as a yes or no.
    std::vector<int> from;
    for (int i = 0; i < static_cast<int>(m.steps.size()); ++i)
      if (std::count(m.steps[static_cast<std::size_t>(i)].gain.begin(), m.steps[static_cast<std::size_t>(i)].gain.end(), k))
        from.push_back(i);
    if (from.size() > 1) {
      gainedTwice = true;
      std::string by;
      for (int i : from) by += (by.empty() ? "" : " and by ") + describe(m, i);
      problems.insert(itemName(m, k) + " is gained twice: by " + by);
    }
  }

  // The list of states doubles as the queue: add appends new states at the end while cur moves
  // forward, so states are handled in order of their distance from the start. The size is read
  // again on each round for that reason.
  for (std::size_t cur = 0; cur < sp.states.size(); ++cur) {
    // This has to be a copy, because add may grow the vector and move its contents, which would
    // leave a reference dangling.
    const State s = sp.states[cur];
    if (isGoal(m, s)) {
      // Item k sits at bit k and bit 0 is unused, so three items give the mask 1110 in binary, or
      // 14. With 32-bit masks, item numbers can go up to 31.
      std::uint32_t all = 0;
      for (int k = 1; k <= m.items; ++k) all |= std::uint32_t{1} << k;
      if ((s.taken & all) != all || (s.used & all) != all) {
        // Only the first such state is described. States come nearest first, so the report shows
        // one of the shortest ways to pass the door with items left over.
        if (allItemsAtGoal) {
          std::string notGained, notUsed;
          for (int k = 1; k <= m.items; ++k) {
            if (!s.isTaken(k)) notGained += (notGained.empty() ? "" : ", ") + itemName(m, k);
            else if (!s.isUsed(k)) notUsed += (notUsed.empty() ? "" : ", ") + itemName(m, k);
          }
          itemsProblem = "the door can be passed with " +
                         (notGained.empty() ? "" : notGained + " never gained" + (notUsed.empty() ? "" : " and ")) +
                         (notUsed.empty() ? "" : notUsed + " gained but never used") + ", in state " + describe(s) +
                         ", reached " + pathTo(m, sp, static_cast<int>(cur));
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
        const int b = lockOf[static_cast<std::size_t>(i)];
        const Lock& l = m.locks[static_cast<std::size_t>(b)];
        // A lock marked withPuzzle is exempt from this test. For the others, the clue must already
        // be seen in the state from which the step is taken, not in the one it leads to.
        if (!l.withPuzzle && !s.sawClue(b) && !lockReported[static_cast<std::size_t>(b)]) {
          problems.insert(lockText(l) + ": the lock can open before its clue is seen (the clue is shown at " +
                          shownText(l) + "), in state " + describe(s) + ", reached " + pathTo(m, sp, static_cast<int>(cur)));
          lockReported[static_cast<std::size_t>(b)] = clueProblem = true;
        }
      }
      // Named once per step and item, at the first state it happens in (the search is
      // breadth-first, so that is one of the nearest to a new game), with how many more.
      for (int k : st.useUp)
        if (!s.isTaken(k)) {
          UseTooEarly& u = usedTooEarly[{i, k}];
          if (u.states++ == 0)
            u.first = describe(m, i) + ": uses up " + itemName(m, k) + " before it is gained, in state " + describe(s) +
                      ", reached " + pathTo(m, sp, static_cast<int>(cur));
        }
      // Gains are collected from steps that were enabled in some explored state, so an item whose
      // only source cannot be reached counts as never gained further down.
      for (int k : st.gain) everTaken |= std::uint32_t{1} << k;
      State full = apply(m, i, s, true);
      int to = sp.add(full, {static_cast<int>(cur), i, false}, fresh);
      // The predecessor is recorded even when the state was known already. The walk back needs all
      // the ways into a state, not just the first.
      sp.into[static_cast<std::size_t>(to)].push_back(static_cast<int>(cur));
      // Such a step also yields the state without its late effects, as found in a record written
      // partway through. It is explored like any other state, so a dead end that arises only from
      // that record is found as well.
      if (!st.lateFlags.empty() && !st.lateResumes) {
        State part = apply(m, i, s, false);
        // A partial state equal to the one before the step would add a link from the state to
        // itself, and one equal to the full result is already recorded.
        if (!(part == s) && !(part == full)) {
          int p = sp.add(part, {static_cast<int>(cur), i, true}, fresh);
          if (fresh) ++r.savedStates;
          sp.into[static_cast<std::size_t>(p)].push_back(static_cast<int>(cur));
        }
      }
    }
  }
  r.states = sp.states.size();
  for (const auto& [at, u] : usedTooEarly)
    problems.insert(u.first + (u.states == 2   ? " (and in 1 more state)"
                               : u.states > 2 ? " (and in " + std::to_string(u.states - 1) + " more states)"
                                              : ""));

  // Which states still lead to the door: walk back from every state past it.
  std::vector<bool> canFinish(sp.states.size(), false);
  std::deque<int> queue;
  for (std::size_t i = 0; i < sp.states.size(); ++i)
    if (isGoal(m, sp.states[i])) {
      // All states past the door start the walk together, so one pass over the links marks
      // whatever leads to any of them. Marking a state before it is queued keeps it from being
      // queued twice, even when the links form a loop.
      canFinish[i] = true;
      queue.push_back(static_cast<int>(i));
    }
  const bool doorReachable = !queue.empty();
  while (!queue.empty()) {
    int i = queue.front();
    queue.pop_front();
    for (int p : sp.into[static_cast<std::size_t>(i)])
      if (!canFinish[static_cast<std::size_t>(p)]) {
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
    // The first unmarked state has the lowest number and so is among the nearest to the start. The
    // others are only counted; if the door cannot be reached at all, each explored state is one of
    // them.
    if (deadEnds++ == 0)
      problems.insert("dead end: state " + describe(sp.states[i]) + ", reached " + pathTo(m, sp, static_cast<int>(i)) +
                      ": the door can no longer be reached");
  }
  if (deadEnds > 1) problems.insert(std::to_string(deadEnds) + " dead-end states in all");
  if (doorReachable && deadEnds == 0) r.proven.push_back("no dead end");

  // Items: each gained by some step, and at the door every item gained and used up.
  bool neverGained = false;
  for (int k = 1; k <= m.items; ++k) {
    // The shift binds tighter than the mask, so this tests bit k of everTaken.
    if (everTaken >> k & 1u) continue;
    neverGained = true;
    std::string needers;
    for (int i = 0; i < static_cast<int>(m.steps.size()); ++i) {
      const Step& st = m.steps[static_cast<std::size_t>(i)];
      if (std::count(st.needHeld.begin(), st.needHeld.end(), k)) needers += (needers.empty() ? "" : "; ") + describe(m, i);
    }
    problems.insert(itemName(m, k) + " is never gained" + (needers.empty() ? " and nothing needs it" : ", though " + needers + " needs it"));
  }
  if (!allItemsAtGoal) problems.insert(itemsProblem);
  // This claim rests on five separate findings, so a new way for items to go wrong has to be added
  // to this condition too.
  if (!neverGained && !gainedTwice && usedTooEarly.empty() && allItemsAtGoal && doorReachable)
    r.proven.push_back("every item gained once and used once (" + std::to_string(m.items) + " items)");

  int locks = 0;
  for (std::size_t i = 0; i < m.steps.size(); ++i) {
    if (!m.steps[i].lock) continue;
    ++locks;
    // A lock that was never enabled has had no clue check either, so it also withholds the
    // statement about clues below. The loop over untaken steps leaves locks out because they are
    // reported here.
    if (!lockSeen[i]) {
      problems.insert(describe(m, static_cast<int>(i)) + ": the lock can never be opened");
      clueProblem = true;  // nothing is proven of a lock that never opens
    }
  }
  if (!clueProblem)
    r.proven.push_back("every lock's clue seen before it can open (" + std::to_string(locks) + " locks)");

  for (std::size_t i = 0; i < m.steps.size(); ++i)
    if (!stepTaken[i] && !m.steps[i].lock) problems.insert(describe(m, static_cast<int>(i)) + ": can never be taken in any state a player reaches");

  r.plan = shortestPlan(m, State{});
  // An empty plan does not tell an unreachable door from a start already past it, so reachability
  // comes from the search above.
  r.shortest = doorReachable ? static_cast<int>(r.plan.size()) : -1;
  r.problems.assign(problems.begin(), problems.end());
  return r;
}

// Searches breadth-first over completed steps and stops at the first state past the door, which is
// therefore reached in the fewest steps. The result is empty both when the start is already past
// the door and when the door cannot be reached.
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
        // Follows the origins back to the start, whose step is -1, and so collects the steps last
        // to first. If step 4 led to a state and step 2 from there past the door, the list is 2, 4
        // until it is reversed.
        for (int at = to; sp.origin[static_cast<std::size_t>(at)].step >= 0;
             at = sp.origin[static_cast<std::size_t>(at)].from)
          plan.push_back(sp.origin[static_cast<std::size_t>(at)].step);
        std::reverse(plan.begin(), plan.end());
        return plan;
      }
    }
  }
  return {};
}

std::vector<int> nextSteps(const LevelModel& m, const State& from) {
  if (isGoal(m, from)) return {};
  // Every state reachable from here, with its moves; then each one's distance to the door,
  // walking back from the states past it. A step starts a shortest way when it leads one
  // step nearer.
  Space sp;
  bool fresh = false;
  sp.add(from, {}, fresh);
  std::vector<std::vector<std::pair<int, int>>> moves;  // per state: (step, state it leads to)
  for (std::size_t cur = 0; cur < sp.states.size(); ++cur) {
    const State s = sp.states[cur];
    // The entry is added before the check for the door so that moves stays aligned with states; a
    // state past the door simply has no moves.
    moves.emplace_back();
    if (isGoal(m, s)) continue;
    for (int i = 0; i < static_cast<int>(m.steps.size()); ++i) {
      if (!enabled(m, i, s)) continue;
      int to = sp.add(apply(m, i, s, true), {static_cast<int>(cur), i, false}, fresh);
      sp.into[static_cast<std::size_t>(to)].push_back(static_cast<int>(cur));
      moves[cur].push_back({i, to});
    }
  }
  // Here -1 means that no way to the door has been found, and it also serves as the mark for not
  // yet visited.
  std::vector<int> dist(sp.states.size(), -1);
  std::deque<int> queue;
  for (std::size_t i = 0; i < sp.states.size(); ++i)
    if (isGoal(m, sp.states[i])) {
      dist[i] = 0;
      queue.push_back(static_cast<int>(i));
    }
  while (!queue.empty()) {
    int i = queue.front();
    queue.pop_front();
    for (int p : sp.into[static_cast<std::size_t>(i)])
      if (dist[static_cast<std::size_t>(p)] < 0) {
        dist[static_cast<std::size_t>(p)] = dist[static_cast<std::size_t>(i)] + 1;
        queue.push_back(p);
      }
  }
  std::vector<int> out;
  // State 0 is the one the search started from. A negative distance means the door is out of
  // reach, so there is no step to suggest. From here on the distance is at least 1, so the value
  // compared below is never -1 and moves into dead ends cannot match.
  if (dist[0] <= 0) return out;
  // With a distance of 5 from here, moves to states at distance 4 are kept and those to states at
  // 5 or more are dropped. Several steps may qualify, and they are returned in ascending order.
  for (auto [step, to] : moves[0])
    if (dist[static_cast<std::size_t>(to)] == dist[0] - 1 && std::find(out.begin(), out.end(), step) == out.end())
      out.push_back(step);
  std::sort(out.begin(), out.end());
  return out;
}

namespace {
// A text for a dot label: quotes and backslashes escaped.
std::string dotText(const std::string& s) {
  std::string out;
  for (char c : s) {
    // An unescaped quote would end the label early and break the graph file.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}
}  // namespace

std::string dependencyGraph(const LevelModel& m) {
  std::ostringstream o;
  o << "digraph level" << m.level << " {\n  rankdir=LR;\n  node [shape=box, fontsize=10];\n";
  o << "  start [label=\"a new game\", shape=circle];\n";
  int lastScene = 0;
  // Scenes are drawn from 0, the panel, up to the highest number any step uses. A scene in between
  // without steps still gets its empty box.
  for (const Step& s : m.steps) lastScene = std::max(lastScene, s.scene);
  for (int scene = 0; scene <= lastScene; ++scene) {
    o << "  subgraph cluster_" << scene << " {\n    label=\"" << (scene ? "scene " + std::to_string(scene) : "the panel")
      << "\";\n";
    for (std::size_t i = 0; i < m.steps.size(); ++i) {
      const Step& s = m.steps[i];
      if (s.scene != scene) continue;
      // The step's text without its room, which the cluster names.
      std::string label = describe(m, static_cast<int>(i));
      const std::string room = scene ? "scene " + std::to_string(scene) : "the panel";
      if (label.rfind(room, 0) == 0) label = label.substr(room.size());
      // Removes the separator left after the room's name, so a text starting "scene 2: " keeps
      // just what follows. A colon with a space takes two characters and a lone space takes one.
      if (label.rfind(": ", 0) == 0 || label.rfind(" ", 0) == 0) label = label.substr(label[0] == ':' ? 2 : 1);
      // Locks get a name built from spot and scene in front, so spot 3 in scene 2 gives Z_3_CLIP2.
      if (s.lock) label = "Z_" + std::to_string(s.spot) + "_CLIP" + std::to_string(s.scene) + " " + label;
      o << "    s" << i << " [label=\"" << dotText(label) << "\"" << (s.kind == Step::Door ? ", shape=doubleoctagon" : "")
        << (s.lock ? ", style=bold" : "") << "];\n";
    }
    o << "  }\n";
  }
  for (std::size_t b = 0; b < m.steps.size(); ++b)
    if (m.steps[b].needFlags.empty() && m.steps[b].needHeld.empty()) o << "  start -> s" << b << ";\n";
  for (std::size_t a = 0; a < m.steps.size(); ++a) {
    const Step& from = m.steps[a];
    for (std::size_t b = 0; b < m.steps.size(); ++b) {
      if (a == b) continue;
      const Step& to = m.steps[b];
      // Each pair of steps gets at most one arrow, labelled with a single reason. Later matches
      // overwrite earlier ones, and items are tested after flags, so an item wins when a step
      // supplies both.
      std::string why;
      for (int f : to.needFlags) {
        // Late flags count as well, since the step that needs the flag can rely on either kind.
        bool sets = std::count(from.setFlags.begin(), from.setFlags.end(), f) ||
                    std::count(from.lateFlags.begin(), from.lateFlags.end(), f);
        if (sets) why = flagText(f);
      }
      for (int k : to.needHeld)
        if (std::count(from.gain.begin(), from.gain.end(), k)) why = itemName(m, k);
      if (!why.empty()) o << "  s" << a << " -> s" << b << " [label=\"" << dotText(why) << "\", fontsize=8];\n";
    }
  }
  // Where each lock's clue comes into view.
  for (std::size_t a = 0; a < m.steps.size(); ++a)
    for (int l : m.steps[a].seesClues)
      o << "  s" << a << " -> s" << m.locks[static_cast<std::size_t>(l)].step
        << " [label=\"clue of " << m.locks[static_cast<std::size_t>(l)].name << "\", style=dashed, color=blue, fontsize=8];\n";
  o << "}\n";
  return o.str();
}

}  // namespace kh::solver
