// The stage walk both drawing front ends share: it visits the clip tree in drawing order,
// places each clip by its parent's transform, multiplies alpha down the tree, narrows the
// clip rectangle at every symbol mask, puts outer glows behind a clip and inner glows over
// it, and hands shapes, text runs and glows to a painter that knows how to draw them (the
// desktop's triangles, the browser's canvas). The stage is stretched over the whole output
// on both axes, aligned top-left.
#pragma once

#include <optional>
#include <string>

#include "platform/runtime.h"

namespace kh::frontend {

// A clip rectangle in output pixels; `all` means nothing is clipped.
struct Scissor {
  Rect r;
  bool all = true;
  bool operator==(const Scissor& o) const {
    return all == o.all && (all || (r.left == o.r.left && r.top == o.r.top && r.right == o.r.right &&
                                    r.bottom == o.r.bottom));
  }
};

// One block of text to draw, already placed in output pixels.
struct TextRun {
  const std::string& text;
  Rect box;          // wrapped to its width, centred vertically in it
  int px;            // font size (height) in output pixels
  double stretch;    // horizontal over vertical scale: letters widen on a stage stretched sideways
  bool bold;
  TextAlign align;
  Color color;
  double alpha;      // multiplies the colour's own alpha
};

// A glow as it shows on the output: a soft halo outside (or inside) a clip's bounds.
struct GlowLook {
  Rect bounds;        // the glowing clip's bounds in output pixels
  double reachX = 0;  // how far the halo reaches beyond (or into) the bounds, in output pixels
  double reachY = 0;
  double strength = 0;  // the opacity at the bounds' edge, 0 to 1
  Color color;
  bool inner = false;
  bool round = false;   // the clip is drawn as a disc: the halo follows the ellipse inscribed in the bounds
};

class StagePainter {
 public:
  virtual ~StagePainter() = default;
  // Everything drawn from now on is clipped to this rectangle (or not at all).
  virtual void setScissor(const Scissor& s) = 0;
  // One shape under a transform from its clip's units to output pixels. For a text shape
  // only its backing box (fill, stroke, rounded corners); its text comes as a text run.
  virtual void shape(const Shape& s, const Transform& t, double alpha) = 0;
  // Text on top of everything drawn before it.
  virtual void text(const TextRun& run) = 0;
  virtual void glow(const GlowLook& g) = 0;
};

// Alpha below this draws nothing.
inline constexpr double kInvisibleAlpha = 1.0 / 512;

// Walks the runtime's stage over an output of width by height pixels. It clears nothing;
// the painter's scissor is left at "all" when it returns.
void paintStage(const Runtime& rt, double width, double height, StagePainter& painter);

// The disc a glowing clip is drawn as (its halo then rings the disc), in its own units, or
// none; `local` is the clip's local bounds.
std::optional<Rect> glowDisc(const Clip& clip, const Rect& local);

// The transform from stage units to an output of width by height pixels.
Transform stageView(const Runtime& rt, double width, double height);

}  // namespace kh::frontend
