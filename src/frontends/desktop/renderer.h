// StageRenderer: draws the clip tree into the window. The stage is stretched over the
// whole output on both axes; each clip is placed by its parent's transform, its alpha
// multiplies down the tree, a symbol's mask clips the clip and everything on it, and glows
// are soft halos around (or inside) a clip's bounds.
#pragma once

#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "frontends/desktop/mesh.h"
#include "frontends/desktop/text.h"
#include "platform/runtime.h"

namespace kh::desktop {

class StageRenderer {
 public:
  explicit StageRenderer(SDL_Renderer* renderer);
  // Clears the output and draws the runtime's stage over all of it (does not present).
  void draw(const Runtime& rt);

 private:
  // A clip rectangle in output pixels; `all` means nothing is clipped.
  struct Scissor {
    Rect r;
    bool all = true;
  };
  void drawClip(const Clip& clip, const Transform& parent, double alpha, const Scissor& scissor);
  void drawShape(const Shape& s, const Transform& t, double alpha);
  void drawText(const std::string& text, const Rect& box, double size, bool bold, TextAlign align, Color color,
                const Transform& t, double alpha);
  void drawGlow(const Glow& g, const Rect& bounds, double alpha);
  void setScissor(const Scissor& s);
  void flush();

  SDL_Renderer* renderer_;
  Mesh mesh_;
  TextPainter text_;
  Scissor current_;
  Transform view_;  // stage units to output pixels
  ShapeCache shapes_;
};

}  // namespace kh::desktop
