#include "frontends/desktop/renderer.h"

#include <algorithm>
#include <cmath>

namespace kh::desktop {

namespace {

constexpr double kInvisible = 1.0 / 512;  // alpha below this draws nothing
constexpr double kGutter = 2;             // stage units between a text box's sides and its lines

SDL_Color faded(Color c, double alpha) {
  return {c.r, c.g, c.b, Uint8(std::clamp(std::lround(c.a * alpha), 0L, 255L))};
}

Vec place(const Transform& t, Point p) {
  Point q = t.apply(p);
  return {float(q.x), float(q.y)};
}

double strokeScale(const Transform& t) { return (std::fabs(t.sx) + std::fabs(t.sy)) / 2; }

std::vector<Vec> rectOutline(const Rect& r) {
  return {{float(r.left), float(r.top)},
          {float(r.right), float(r.top)},
          {float(r.right), float(r.bottom)},
          {float(r.left), float(r.bottom)}};
}

Rect grown(const Rect& r, double dx, double dy) { return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy}; }

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

void StageRenderer::draw(const Runtime& rt) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer_, nullptr);
  current_ = Scissor{};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (ClipPtr root = rt.root()) {
    view_ = Transform{w / rt.stageWidth(), h / rt.stageHeight(), 0, 0};
    drawClip(*root, view_, 1.0, Scissor{});
  }
  flush();
  setScissor(Scissor{});
  text_.endFrame();
}

void StageRenderer::drawClip(const Clip& clip, const Transform& parent, double alpha, const Scissor& scissor) {
  if (!clip.visible()) return;
  alpha *= std::clamp(clip.alpha(), 0.0, 1.0);
  if (alpha < kInvisible) return;
  Transform t = clip.drawTransform().then(parent);

  // Outer glows sit behind the clip and are clipped only by what clips the clip's parent.
  const auto& glows = clip.glows();
  Rect bounds;
  if (!glows.empty()) {
    bounds = t.apply(clip.localBounds());
    for (const Glow& g : glows)
      if (!g.inner) drawGlow(g, bounds, alpha);
  }

  Scissor own = scissor;
  if (const auto& mask = clip.symbol().mask) {
    Rect m = t.apply(*mask);
    own.r = scissor.all ? m : scissor.r.intersected(m);
    own.all = false;
    if (own.r.empty()) return;
    setScissor(own);
  }

  for (const Shape* s : clip.currentShapes()) drawShape(*s, t, alpha);
  if (clip.isTextField()) {
    const TextFieldDef& tf = *clip.symbol().textField;
    drawText(clip.text(), tf.box, tf.size, tf.bold, tf.align, tf.color, t, alpha);
  }
  for (const ClipPtr& child : clip.children()) drawClip(*child, t, alpha, own);

  for (const Glow& g : glows)
    if (g.inner) drawGlow(g, bounds, alpha);
  if (clip.symbol().mask) setScissor(scissor);
}

const StageRenderer::Outline& StageRenderer::polygonOf(const Shape& s) {
  auto it = polygons_.find(&s);
  if (it != polygons_.end()) return it->second;
  Outline o;
  for (const Point& p : s.points) o.points.push_back({float(p.x), float(p.y)});
  o.points = withoutRepeats(std::move(o.points), true);
  o.triangles = triangulate(o.points);
  return polygons_.emplace(&s, std::move(o)).first->second;
}

void StageRenderer::drawShape(const Shape& s, const Transform& t, double alpha) {
  float width = float(s.strokeWidth * strokeScale(t));
  auto outline = [&](const std::vector<Vec>& ring, bool smooth) {
    if (s.fill) mesh_.fillConvex(ring, faded(*s.fill, alpha), smooth);
    if (s.stroke) mesh_.stroke(ring, true, width, faded(*s.stroke, alpha));
  };
  switch (s.kind) {
    case ShapeKind::Rect: {
      Rect r = t.apply(s.rect);
      if (s.fill) mesh_.fillRect(float(r.left), float(r.top), float(r.right), float(r.bottom), faded(*s.fill, alpha));
      if (s.stroke) mesh_.stroke(rectOutline(r), true, width, faded(*s.stroke, alpha));
      break;
    }
    case ShapeKind::RoundRect:
      outline(roundRectOutline(t.apply(s.rect), s.radius * std::fabs(t.sx), s.radius * std::fabs(t.sy)), true);
      break;
    case ShapeKind::Ellipse:
      outline(ellipseOutline(t.apply(s.rect)), true);
      break;
    case ShapeKind::Polygon: {
      const Outline& o = polygonOf(s);
      std::vector<Vec> ring;
      ring.reserve(o.points.size());
      for (const Vec& p : o.points) ring.push_back(place(t, {p.x, p.y}));
      if (s.fill) mesh_.fill(ring, o.triangles, faded(*s.fill, alpha), true);
      if (s.stroke) mesh_.stroke(ring, true, width, faded(*s.stroke, alpha));
      break;
    }
    case ShapeKind::Line: {
      std::vector<Vec> path;
      for (const Point& p : s.points) path.push_back(place(t, p));
      path = withoutRepeats(std::move(path), false);
      if (auto c = s.stroke ? s.stroke : s.fill) mesh_.stroke(path, false, width, faded(*c, alpha));
      break;
    }
    case ShapeKind::Text: {
      // A text shape may carry a backing box of its own.
      Rect r = t.apply(s.rect);
      if (s.radius > 0) {
        outline(roundRectOutline(r, s.radius * std::fabs(t.sx), s.radius * std::fabs(t.sy)), true);
      } else {
        if (s.fill) mesh_.fillRect(float(r.left), float(r.top), float(r.right), float(r.bottom), faded(*s.fill, alpha));
        if (s.stroke) mesh_.stroke(rectOutline(r), true, width, faded(*s.stroke, alpha));
      }
      drawText(s.text, s.rect, s.fontSize, s.bold, s.align, s.textColor, t, alpha);
      break;
    }
  }
}

