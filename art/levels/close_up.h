// Dressing a spot's close-up: tap areas, offered items, puzzle pictures, fly-ins, flashes
// and fades, in the look of the level it belongs to. Shared by the levels' spot kits.
#pragma once

#include <array>
#include <string>

#include "levels/room_kit.h"
#include "puzzles/puzzle_art.h"

namespace art::levels {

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
  CloseUp(Doc& d, Symbol& s, const Pen& thing, const CloseUpStyle& style)
      : d_(d), s_(s), thing_(thing), style_(style) {}
  Doc& doc() { return d_; }
  Symbol& symbol() { return s_; }
  const std::string& name() const { return s_.name(); }
  int level() const { return style_.level; }
  CloseUp& frames(int n);
  CloseUp& label(const std::string& l, int frame);
  Pt at(double tx, double ty) const { return {thing_.x(tx), thing_.y(ty)}; }
  Pt at(Pt t) const { return at(t.x, t.y); }
  Box at(Box b) const { return {thing_.x(b.x), thing_.y(b.y), b.w * thing_.scale(), b.h * thing_.scale()}; }
  double scale() const { return thing_.scale(); }
  Pen stage(int first, int last) const { return Pen(s_).during(first, last); }
  Pen thing(int first, int last) const { return thing_.during(first, last); }

  // A tap area named `name` over a stage box on frames first..last, at least 60 x 60.
  Child& tap(const std::string& name, Box stageBox, int first, int last);
  // The picture of item k offered for pick-up, obj<k>_0, centred at a stage point.
  Child& pick(int item, Pt at, int frame);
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
  Doc& d_;
  Symbol& s_;
  Pen thing_;
  CloseUpStyle style_;
};

}  // namespace art::levels
