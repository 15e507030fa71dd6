// The finishability check: explores every state of a level a player can reach from a new
// game, counting a record written between a step and its late effects as a state of its
// own, and proves the door reachable from each of them. Also the shortest plan from any
// state (what the hint follows) and the level's dependency graph for a designer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "solver/level_model.h"

namespace kh::solver {

struct CheckResult {
  int level = 0;
  std::size_t states = 0;             // reachable states, saved ones included
  std::size_t savedStates = 0;        // of them, only reachable through a record written mid-step
  int shortest = -1;                  // steps of the shortest solution, -1: the door cannot be reached
  std::vector<int> plan;              // the step indices of that solution
  std::vector<std::string> proven;    // what holds, one line each
  std::vector<std::string> problems;  // what fails, naming the state and the step
  bool ok() const { return problems.empty(); }
  // The lines --check-levels prints for the level.
  std::string text() const;
};

// Explores the whole state space of a model.
CheckResult checkLevel(const LevelModel& m);

// The step indices of a shortest way from `from` through the door (no records written
// along it); empty when there is none or the door is already passed.
std::vector<int> shortestPlan(const LevelModel& m, const State& from);

// Every step that starts a shortest way from `from` through the door, in model order.
std::vector<int> nextSteps(const LevelModel& m, const State& from);

// The dependency graph in Graphviz dot: one node per step, grouped by room, an edge from
// each step to the steps that need a flag it sets or an item it gives.
std::string dependencyGraph(const LevelModel& m);

}  // namespace kh::solver
