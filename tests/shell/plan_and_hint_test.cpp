// The level model held to the real game: the solver's shortest plan for every level that
// has a file (the player's levels and the test level) is played by taps on the whole game
// (shell, level and art, as the headless driver runs it), step by step, from the title
// screen (or, for a level run from its own file, its start page) to the level's final page. And the two helps
// of the sound panel on every level: the hint points at a next step of a shortest way and
// changes nothing; the hotspot outlines are exactly the spots that open when tapped. After
// every step the game's flags, taken marks and inventory must be what the model says
// that step leaves, so the model cannot drift from what the spots really do.
//
// Each step is turned into taps from what it names (room, spot, item) and from the
// spot's own kind: its close-up's tap areas, and for a puzzle the puzzle's own tables
// (dial faces, tile faces and partners, tap orders, the ball grid).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/level_controller.h"
#include "engine/shell_api.h"
#include "levels/levels.h"
#include "spots/lock_host.h"
#include "spots/swap_spots.h"
#include "spots/tap_puzzles.h"
#include "spots/use_spots.h"
#include "puzzles/dial_lock.h"
#include "puzzles/puzzle_kit.h"
#include "puzzles/swap_puzzle.h"
#include "shell/game_host.h"
#include "shell/script_run.h"
#include "solver/check.h"
#include "support/level_files.h"

namespace kh::test {
namespace {

using solver::Step;

std::string num(int n) { return std::to_string(n); }

// A level as the game reads it: one of the player's from the levels folder, the test level
// from its own file.
const LevelDef& defOf(const LevelFile& f) {
  std::string why;
  const LevelDef* d = f.player ? levelDef(f.n) : levelFromFile(f.path.string(), why);
  if (!d) throw std::runtime_error("level " + std::to_string(f.n) + " cannot be played: " + why);
  return *d;
}

// The options the driver runs a level with: the test level from its file, on its own art.
HostOptions optionsFor(const LevelFile& f) {
  HostOptions o = driverOptions("none");
  if (!f.player) {
    o.levelFile = f.path.string();
    o.artDir = f.artDir;
  }
  return o;
}

// The whole game on in-memory services and no adverts, as the driver runs it.
class Game {
 public:
  explicit Game(const LevelFile& f)
      : n_(f.n), own_(!f.player),
        host_(optionsFor(f), Services{&sound_, &stores_, &network_, &app_, &log_, nullptr}) {
    host_.start();
  }
  Runtime& rt() { return host_.runtime(); }
  ClipPtr root() { return rt().root(); }
  ClipPtr levelClip() { return root()->find("StartGameMc.MainGameMc" + num(n_)); }
  LevelController& lc() { return *static_cast<LevelController*>(static_cast<ShellApi*>(root()->userData())->controller(n_)); }
  ClipPtr at(const std::string& path) { return levelClip() ? levelClip()->find(path) : nullptr; }
  bool input() { return root()->inputEnabled(); }
  void wait(int ms) { rt().advance(ms); }
  void tapRoot(const std::string& path) {
    ClipPtr c = root()->find(path);
    ASSERT_TRUE(c) << "nothing to tap at " << path;
    rt().tap(c->stageBounds().centre());
  }
  void tap(const std::string& path) {
    ClipPtr c = at(path);
    ASSERT_TRUE(c) << "nothing to tap at " << path;
    rt().tap(c->stageBounds().centre());
  }
  // From the title screen to the level's first room, through the level select; a level
  // run from its own file opens on its start page.
  void start() {
    if (own_) {
      wait(100);
      tap("play_btn");
      wait(100);
      return;
    }
    wait(5000);
    tapRoot("play_btn");
    tapRoot("next_btns");
    if (n_ > 1) {
      tapRoot("L" + num(n_));
      tapRoot("level_ad.levelYes");
      wait(300);
    }
    tapRoot("L" + num(n_));
    wait(100);
    tap("play_btn");
    wait(100);
  }
  void goTo(int scene) {
    for (int i = 0; i < 3 && lc().state().CFRAME != scene; ++i) tap(lc().state().CFRAME < scene ? "RightBtn" : "LeftBtn");
    ASSERT_EQ(lc().state().CFRAME, scene) << "the arrows did not lead to scene " << scene;
  }
  void open(int spot) { tap("Clip" + num(lc().state().CFRAME) + ".m" + num(spot)); }
  ClipPtr closeUp(int spot) { return at("Clip" + num(lc().state().CFRAME) + ".m" + num(spot) + ".m" + num(spot) + "_1"); }
  void down() { tap("DownBtn"); }

