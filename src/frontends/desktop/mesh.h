// Mesh: turns the stage's shapes, already placed in window pixels, into coloured
// triangles for SDL_RenderGeometry. Filled outlines get a one-pixel fringe that fades to
// transparent so curved and slanted edges look smooth; strokes get one on both sides.
//
// Sections: outlines (ellipse, rounded rectangle); triangulation; the mesh itself.
#pragma once

#include <vector>

#include <SDL.h>

#include "platform/geometry.h"

namespace kh::desktop {

struct Vec {
  float x = 0, y = 0;
};

// ---- outlines ----
// Points around an ellipse inscribed in a rectangle; more points for bigger ellipses.
std::vector<Vec> ellipseOutline(const Rect& r);
// Points around a rectangle with corners of radius rx by ry; `perCorner` points per corner
// (0 picks a count from the size). Outlines made with the same count can be banded together.
std::vector<Vec> roundRectOutline(const Rect& r, double rx, double ry, int perCorner = 0);
// Drops points that repeat their neighbour (and a last point equal to the first).
std::vector<Vec> withoutRepeats(std::vector<Vec> pts, bool closed);

// ---- triangulation ----
// Triangles (three indices each) covering a simple polygon, convex or not, by ear clipping.
// A self-crossing or degenerate polygon still gets triangles, just not exact ones.
std::vector<int> triangulate(const std::vector<Vec>& ring);

// ---- the mesh ----
class Mesh {
 public:
  // A filled outline whose interior is given by triangles over its points; `smooth` adds
  // the fading fringe outside the edge.
  void fill(const std::vector<Vec>& ring, const std::vector<int>& triangles, SDL_Color c, bool smooth);
  // A filled convex outline (fanned from its first point).
  void fillConvex(const std::vector<Vec>& ring, SDL_Color c, bool smooth);
  // An axis-aligned rectangle, with crisp edges.
  void fillRect(float left, float top, float right, float bottom, SDL_Color c);
  // A stroke of a given width centred on a path, closed or open, with mitred corners.
  void stroke(const std::vector<Vec>& path, bool closed, float width, SDL_Color c);
  // A band between two outlines of the same point count, colour fading from one to the other.
  void band(const std::vector<Vec>& a, SDL_Color ca, const std::vector<Vec>& b, SDL_Color cb);

  bool empty() const { return indices_.empty(); }
  void clear() {
    vertices_.clear();
    indices_.clear();
  }
  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  int vertex(Vec p, SDL_Color c);
  void quad(int a, int b, int c, int d);
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace kh::desktop
