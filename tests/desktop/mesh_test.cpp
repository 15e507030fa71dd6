// The shapes' triangles: rounded outlines of every radius stay inside their stroke (the
// pills and toggles once grew spikes where two corners met), straight edges along the
// pixel grid carry no fringe, and a piece built once lands where the shape belongs.
#include <gtest/gtest.h>

#include <cmath>

#include "frontends/desktop/mesh.h"

namespace kh::desktop {
namespace {

Shape roundRect(Rect r, double radius, double strokeWidth) {
  Shape s;
  s.kind = ShapeKind::RoundRect;
  s.rect = r;
  s.radius = radius;
  s.fill = Color{60, 140, 60, 255};
  s.stroke = Color{30, 90, 30, 255};
  s.strokeWidth = strokeWidth;
  return s;
}

TEST(ShapeMesh, RoundedOutlinesStayWithinTheirStrokeAtEveryRadius) {
  // A pill (radius half the height), a circle-ended square, an ordinary rounded box, at
  // scales a window gives them.
  const Shape shapes[] = {roundRect({40, -19, 136, 19}, 19, 2),       roundRect({-11, -18, 11, 6}, 11, 5),
                          roundRect({-60, -30, 60, 30}, 30, 3),       roundRect({0, 0, 300, 60}, 14, 2),
                          roundRect({40.3, -19.7, 136.1, 19.1}, 19.4, 2), roundRect({-8.8, -13.2, 8.8, 4.4}, 8.8, 3.7)};
  for (const Shape& s : shapes)
    for (double scale : {1.0, 1.5, 2.25, 0.8, 1.37, 1.7}) {
      SCOPED_TRACE(testing::Message() << "radius " << s.radius << " at scale " << scale);
      MeshPiece p = buildShapePiece(s, scale, scale);
      ASSERT_FALSE(p.indices.empty());
      // Half the stroke and the one-pixel fringe, mitred round the arcs' short turns, is as
      // far as any point may reach; a spike reached three times that.
      double reach = (s.strokeWidth * scale / 2 + 1.0) * 1.1;
      Rect r{s.rect.left * scale, s.rect.top * scale, s.rect.right * scale, s.rect.bottom * scale};
      EXPECT_GE(p.bounds.left, r.left - reach);
      EXPECT_GE(p.bounds.top, r.top - reach);
      EXPECT_LE(p.bounds.right, r.right + reach);
      EXPECT_LE(p.bounds.bottom, r.bottom + reach);
    }
}

TEST(ShapeMesh, StraightGridEdgesHaveNoFringe) {
  Shape box;
  box.kind = ShapeKind::Rect;
  box.rect = {0, 0, 100, 50};
  box.fill = Color{200, 0, 0, 255};
  box.stroke = Color{0, 0, 0, 255};
  box.strokeWidth = 2;
  MeshPiece p = buildShapePiece(box, 1.5, 1.5);
  for (const SDL_Vertex& v : p.vertices) EXPECT_EQ(v.color.a, 255) << "no fading fringe on a box";
  // A slanted outline keeps its fringe.
  Shape tri;
  tri.kind = ShapeKind::Polygon;
  tri.points = {{0, 0}, {40, 10}, {10, 40}};
  tri.fill = Color{0, 0, 200, 255};
  MeshPiece q = buildShapePiece(tri, 1, 1);
  int clear = 0;
  for (const SDL_Vertex& v : q.vertices) clear += v.color.a == 0 ? 1 : 0;
  EXPECT_EQ(clear, 3);
}

TEST(ShapeMesh, ABuiltPieceIsMovedAndFadedIntoPlace) {
  Shape dot;
  dot.kind = ShapeKind::Ellipse;
  dot.rect = {-10, -10, 10, 10};
  dot.fill = Color{255, 255, 255, 200};
  ShapeCache cache;
  const MeshPiece& piece = cache.piece(dot, 2, 2);
  EXPECT_EQ(&cache.piece(dot, 2, 2), &piece) << "built once per scale";
  Mesh mesh;
  mesh.setVisibleArea({0, 0, 800, 480});
  mesh.append(piece, 100, 50, 0.5);
  ASSERT_EQ(mesh.vertices().size(), piece.vertices.size());
  for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
    EXPECT_FLOAT_EQ(mesh.vertices()[i].position.x, piece.vertices[i].position.x + 100);
    EXPECT_FLOAT_EQ(mesh.vertices()[i].position.y, piece.vertices[i].position.y + 50);
    EXPECT_EQ(mesh.vertices()[i].color.a, piece.vertices[i].color.a == 0 ? 0 : 100);
  }
  // Out of sight (a dialog parked above the stage) it adds nothing.
  Mesh parked;
  parked.setVisibleArea({0, 0, 800, 480});
  parked.append(piece, 100, -800, 1);
  EXPECT_TRUE(parked.empty());
}

}  // namespace
}  // namespace kh::desktop