 private:
  int n_;
  bool own_;
  RecordingSound sound_;
  MemoryStoreProvider stores_;
  ScriptedNetwork network_{true};
  ScriptedApp app_;
  DebugLog log_{false};
  GameHost host_;
};

class PlanPlayer {
 public:
  explicit PlanPlayer(Game& h) : h_(h) {}
  // Closes the inspect window, deeper views and the zoom view.
  void leave() { leaveViews(); }

  void play(const Step& s) {
    switch (s.kind) {
      case Step::Door:
        leaveViews();
        h_.goTo(s.scene);
        for (int t = 0; t < 200 && h_.levelClip()->currentLabel() != "FinalPage"; ++t) h_.wait(100);
        return;
      case Step::Room:
        // What happens on entering a room: enter it afresh. Leaving a view may itself set
        // the room up again (a reveal plays with input off): let that end first.
        leaveViews();
        settle();
        if (h_.lc().state().CFRAME == s.scene) h_.goTo(s.scene == 1 ? 2 : s.scene - 1);
        h_.goTo(s.scene);
        settle();
        return;
      case Step::Window: window(s); return;
      default: break;
    }
    openSpot(s.scene, s.spot);
    ClipPtr close = h_.closeUp(s.spot);
    ASSERT_TRUE(close) << "the close-up of spot " << s.spot << " opens";
    Spot* kind = h_.lc().views().spotBehaviour(s.scene, s.spot);
    switch (s.kind) {
      case Step::Use:
        if (!findShown(close, "hitMc")) tapNamed(close, "clickmc");
        select(s.item);
        tapNamed(h_.closeUp(s.spot), "hitMc");
        break;
      case Step::Take: tapNamed(close, "obj" + num(s.gain.front()) + "_0"); break;
      case Step::Tap: tapNamed(close, "clickmc"); break;
      case Step::Look: look(kind, close); break;
      case Step::Solve: solve(kind, close); break;
      default: FAIL() << "no taps for " << s.what;
    }
    settle();
  }

 private:
  // Waits until input is back and whatever the step started has had its time.
  void settle() {
    for (int t = 0; t < 100 && !h_.input(); ++t) h_.wait(100);
    h_.wait(1000);
    for (int t = 0; t < 100 && !h_.input(); ++t) h_.wait(100);
  }

  void tapClip(const ClipPtr& c, const std::string& what) {
    ASSERT_TRUE(c) << "nothing to tap: " << what;
    Rect b = c->stageBounds();
    ASSERT_FALSE(b.empty()) << what << " has no area";
    h_.rt().tap(b.centre());
  }

  // A clip of that name shown below a view.
  ClipPtr findShown(const ClipPtr& view, const std::string& name) {
    ClipPtr c = puzzle::findBelow(view, name);
    return c && c->visibleOnStage() ? c : nullptr;
  }

  void tapNamed(const ClipPtr& view, const std::string& name) {
    tapClip(findShown(view, name), name);
    h_.wait(50);
  }

  // Closes the inspect window, deeper views and the zoom view.
  void leaveViews() {
    if (ClipPtr close = h_.at("CloseBtn"); close && close->visibleOnStage()) {
      h_.tap("CloseBtn");
      h_.wait(100);
    }
    for (int i = 0; i < 3 && h_.lc().state().GME_TOPCOUNT != 0; ++i) {
      h_.down();
      h_.wait(100);
    }
  }

  void openSpot(int scene, int spot) {
    if (h_.lc().state().CFRAME == scene && h_.lc().state().GME_TOPCOUNT == spot && !h_.lc().views().deeperView()) return;
    leaveViews();
    h_.goTo(scene);
    h_.open(spot);
    h_.wait(100);
  }

