/*
 * Turns what the shared stage walk hands over into SDL draw calls. draw() clears the output and
 * starts paintStage, which calls back into shape, glow, text and setScissor. Shapes and glows
 * gather as triangles in mesh_ and reach SDL in flush(), so neighbours share one geometry call.
 * Painting order holds because text and scissor changes flush the pending triangles first, and
 * draw() flushes what is left at the end.
 */
#include "frontends/desktop/renderer.h"

#include <algorithm>
#include <cmath>

namespace kh::desktop {

namespace {

// Scales the colour's own alpha, rounded and clamped so that a strength above 1 saturates instead
// of wrapping in Uint8. Alpha 255 at 0.45 gives 114.75, stored as 115.
SDL_Color faded(Color c, double alpha) {
  return {c.r, c.g, c.b, Uint8(std::clamp(std::lround(c.a * alpha), 0L, 255L))};
}

// Negative amounts shrink the rectangle, which the inner glow relies on.
Rect grown(const Rect& r, double dx, double dy) { return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy}; }

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

void StageRenderer::draw(const Runtime& rt) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Reset together with the clip rect: setScissor skips a request equal to current_, so the two
  // must agree.
  current_ = Scissor{};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  mesh_.setVisibleArea(Rect{0, 0, double(w), double(h)});
  frontend::paintStage(rt, w, h, *this);
  flush();
  text_.endFrame();
  shapes_.endFrame();
}

void StageRenderer::shape(const Shape& s, const Transform& t, double alpha) {
  // The shape's triangles are built once for this scale and only moved and faded here.
  mesh_.append(shapes_.piece(s, t.sx, t.sy), float(t.tx), float(t.ty), alpha);
}

void StageRenderer::text(const frontend::TextRun& run) {
  flush();  // text goes on top of everything drawn before it
  const Rect& r = run.box;
  text_.draw(run.text, SDL_FRect{float(r.left), float(r.top), float(r.width()), float(r.height())}, run.px,
             float(run.stretch), run.bold, run.align, run.color, run.alpha);
}

void StageRenderer::glow(const frontend::GlowLook& g) {
  const Rect& bounds = g.bounds;
  double ex = g.reachX, ey = g.reachY;
  // A round clip's halo rings its disc: corners of half a side make each outline an ellipse.
  const int perCorner = g.round ? 12 : 6;
  // Full strength at the clip's edge, 45% of it at two fifths of the reach, nothing at the full
  // reach: the two bands fall off faster near the edge.
  SDL_Color solid = faded(g.color, g.strength), half = faded(g.color, g.strength * 0.45), none = faded(g.color, 0);
  if (!g.inner) {
    // A square-cornered clip of 120 by 60 gets a halo with corners of radius 10.
    double rx = g.round ? bounds.width() / 2 : std::min({bounds.width(), bounds.height()}) / 6;
    double ry = g.round ? bounds.height() / 2 : rx;
    auto edge = roundRectOutline(bounds, rx, ry, perCorner);
    auto mid = roundRectOutline(grown(bounds, ex * 0.4, ey * 0.4), rx + ex * 0.4, ry + ey * 0.4, perCorner);
    auto far = roundRectOutline(grown(bounds, ex, ey), rx + ex, ry + ey, perCorner);
    mesh_.band(edge, solid, mid, half);
    mesh_.band(mid, half, far, none);
  } else {
    // The inward reach ends at the centre: a clip 40 wide with a reach of 30 uses 20, or the
    // deepest outline would turn inside out.
    ex = std::min(ex, bounds.width() / 2);
    ey = std::min(ey, bounds.height() / 2);
    double rx = g.round ? bounds.width() / 2 : 0, ry = g.round ? bounds.height() / 2 : 0;
    auto edge = roundRectOutline(bounds, rx, ry, perCorner);
    auto mid = roundRectOutline(grown(bounds, -ex * 0.4, -ey * 0.4), std::max(rx - ex * 0.4, 0.0), std::max(ry - ey * 0.4, 0.0),
                                perCorner);
    auto deep = roundRectOutline(grown(bounds, -ex, -ey), std::max(rx - ex, 0.0), std::max(ry - ey, 0.0), perCorner);
    mesh_.band(edge, solid, mid, half);
    mesh_.band(mid, half, deep, none);
  }
}

void StageRenderer::setScissor(const Scissor& s) {
  if (s == current_) return;
  // The pending triangles belong to the old clip rect, so they go out before it changes.
  flush();
  current_ = s;
  if (s.all) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  int l = int(std::lround(s.r.left)), tp = int(std::lround(s.r.top));
  int rt = int(std::lround(s.r.right)), b = int(std::lround(s.r.bottom));
  // The edges are rounded rather than the size, so masks sharing an edge meet on the same pixel.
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
