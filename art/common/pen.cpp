/*
 * Turns shapes from a pen's own units into symbol units by scaling, then shifting, and hands them
 * to the symbol. Moving a pen or limiting its frames returns a changed copy, so the pen itself
 * stays as it was.
 */
#include "common/pen.h"

#include <nlohmann/json.hpp>

namespace art {

// Moves count in this pen's units: from origin (100, 50) at scale 2, at(10, 5, 3) gives origin
// (120, 60) and scale 6.
Pen Pen::at(double x, double y, double scale) const {
  Pen p = *this;
  p.ox_ = ox_ + k_ * x;
  p.oy_ = oy_ + k_ * y;
  p.k_ = k_ * scale;
  return p;
}

Pen Pen::during(int first, int last) const {
  Pen p = *this;
  p.first_ = first;
  p.last_ = last;
  return p;
}

void Pen::add(Shape s) const {
  json& j = *s.j;
  for (const char* box : {"rect", "ellipse"}) {
    if (!j.contains(box)) continue;
    json& r = j[box];
    r = {ox_ + k_ * r[0].get<double>(), oy_ + k_ * r[1].get<double>(), k_ * r[2].get<double>(),
         k_ * r[3].get<double>()};
  }
  for (const char* pts : {"poly", "line"}) {
    if (!j.contains(pts)) continue;
    for (json& p : j[pts]) p = {ox_ + k_ * p[0].get<double>(), oy_ + k_ * p[1].get<double>()};
  }
  for (const char* len : {"radius", "width", "size"})
    if (j.contains(len)) j[len] = k_ * j[len].get<double>();
  // A first frame of 0 means no range was set; a shape's own frames win over the pen's.
  if (first_ > 0 && !j.contains("frames")) j["frames"] = {first_, last_};
  sym_->add(s);
}

void Pen::add(std::initializer_list<Shape> shapes) const {
  for (const Shape& s : shapes) add(s);
}

// x and y are stored as given, through no pen; a negative alpha leaves that field out of the key.
void keyScaled(Child& c, int frame, double x, double y, double sx, double sy, double alpha) {
  json k = {{"frame", frame}, {"at", {x, y}}, {"scale", {sx, sy}}};
  if (alpha >= 0) k["alpha"] = alpha;
  (*c.j)["keys"].push_back(k);
}

}  // namespace art