  // Scrolls the panel until the item's slot shows, then selects it.
  void select(int item, bool window = false) {
    ClipPtr slot = h_.at("PAN_MC.CONT_MC.md" + num(item));
    ASSERT_TRUE(slot) << "item " << item << " has a slot";
    for (int i = 0; i < 10; ++i) {
      double y = slot->stageBounds().centre().y;
      if (y >= 55 && y <= 435) break;
      h_.tap(y > 435 ? "PAN_MC.Up_Arr" : "PAN_MC.Down_Arr");
      h_.wait(400);
    }
    if (window || slot->currentFrame() != 2) tapClip(slot, "the slot of item " + num(item));
    // An item with an inspect window opens it instead of staying selected.
    if (!window) ASSERT_EQ(slot->currentFrame(), 2) << "item " << item << " is selected";
  }

  void window(const Step& s) {
    leaveViews();
    int n = 0;
    const auto& windows = h_.lc().def().windows;
    for (std::size_t i = 0; i < windows.size(); ++i)
      if (windows[i].item == s.item) n = static_cast<int>(i) + 1;
    ASSERT_GT(n, 0);
    select(s.item, true);
    h_.wait(100);
    ClipPtr in = h_.at("InWind.in_" + num(n));
    if (!s.gain.empty()) {
      tapNamed(h_.at("InWind"), "obj" + num(s.gain.front()) + "_0");
    } else if (in && findShown(in, "clickmc")) {
      tapNamed(in, "clickmc");
    }
    settle();
    if (ClipPtr close = h_.at("CloseBtn"); close && close->visibleOnStage()) h_.tap("CloseBtn");
    h_.wait(100);
  }

  void look(Spot* kind, const ClipPtr& close) {
    if (dynamic_cast<spots::ClueSpot*>(kind)) {
      // The lamp's four stages, each started by a tap and played to its end.
      for (int stage = 0; stage < 4; ++stage) {
        tapNamed(close, "clickmc");
        settle();
      }
    } else if (dynamic_cast<spots::ReplaySpot*>(kind)) {
      tapNamed(close, "clickmc");
    }
    // Any other look is the opening of its close-up.
  }

  // Shows the puzzle of a close-up: a tap on its cover when the pieces are not out yet.
  ClipPtr pieces(const ClipPtr& close, const std::string& first) {
    if (close->currentLabel() == "a1" || !findShown(close, first)) {
      tapNamed(close, "clickmc");
      for (int t = 0; t < 30 && !h_.input(); ++t) h_.wait(100);
    }
    return puzzle::pieces(close);
  }

  void solve(Spot* kind, const ClipPtr& close) {
    const DialDef* dial = nullptr;
    const SwapDef* swap = nullptr;
    if (auto* k = dynamic_cast<DialLockSpot*>(kind)) dial = &k->lock().def();
    if (auto* k = dynamic_cast<spots::LockHost*>(kind)) dial = &k->lock().def();
    if (auto* k = dynamic_cast<spots::SwapHostingSpot*>(kind)) swap = &k->puzzle().def();
    if (dial) return solveDials(*dial, close);
    if (swap) return solveTiles(*swap, close);
    if (auto* k = dynamic_cast<spots::OrderTapSpot*>(kind)) return solveOrder(*k, close);
    if (auto* k = dynamic_cast<spots::BallSpot*>(kind)) return solveBalls(*k, close);
    FAIL() << "no way to solve the puzzle of this spot";
  }

  void solveDials(const DialDef& d, const ClipPtr& close) {
    ClipPtr holder = pieces(close, "c1");
    for (int k = 1; k <= d.count; ++k) {
      if (d.mode == DialDef::Ordered) {
        tapClip(holder->child("c" + num(d.target[static_cast<std::size_t>(k)])), "button");
        h_.wait(50);
        continue;
      }
      ClipPtr dl = holder->child("c" + num(k));
      ASSERT_TRUE(dl) << "dial " << k;
      for (int t = 0; t < d.faces && dl->currentFrame() != d.target[static_cast<std::size_t>(k)]; ++t) {
        tapClip(dl, "dial " + num(k));
        h_.wait(20);
      }
    }
  }