void StageRenderer::drawText(const std::string& text, const Rect& box, double size, bool bold, TextAlign align,
                             Color color, const Transform& t, double alpha) {
  if (text.empty()) return;
  // Lines keep a small gutter from the sides of their box.
  Rect inner = box.width() > 2 * kGutter ? Rect{box.left + kGutter, box.top, box.right - kGutter, box.bottom} : box;
  Rect r = t.apply(inner);
  double sy = std::fabs(t.sy);
  int px = int(std::lround(size * sy));
  if (px < 1 || sy <= 0) return;
  flush();  // text goes on top of everything drawn before it
  text_.draw(text, SDL_FRect{float(r.left), float(r.top), float(r.width()), float(r.height())}, px,
             float(std::fabs(t.sx) / sy), bold, align, color, alpha);
}

void StageRenderer::drawGlow(const Glow& g, const Rect& bounds, double alpha) {
  if (bounds.empty()) return;
  double strength = std::clamp(g.alpha * alpha * std::clamp(g.strength, 0.0, 2.0) / 2 + 0.15, 0.0, 1.0);
  if (g.alpha * alpha < kInvisible) return;
  Color c = g.color;
  // How far the halo reaches, in output pixels: the blur, never so small it cannot be seen.
  double ex = std::max(std::max(g.blurX, 4.0) * 1.5 * std::fabs(view_.sx), 8.0);
  double ey = std::max(std::max(g.blurY, 4.0) * 1.5 * std::fabs(view_.sy), 8.0);
  constexpr int kPerCorner = 6;
  SDL_Color solid = faded(c, strength), half = faded(c, strength * 0.45), none = faded(c, 0);
  if (!g.inner) {
    double r = std::min({bounds.width(), bounds.height()}) / 6;
    auto edge = roundRectOutline(bounds, r, r, kPerCorner);
    auto mid = roundRectOutline(grown(bounds, ex * 0.4, ey * 0.4), r + ex * 0.4, r + ey * 0.4, kPerCorner);
    auto far = roundRectOutline(grown(bounds, ex, ey), r + ex, r + ey, kPerCorner);
    mesh_.band(edge, solid, mid, half);
    mesh_.band(mid, half, far, none);
  } else {
    ex = std::min(ex, bounds.width() / 2);
    ey = std::min(ey, bounds.height() / 2);
    auto edge = roundRectOutline(bounds, 0, 0, kPerCorner);
    auto mid = roundRectOutline(grown(bounds, -ex * 0.4, -ey * 0.4), 0, 0, kPerCorner);
    auto deep = roundRectOutline(grown(bounds, -ex, -ey), 0, 0, kPerCorner);
    mesh_.band(edge, solid, mid, half);
    mesh_.band(mid, half, deep, none);
  }
}

void StageRenderer::setScissor(const Scissor& s) {
  bool same = s.all == current_.all &&
              (s.all || (s.r.left == current_.r.left && s.r.top == current_.r.top && s.r.right == current_.r.right &&
                         s.r.bottom == current_.r.bottom));
  if (same) return;
  flush();
  current_ = s;
  if (s.all) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  int l = int(std::lround(s.r.left)), tp = int(std::lround(s.r.top));
  int rt = int(std::lround(s.r.right)), b = int(std::lround(s.r.bottom));
  SDL_Rect clip{l, tp, std::max(rt - l, 1), std::max(b - tp, 1)};
  SDL_RenderSetClipRect(renderer_, &clip);
}

void StageRenderer::flush() {
  if (mesh_.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices().data(), int(mesh_.vertices().size()),
                     mesh_.indices().data(), int(mesh_.indices().size()));
  mesh_.clear();
}

}  // namespace kh::desktop
