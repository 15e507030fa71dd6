// Dressing a spot's close-up: its labels, tap areas, offered items, puzzle pictures,
// fly-ins, flashes and fades, in the look of the level it belongs to. Shared by the
// levels' spot kits.
//
// The skeleton of a close-up and of a scene picture is the spot's kind's: the labels it
// declares (spots/kind_decl.h), in its order, the tap area each label carries, the label
// its offered items show on. A kit only paints: it says where each label starts, puts a
// box under each declared tap and draws on the frames it likes:
//
//   c.labels({1, 2, kDone});              // a1 on 1, a2 on 2, a3 on kDone (the last frame)
//   c.tap("a1", c.at(a.hit));             // the tap area a1 declares (hitMc) over this box
//   c.flyIn(a.needs, hit.centre(), 2, 9); // painting
//   c.pick(item, c.at(a.pick));           // on the label the kind offers its items on
//
// A build that lays out another number of labels than the kind declares, or taps on a
// label that declares no tap area, is an error naming the spot, its kind, the label and
// what the kind declares.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "levels/room_kit.h"
#include "puzzles/puzzle_art.h"

namespace art::levels {

// Which labels of a spot's kind: its close-up's or its scene picture's.
enum class LabelsOf { CloseUp, Picture };

// Lays the labels the spot's kind declares into `s`, label k on starts[k - 1]; the symbol
// ends on the last. A picture of one look whose kind drives no picture labels keeps its
// one frame named "a1", as every spot's first frame is. Throws std::runtime_error when the
// number of starts is not the number of labels declared.
void layLabels(Symbol& s, const DeclaredKind& k, LabelsOf of, const std::vector<int>& starts);
// The frame the label its kind offers its items on (`offeredClose`, `offeredPicture`)
// starts on, its labels starting on `starts`. Throws when the kind offers none there.
int offeredFrame(const Symbol& s, const DeclaredKind& k, LabelsOf of, const std::vector<int>& starts);

// A point and a box in stage units (or in a thing's own units).
struct Pt {
  double x = 0, y = 0;
};
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  Pt centre() const { return {x + w / 2, y + h / 2}; }
};

// What differs from level to level in a close-up: whose items it shows, the veil over
// the room behind a puzzle, the three rings of a flash of light, and how an item flown in
// lands: its alpha and its size (a share of the size it flew at) on the last frame.
struct CloseUpStyle {
  int level = 1;
  std::string veil;
  std::array<std::string, 3> flash;
  double landAlpha = 0, landSize = 0.5;
};

class CloseUp {
 public:
  CloseUp(Doc& d, Symbol& s, const Pen& thing, const CloseUpStyle& style, DeclaredKind kind)
      : d_(d), s_(s), thing_(thing), style_(style), kind_(std::move(kind)) {}
  Doc& doc() { return d_; }
  Symbol& symbol() { return s_; }
  const std::string& name() const { return s_.name(); }
  int level() const { return style_.level; }
  // The labels of the close-up, in the kind's order: label k starts on starts[k - 1], and
  // the close-up ends on the frame its last label starts on.
  CloseUp& labels(const std::vector<int>& starts);
  // The frame a declared label starts on (once laid out).
  int frameOf(const std::string& label) const;
  Pt at(double tx, double ty) const { return {thing_.x(tx), thing_.y(ty)}; }
  Pt at(Pt t) const { return at(t.x, t.y); }
  Box at(Box b) const { return {thing_.x(b.x), thing_.y(b.y), b.w * thing_.scale(), b.h * thing_.scale()}; }
  double scale() const { return thing_.scale(); }
  Pen stage(int first, int last) const { return Pen(s_).during(first, last); }
  Pen thing(int first, int last) const { return thing_.during(first, last); }

  // The tap area the kind declares on `label` (clickmc or hitMc) over a stage box, at least
  // 60 x 60, on the frame the label starts on.
  Child& tap(const std::string& label, Box stageBox);
  // The picture of item k offered for pick-up, obj<k>_0, centred at a stage point, on the
  // label the kind offers its items on.
  Child& pick(int item, Pt at);
  // A puzzle instance of this level: its picture as the child `puz`, its pieces (tiles,
  // dials) as children of the close-up itself.
  puzzles::PlacedPuzzle puzzle(const std::string& instance, Pt at, int first, int last, double scale = 1);
  // The item flies in from the panel's side to a stage point over frames first..last.
  void flyIn(int item, Pt to, int first, int last, double size = 2);
  // The faint outline of the item a thing waits for, over frames first..last.
  void ghost(int item, Pt at, int first, int last);
  // The item resting where it went, over frames first..last.
  void placed(int item, Pt at, int first, int last, double size = 1.2);
  // A burst of light in the level's colour about a stage point, swelling and fading over the frames.
  void flash(Pt at, double r, int first, int last);
  // A child drawn in stage units that fades in over first..fadeEnd and stays to last.
  Child& fadeIn(const std::string& suffix, const Draw& draw, int first, int fadeEnd, int last);
  // Darkens the room behind what the close-up shows next (a puzzle, a clue).
  void veil(int first, int last);
  // A word of help under the thing, on frames first..last.
  void caption(const std::string& words, int first, int last);

 private:
  [[noreturn]] void fail(const std::string& what) const;
  Doc& d_;
  Symbol& s_;
  Pen thing_;
  CloseUpStyle style_;
  DeclaredKind kind_;
  std::vector<int> starts_;
};

}  // namespace art::levels