  // The fewest trades from the tiles' faces to their goal, tiles locking as they come right
  // where the puzzle says so.
  void solveTiles(const SwapDef& d, const ClipPtr& close) {
    ClipPtr holder = pieces(close, "m1");
    auto right = [&](const std::vector<int>& f, int i) {
      return f[static_cast<std::size_t>(i)] == d.target[static_cast<std::size_t>(i)];
    };
    std::vector<int> faces(static_cast<std::size_t>(d.tiles) + 1, 0);
    for (int i = 1; i <= d.tiles; ++i) {
      ClipPtr t = holder->child("m" + num(i));
      ASSERT_TRUE(t) << "tile " << i;
      faces[static_cast<std::size_t>(i)] = d.lockOnMatch && t->currentFrame() == swap::kLockedFace
                                               ? d.target[static_cast<std::size_t>(i)]
                                               : t->currentFrame();
    }
    std::map<std::vector<int>, std::pair<std::vector<int>, std::pair<int, int>>> from{{faces, {{}, {0, 0}}}};
    std::deque<std::vector<int>> queue{faces};
    std::vector<int> goal;
    while (!queue.empty() && goal.empty()) {
      std::vector<int> f = queue.front();
      queue.pop_front();
      bool done = true;
      for (int i = 1; i <= d.tiles; ++i) done = done && right(f, i);
      if (done) {
        goal = f;
        break;
      }
      for (int a = 1; a <= d.tiles; ++a)
        for (int b : d.partners[static_cast<std::size_t>(a)]) {
          if (d.lockOnMatch && (right(f, a) || right(f, b))) continue;
          std::vector<int> g = f;
          std::swap(g[static_cast<std::size_t>(a)], g[static_cast<std::size_t>(b)]);
          if (from.emplace(g, std::pair{f, std::pair{a, b}}).second) queue.push_back(g);
        }
    }
    ASSERT_FALSE(goal.empty()) << "the tiles of " << d.name << " can be set";
    std::vector<std::pair<int, int>> trades;
    for (std::vector<int> at = goal; at != faces; at = from[at].first) trades.push_back(from[at].second);
    std::reverse(trades.begin(), trades.end());
    const int ms = static_cast<int>(d.swapSeconds * 1000) + (d.lockOnMatch ? 800 : 150);
    for (auto [a, b] : trades) {
      tapClip(holder->child("m" + num(a)), "tile " + num(a));
      tapClip(holder->child("m" + num(b)), "tile " + num(b));
      h_.wait(ms);
    }
  }

  void solveOrder(const spots::OrderTapSpot& spot, const ClipPtr& close) {
    const spots::OrderTapDef& d = spot.def();
    ClipPtr holder = pieces(close, "c1");
    for (int i = 1; i < static_cast<int>(d.order.size()); ++i) {
      tapClip(puzzle::findBelow(holder, "c" + num(d.order[static_cast<std::size_t>(i)])), "key");
      h_.wait(d.glowMs + 50);  // input is off while a key glows
    }
  }

  // The fewest moves of the four balls to their cells, over the grid's own move tables.
  void solveBalls(const spots::BallSpot& spot, const ClipPtr& close) {
    ClipPtr holder = pieces(close, "b1");
    const auto& d = spot.def();
    const std::vector<std::vector<int>>* tables[] = {nullptr, &d.moves[1], &d.moves[2], &d.moves[3], &d.moves[4]};
    std::vector<int> start(5, 0), goal(5, 0);
    for (int i = 1; i <= 4; ++i) {
      start[static_cast<std::size_t>(i)] = spot.cellOf(puzzle::findBelow(holder, "b" + num(i)));
      goal[static_cast<std::size_t>(i)] = d.goal[static_cast<std::size_t>(i)][0];
    }
    std::map<std::vector<int>, std::pair<std::vector<int>, std::pair<int, int>>> from{{start, {{}, {0, 0}}}};
    std::deque<std::vector<int>> queue{start};
    bool found = false;
    while (!queue.empty() && !found) {
      std::vector<int> c = queue.front();
      queue.pop_front();
      if (c == goal) {
        found = true;
        break;
      }
      for (int ball = 1; ball <= 4; ++ball)
        for (int dir = 1; dir <= 4; ++dir) {
          const auto& to = (*tables[dir])[static_cast<std::size_t>(c[static_cast<std::size_t>(ball)])];
          if (to.empty() || std::count(c.begin() + 1, c.end(), to[0])) continue;
          std::vector<int> n = c;
          n[static_cast<std::size_t>(ball)] = to[0];
          if (from.emplace(n, std::pair{c, std::pair{ball, dir}}).second) queue.push_back(n);
        }
    }
    ASSERT_TRUE(found) << "the balls can reach their cells";
    std::vector<std::pair<int, int>> moves;
    for (std::vector<int> at = goal; at != start; at = from[at].first) moves.push_back(from[at].second);
    std::reverse(moves.begin(), moves.end());
    for (auto [ball, dir] : moves) {
      tapClip(puzzle::findBelow(holder, "b" + num(ball)), "ball " + num(ball));
      h_.wait(spot.def().glowMs + 50);
      tapClip(puzzle::findBelow(holder, "d" + num(dir)), "arrow " + num(dir));
      h_.wait(50);
    }
  }

