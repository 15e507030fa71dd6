/*
 * Draws wrapped text through two caches: layouts_ keeps how a text breaks into lines, lines_ keeps
 * a texture for each rendered line. draw() picks the font, asks for the layout, then copies one
 * texture per non-empty line. endFrame() advances the frame counter that dates the textures and
 * drops stale ones, so it must run after the frame's draws.
 */
#include "frontends/desktop/text.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace kh::desktop {

namespace {

const char* const kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kMaxPx = 400;

using frontend::textKey;

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

// Must run while the renderer and SDL_ttf are still up, since both the textures and the faces
// depend on them.
TextPainter::~TextPainter() {
  for (auto& [k, l] : lines_) SDL_DestroyTexture(l.texture);
  for (Face& f : faces_)
    if (f.font) TTF_CloseFont(f.font);
}

// Returns the shared face of that weight at size px, or null. The next call for the same weight
// may resize it, so a caller must not keep the pointer across sizes.
TTF_Font* TextPainter::font(int px, bool bold) {
  // One face per weight, set to the size asked for: a face costs its tables and hinting
  // state (a few hundred KB), and a room shows text in half a dozen sizes.
  Face& face = faces_[bold ? 1 : 0];
  if (!face.font && !face.failed) {
    face.font = TTF_OpenFont(bold ? kBold : kRegular, px);
    if (face.font) {
      TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
      face.px = px;
    } else {
      face.failed = true;
      if (!warned_) {
        std::cerr << "kelmoor: cannot open the font " << (bold ? kBold : kRegular) << " (" << TTF_GetError()
                  << "); text will not be shown. Install fonts-dejavu-core.\n";
        warned_ = true;
      }
    }
  }
  if (!face.font) return nullptr;
  if (face.px != px) {
    // On failure face.px keeps its old value, so the next call tries the resize again.
    if (TTF_SetFontSize(face.font, px) != 0) return nullptr;
    face.px = px;
  }
  return face.font;
}

const std::vector<std::string>& TextPainter::layout(const std::string& text, int px, bool bold, int width) {
  return layouts_.lines(text, px, bold, width, [this, px, bold](std::string_view s) {
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise. Without a font the
    // width stays 0.
    std::string str(s);
    if (TTF_Font* f = font(px, bold)) TTF_SizeUTF8(f, str.c_str(), &w, &h);
    return w;
  });
}

TextPainter::Line* TextPainter::line(const std::string& text, int px, bool bold, Color color) {
  // Alpha is left out of the key: draw() applies it to the texture, so a fading line reuses one
  // texture.
  int rgb = (color.r << 16) | (color.g << 8) | color.b;
  std::string key = textKey(text, px, bold, rgb);
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    Line l;
    if (TTF_Font* f = font(px, bold)) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
      if (s) {
        l.texture = SDL_CreateTextureFromSurface(renderer_, s);
        l.w = s->w;
        l.h = s->h;
        SDL_FreeSurface(s);
        if (l.texture) {
          SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(l.texture, SDL_ScaleModeLinear);
        }
      }
    }
    // A line that failed to render is stored too, with a null texture, so it is not rendered again
    // each frame.
    it = lines_.emplace(key, l).first;
  }
  it->second.used = frame_;
  // The pointer survives later insertions, as unordered_map never moves its elements; only the
  // erase in endFrame() ends it.
  return &it->second;
}

void TextPainter::draw(const std::string& text, const SDL_FRect& box, int px, float stretch, bool bold,
                       TextAlign align, Color color, double alpha) {
  // Written as a negation so that a NaN stretch is refused too.
  if (text.empty() || px < 1 || !(stretch > 0.01f)) return;
  px = std::min(px, kMaxPx);
  Uint8 a = Uint8(std::clamp(color.a * alpha, 0.0, 255.0));
  if (a == 0) return;
  TTF_Font* f = font(px, bold);
  if (!f) return;
  // Lines are measured unstretched, so the box width is divided by the stretch: 300 pixels at 1.5
  // wrap at 200.
  const auto& lines = layout(text, px, bold, int(std::floor(box.w / stretch)));
  float skip = float(TTF_FontLineSkip(f));
  Rect area = Rect::fromXYWH(box.x, box.y, box.w, box.h);
  float y = float(frontend::firstLineTop(area, skip, lines.size()));
  for (const std::string& s : lines) {
    if (!s.empty()) {
      Line* l = line(s, px, bold, color);
      if (l->texture) {
        float w = float(l->w) * stretch;
        float x = float(frontend::lineLeft(area, w, align));
        // Unstretched lines land on whole pixels so they stay sharp.
        if (std::fabs(stretch - 1) < 0.01f) w = float(l->w), x = std::round(x);
        SDL_FRect dst{x, std::round(y + (skip - float(l->h)) / 2), w, float(l->h)};
        SDL_SetTextureAlphaMod(l->texture, a);
        SDL_RenderCopyF(renderer_, l->texture, nullptr, &dst);
      }
    }
    // Blank lines advance as well, keeping their height.
    y += skip;
  }
}

void TextPainter::endFrame() {
  ++frame_;
  layouts_.endFrame();
  // Sweeps once in 60 frames, so a line can outlive its limit by up to 59 frames.
  if (frame_ % 60 != 0) return;
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (frame_ - it->second.used > frontend::kKeepTextFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace kh::desktop
