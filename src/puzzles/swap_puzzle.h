// SwapPuzzle: tiles that each show one of a few faces and must be brought into a target
// arrangement by trading them two at a time. The player taps a tile (it glows), then a
// tile it may trade with; both slide to each other's place, snap home and trade faces.
// When every tile shows its face the solved flag is set and the close-up plays its
// success animation, at whose end the reward is offered.
//
// One mechanism for every instance of the three levels; an instance is a SwapDef (the
// levels' puzzle_tables). A level's spot hosts it from its close-up script in one line:
//
//     puzzle_.host(room, closeUp);   // a SwapPuzzle member of the spot, built from its SwapDef
//
// host() registers the close-up's setup, success and end labels; the labels before the
// setup label (closed, item use) stay the spot's own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "puzzles/puzzle_kit.h"
#include "model/step.h"

namespace kh {

class Room;

// Right tiles of tiles first..last get this glow after every swap.
struct CorrectMark {
  int first = 0, last = 0;
  Glow glow;
};

// The instance's handler names, as the designers call them.
struct SwapNames {
  std::string setup, tileTap, swapEnd, check, markerEnd;
};

struct SwapDef {
  int level = 0;
  std::string name{};                        // the instance's prefix, e.g. "Z_4_CLIP1"
  int scene = 0, spot = 0;                   // spot m<spot> of scene <scene>; the close-up is m<spot>_1
  int tiles = 0;                             // N: the tiles m1 ... m<N>
  std::vector<int> initial{};                // 1..N: the face each tile shows at setup
  std::vector<std::vector<int>> partners{};  // 1..N: the tiles each tile may trade with
  std::vector<int> target{};                 // 1..N: the face each tile must show
  Glow selection{};                          // on the first and the second tile while selected
  double swapSeconds = 0.4;
  int precondition = 0;                      // a tile counts as right only while this flag is set; 0: none
  std::vector<CorrectMark> marks{};          // empty: no correct marks
  bool lockOnMatch = false;                  // tiles lock as they come right (markers c<i>, seats s<i>)
  int solvedFlag = 0;
  std::string setupLabel{}, successLabel{}, endLabel{};
  int successDelayMs = 0;
  bool endsDeeperView = false;               // success empties DOWN_CLIP
  int reward = 0;                            // item offered on the end label
  bool inputOnAtSetup = true;                // the setup label turns input on
  SwapNames names{};
};

// Partner tables of the shapes the levels use.
namespace swap {
// Every tile with every other.
std::vector<std::vector<int>> allPartners(int n);
// One hub tile with every other; every other tile only with the hub.
std::vector<std::vector<int>> hubPartners(int n, int hub);
// Neighbours in a row: tile i with i - 1 and i + 1.
std::vector<std::vector<int>> rowNeighbours(int n);

inline constexpr int kLockedFace = 5;
inline constexpr double kMarkerSeconds = 0.6;
inline constexpr int kDeselectMs = 50;
}  // namespace swap

class SwapPuzzle {
 public:
  explicit SwapPuzzle(const SwapDef& def) : d_(def) {}
  SwapPuzzle(const SwapPuzzle&) = delete;
  SwapPuzzle& operator=(const SwapPuzzle&) = delete;

  const SwapDef& def() const { return d_; }
  // The puzzle's steps: solving it (with whatever `needs` lists) and taking its reward.
  void steps(solver::StepList& out, std::vector<int> needs = {}) const;

  // Registers the scripts of the close-up's setup, success and end labels:
  //   setup:   solved already: on to the end label; else stop, input on, Setup;
  //   success: input off while the animation plays;
  //   end:     stop, input on, the tiles show the solved arrangement, the reward is offered.
  // Call it from the spot's close-up script ("a2" of the spot) on every visit.
  void host(Room& room, const ClipPtr& closeUp);

  // The next trade toward the solution, from the faces the tiles show now: the two tiles
  // of the first trade of a shortest way (one tile when the other is already selected).
  // Empty when the puzzle is not set up in view or a trade is under way.
  std::vector<ClipPtr> nextMove(const ClipPtr& closeUp) const;

  // The instance's five operations.
  void Setup();
  void TileTap(const ClipPtr& tile);
  void SwapEnd(std::uint64_t visit);
  void Check();
  void MarkerEnd(std::uint64_t visit);

 private:
  struct Tile {
    std::weak_ptr<Clip> clip;
    double dx = 0, dy = 0;  // home position
    int fm = 0;             // face at the start of the swap in progress
    bool locked = false;
  };
  struct Marker {
    std::weak_ptr<Clip> clip;
    double hx = 0, hy = 0;  // where the art puts it
  };
  ClipPtr tile(int i) const;
  ClipPtr piece(const std::string& name) const;
  static void tick(const ClipPtr& tile, bool on);
  bool right(int i) const;
  void solved();
  void lockTile(int i);
  void complete();
  void showSolved(const ClipPtr& closeUp);

  const SwapDef& d_;
  Room* room_ = nullptr;
  std::weak_ptr<Clip> close_;
  std::weak_ptr<Clip> holder_;
  std::vector<Tile> tiles_;
  std::vector<Marker> markers_;
  int first_ = 0, second_ = 0;  // tile numbers, 0: none
  int arrivals_ = 0;
  int lockedCount_ = 0;
  bool completed_ = false;
  // Every Setup starts a new visit; callbacks of an earlier visit change nothing.
  std::uint64_t visit_ = 0;
};

}  // namespace kh