  Game& h_;
};

// The game's state in the model's terms, on the flags the model knows.
solver::State gameState(LevelController& lc, const solver::LevelModel& m) {
  solver::State s;
  for (const Step& st : m.steps)
    for (const auto* v : {&st.needFlags, &st.setFlags, &st.lateFlags})
      for (int f : *v)
        if (lc.state().HIT_ARR.on(f)) s.flags |= std::uint64_t{1} << f;
  for (int k = 1; k <= m.items; ++k) {
    if (!lc.state().OBJECTTAKE_ARR.taken(k)) continue;
    s.taken |= std::uint32_t{1} << k;
    if (std::find(lc.state().GAME_Arr.begin(), lc.state().GAME_Arr.end(), k) == lc.state().GAME_Arr.end()) s.used |= std::uint32_t{1} << k;
  }
  return s;
}

// Steps that happen as the room is set up, without a tap of their own.
bool onEntering(const Step& s) { return s.kind == Step::Room || s.kind == Step::Door; }

// Every level that has a file.
std::vector<const LevelFile*> allLevels() {
  std::vector<const LevelFile*> v;
  for (const LevelFile& f : levelFiles()) v.push_back(&f);
  return v;
}
std::string levelName(const ::testing::TestParamInfo<const LevelFile*>& info) { return "Level" + num(info.param->n); }

// Whether a tap at the clip's centre lands on it (or on something of its own): shown, on
// the stage and with nothing over it.
bool tappable(Game& h, const ClipPtr& c) {
  if (!c || !c->visibleOnStage()) return false;
  Rect b = c->stageBounds();
  if (b.empty()) return false;
  Point at = b.centre();
  if (at.x < 0 || at.y < 0 || at.x >= 800 || at.y >= 480) return false;
  ClipPtr hit = h.rt().hitTest(at);
  for (Clip* p = hit.get(); p; p = p->parent())
    if (p == c.get()) return true;
  return false;
}

// Every level a hint reveals in the state the game is in: something glows, all of it where
// a tap reaches, and the way leads to a tap. Asking three times reveals all there is; the
// glows are gone again before play goes on.
void hintLightsWhatATapReaches(Game& h) {
  if (h.levelClip()->currentLabel() == "FinalPage") return;
  for (int press = 0; press < 3; ++press) {
    h.tap("MUTE_BTN");
    h.tap("MuteMc.hintEntry");
    const Json hint = h.lc().hint().hintState();
    ASSERT_FALSE(hint.value("glowing", Json::array()).empty()) << "nothing glows: " << hint.dump();
    for (const Json& path : hint["glowing"])
      EXPECT_TRUE(tappable(h, h.at(path.get<std::string>()))) << path << " glows where a tap cannot reach it";
    if (press == 2) EXPECT_FALSE(hint["taps"].empty()) << "the way leads to a tap: " << hint.dump();
  }
  h.wait(4100);
}

class SolverPlanOnArt : public ::testing::TestWithParam<const LevelFile*> {};

TEST_P(SolverPlanOnArt, TheShortestPlanPlayedByTapsReachesTheFinalPage) {
  const LevelFile& f = *GetParam();
  solver::LevelModel m = solver::buildModel(defOf(f));
  std::vector<int> plan = solver::shortestPlan(m, solver::State{});
  ASSERT_FALSE(plan.empty());
  Game h(f);
  h.start();
  ASSERT_EQ(h.lc().state().CFRAME, 1) << "the level has started";
  PlanPlayer player(h);
  solver::State expected;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const std::string what = "step " + num(static_cast<int>(i) + 1) + ", " + solver::describe(m, plan[i]);
    SCOPED_TRACE(what);
    // What happens on entering a room may already have happened: the view that closes
    // itself sets the room up again (a reveal, the lights, the door opening).
    if (!solver::enabled(m, plan[i], expected)) {
      ASSERT_TRUE(onEntering(m.steps[static_cast<std::size_t>(plan[i])])) << what << " can be taken";
      continue;
    }
    player.play(m.steps[static_cast<std::size_t>(plan[i])]);
    if (::testing::Test::HasFatalFailure()) return;
    expected = solver::apply(m, plan[i], expected);
    // The door opens by itself once ready; the final page starts the level's tables over.
    if (h.levelClip()->currentLabel() == "FinalPage") {
      for (std::size_t j = i + 1; j < plan.size(); ++j)
        EXPECT_TRUE(onEntering(m.steps[static_cast<std::size_t>(plan[j])]))
            << "left undone: " << solver::describe(m, plan[j]);
      break;
    }
    for (int r = 0; r < static_cast<int>(m.steps.size()); ++r) {
      const Step& st = m.steps[static_cast<std::size_t>(r)];
      if (!onEntering(st) || st.scene != h.lc().state().CFRAME || !solver::enabled(m, r, expected)) continue;
      solver::State after = solver::apply(m, r, expected);
      if ((gameState(h.lc(), m).flags & after.flags) == after.flags) expected = after;
    }
    solver::State got = gameState(h.lc(), m);
    ASSERT_EQ(solver::describe(got), solver::describe(expected)) << "after " << what;
    hintLightsWhatATapReaches(h);
    if (::testing::Test::HasFatalFailure()) return;
  }
  for (int t = 0; t < 200 && h.levelClip()->currentLabel() != "FinalPage"; ++t) h.wait(100);
  EXPECT_EQ(h.levelClip()->currentLabel(), "FinalPage");
  EXPECT_TRUE(h.levelClip()->find("total_txt")) << "the final page shows the score";
}

INSTANTIATE_TEST_SUITE_P(Levels, SolverPlanOnArt, ::testing::ValuesIn(allLevels()), levelName);

// ---------------------------------------------------------------- the helps of the panel

// What asking must leave as it was.
Json levelTables(LevelController& lc) {
  return Json{{"flags", lc.state().HIT_ARR.toJson()},
              {"taken", lc.state().OBJECTTAKE_ARR.toJson()},
              {"panel", intList(lc.state().GAME_Arr)},
              {"score", lc.state().Score},
              {"time", lc.state().TIMECNT},
              {"complete", lc.state().COMPLETE_ARR1.toJson()}};
}

void panelEntry(Game& h, const std::string& entry) {
  h.tap("MUTE_BTN");
  ASSERT_TRUE(h.at("MuteMc")->visibleOnStage()) << "the sound panel opens";
  h.tap("MuteMc." + entry);
  EXPECT_FALSE(h.at("MuteMc")->visibleOnStage()) << "and closes on " << entry;
}

class HelpsOnArt : public ::testing::TestWithParam<const LevelFile*> {};

TEST_P(HelpsOnArt, TheHintPointsAtANextStepAndChangesNothing) {
  const LevelFile& f = *GetParam();
  solver::LevelModel m = solver::buildModel(defOf(f));
  std::vector<int> plan = solver::shortestPlan(m, solver::State{});
  Game h(f);
  h.start();
  PlanPlayer player(h);
  solver::State state;
  // From a new game, then after each of the plan's first steps.
  for (std::size_t done = 0; done <= 6 && done < plan.size(); ++done) {
    SCOPED_TRACE("after " + num(static_cast<int>(done)) + " steps");
    // The game's own state: a view that closes itself may already have played a reveal.
    if (done > 0) player.play(m.steps[static_cast<std::size_t>(plan[done - 1])]);
    // A short level may be over already: its door opened by itself.
    if (h.levelClip()->currentLabel() == "FinalPage") break;
    state = gameState(h.lc(), m);
    std::vector<int> next = solver::nextSteps(m, state);
    ASSERT_FALSE(next.empty());
    const Json before = levelTables(h.lc());
    int lastLevel = 0;
    for (int press = 1; press <= 4; ++press) {
      panelEntry(h, "hintEntry");
      Json hint = h.lc().hint().hintState();
      ASSERT_TRUE(hint.contains("step")) << hint.dump();
      bool isNext = false;
      for (int i : next) isNext = isNext || hint["step"] == solver::describe(m, i);
      EXPECT_TRUE(isNext) << hint["step"] << " starts a shortest way";
      if (done == 0) EXPECT_EQ(hint["step"], solver::describe(m, plan.front())) << "the level's first step";
      // One level more on each press, as far as the way can be tapped from here.
      const int level = hint["level"].get<int>();
      EXPECT_EQ(static_cast<int>(hint["shows"].size()), level);
      EXPECT_GE(level, 1) << "something glows: " << hint.dump();
      EXPECT_TRUE(level == lastLevel + 1 || (level == lastLevel && press > 1))
          << "press " << press << ": level " << level;
      EXPECT_FALSE(hint["taps"].empty() && level > 1) << "the way leads to a tap: " << hint.dump();
      lastLevel = level;
      for (const Json& path : hint["glowing"]) {
        ClipPtr c = h.at(path.get<std::string>());
        ASSERT_TRUE(c) << path;
        EXPECT_FALSE(c->glows().empty()) << path << " glows";
        EXPECT_TRUE(tappable(h, c)) << path << " glows where a tap cannot reach it";
      }
      EXPECT_EQ(levelTables(h.lc()), before) << "asking changed the level";
    }
    h.wait(4100);
    const Json faded = h.lc().hint().hintState();
    EXPECT_TRUE(faded["glowing"].empty()) << "the glow fades: " << faded.dump();
    player.leave();
  }
}

// ---------------------------------------------------------------- a player who only asks

// A player who opens the sound panel, presses Hint and taps exactly what glows to be
// tapped, in the order it glows, and nothing else; when nothing glows to tap, asks again.
// Every glow of every press must be something a tap reaches.
struct HintRun {
  int presses = 0, taps = 0;
  bool finished = false;
};

void settled(Game& h) {
  for (int t = 0; t < 150 && !h.input() && h.levelClip()->currentLabel() != "FinalPage"; ++t) h.wait(100);
  h.wait(200);
  for (int t = 0; t < 150 && !h.input() && h.levelClip()->currentLabel() != "FinalPage"; ++t) h.wait(100);
}

HintRun playByHints(Game& h, int pressLimit) {
  HintRun run;
  int idle = 0;
  while (run.presses < pressLimit) {
    settled(h);
    if (h.levelClip()->currentLabel() == "FinalPage") {
      run.finished = true;
      return run;
    }
    h.tap("MUTE_BTN");
    h.tap("MuteMc.hintEntry");
    ++run.presses;
    const Json hint = h.lc().hint().hintState();
    for (const Json& path : hint.value("glowing", Json::array())) {
      ClipPtr c = h.at(path.get<std::string>());
      EXPECT_TRUE(tappable(h, c)) << path << " glows where a tap cannot reach it: " << hint.dump();
    }
    const Json taps = hint.value("taps", Json::array());
    if (taps.empty()) {
      // The way has a level to look at first (a lock's clue); a second press goes on.
      if (++idle > 3) {
        ADD_FAILURE() << "nothing to tap after " << idle << " presses: " << hint.dump();
        return run;
      }
      continue;
    }
    idle = 0;
    for (const Json& path : taps) {
      ClipPtr c = h.at(path.get<std::string>());
      if (!c) break;  // the first tap of a move has changed the view
      h.rt().tap(c->stageBounds().centre());
      ++run.taps;
      // A pressed ball glows a moment with input off before its arrow answers.
      for (int t = 0; t < 20 && !h.input(); ++t) h.wait(50);
      h.wait(50);
    }
  }
  ADD_FAILURE() << "the level is not finished after " << run.presses << " presses";
  return run;
}

// Random play inside the level: taps on whatever answers in the room, close-ups, panel
// and inspect window (never the menu's buttons), for a number of taps.
void playAtRandom(Game& h, std::uint32_t seed, int taps) {
  std::uint32_t x = seed * 2654435761u + 1;
  auto rnd = [&x](std::size_t n) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    return static_cast<std::size_t>(x % n);
  };
  const std::vector<std::string> menu{"MUTE_BTN", "HOME_BTN", "HINT_BTN", "MuteMc", "HomeMc", "popUp", "watch_vid"};
  for (int i = 0; i < taps; ++i) {
    settled(h);
    if (h.levelClip()->currentLabel() == "FinalPage") return;
    std::vector<ClipPtr> answers;
    std::vector<ClipPtr> todo{h.levelClip()};
    while (!todo.empty()) {
      ClipPtr c = todo.back();
      todo.pop_back();
      if (c->parent() == h.levelClip().get() && std::count(menu.begin(), menu.end(), c->name())) continue;
      if (c != h.levelClip() && c->buttonMode() && tappable(h, c)) answers.push_back(c);
      for (const ClipPtr& k : c->children()) todo.push_back(k);
    }
    if (answers.empty()) continue;
    h.rt().tap(answers[rnd(answers.size())]->stageBounds().centre());
    h.wait(static_cast<int>(50 + rnd(400)));
  }
}

