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

// Points closer than this (in pixels) are one point: the arcs' float noise otherwise
// leaves edges too short to have a direction, and their mitres shoot out as spikes.
constexpr float kSamePixel = 0.01f;
bool nearPoint(Vec a, Vec b) { return std::fabs(a.x - b.x) < kSamePixel && std::fabs(a.y - b.y) < kSamePixel; }

// An edge along the pixel grid is drawn crisp as it is; only the others need a fringe.
bool needsFringe(Vec a, Vec b) { return std::fabs(a.x - b.x) > 1e-3f && std::fabs(a.y - b.y) > 1e-3f; }

// Segments for a full turn of a circle of radius r pixels, so that no chord strays more
// than a quarter pixel from the curve.
int turnSegments(double r) {
  constexpr double kTolerance = 0.25;
  if (r <= kTolerance) return 8;
  double step = 2 * std::acos(1 - kTolerance / r);
  return std::clamp(int(std::ceil(2 * std::numbers::pi / step)), 8, 256);
}

SDL_Color transparent(SDL_Color c) { return {c.r, c.g, c.b, 0}; }

}  // namespace

// ---- outlines ----

std::vector<Vec> ellipseOutline(const Rect& r) {
  double rx = r.width() / 2, ry = r.height() / 2;
  Point c = r.centre();
  int n = turnSegments(std::max(std::fabs(rx), std::fabs(ry)));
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
  if (perCorner <= 0) perCorner = std::clamp((turnSegments(std::max(rx, ry)) + 3) / 4, 1, 24);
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
      Vec p{float(k.cx + rx * std::cos(a)), float(k.cy + ry * std::sin(a))};
      // With a radius of half a side, a corner starts where the last one ended.
      if (i == 0 && !out.empty() && nearPoint(out.back(), p)) continue;
      out.push_back(p);
    }
  if (out.size() > 1 && nearPoint(out.front(), out.back())) out.pop_back();
  return out;
}

