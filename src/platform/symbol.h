// The art's data model: a symbol is a timeline of frames with labels, drawn shapes and
// named child instances that live on a span of frames. Symbols come from the art loader.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry.h"

namespace kh {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color&) const = default;
};

enum class ShapeKind { Rect, RoundRect, Ellipse, Polygon, Line, Text };
enum class TextAlign { Left, Centre, Right };

// A frame span [first, last], both inclusive, frames counted from 1.
struct FrameSpan {
  int first = 1;
  int last = 1;
  bool contains(int f) const { return f >= first && f <= last; }
};

struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  FrameSpan frames;
  Rect rect;                    // rect, round rect, ellipse and text box
  double radius = 0;            // round rect corners
  std::vector<Point> points;    // polygon corners, line ends
  std::optional<Color> fill;
  std::optional<Color> stroke;
  double strokeWidth = 1;
  // Text shapes.
  std::string text;
  double fontSize = 16;
  bool bold = false;
  TextAlign align = TextAlign::Centre;
  Color textColor{0, 0, 0, 255};
  bool hit = true;              // takes part in hit testing
};

struct KeyFrame {
  int frame = 1;
  std::optional<Point> at;
  std::optional<double> scaleX, scaleY, alpha;
};

struct Symbol;

struct ChildDef {
  std::string name;
  std::string symbolName;
  const Symbol* symbol = nullptr;  // resolved by the loader
  FrameSpan frames;
  Point at;
  double scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  std::vector<KeyFrame> keys;   // sorted by frame
};

// A symbol whose instances are text fields that code writes into.
struct TextFieldDef {
  Rect box;
  double size = 18;
  bool bold = false;
  TextAlign align = TextAlign::Centre;
  Color color{255, 255, 255, 255};
  std::string text;             // initial text
};

struct Symbol {
  std::string name;
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<Shape> shapes;
  std::vector<ChildDef> children;
  std::optional<Rect> mask;     // clips children's drawing and hits, in local units
  bool autoplay = false;        // decorative loops that play by themselves
  std::optional<TextFieldDef> textField;

  // The frame carrying a label, or nullopt.
  std::optional<int> frameOf(const std::string& label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
  }
  // The label of the frame or of the nearest labelled frame before it; "" if none.
  std::string labelAt(int frame) const {
    std::string best;
    int bestFrame = 0;
    for (const auto& [name, f] : labels)
      if (f <= frame && f > bestFrame) { best = name; bestFrame = f; }
    return best;
  }
};

// All symbols of the loaded art, by name, plus the stage settings. Art read on demand (a
// level's, when the level first shows) is listed in `deferred` until it is read: find()
// reads the group holding a symbol asked for. Symbols once read stay for the library's life.
struct SymbolLibrary {
  int fps = 30;
  double stageWidth = 800;
  double stageHeight = 480;
  std::unordered_map<std::string, std::unique_ptr<Symbol>> symbols;
  std::unordered_map<std::string, std::string> sources;  // symbol -> file it came from
  std::unordered_map<std::string, std::string> deferred;  // symbol -> group not read yet
  // Reads a deferred group into the library (set by the loader that deferred it).
  std::function<void(SymbolLibrary&, const std::string& group)> readGroup;

  const Symbol* find(const std::string& name) const {
    auto it = symbols.find(name);
    if (it != symbols.end()) return it->second.get();
    auto d = deferred.find(name);
    if (d == deferred.end() || !readGroup) return nullptr;
    // Reading art on demand does not change what the library holds, only when it is read.
    auto& self = const_cast<SymbolLibrary&>(*this);
    std::string group = d->second;
    self.readGroup(self, group);
    it = symbols.find(name);
    return it == symbols.end() ? nullptr : it->second.get();
  }
};

}  // namespace kh
