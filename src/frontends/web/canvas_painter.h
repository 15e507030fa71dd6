// CanvasPainter: draws what the shared stage walk hands it on the page's canvas 2D context
// (paths, fills and strokes; clip() for masks; shadow blur for glows; fillText and
// measureText for text, wrapped by the shared layout). Every call goes straight to the
// page's drawing functions in kelmoor.js.
#pragma once

#include "frontends/common/stage_walk.h"
#include "frontends/common/text_layout.h"

namespace kh::web {

class CanvasPainter : private frontend::StagePainter {
 public:
  // Clears the canvas (width by height device pixels) and draws the stage over all of it.
  void draw(const Runtime& rt, int width, int height);
  // Forgets measured text (the fonts or the canvas changed).
  void reset() { layouts_.clear(); }

 private:
  void setScissor(const frontend::Scissor& s) override;
  void shape(const Shape& s, const Transform& t, double alpha) override;
  void text(const frontend::TextRun& run) override;
  void glow(const frontend::GlowLook& g) override;

  frontend::LayoutCache layouts_;
};

}  // namespace kh::web
