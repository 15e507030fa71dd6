// Text layout both drawing front ends share: lines wrapped to their box, a cache of the
// wrapped lines so unchanged text is measured once, and where each line of a block goes.
//
// Sections: wrapping; the layout cache; placing lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontends/common/stage_walk.h"

namespace kh::frontend {

// ---- wrapping ----
// Splits text into lines no wider than maxWidth as measured by `width`: at newlines, then
// between words; a word wider than a line on its own is broken between characters.
std::vector<std::string> wrapText(std::string_view text, int maxWidth,
                                  const std::function<int(std::string_view)>& width);

// ---- the layout cache ----
// Wrapped lines by text, font size, weight and width. Entries not used for a while are let
// go at the end of a frame.
class LayoutCache {
 public:
  using Measure = std::function<int(std::string_view)>;
  // The lines of text wrapped to width at px (bold or not); `measure` is asked only when
  // the layout is not known yet.
  const std::vector<std::string>& lines(const std::string& text, int px, bool bold, int width, const Measure& measure);
  // Called once a frame.
  void endFrame();
  void clear() { layouts_.clear(); }
  std::uint64_t frame() const { return frame_; }

 private:
  struct Layout {
    std::vector<std::string> lines;
    std::uint64_t used = 0;
  };
  std::unordered_map<std::string, Layout> layouts_;
  std::uint64_t frame_ = 0;
};

// A cache key made of a font size, weight, one more number and the text.
std::string textKey(const std::string& text, int px, bool bold, int extra);
// A layout, line or font not drawn for this many frames is let go.
inline constexpr std::uint64_t kKeepTextFrames = 180;

// ---- placing lines ----
// The width in output pixels that a run's lines wrap to, in unstretched font pixels.
int wrapWidth(const TextRun& run);
// The top of the first of `count` lines `skip` pixels apart, centred vertically in the box.
double firstLineTop(const Rect& box, double skip, std::size_t count);
// The left edge of a line `width` pixels wide, aligned in the box.
double lineLeft(const Rect& box, double width, TextAlign align);

}  // namespace kh::frontend
