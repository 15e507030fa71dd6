// Text on the window: DejaVu Sans fonts opened per pixel size, lines wrapped to their box,
// and a cache of rendered lines so unchanged text costs one texture copy per frame.
//
// Sections: wrapping; the painter.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/symbol.h"

namespace kh::desktop {

// ---- wrapping ----
// Splits text into lines no wider than maxWidth as measured by `width`: at newlines, then
// between words; a word wider than a line on its own is broken between characters.
std::vector<std::string> wrapText(std::string_view text, int maxWidth,
                                  const std::function<int(std::string_view)>& width);

// ---- the painter ----
class TextPainter {
 public:
  explicit TextPainter(SDL_Renderer* renderer);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Draws text inside a box in window pixels: wrapped to the box width, aligned left,
  // centre or right, centred vertically. `px` is the font size in pixels (its height);
  // `stretch` widens (or narrows) the letters, for a stage stretched more one way.
  void draw(const std::string& text, const SDL_FRect& box, int px, float stretch, bool bold, TextAlign align,
            Color color, double alpha);
  // Called once a frame: lets go of lines that have not been drawn for a while.
  void endFrame();

 private:
  struct Line {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t used = 0;
  };
  struct Layout {
    std::vector<std::string> lines;
    std::uint64_t used = 0;
  };
  TTF_Font* font(int px, bool bold);
  Line* line(const std::string& text, int px, bool bold, Color color);
  const std::vector<std::string>& layout(const std::string& text, int px, bool bold, int width);

  SDL_Renderer* renderer_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Line> lines_;
  std::unordered_map<std::string, Layout> layouts_;
  std::uint64_t frame_ = 0;
  bool warned_ = false;
};

}  // namespace kh::desktop
