// A small host for one puzzle instance: the fixture level whose spot m<n> of every scene
// opens a close-up laid out the way the levels lay out a swap spot or a dial lock, with
// the instance's own picture (puz_L<level>_<instance>, from the generated art) placed as
// its child `puz` with its pieces (copied from the game's own close-up) beside it as
// children of the close-up. Scene 1 spot 1 (spot 2 when the instance itself sits there) offers
// the instance's used-up item, so that it can be carried in through a real pick-up. The
// level clip also holds `m9_Mc`, the child a solved lock of level 3 sends to frame 2.
//
// The swap host's close-up: "a1" closed with clickmc (a tap goes to the setup label, and
// opens a deeper view where the instance's success ends one), the labels up to the
// success label one frame each, ten frames of success animation, the end label with the
// reward obj<k>_0. The lock host's close-up: "a1" ... "a4" (the exit door of level 2:
// "a1" ... "a6", its clickmc going straight to the face), the opening as long as the
// picture's, the open label with obj<k>_0 of every offered item.
#pragma once

#include <memory>
#include <string>

#include "puzzles/dial_lock.h"
#include "puzzles/swap_puzzle.h"
#include "support/level_fixture.h"

namespace kh::test {

struct PuzzleHostDef {
  LevelDef levelDef;
};

class PuzzleHost : PuzzleHostDef, public LevelHost {
 public:
  explicit PuzzleHost(const SwapDef& swap);
  explicit PuzzleHost(const DialDef& dial);

  int scene() const { return scene_; }
  int spot() const { return spot_; }
  // Paths from the level clip: the spot, its close-up, a piece of the puzzle ("m3", "c2").
  std::string spotPath() const;
  std::string closeUpPath() const;
  std::string piecePath(const std::string& piece) const;
  ClipPtr closeUp() const { return at(closeUpPath()); }
  ClipPtr piece(const std::string& name) const { return at(piecePath(name)); }
  ClipPtr scenePicture() const;

  // Play, take the lock's used-up item (if it has one) from the giving spot of scene 1,
  // then walk right to the instance's scene.
  void enter();
  // Opens the spot's zoom view, then taps the close-up's cover.
  void openSpot();
  void openCover();
  bool tapPiece(const std::string& name) { return tap(piecePath(name)); }
  bool down() { return tap("DownBtn"); }
  bool inputOn() { return stage.rt.inputEnabled(); }
  std::string label() const;

 private:
  PuzzleHost(const PuzzleHostDef& def, std::shared_ptr<const SymbolLibrary> art, int scene, int spot, int carry);
  void carry(int item);
  int scene_ = 0, spot_ = 0, giver_ = 1, carry_ = 0;
};

}  // namespace kh::test