class HintOnlyPlayer : public ::testing::TestWithParam<const LevelFile*> {};

// Seeds of random play before the hint takes over: a few here, many under `make soak`
// (KH_HINT_SEEDS).
int hintSeeds() {
  const char* v = std::getenv("KH_HINT_SEEDS");
  return v ? std::max(0, std::atoi(v)) : 2;
}

TEST_P(HintOnlyPlayer, FinishesTheLevelFromANewGameAndFromRandomPlay) {
  const LevelFile& f = *GetParam();
  for (int seed = 0; seed <= hintSeeds(); ++seed) {
    SCOPED_TRACE(seed == 0 ? std::string("a new game") : "after random play of seed " + num(seed));
    Game h(f);
    h.start();
    if (seed > 0) playAtRandom(h, static_cast<std::uint32_t>(seed * 7919 + f.n), 120);
    HintRun run = playByHints(h, 1500);
    EXPECT_TRUE(run.finished) << "level " << f.n;
    std::printf("level %d, %s: %d hint presses, %d taps\n", f.n,
                seed == 0 ? "new game" : ("random play seed " + num(seed)).c_str(), run.presses, run.taps);
    if (::testing::Test::HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, HintOnlyPlayer, ::testing::ValuesIn(allLevels()), levelName);

TEST_P(HelpsOnArt, HotspotsOutlineExactlyTheSpotsThatOpenWhenTapped) {
  const LevelFile& f = *GetParam();
  solver::LevelModel m = solver::buildModel(defOf(f));
  std::vector<int> plan = solver::shortestPlan(m, solver::State{});
  Game h(f);
  h.start();
  PlanPlayer player(h);
  // From a new game, and once a third of the way is done (some spots closed for good).
  for (std::size_t done : {std::size_t{0}, plan.size() / 3}) {
    for (std::size_t i = 0; i < done; ++i) player.play(m.steps[static_cast<std::size_t>(plan[i])]);
    player.leave();
    for (int scene = 1; scene <= f.scenes(); ++scene) {
      SCOPED_TRACE("after " + num(static_cast<int>(done)) + " steps, scene " + num(scene));
      h.goTo(scene);
      const Json before = levelTables(h.lc());
      panelEntry(h, "hotspotsEntry");
      std::vector<std::string> outlined;
      const Json shown = h.lc().hint().hintState();
      for (const Json& p : shown["hotspots"]) outlined.push_back(p.get<std::string>());
      EXPECT_EQ(levelTables(h.lc()), before);
      h.wait(2100);
      EXPECT_TRUE(h.lc().hint().hintState()["hotspots"].empty()) << "the outlines go after about two seconds";
      const int count = f.spots(scene);
      for (int spot = 1; spot <= count; ++spot) {
        const std::string path = "Clip" + num(scene) + ".m" + num(spot);
        EXPECT_TRUE(h.at(path)->glows().empty()) << path;
        bool shown = std::find(outlined.begin(), outlined.end(), path) != outlined.end();
        h.open(spot);
        bool opened = h.lc().state().GME_TOPCOUNT == spot;
        EXPECT_EQ(opened, shown) << path << (shown ? " is outlined but does not open" : " opens but is not outlined");
        for (int t = 0; t < 50 && !h.input(); ++t) h.wait(100);
        player.leave();
        for (int t = 0; t < 50 && !h.input(); ++t) h.wait(100);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, HelpsOnArt, ::testing::ValuesIn(allLevels()), levelName);

}  // namespace
}  // namespace kh::test
