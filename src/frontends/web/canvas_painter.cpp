/*
 * Turns the shared stage walk's callbacks into calls on the page's canvas functions, through small
 * JavaScript bridges. draw() clears the canvas and starts the walk, which calls back into
 * setScissor(), shape(), text() and glow() with the pieces to paint. Shapes arrive with a
 * transform that is applied here, so the page receives finished coordinates and packed colours.
 * Text goes through the layout cache, which persists between frames and is told when a frame ends.
 */
#include "frontends/web/canvas_painter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <vector>

// ---- the page's drawing functions (Module.kh.draw in kelmoor.js) ----
// Colours are packed 0xRRGGBBAA with the alpha already faded; 0 draws nothing.
// clang-format off
EM_JS(void, kh_cv_begin, (int w, int h), { Module.kh.draw.begin(w, h); });
EM_JS(void, kh_cv_scissor, (int all, double l, double t, double r, double b), { Module.kh.draw.scissor(all, l, t, r, b); });
EM_JS(void, kh_cv_rect, (double l, double t, double r, double b, unsigned fill, unsigned stroke, double width),
      { Module.kh.draw.rect(l, t, r, b, fill, stroke, width); });
EM_JS(void, kh_cv_round_rect, (double l, double t, double r, double b, double rx, double ry, unsigned fill, unsigned stroke, double width),
      { Module.kh.draw.roundRect(l, t, r, b, rx, ry, fill, stroke, width); });
EM_JS(void, kh_cv_ellipse, (double l, double t, double r, double b, unsigned fill, unsigned stroke, double width),
      { Module.kh.draw.ellipse(l, t, r, b, fill, stroke, width); });
// The pointer is a byte address, so it is divided by 4 to index HEAPF32: three points at address
// 4096 become elements 1024 up to 1030. The subarray is a view of the caller's memory, not a copy,
// and is good only during the call.
EM_JS(void, kh_cv_path, (const float* xy, int n, int closed, unsigned fill, unsigned stroke, double width),
      { Module.kh.draw.path(HEAPF32.subarray(xy >> 2, (xy >> 2) + 2 * n), closed, fill, stroke, width); });
EM_JS(void, kh_cv_glow, (double l, double t, double r, double b, double rx, double ry, double strength, unsigned rgb, int inner, int round),
      { Module.kh.draw.glow(l, t, r, b, rx, ry, strength, rgb, inner, round); });
EM_JS(void, kh_cv_text, (const char* s, double x, double y, int px, double stretch, int bold, unsigned color),
      { Module.kh.draw.text(UTF8ToString(s), x, y, px, stretch, bold, color); });
// The length is passed because the text comes from a string_view, which need not end in a zero
// byte.
EM_JS(double, kh_cv_measure, (const char* s, int len, int px, int bold),
      { return Module.kh.draw.measure(UTF8ToString(s, len), px, bold); });
// The line skip and ascent of the font at px: returns the skip, writes the ascent.
EM_JS(double, kh_cv_metrics, (int px, int bold, double* ascent), {
  var m = Module.kh.draw.metrics(px, bold);
  HEAPF64[ascent >> 3] = m.ascent;
  return m.skip;
});
// clang-format on

