// Points, rectangles and the scale-and-move transform that places a clip on the stage.
#pragma once

#include <algorithm>

namespace kh {

struct Point {
  double x = 0;
  double y = 0;
};

// A rectangle covers its left and top edges but not its right and bottom ones, so neighbours that
// share an edge never both contain the same point.
struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;

  static Rect fromXYWH(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool overlaps(const Rect& o) const {
    return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  // An empty side is ignored, so bounds can be accumulated from a default Rect without pulling in
  // the origin.
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  Rect intersected(const Rect& o) const {
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    // Rectangles that don't meet give crossed edges here; they are replaced by the all-zero
    // rectangle.
    if (r.empty()) return {};
    return r;
  }
};

// Scale then translate; clips never rotate.
struct Transform {
  double sx = 1, sy = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {p.x * sx + tx, p.y * sy + ty}; }
  // Undoes apply; an axis with zero scale has no inverse and yields 0 instead of dividing by zero.
  Point invert(Point p) const {
    return {sx != 0 ? (p.x - tx) / sx : 0, sy != 0 ? (p.y - ty) / sy : 0};
  }
  // A negative scale swaps the corners, so they are sorted again: with sx -1 and tx 10, 2..5 maps
  // to 8 and 5 and becomes 5..8.
  Rect apply(const Rect& r) const {
    Point a = apply(Point{r.left, r.top});
    Point b = apply(Point{r.right, r.bottom});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  // This transform followed by the parent's.
  Transform then(const Transform& parent) const {
    // The parent also scales the child's offset: scale 2, move 3 under scale 10, move 5 gives
    // scale 20, move 35.
    return {sx * parent.sx, sy * parent.sy, tx * parent.sx + parent.tx, ty * parent.sy + parent.ty};
  }
};

}  // namespace kh
