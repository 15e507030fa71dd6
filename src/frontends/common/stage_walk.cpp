#include "frontends/common/stage_walk.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kh::frontend {

namespace {

constexpr double kGutter = 2;  // stage units between a text box's sides and its lines

class Walk {
 public:
  Walk(StagePainter& p, const Transform& view) : p_(p), view_(view) {}

  void clip(const Clip& clip, const Transform& parent, double alpha, const Scissor& scissor) {
    if (!clip.visible()) return;
    alpha *= std::clamp(clip.alpha(), 0.0, 1.0);
    if (alpha < kInvisibleAlpha) return;
    Transform t = clip.drawTransform().then(parent);

    // Outer glows sit behind the clip and are clipped only by what clips the clip's parent.
    const auto& glows = clip.glows();
    Rect bounds;
    bool round = false;
    if (!glows.empty()) {
      Rect local = clip.localBounds();
      std::optional<Rect> disc = glowDisc(clip, local);
      round = disc.has_value();
      bounds = t.apply(disc ? *disc : local);
      for (const Glow& g : glows)
        if (!g.inner) glow(g, bounds, round, alpha);
    }

    Scissor own = scissor;
    if (const auto& mask = clip.symbol().mask) {
      Rect m = t.apply(*mask);
      own.r = scissor.all ? m : scissor.r.intersected(m);
      own.all = false;
      if (own.r.empty()) return;
      setScissor(own);
    }

    for (const Shape* s : clip.currentShapes()) {
      p_.shape(*s, t, alpha);
      if (s->kind == ShapeKind::Text) text(s->text, s->rect, s->fontSize, s->bold, s->align, s->textColor, t, alpha);
    }
    if (clip.isTextField()) {
      const TextFieldDef& tf = *clip.symbol().textField;
      text(clip.text(), tf.box, tf.size, tf.bold, tf.align, tf.color, t, alpha);
    }
    for (const ClipPtr& child : clip.children()) this->clip(*child, t, alpha, own);

    for (const Glow& g : glows)
      if (g.inner) glow(g, bounds, round, alpha);
    if (clip.symbol().mask) setScissor(scissor);
  }

  void setScissor(const Scissor& s) {
    // Skips repeated settings. current_ starts as a default Scissor, so the painter has to start
    // from that same state.
    if (s == current_) return;
    current_ = s;
    p_.setScissor(s);
  }

 private:
  void text(const std::string& text, const Rect& box, double size, bool bold, TextAlign align, Color color,
            const Transform& t, double alpha) {
    if (text.empty()) return;
    // Lines keep a small gutter from the sides of their box.
    Rect inner = box.width() > 2 * kGutter ? Rect{box.left + kGutter, box.top, box.right - kGutter, box.bottom} : box;
    double sy = std::fabs(t.sy);
    // The vertical scale alone sets the font size; the horizontal one goes along as a ratio. Size
    // 12 at scales 3 by 2 gives 24 pixels, stretched 1.5 times.
    int px = int(std::lround(size * sy));
    if (px < 1 || sy <= 0) return;
    p_.text(TextRun{text, t.apply(inner), px, std::fabs(t.sx) / sy, bold, align, color, alpha});
  }

  void glow(const Glow& g, const Rect& bounds, bool round, double alpha) {
    if (bounds.empty() || g.alpha * alpha < kInvisibleAlpha) return;
    GlowLook look;
    look.bounds = bounds;
    look.strength = std::clamp(g.alpha * alpha * std::clamp(g.strength, 0.0, 2.0) / 2 + 0.15, 0.0, 1.0);
    // The blur, never so small it cannot be seen.
    look.reachX = std::max(std::max(g.blurX, 4.0) * 1.5 * std::fabs(view_.sx), 8.0);
    look.reachY = std::max(std::max(g.blurY, 4.0) * 1.5 * std::fabs(view_.sy), 8.0);
    look.color = g.color;
    look.inner = g.inner;
    look.round = round;
    p_.glow(look);
  }

  StagePainter& p_;
  Transform view_;
  Scissor current_;
};

}  // namespace

// The disc a clip is drawn as (a round button, a ball), in its own units: its largest
// filled shape when that is an ellipse spanning nearly all of the clip's bounds (of two
// the same size, the more opaque: the face, not its shadow; of a box and the disc drawn
// on it, the box). None for any other clip.
std::optional<Rect> glowDisc(const Clip& clip, const Rect& local) {
  const Shape* disc = nullptr;
  double area = 0;
  int alpha = -1;
  bool ellipse = false;
  for (const Shape* s : clip.currentShapes()) {
    if (s->kind == ShapeKind::Text || s->kind == ShapeKind::Line || !s->fill) continue;
    double a = s->rect.width() * s->rect.height();
    if (s->kind == ShapeKind::Polygon) {
      if (s->points.empty()) continue;
      double l = s->points[0].x, r = l, t = s->points[0].y, b = t;
      for (const Point& pt : s->points) {
        l = std::min(l, pt.x), r = std::max(r, pt.x);
        t = std::min(t, pt.y), b = std::max(b, pt.y);
      }
      a = (r - l) * (b - t);
    }
    bool same = disc && a >= area - 1e-9 && a <= area + 1e-9;
    if (a > area + 1e-9 || (same && (s->fill->a > alpha || (s->fill->a == alpha && s->kind != ShapeKind::Ellipse)))) {
      disc = s;
      area = a;
      alpha = s->fill->a;
      ellipse = s->kind == ShapeKind::Ellipse;
    }
  }
  if (!disc || !ellipse) return std::nullopt;
  if (disc->rect.width() < 0.85 * local.width() || disc->rect.height() < 0.85 * local.height()) return std::nullopt;
  return disc->rect;
}

Transform stageView(const Runtime& rt, double width, double height) {
  // Each axis scales separately, so the stage fills the target even when proportions differ.
  return Transform{width / rt.stageWidth(), height / rt.stageHeight(), 0, 0};
}

void paintStage(const Runtime& rt, double width, double height, StagePainter& painter) {
  ClipPtr root = rt.root();
  if (!root) return;
  Transform view = stageView(rt, width, height);
  Walk walk(painter, view);
  walk.clip(*root, view, 1.0, Scissor{});
  walk.setScissor(Scissor{});
}

}  // namespace kh::frontend
