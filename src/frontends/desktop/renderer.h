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
  // A polygon's corners (repeats dropped) and its triangles, worked out once per shape.
  struct Outline {
    std::vector<Vec> points;
    std::vector<int> triangles;
  };
  const Outline& polygonOf(const Shape& s);

  SDL_Renderer* renderer_;
  Mesh mesh_;
  TextPainter text_;
  Scissor current_;
  std::unordered_map<const Shape*, Outline> polygons_;
};

}  // namespace kh::desktop
