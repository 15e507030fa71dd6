// Puzzles played tap by tap in a close-up: the clue spot (a lamp whose four stages the
// player plays one tap at a time), order-tap spots (keys tapped in a set order: the
// typewriter, the chimes) and the ball-puzzle spot (four balls pushed one cell at a time
// onto their goal cells of a grid).
//
// Every tap in these puzzles shows the spot's glow (the level's "glow" unless the spot
// has its own). Nothing of a puzzle's run outlives its visit: each entry to its puzzle
// frame sets it up afresh.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/room.h"
#include "model/spot.h"
#include "puzzles/puzzle_kit.h"

namespace kh::spots {

// ---------------------------------------------------------------- clue spot

// Close-up labels "a1" ... "a9": four stages, each started by a tap on clickmc and played
// with input off ("a2", "a4", "a6", "a8") to its resting frame ("a3", "a5", "a7"); the
// fourth ends on "a9", which shows the first frame again and sets the clue flag.
struct ClueDef {
  std::string name;  // Z_<n>_CLIP<s>
  int clueFlag = 0;
};

class ClueSpot : public Spot {
 public:
  explicit ClueSpot(ClueDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;

 private:
  ClueDef d_;
};

// ---------------------------------------------------------------- order-tap spots

// Close-up labels "a1" closed (clickmc opens it), "a2" the buttons c1 ... c<N>, "a3"
// success, "a4" done. Two ways of judging taps:
//  - Strict (the typewriter): each tap glows, and is judged when the glow ends; a right
//    key lights (frame 2) and stops answering, a wrong one shows the try-again sign
//    `trymc` and starts the sequence over.
//  - Counting (the chimes): each tap glows and is judged at once; nothing shows whether
//    it was right, so after one wrong tap the sequence can no longer come out until the
//    puzzle is set up again. The opening tap also opens a deeper view, from which Down
//    returns to "a1".
struct OrderTapDef {
  enum Mode { Strict, Counting };
  std::string name;                  // Z_<n>_CLIP<s>
  Mode mode = Strict;
  int buttons = 0;                   // c1 ... c<N>
  std::vector<int> order;            // 1..steps: the button of each step (entry 0 unused)
  Glow glow;
  int precondition = 0;              // taps count only while this flag is set
  int solvedFlag = 0;
  int offers = 0;                    // the item offered on "a4"
  int glowMs = 300;                  // a tap's glow (Strict: until it is judged)
  int restartMs = 300;               // Strict: the try-again sign shows this long
  int successMs = 300;               // from the solving tap to "a3"
  // Handler names: the start of the puzzle, a tap, the judging and the end of a glow.
  std::string startFun, clickFun, judgeFun;
};

class OrderTapSpot : public Spot {
 public:
  explicit OrderTapSpot(OrderTapDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;
  // The next key of the order; with a wrong tap already made (counting), the way out,
  // which sets the keys up afresh on the next visit.
  NextTap nextTap(Room& room, const ClipPtr& closeUp, const solver::Step& step) const override;
  int orderLength() const { return static_cast<int>(d_.order.size()) - 1; }
  const OrderTapDef& def() const { return d_; }

  // The run of the puzzle (Z3_CLICK_COUNT, Z3_ORDER_COUNT and the like).
  int CLICK_COUNT = 0;
  int ORDER_COUNT = 0;

 private:
  void StartFun(const ClipPtr& closeUp);
  void click(const ClipPtr& button);
  void judge(const ClipPtr& button);  // checkfun2
  void tryAgain();                    // the restart behind `trymc`
  void solved();
  bool right(const ClipPtr& button) const;
  ClipPtr button(int k) const;

  OrderTapDef d_;
  Room* room_ = nullptr;
  std::weak_ptr<Clip> close_;
};

// ---------------------------------------------------------------- ball-puzzle spot

// Close-up labels "a1" closed (clickmc opens it), "a2" using (hitMc takes the needed
// item), "a3" used, "a4" the puzzle, "a5" success, "a6" done. On "a4" the close-up holds
// the cells c1 ... c<cols*rows> (numbered row by row), the balls b1 ... b4 and the arrows
// d1 ... d4 (up, right, down, left). Pressing a ball makes it the current ball; pressing
// an arrow moves the current ball one cell that way unless the grid ends there or another
// ball stands there.
inline constexpr int kBalls = 4;
// The largest grid: the hint keeps the pushes left from every arrangement of the balls.
inline constexpr int kMaxBallCells = 31;

struct BallDef {
  std::string name;  // Z_<n>_CLIP<s>
  int needs = 0;
  int used = 0;
  int solvedFlag = 0;
  int offers = 0;
  int glowMs = 300;
  Glow glow;
  int cols = 0, rows = 0;
  // Entry j (1..4, arrow j) is a direction table: its entry k lists the cell a ball on
  // cell k moves to, or nothing at an edge.
  std::vector<std::vector<std::vector<int>>> moves;
  // Entry i (1..4): the cell ball i must stand on, as {cell}.
  std::vector<std::vector<int>> goal;
  int cells() const { return cols * rows; }
};

// The four direction tables of a grid (up, right, down, left; entry 0 unused).
std::vector<std::vector<std::vector<int>>> gridMoves(int cols, int rows);

class BallSpot : public Spot {
 public:
  explicit BallSpot(BallDef d) : d_(std::move(d)) {}
  void steps(const LevelDef& level, solver::StepList& out) const override;
  void sceneView(Room& room, const ClipPtr& spot) override;
  void closeUp(Room& room, const ClipPtr& spot) override;

  // The run of the puzzle: the direction table in use, the moves found for the current
  // cell and whether the last move was blocked.
  const std::vector<std::vector<int>>* ATemp = nullptr;
  std::vector<int> ATempArr;
  bool hitted = false;

  // The next push of a shortest way home: the ball (unless it is the current one) and the
  // arrow that moves it.
  NextTap nextTap(Room& room, const ClipPtr& closeUp, const solver::Step& step) const override;

  // The cell (1 ... 24) a ball stands on, 0 for none.
  int cellOf(const ClipPtr& ball) const;
  const BallDef& def() const { return d_; }

 private:
  void setUp(const ClipPtr& closeUp);
  void Ballbtn(const ClipPtr& ball);
  void checkFun4(const std::weak_ptr<Clip>& ball);
  void Arrowbtn(const ClipPtr& arrow);
  void CheckFun();
  ClipPtr piece(const std::string& name) const;
  const std::vector<std::uint8_t>& pushesLeft() const;

  BallDef d_;
  mutable std::vector<std::uint8_t> pushesLeft_;  // by packed arrangement; 0xFF: cannot reach the goal
  Room* room_ = nullptr;
  std::weak_ptr<Clip> close_;
  std::weak_ptr<Clip> ball_;  // the ball pressed last
};

}  // namespace kh::spots