namespace kh::web {

namespace {

// Red with alpha 255 faded by 0.5 gives 127.5, rounded to 128: 0xFF000080. A colour that fades to
// alpha 0 becomes 0 as a whole, so callers can test for "nothing to draw" with a plain !. Opaque
// black is 0x000000FF and still counts as a colour.
unsigned packed(const std::optional<Color>& c, double alpha) {
  if (!c) return 0;
  long a = std::clamp(std::lround(c->a * alpha), 0L, 255L);
  if (a == 0) return 0;
  return (unsigned(c->r) << 24) | (unsigned(c->g) << 16) | (unsigned(c->b) << 8) | unsigned(a);
}

// A stroke has one width, so unequal scales are averaged: sx 2 and sy -1 give 1.5. The absolute
// values keep a mirrored shape from getting a negative width.
double strokeScale(const Transform& t) { return (std::fabs(t.sx) + std::fabs(t.sy)) / 2; }

constexpr int kMaxPx = 400;

}  // namespace

void CanvasPainter::draw(const Runtime& rt, int width, int height) {
  kh_cv_begin(width, height);
  // The walk calls the overrides below before it returns, so endFrame() must come after it, once
  // the frame's text has asked for its layouts.
  frontend::paintStage(rt, width, height, *this);
  layouts_.endFrame();
}

void CanvasPainter::setScissor(const frontend::Scissor& s) {
  kh_cv_scissor(s.all ? 1 : 0, s.r.left, s.r.top, s.r.right, s.r.bottom);
}

void CanvasPainter::shape(const Shape& s, const Transform& t, double alpha) {
  unsigned fill = packed(s.fill, alpha), stroke = packed(s.stroke, alpha);
  double width = s.strokeWidth * strokeScale(t);
  switch (s.kind) {
    case ShapeKind::Rect: {
      if (!fill && !stroke) return;
      Rect r = t.apply(s.rect);
      kh_cv_rect(r.left, r.top, r.right, r.bottom, fill, stroke, width);
      break;
    }
    case ShapeKind::RoundRect: {
      if (!fill && !stroke) return;
      Rect r = t.apply(s.rect);
      // The corner radius scales per axis: radius 10 with sx 2 and sy 1 gives 20 by 10.
      kh_cv_round_rect(r.left, r.top, r.right, r.bottom, s.radius * std::fabs(t.sx), s.radius * std::fabs(t.sy), fill,
                       stroke, width);
      break;
    }
    case ShapeKind::Ellipse: {
      if (!fill && !stroke) return;
      Rect r = t.apply(s.rect);
      kh_cv_ellipse(r.left, r.top, r.right, r.bottom, fill, stroke, width);
      break;
    }
    case ShapeKind::Polygon:
    case ShapeKind::Line: {
      bool closed = s.kind == ShapeKind::Polygon;
      if (!closed) {
        // A line is drawn in its stroke colour, or its fill colour when it has no stroke.
        stroke = stroke ? stroke : fill;
        fill = 0;
      }
      // Tested after the colour swap above, so that a line with only a fill colour is still drawn.
      if ((!fill && !stroke) || s.points.size() < 2) return;
      std::vector<float> xy;
      xy.reserve(s.points.size() * 2);
      for (const Point& p : s.points) {
        Point q = t.apply(p);
        xy.push_back(float(q.x));
        xy.push_back(float(q.y));
      }
      kh_cv_path(xy.data(), int(s.points.size()), closed ? 1 : 0, fill, stroke, width);
      break;
    }
    case ShapeKind::Text: {
      // A text shape may carry a backing box of its own; the walk sends its text after it.
      if (!fill && !stroke) return;
      Rect r = t.apply(s.rect);
      if (s.radius > 0)
        kh_cv_round_rect(r.left, r.top, r.right, r.bottom, s.radius * std::fabs(t.sx), s.radius * std::fabs(t.sy),
                         fill, stroke, width);
      else
        kh_cv_rect(r.left, r.top, r.right, r.bottom, fill, stroke, width);
      break;
    }
  }
}

void CanvasPainter::text(const frontend::TextRun& run) {
  // Written as !(stretch > 0.01) so that a NaN stretch is refused as well.
  if (run.text.empty() || run.px < 1 || !(run.stretch > 0.01)) return;
  int px = std::min(run.px, kMaxPx);
  Color c = run.color;
  unsigned color = packed(c, run.alpha);
  if (!color) return;
  int bold = run.bold ? 1 : 0;
  // Wrapping measures at the capped size that is also drawn. Widths are rounded up, 41.2 to 42, so
  // a line is not taken to be narrower than it is.
  const auto& lines = layouts_.lines(run.text, px, run.bold, frontend::wrapWidth(run), [px, bold](std::string_view s) {
    return int(std::ceil(kh_cv_measure(s.data(), int(s.size()), px, bold)));
  });
  double ascent = 0;
  double skip = kh_cv_metrics(px, bold, &ascent);
  double y = frontend::firstLineTop(run.box, skip, lines.size());
  for (const std::string& s : lines) {
    if (!s.empty()) {
      // The stretch is applied after measuring, and alignment uses the stretched width.
      double w = std::ceil(kh_cv_measure(s.data(), int(s.size()), px, bold)) * run.stretch;
      double x = frontend::lineLeft(run.box, w, run.align);
      // Unstretched lines land on whole pixels so they stay sharp.
      if (std::fabs(run.stretch - 1) < 0.01) x = std::round(x);
      // The line's top is rounded and the ascent added to reach the baseline. y itself keeps its
      // fraction, so rounding does not build up: from 100 with a skip of 18.4 the tops are 100,
      // 118 and 137.
      kh_cv_text(s.c_str(), x, std::round(y) + ascent, px, run.stretch, bold, color);
    }
    // Outside the test, so an empty line still takes up its height.
    y += skip;
  }
}

void CanvasPainter::glow(const frontend::GlowLook& g) {
  // Unlike packed(), this is 0xRRGGBB without alpha, as the strength travels separately: (255,
  // 128, 0) gives 0xFF8000.
  unsigned rgb = (unsigned(g.color.r) << 16) | (unsigned(g.color.g) << 8) | unsigned(g.color.b);
  kh_cv_glow(g.bounds.left, g.bounds.top, g.bounds.right, g.bounds.bottom, g.reachX, g.reachY, g.strength, rgb,
             g.inner ? 1 : 0, g.round ? 1 : 0);
}

}  // namespace kh::web
