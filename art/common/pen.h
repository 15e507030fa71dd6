// The pen: draws shapes into a symbol through a move and a scale, so that one drawing
// serves as a small picture in a room, as its close-up and as an inventory icon. Shapes
// are written in the drawing's own units; the pen moves and scales rectangles, ellipses,
// polygon corners, line ends, corner radii, line widths and text sizes.
#pragma once

#include <initializer_list>
#include <string>

#include "art_builder.h"

namespace art {

class Pen {
 public:
  explicit Pen(Symbol& s) : sym_(&s) {}

  // A pen whose origin sits at (x, y) of this one, drawing `scale` times larger.
  Pen at(double x, double y, double scale = 1) const;
  // A pen whose shapes only show on frames first..last of the symbol.
  Pen during(int first, int last) const;
  Pen during(int frame) const { return during(frame, frame); }

  void add(Shape s) const;
  void add(std::initializer_list<Shape> shapes) const;

  double scale() const { return k_; }
  Symbol& symbol() const { return *sym_; }
  // Where a point of this pen lands in the symbol's units.
  double x(double local) const { return ox_ + k_ * local; }
  double y(double local) const { return oy_ + k_ * local; }

 private:
  Symbol* sym_;
  double ox_ = 0, oy_ = 0, k_ = 1;
  int first_ = 0, last_ = 0;
};

// A key frame with a scale that differs across and down (doors swinging, bars filling).
void keyScaled(Child& c, int frame, double x, double y, double sx, double sy, double alpha = -1);

}  // namespace art
