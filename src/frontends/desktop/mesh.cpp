#include "frontends/desktop/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kh::desktop {

namespace {

constexpr float kFringe = 1.0f;      // width of the fading edge, in pixels
constexpr float kMiterLimit = 3.0f;  // sharper corners are cut back to this

float cross(Vec a, Vec b, Vec c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

double signedArea(const std::vector<Vec>& ring) {
  double a = 0;
  for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
    const Vec& p = ring[i];
    const Vec& q = ring[(i + 1) % n];
    a += double(p.x) * q.y - double(q.x) * p.y;
  }
  return a / 2;
}

// The normal (dy, -dx) of the edge from p to q, unit length; zero for a zero-length edge.
Vec normalOf(Vec p, Vec q) {
  float dx = q.x - p.x, dy = q.y - p.y;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len < 1e-6f) return {0, 0};
  return {dy / len, -dx / len};
}

// For every point of a path, the direction to push it by to move each neighbouring edge
// one unit along its (dy, -dx) normal: the mitre of the two normals, cut at the limit.
std::vector<Vec> miters(const std::vector<Vec>& pts, bool closed) {
  std::size_t n = pts.size();
  std::vector<Vec> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    Vec n0 = hasPrev ? normalOf(pts[(i + n - 1) % n], pts[i]) : Vec{};
    Vec n1 = hasNext ? normalOf(pts[i], pts[(i + 1) % n]) : Vec{};
    if (!hasPrev) n0 = n1;
    if (!hasNext) n1 = n0;
    Vec m{n0.x + n1.x, n0.y + n1.y};
    float len = std::sqrt(m.x * m.x + m.y * m.y);
    if (len < 1e-4f) {
      out[i] = n0;  // the path turns straight back
      continue;
    }
    m = {m.x / len, m.y / len};
    float cosHalf = m.x * n0.x + m.y * n0.y;
    float k = cosHalf > 1.0f / kMiterLimit ? 1.0f / cosHalf : kMiterLimit;
    out[i] = {m.x * k, m.y * k};
  }
  return out;
}

bool inTriangle(Vec p, Vec a, Vec b, Vec c) {
  // For a triangle with positive orientation: on or left of every edge.
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool samePoint(Vec a, Vec b) { return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f; }

SDL_Color transparent(SDL_Color c) { return {c.r, c.g, c.b, 0}; }

}  // namespace

// ---- outlines ----

std::vector<Vec> ellipseOutline(const Rect& r) {
  double rx = r.width() / 2, ry = r.height() / 2;
  Point c = r.centre();
  double perimeter = 2 * std::numbers::pi * std::sqrt((rx * rx + ry * ry) / 2);
  int n = std::clamp(int(perimeter / 3), 16, 256);
  std::vector<Vec> out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) {
    double a = 2 * std::numbers::pi * i / n;
    out.push_back({float(c.x + rx * std::cos(a)), float(c.y + ry * std::sin(a))});
  }
  return out;
}

std::vector<Vec> roundRectOutline(const Rect& r, double rx, double ry, int perCorner) {
  rx = std::clamp(rx, 0.0, r.width() / 2);
  ry = std::clamp(ry, 0.0, r.height() / 2);
  if (perCorner <= 0) perCorner = std::clamp(int(std::max(rx, ry) / 2), 2, 24);
  // Corner centres clockwise on screen from the top right, each sweeping a quarter turn.
  struct Corner {
    double cx, cy, start;
  } corners[4] = {{r.right - rx, r.top + ry, -std::numbers::pi / 2},
                  {r.right - rx, r.bottom - ry, 0},
                  {r.left + rx, r.bottom - ry, std::numbers::pi / 2},
                  {r.left + rx, r.top + ry, std::numbers::pi}};
  std::vector<Vec> out;
  out.reserve(4 * (perCorner + 1));
  for (const Corner& k : corners)
    for (int i = 0; i <= perCorner; ++i) {
      double a = k.start + (std::numbers::pi / 2) * i / perCorner;
      out.push_back({float(k.cx + rx * std::cos(a)), float(k.cy + ry * std::sin(a))});
    }
  return out;
}

std::vector<Vec> withoutRepeats(std::vector<Vec> pts, bool closed) {
  std::vector<Vec> out;
  out.reserve(pts.size());
  for (const Vec& p : pts)
    if (out.empty() || !samePoint(out.back(), p)) out.push_back(p);
  if (closed)
    while (out.size() > 1 && samePoint(out.front(), out.back())) out.pop_back();
  return out;
}

// ---- triangulation ----

