// A glow follows the shape of what glows: round buttons and balls get a halo that rings
// their disc, not a square around their bounds; boxes and tiles keep their rounded box.
#include <gtest/gtest.h>

#include <vector>

#include "frontends/common/stage_walk.h"
#include "support/test_stage.h"

namespace kh::frontend {
namespace {

struct Glows : StagePainter {
  void setScissor(const Scissor&) override {}
  void shape(const Shape&, const Transform&, double) override {}
  void text(const TextRun&) override {}
  void glow(const GlowLook& g) override { looks.push_back(g); }
  std::vector<GlowLook> looks;
};

// A button drawn as the ordered lock's are (a shadow disc a little off, the face, a badge
// in its corner), a square tile, and a round lamp on a square plate.
const char* kArt = R"({"symbols": {
  "button": {"shapes": [{"ellipse": [-42, -39, 88, 88], "fill": "#00000066"}, {"ellipse": [-44, -44, 88, 88], "fill": "#d9a441"},
                        {"ellipse": [-39, -39, 78, 78], "fill": "#6a4a2a"}, {"ellipse": [15, -45, 30, 30], "fill": "#1e6b34"}]},
  "tile": {"shapes": [{"rect": [-40, -40, 80, 80], "fill": "#3c6fd6"}, {"ellipse": [-20, -20, 40, 40], "fill": "#ffffff"}]},
  "plate": {"shapes": [{"rect": [-40, -40, 80, 80], "fill": "#444444"}, {"ellipse": [-40, -40, 80, 80], "fill": "#ffeeaa"}]},
  "Root": {"children": [{"name": "b", "symbol": "button", "at": [200, 200]}, {"name": "t", "symbol": "tile", "at": [400, 200]},
                        {"name": "p", "symbol": "plate", "at": [600, 200]}]}}})";

TEST(GlowShape, ARoundClipsHaloRingsItsDiscAndABoxKeepsItsBox) {
  test::Stage stage(kArt);
  for (const char* c : {"b", "t", "p"}) {
    Glow outer;
    outer.blurX = outer.blurY = 7;
    Glow inner = outer;
    inner.inner = true;
    stage.at(c)->addGlow(outer);
    stage.at(c)->addGlow(inner);
  }
  Glows g;
  paintStage(stage.rt, stage.rt.stageWidth(), stage.rt.stageHeight(), g);
  ASSERT_EQ(g.looks.size(), 6u);
  auto at = [&](double x) {
    std::vector<GlowLook> out;
    for (const GlowLook& l : g.looks)
      if (l.bounds.left < x && x < l.bounds.right) out.push_back(l);
    return out;
  };
  // the button: round, on its face (not its shadow, nor the badge that juts from it)
  for (const GlowLook& l : at(200)) {
    EXPECT_TRUE(l.round) << (l.inner ? "inner" : "outer");
    EXPECT_DOUBLE_EQ(l.bounds.left, 156);
    EXPECT_DOUBLE_EQ(l.bounds.top, 156);
    EXPECT_DOUBLE_EQ(l.bounds.right, 244);
    EXPECT_DOUBLE_EQ(l.bounds.bottom, 244);
  }
  // the tile and the plate are boxes, whatever is drawn on them
  for (double x : {400.0, 600.0})
    for (const GlowLook& l : at(x)) {
      EXPECT_FALSE(l.round) << x;
      EXPECT_DOUBLE_EQ(l.bounds.left, x - 40);
      EXPECT_DOUBLE_EQ(l.bounds.right, x + 40);
    }
}

}  // namespace
}  // namespace kh::frontend
