#include "frontends/desktop/text.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace kh::desktop {

namespace {

const char* const kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr std::uint64_t kKeepFrames = 180;  // a line not drawn for this long is let go
constexpr int kMaxPx = 400;

// The length of the UTF-8 character starting at s[i].
std::size_t charLength(std::string_view s, std::size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return std::min(n, s.size() - i);
}

std::string keyOf(const std::string& text, int px, bool bold, int extra) {
  std::string k = std::to_string(px) + (bold ? "b" : "r") + std::to_string(extra) + "|";
  k += text;
  return k;
}

}  // namespace

// ---- wrapping ----

std::vector<std::string> wrapText(std::string_view text, int maxWidth,
                                  const std::function<int(std::string_view)>& width) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    std::string line;
    std::size_t i = 0;
    while (i < para.size()) {
      while (i < para.size() && para[i] == ' ') ++i;
      if (i >= para.size()) break;
      std::size_t end = para.find(' ', i);
      if (end == std::string_view::npos) end = para.size();
      std::string_view word = para.substr(i, end - i);
      i = end;
      std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (maxWidth <= 0 || width(candidate) <= maxWidth) {
        line = std::move(candidate);
        continue;
      }
      if (!line.empty()) out.push_back(std::move(line));
      line.clear();
      if (width(word) <= maxWidth) {
        line = std::string(word);
        continue;
      }
      // A word longer than the line: as many characters as fit on each line, at least one.
      std::size_t j = 0;
      while (j < word.size()) {
        std::size_t len = charLength(word, j);
        std::string next = line + std::string(word.substr(j, len));
        if (!line.empty() && width(next) > maxWidth) {
          out.push_back(std::move(line));
          line.clear();
          continue;
        }
        line = std::move(next);
        j += len;
      }
    }
    out.push_back(std::move(line));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return out;
}

// ---- the painter ----

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

TextPainter::~TextPainter() {
  for (auto& [k, l] : lines_) SDL_DestroyTexture(l.texture);
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* TextPainter::font(int px, bool bold) {
  auto key = std::make_pair(px, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  if (fonts_.size() > 48) {
    // The window was resized through many sizes; start the font set afresh.
    for (auto& [k, l] : lines_) SDL_DestroyTexture(l.texture);
    lines_.clear();
    layouts_.clear();
    for (auto& [k, f] : fonts_)
      if (f) TTF_CloseFont(f);
    fonts_.clear();
  }
  TTF_Font* f = TTF_OpenFont(bold ? kBold : kRegular, px);
  if (!f && !warned_) {
    std::cerr << "kelmoor: cannot open the font " << (bold ? kBold : kRegular) << " (" << TTF_GetError()
              << "); text will not be shown. Install fonts-dejavu-core.\n";
    warned_ = true;
  }
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[key] = f;
  return f;
}

const std::vector<std::string>& TextPainter::layout(const std::string& text, int px, bool bold, int width) {
  std::string key = keyOf(text, px, bold, width);
  auto it = layouts_.find(key);
  if (it == layouts_.end()) {
    TTF_Font* f = font(px, bold);
    auto measure = [f](std::string_view s) {
      int w = 0, h = 0;
      std::string str(s);
      if (f) TTF_SizeUTF8(f, str.c_str(), &w, &h);
      return w;
    };
    it = layouts_.emplace(key, Layout{wrapText(text, width, measure), 0}).first;
  }
  it->second.used = frame_;
  return it->second.lines;
}

TextPainter::Line* TextPainter::line(const std::string& text, int px, bool bold, Color color) {
  int rgb = (color.r << 16) | (color.g << 8) | color.b;
  std::string key = keyOf(text, px, bold, rgb);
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
    it = lines_.emplace(key, l).first;
  }
  it->second.used = frame_;
  return &it->second;
}

void TextPainter::draw(const std::string& text, const SDL_FRect& box, int px, float stretch, bool bold,
                       TextAlign align, Color color, double alpha) {
  if (text.empty() || px < 1 || !(stretch > 0.01f)) return;
  px = std::min(px, kMaxPx);
  Uint8 a = Uint8(std::clamp(color.a * alpha, 0.0, 255.0));
  if (a == 0) return;
  TTF_Font* f = font(px, bold);
  if (!f) return;
  const auto& lines = layout(text, px, bold, int(std::floor(box.w / stretch)));
  float skip = float(TTF_FontLineSkip(f));
  float y = box.y + (box.h - skip * float(lines.size())) / 2;
  for (const std::string& s : lines) {
    if (!s.empty()) {
      Line* l = line(s, px, bold, color);
      if (l->texture) {
        float w = float(l->w) * stretch;
        float x = align == TextAlign::Left     ? box.x
                  : align == TextAlign::Right  ? box.x + box.w - w
                                               : box.x + (box.w - w) / 2;
        // Unstretched lines land on whole pixels so they stay sharp.
        if (std::fabs(stretch - 1) < 0.01f) w = float(l->w), x = std::round(x);
        SDL_FRect dst{x, std::round(y + (skip - float(l->h)) / 2), w, float(l->h)};
        SDL_SetTextureAlphaMod(l->texture, a);
        SDL_RenderCopyF(renderer_, l->texture, nullptr, &dst);
      }
    }
    y += skip;
  }
}

void TextPainter::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (frame_ - it->second.used > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(layouts_, [&](const auto& kv) { return frame_ - kv.second.used > kKeepFrames; });
}

}  // namespace kh::desktop
