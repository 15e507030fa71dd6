// StageRenderer: draws the clip tree into the window. The shared stage walk places the
// clips, fades them, clips them to their masks and orders their glows; this painter turns
// what it is handed into triangles (shapes, glows as soft bands around or inside a clip's
// bounds), scissor rectangles and text textures.
#pragma once

#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "frontends/common/stage_walk.h"
#include "frontends/desktop/mesh.h"
#include "frontends/desktop/text.h"
#include "platform/runtime.h"

namespace kh::desktop {

class StageRenderer : private frontend::StagePainter {
 public:
  explicit StageRenderer(SDL_Renderer* renderer);
  // Clears the output and draws the runtime's stage over all of it (does not present).
  void draw(const Runtime& rt);

 private:
  using Scissor = frontend::Scissor;
  void setScissor(const Scissor& s) override;
  void shape(const Shape& s, const Transform& t, double alpha) override;
  void text(const frontend::TextRun& run) override;
  void glow(const frontend::GlowLook& g) override;
  void flush();

  SDL_Renderer* renderer_;
  Mesh mesh_;
  TextPainter text_;
  Scissor current_;
  ShapeCache shapes_;  // every shape's triangles, built once per scale
};

}  // namespace kh::desktop
