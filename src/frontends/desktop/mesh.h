// Mesh: turns the stage's shapes into coloured triangles for SDL_RenderGeometry. Filled
// outlines get a one-pixel fringe that fades to transparent where an edge is curved or
// slanted, so it looks smooth; strokes get one on both sides of such edges. Straight
// edges along the pixel grid stay crisp and cost no fringe.
//
// A shape's triangles are built once for the scale it is drawn at, relative to its clip's
// origin, and kept (ShapeCache); each drawn frame only moves and fades them into place.
//
// Sections: outlines (ellipse, rounded rectangle); triangulation; the mesh itself; the
// shapes' pieces.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/geometry.h"
#include "platform/symbol.h"

namespace kh::desktop {

struct Vec {
  float x = 0, y = 0;
};

// ---- outlines ----
// Points around an ellipse inscribed in a rectangle (in pixels); as many as keep the
// outline within a quarter pixel of the curve.
std::vector<Vec> ellipseOutline(const Rect& r);
// Points around a rectangle with corners of radius rx by ry; `perCorner` points per corner
// (0 picks a count from the size). Outlines made with the same count can be banded together.
// Where a corner meets the next one (a radius of half a side) the shared point is given once.
std::vector<Vec> roundRectOutline(const Rect& r, double rx, double ry, int perCorner = 0);
// Drops points that repeat their neighbour to a hundredth of a pixel (and a last point
// equal to the first).
std::vector<Vec> withoutRepeats(std::vector<Vec> pts, bool closed);

// ---- triangulation ----
// Triangles (three indices each) covering a simple polygon, convex or not, by ear clipping.
// A self-crossing or degenerate polygon still gets triangles, just not exact ones.
std::vector<int> triangulate(const std::vector<Vec>& ring);

// A shape's triangles, built once: positions in output pixels relative to its clip's
// origin, colours at full strength.
struct MeshPiece {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  Rect bounds;  // of all vertices
};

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

  // A built piece moved by (dx, dy), its colours faded by alpha; pieces wholly outside the
  // visible area are left out.
  void append(const MeshPiece& piece, float dx, float dy, double alpha);
  // The output's area, for leaving out what cannot be seen (everything is kept until set).
  void setVisibleArea(const Rect& r) { visible_ = r; }
  // Hands over what was built as a piece (and clears the mesh).
  MeshPiece takePiece();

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
  Rect visible_{-1e9, -1e9, 1e9, 1e9};
};

// ---- the shapes' pieces ----
// Every shape's piece per scale it is drawn at, built on first use. The art's shapes live
// as long as the art, so a shape's address names it.
class ShapeCache {
 public:
  // The piece of a shape drawn at scale (sx, sy) (the scale from its units to pixels).
  const MeshPiece& piece(const Shape& s, double sx, double sy);
  // Called once per drawn frame: lets go of pieces not drawn for a while (a room left
  // behind, the steps of a scaling animation).
  void endFrame();
  std::size_t size() const { return pieces_.size(); }
  void clear() { pieces_.clear(); }

 private:
  struct Key {
    const Shape* shape;
    double sx, sy;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    MeshPiece piece;
    std::uint64_t used = 0;
  };
  std::unordered_map<Key, Entry, KeyHash> pieces_;
  std::uint64_t frame_ = 0;
};

// Builds the triangles of one shape at a scale (what ShapeCache keeps).
MeshPiece buildShapePiece(const Shape& s, double sx, double sy);

}  // namespace kh::desktop
