// DialLock: a combination lock in a zoom spot's close-up. In its dials mode a row of
// dials each turns one face further per tap and wraps to its first face; when every dial
// shows its face while the lock's precondition flag is set, the lock opens: the dials
// stop answering, input goes off, an item may be used up, and after a moment the
// close-up plays its opening and stays open, offering what lay inside. In its ordered
// mode the row holds buttons that must be pressed in a set order, glowing green for a
// right press and red (with a short block) for a wrong one.
//
// One mechanism for every instance of the three levels; an instance is a DialDef (the
// levels' puzzle_tables). A level says "this spot is dial lock X" in one line:
//
//     case spotKey(2, 2): return dialLockSpot(level1::Z_2_CLIP2);
//
// A spot with close-up frames of its own around the lock (the exit door of level 2)
// keeps a DialLock member and hosts only the face and the opening:
//
//     lock_.hostFace(room, closeUp);
//
// Close-up labels (closed, face, opening, open): "a1", "a2", "a3", "a4" unless the
// DialDef says otherwise. The dials c1 ... c<N> are children of the close-up; when the
// close-up places the lock's own picture as its child `puz` (symbols
// puz_L<level>_<instance>), that picture follows the close-up through its labels
// "shut", "face", "opening" and "open".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/spot.h"
#include "platform/clip.h"
#include "puzzles/puzzle_kit.h"

namespace kh {

class Room;

struct DialDef {
  enum Mode { Dials, Ordered };
  enum Timing { AtSolve, AtOpening };

  int level = 0;
  std::string name{};              // the spot's prefix, e.g. "Z_2_CLIP2"
  int scene = 0, spot = 0;         // spot m<spot> of scene <scene>
  Mode mode = Dials;
  int count = 0;                   // N: dials (or buttons) c1 ... c<N>
  int faces = 0;                   // F: faces per dial (dials mode)
  std::vector<int> target{};       // 1..N: the face of each dial (ordered: the button of each step)
  int precondition = 0;            // the combination counts only while this flag is set
  int solvedFlag = 0;
  Timing timing = AtSolve;         // the solved flag is set at the solving tap or at the opening
  int usedUp = 0;                  // item removed from the panel at the solving tap; 0: none
  int delayMs = 300;               // from the solving tap to the opening
  std::vector<int> offered{};      // items offered in the open close-up
  std::string closedLabel = "a1", faceLabel = "a2", openingLabel = "a3", openLabel = "a4";
  bool inputOnAtFace = false;      // the face label turns input on (exit door of level 2)
  std::string solvedLevelChild{};  // a level-clip child sent to frame 2 in the scene once solved
  // Ordered mode.
  Glow answerGlow{}, errorGlow{};
  int errorBlockMs = 200;
};

class DialLock {
 public:
  explicit DialLock(const DialDef& def) : d_(def) {}
  DialLock(const DialLock&) = delete;
  DialLock& operator=(const DialLock&) = delete;

  const DialDef& def() const { return d_; }
  // The lock's steps: solving it (once its clue flag is set, and whatever else `needs`
  // lists) and taking what lay inside.
  void steps(solver::StepList& out, std::vector<int> needs = {}) const;

  // The spot on "a1": its scene picture m<n>_2 shows the lock open ("a2", taken items
  // hidden) once solved, else closed ("a1").
  void sceneView(Room& room, const ClipPtr& spot);
  // The spot on "a2": registers the scripts of every label of its close-up m<n>_1.
  void closeUp(Room& room, const ClipPtr& spot);
  // Registers the four label scripts on a close-up.
  void host(Room& room, const ClipPtr& closeUp);
  // Registers the face and opening scripts only.
  void hostFace(Room& room, const ClipPtr& closeUp);

  // The next move toward opening it, from how the close-up stands: the tap that shows the
  // dials, then the first dial not on its face (or, ordered, the next button of the
  // order). Empty once it is solving.
  NextTap nextMove(const ClipPtr& closeUp) const;

  // Handler names of the instance.
  std::string clickName() const { return d_.name + "_CLICK"; }
  std::string dialTapName() const {
    return d_.mode == DialDef::Ordered ? "NUM_CHANGE_FUN_" + d_.name : d_.name + "_NUM_CHANGE_FUN_1";
  }

  // The close-up's label scripts (the designers' _SUB_FUN_1 ... _SUB_FUN_4) and taps.
  void closedScript(const ClipPtr& closeUp);
  void CLICK(const ClipPtr& closeUp);
  void faceScript(const ClipPtr& closeUp);
  void openingScript(const ClipPtr& closeUp);
  void openScript(const ClipPtr& closeUp);
  void NUM_CHANGE_FUN(const ClipPtr& dial);
  void RemGlowFun();

 private:
  ClipPtr dial(int k) const;
  void solve();
  void follow(const ClipPtr& closeUp, const std::string& bodyLabel, bool play = false);

  const DialDef& d_;
  Room* room_ = nullptr;
  std::weak_ptr<Clip> close_;
  std::weak_ptr<Clip> holder_;
  bool solving_ = false;
  // Ordered mode: presses since the last reset and right presses among them.
  int Count = 0;
  int CheckCount = 0;
};

// The spot kind "dial lock": the whole spot is the lock.
class DialLockSpot : public Spot {
 public:
  explicit DialLockSpot(const DialDef& def) : lock_(def) {}
  void sceneView(Room& room, const ClipPtr& spot) override { lock_.sceneView(room, spot); }
  void closeUp(Room& room, const ClipPtr& spot) override { lock_.closeUp(room, spot); }
  void steps(const LevelDef&, solver::StepList& out) const override { lock_.steps(out); }
  NextTap nextTap(Room& room, const ClipPtr& closeUp, const solver::Step& step) const override {
    return step.kind == solver::Step::Solve ? lock_.nextMove(closeUp) : Spot::nextTap(room, closeUp, step);
  }
  DialLock& lock() { return lock_; }

 private:
  DialLock lock_;
};

inline std::unique_ptr<Spot> dialLockSpot(const DialDef& def) { return std::make_unique<DialLockSpot>(def); }

}  // namespace kh