std::vector<Vec> withoutRepeats(std::vector<Vec> pts, bool closed) {
  std::vector<Vec> out;
  out.reserve(pts.size());
  for (const Vec& p : pts)
    if (out.empty() || !nearPoint(out.back(), p)) out.push_back(p);
  if (closed)
    while (out.size() > 1 && nearPoint(out.front(), out.back())) out.pop_back();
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
  int n = int(ring.size());
  bool any = false;
  for (int i = 0; i < n && !any; ++i) any = needsFringe(ring[i], ring[(i + 1) % n]);
  if (!any) return;
  // The fringe goes outside: along (dy, -dx) for a positive outline, against it otherwise.
  float side = signedArea(ring) > 0 ? kFringe : -kFringe;
  auto push = miters(ring, true);
  int outer = int(vertices_.size());
  for (std::size_t i = 0; i < ring.size(); ++i)
    vertex({ring[i].x + push[i].x * side, ring[i].y + push[i].y * side}, transparent(c));
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    if (needsFringe(ring[i], ring[j])) quad(base + i, base + j, outer + j, outer + i);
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

void Mesh::stroke(const std::vector<Vec>& rawPath, bool closed, float width, SDL_Color c) {
  std::vector<Vec> path = withoutRepeats(rawPath, closed);
  if (path.size() < 2 || c.a == 0 || width <= 0) return;
  // Hairlines are drawn one pixel wide and fainter instead of thinner.
  float half = width / 2;
  if (width < 1) {
    c.a = Uint8(c.a * width);
    half = 0.5f;
  }
  auto push = miters(path, closed);
  int n = int(path.size());
  int segments = closed ? n : n - 1;
  bool any = false;
  for (int i = 0; i < segments && !any; ++i) any = needsFringe(path[i], path[(i + 1) % n]);
  // Four rows of points across the stroke: clear, solid, solid, clear (the clear rows
  // only where some segment is slanted).
  const float offsets[4] = {half + kFringe, half, -half, -(half + kFringe)};
  int rows[4] = {-1, -1, -1, -1};
  for (int r = 0; r < 4; ++r) {
    bool clear = r == 0 || r == 3;
    if (clear && !any) continue;
    rows[r] = int(vertices_.size());
    for (int i = 0; i < n; ++i)
      vertex({path[i].x + push[i].x * offsets[r], path[i].y + push[i].y * offsets[r]}, clear ? transparent(c) : c);
  }
  for (int r = 0; r < 3; ++r) {
    if (rows[r] < 0 || rows[r + 1] < 0) continue;
    bool fringe = r != 1;
    for (int i = 0; i < segments; ++i) {
      int j = (i + 1) % n;
      if (fringe && !needsFringe(path[i], path[j])) continue;
      quad(rows[r] + i, rows[r] + j, rows[r + 1] + j, rows[r + 1] + i);
    }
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

namespace kh::desktop {

void Mesh::append(const MeshPiece& piece, float dx, float dy, double alpha) {
  if (piece.indices.empty() || alpha * 255 < 0.5) return;
  const Rect& b = piece.bounds;
  if (b.right + dx < visible_.left || b.left + dx > visible_.right || b.bottom + dy < visible_.top ||
      b.top + dy > visible_.bottom)
    return;
  // No reserve here: growing by exactly each piece would copy the frame's mesh once per
  // piece and leave a trail of freed blocks; the vectors' own doubling keeps it to a few.
  int base = int(vertices_.size());
  if (alpha >= 1) {
    for (SDL_Vertex v : piece.vertices) {
      v.position.x += dx;
      v.position.y += dy;
      vertices_.push_back(v);
    }
  } else {
    float k = float(alpha);
    for (SDL_Vertex v : piece.vertices) {
      v.position.x += dx;
      v.position.y += dy;
      v.color.a = Uint8(v.color.a * k + 0.5f);
      vertices_.push_back(v);
    }
  }
  for (int i : piece.indices) indices_.push_back(base + i);
}

MeshPiece Mesh::takePiece() {
  MeshPiece p;
  p.vertices = std::move(vertices_);
  p.indices = std::move(indices_);
  clear();
  // A piece is kept while its shape shows: without the room the building left spare.
  p.vertices.shrink_to_fit();
  p.indices.shrink_to_fit();
  if (!p.vertices.empty()) {
    float l = p.vertices[0].position.x, r = l, t = p.vertices[0].position.y, b = t;
    for (const SDL_Vertex& v : p.vertices) {
      l = std::min(l, v.position.x);
      r = std::max(r, v.position.x);
      t = std::min(t, v.position.y);
      b = std::max(b, v.position.y);
    }
    p.bounds = {l, t, r, b};
  }
  return p;
}

// ---- the shapes' pieces ----

namespace {

SDL_Color full(Color c) { return {c.r, c.g, c.b, c.a}; }

std::vector<Vec> rectRing(const Rect& r) {
  return {{float(r.left), float(r.top)},
          {float(r.right), float(r.top)},
          {float(r.right), float(r.bottom)},
          {float(r.left), float(r.bottom)}};
}

}  // namespace

MeshPiece buildShapePiece(const Shape& s, double sx, double sy) {
  Transform t{sx, sy, 0, 0};
  Mesh m;
  float width = float(s.strokeWidth * (std::fabs(sx) + std::fabs(sy)) / 2);
  auto outline = [&](const std::vector<Vec>& ring) {
    if (s.fill) m.fillConvex(ring, full(*s.fill), true);
    if (s.stroke) m.stroke(ring, true, width, full(*s.stroke));
  };
  auto box = [&](const Rect& r) {
    if (s.fill) m.fillRect(float(r.left), float(r.top), float(r.right), float(r.bottom), full(*s.fill));
    if (s.stroke) m.stroke(rectRing(r), true, width, full(*s.stroke));
  };
  switch (s.kind) {
    case ShapeKind::Rect:
      box(t.apply(s.rect));
      break;
    case ShapeKind::RoundRect:
      outline(roundRectOutline(t.apply(s.rect), s.radius * std::fabs(sx), s.radius * std::fabs(sy)));
      break;
    case ShapeKind::Ellipse:
      outline(ellipseOutline(t.apply(s.rect)));
      break;
    case ShapeKind::Polygon: {
      std::vector<Vec> ring;
      ring.reserve(s.points.size());
      for (const Point& p : s.points) {
        Point q = t.apply(p);
        ring.push_back({float(q.x), float(q.y)});
      }
      ring = withoutRepeats(std::move(ring), true);
      if (s.fill) m.fill(ring, triangulate(ring), full(*s.fill), true);
      if (s.stroke) m.stroke(ring, true, width, full(*s.stroke));
      break;
    }
    case ShapeKind::Line: {
      std::vector<Vec> path;
      for (const Point& p : s.points) {
        Point q = t.apply(p);
        path.push_back({float(q.x), float(q.y)});
      }
      if (auto c = s.stroke ? s.stroke : s.fill) m.stroke(path, false, width, full(*c));
      break;
    }
    case ShapeKind::Text: {
      // A text shape may carry a backing box of its own; the text is drawn apart.
      Rect r = t.apply(s.rect);
      if (s.radius > 0) outline(roundRectOutline(r, s.radius * std::fabs(sx), s.radius * std::fabs(sy)));
      else box(r);
      break;
    }
  }
  return m.takePiece();
}

std::size_t ShapeCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>{}(k.shape);
  h ^= std::hash<double>{}(k.sx) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= std::hash<double>{}(k.sy) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

const MeshPiece& ShapeCache::piece(const Shape& s, double sx, double sy) {
  auto [it, added] = pieces_.try_emplace(Key{&s, sx, sy});
  if (added) it->second.piece = buildShapePiece(s, sx, sy);
  it->second.used = frame_;
  return it->second.piece;
}

void ShapeCache::endFrame() {
  constexpr std::uint64_t kKeepFrames = 240;  // a few seconds of animation, many still frames
  if (++frame_ % 64 != 0) return;
  std::erase_if(pieces_, [&](const auto& e) { return e.second.used + kKeepFrames < frame_; });
}

}  // namespace kh::desktop
