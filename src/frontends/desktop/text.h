// Text on the window: DejaVu Sans in two weights, each one face set to the pixel size drawn, lines wrapped to their box
// (by the layout both front ends share), and a cache of rendered lines so unchanged text
// costs one texture copy per frame.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "frontends/common/text_layout.h"
#include "platform/symbol.h"

namespace kh::desktop {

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
  TTF_Font* font(int px, bool bold);
  Line* line(const std::string& text, int px, bool bold, Color color);
  const std::vector<std::string>& layout(const std::string& text, int px, bool bold, int width);

  struct Face {
    TTF_Font* font = nullptr;
    int px = 0;           // the size the face is set to
    bool failed = false;  // the font file could not be opened: not tried again
  };

  SDL_Renderer* renderer_;
  Face faces_[2];  // regular, bold
  std::unordered_map<std::string, Line> lines_;
  frontend::LayoutCache layouts_;
  std::uint64_t frame_ = 0;
  bool warned_ = false;
};

}  // namespace kh::desktop