std::vector<int> triangulate(const std::vector<Vec>& ring) {
  int n = int(ring.size());
  std::vector<int> tris;
  if (n < 3) return tris;
  std::vector<int> left(n);
  for (int i = 0; i < n; ++i) left[i] = i;
  if (signedArea(ring) < 0) std::reverse(left.begin(), left.end());

  while (left.size() > 3) {
    int m = int(left.size());
    bool clipped = false;
    for (int i = 0; i < m && !clipped; ++i) {
      int a = left[(i + m - 1) % m], b = left[i], c = left[(i + 1) % m];
      float turn = cross(ring[a], ring[b], ring[c]);
      if (std::fabs(turn) < 1e-9f) {
        // A point on a straight edge (or a zero-width spike) covers nothing: drop it.
        left.erase(left.begin() + i);
        clipped = true;
        break;
      }
      if (turn < 0) continue;  // a reflex corner is never an ear
      bool blocked = false;
      for (int v : left) {
        if (v == a || v == b || v == c) continue;
        const Vec& p = ring[v];
        if (samePoint(p, ring[a]) || samePoint(p, ring[b]) || samePoint(p, ring[c])) continue;
        if (inTriangle(p, ring[a], ring[b], ring[c])) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      tris.insert(tris.end(), {a, b, c});
      left.erase(left.begin() + i);
      clipped = true;
    }
    if (!clipped) {
      // No ear: the outline crosses itself. Fan what is left so something is drawn.
      for (std::size_t k = 1; k + 1 < left.size(); ++k) tris.insert(tris.end(), {left[0], left[k], left[k + 1]});
      return tris;
    }
  }
  if (left.size() == 3 && std::fabs(cross(ring[left[0]], ring[left[1]], ring[left[2]])) >= 1e-9f)
    tris.insert(tris.end(), {left[0], left[1], left[2]});
  return tris;
}

// ---- the mesh ----

int Mesh::vertex(Vec p, SDL_Color c) {
  vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0, 0}});
  return int(vertices_.size()) - 1;
}

void Mesh::quad(int a, int b, int c, int d) { indices_.insert(indices_.end(), {a, b, c, a, c, d}); }

void Mesh::fill(const std::vector<Vec>& ring, const std::vector<int>& triangles, SDL_Color c, bool smooth) {
  if (ring.size() < 3 || c.a == 0) return;
  int base = int(vertices_.size());
  for (const Vec& p : ring) vertex(p, c);
  for (int i : triangles) indices_.push_back(base + i);
  if (!smooth) return;
  // The fringe goes outside: along (dy, -dx) for a positive outline, against it otherwise.
  float side = signedArea(ring) > 0 ? kFringe : -kFringe;
  auto push = miters(ring, true);
  int outer = int(vertices_.size());
  for (std::size_t i = 0; i < ring.size(); ++i)
    vertex({ring[i].x + push[i].x * side, ring[i].y + push[i].y * side}, transparent(c));
  int n = int(ring.size());
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    quad(base + i, base + j, outer + j, outer + i);
  }
}

void Mesh::fillConvex(const std::vector<Vec>& ring, SDL_Color c, bool smooth) {
  std::vector<int> fan;
  for (std::size_t k = 1; k + 1 < ring.size(); ++k) fan.insert(fan.end(), {0, int(k), int(k + 1)});
  fill(ring, fan, c, smooth);
}

void Mesh::fillRect(float left, float top, float right, float bottom, SDL_Color c) {
  if (right <= left || bottom <= top || c.a == 0) return;
  int a = vertex({left, top}, c), b = vertex({right, top}, c);
  int d = vertex({right, bottom}, c), e = vertex({left, bottom}, c);
  quad(a, b, d, e);
}

void Mesh::stroke(const std::vector<Vec>& path, bool closed, float width, SDL_Color c) {
  if (path.size() < 2 || c.a == 0 || width <= 0) return;
  // Hairlines are drawn one pixel wide and fainter instead of thinner.
  float half = width / 2;
  if (width < 1) {
    c.a = Uint8(c.a * width);
    half = 0.5f;
  }
  auto push = miters(path, closed);
  int n = int(path.size());
  // Four rows of points across the stroke: clear, solid, solid, clear.
  const float offsets[4] = {half + kFringe, half, -half, -(half + kFringe)};
  int rows[4];
  for (int r = 0; r < 4; ++r) {
    rows[r] = int(vertices_.size());
    for (int i = 0; i < n; ++i)
      vertex({path[i].x + push[i].x * offsets[r], path[i].y + push[i].y * offsets[r]},
             r == 0 || r == 3 ? transparent(c) : c);
  }
  int segments = closed ? n : n - 1;
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < segments; ++i) {
      int j = (i + 1) % n;
      quad(rows[r] + i, rows[r] + j, rows[r + 1] + j, rows[r + 1] + i);
    }
}

void Mesh::band(const std::vector<Vec>& a, SDL_Color ca, const std::vector<Vec>& b, SDL_Color cb) {
  if (a.size() != b.size() || a.size() < 2 || (ca.a == 0 && cb.a == 0)) return;
  int n = int(a.size());
  int ia = int(vertices_.size());
  for (const Vec& p : a) vertex(p, ca);
  int ib = int(vertices_.size());
  for (const Vec& p : b) vertex(p, cb);
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    quad(ia + i, ia + j, ib + j, ib + i);
  }
}

}  // namespace kh::desktop
