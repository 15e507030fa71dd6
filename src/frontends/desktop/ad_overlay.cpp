/*
 * Draws the house adverts over the stage and keeps the input meant for them from the game.
 * SimAdNetwork holds the state: handle() passes it presses in stage units, and draw() asks it for
 * a fresh view and paints what that says. Layout is in stage units, and view_, set at the start of
 * each drawing pass, turns it into output pixels, so the drawing helpers rely on draw() having set
 * it. Shapes gather in one mesh while text is drawn at once, so the mesh is flushed before each
 * text and again at the end to keep the painting order.
 */
#include "frontends/desktop/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kh::desktop {

namespace {

// The house colours: the game's night blues and lantern gold.
constexpr SDL_Color kNight{18, 24, 38, 255};
constexpr SDL_Color kPanel{32, 46, 66, 255};
constexpr SDL_Color kGold{222, 182, 92, 255};
constexpr SDL_Color kBannerFill{26, 58, 62, 255};
constexpr SDL_Color kVideo{12, 20, 16, 255};
constexpr Color kWhite{240, 236, 224, 255};
constexpr Color kGoldText{232, 196, 110, 255};
constexpr Color kMuted{168, 176, 190, 255};

bool isBackKey(SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK; }
bool isDeviceKey(SDL_Keycode k) {
  return isBackKey(k) || k == SDLK_F2 || k == SDLK_MENU || k == SDLK_F3 || k == SDLK_AC_SEARCH;
}

}  // namespace

AdOverlay::AdOverlay(SimAdNetwork* ads, SDL_Renderer* renderer, SDL_Window* window)
    : ads_(ads), renderer_(renderer), window_(window), text_(renderer) {}

// Mouse positions are in window units, so this divides by the window size, while draw() scales by
// the renderer's output size; the two can differ on a high-density display. In a window 1600 wide
// over a stage 800 wide, x = 400 becomes 200. A window without a size leaves the point as it is.
Point AdOverlay::toStage(double x, double y, const Runtime& rt) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return {x, y};
  return {x * rt.stageWidth() / w, y * rt.stageHeight() / h};
}

bool AdOverlay::handle(const SDL_Event& e, const Runtime& rt) {
  if (!ads_) return false;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL can also send a mouse event made from a touch. The finger cases below already deliver
      // that tap, so acting on it here would press twice; it is only withheld from the game under
      // a full-screen advert. Buttons other than the left one are treated the same way.
      if (e.button.which == SDL_TOUCH_MOUSEID) return ads_->fullScreenShowing();
      if (e.button.button != SDL_BUTTON_LEFT) return ads_->fullScreenShowing();
      Point p = toStage(e.button.x, e.button.y, rt);
      return e.type == SDL_MOUSEBUTTONDOWN ? ads_->pointerDown(p) : ads_->pointerUp(p);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so the stage size alone places
      // them: 0.5 lands in the middle.
      Point p{e.tfinger.x * rt.stageWidth(), e.tfinger.y * rt.stageHeight()};
      return e.type == SDL_FINGERDOWN ? ads_->pointerDown(p) : ads_->pointerUp(p);
    }
    case SDL_FINGERMOTION:
      return ads_->fullScreenShowing();
    case SDL_KEYDOWN:
      if (!ads_->fullScreenShowing() || !isDeviceKey(e.key.keysym.sym)) return false;
      // Repeats of a held back key are taken but not passed on, so one long press cannot close a
      // second advert that follows the first.
      if (!e.key.repeat && isBackKey(e.key.keysym.sym)) ads_->backKey();
      return true;
    default:
      return false;
  }
}

Rect AdOverlay::px(const Rect& r) const { return view_.apply(r); }

void AdOverlay::fillRect(const Rect& r, SDL_Color c) {
  Rect p = px(r);
  mesh_.fillRect(float(p.left), float(p.top), float(p.right), float(p.bottom), c);
}

void AdOverlay::roundRect(const Rect& r, double radius, SDL_Color fill, SDL_Color edge, double edgeWidth) {
  Rect p = px(r);
  // Each axis scales the radius by its own factor, so corners stretch with the stage. A stroke has
  // a single width, so it takes the mean of both: an edge of 2 at scales 2 and 1.5 is 3.5 pixels
  // wide.
  auto ring = roundRectOutline(p, radius * view_.sx, radius * view_.sy);
  mesh_.fillConvex(ring, fill, true);
  if (edgeWidth > 0) mesh_.stroke(ring, true, float(edgeWidth * (view_.sx + view_.sy) / 2), edge);
}

void AdOverlay::flush() {
  if (mesh_.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices().data(), int(mesh_.vertices().size()),
                     mesh_.indices().data(), int(mesh_.indices().size()));
  // Emptied after drawing, or the next flush would paint the same shapes again over newer text.
  mesh_.clear();
}

void AdOverlay::text(const std::string& s, const Rect& box, double size, bool bold, Color c, TextAlign align) {
  flush();  // text goes over the shapes drawn before it
  Rect p = px(box);
  // The vertical scale sets the font size and the ratio of the scales widens the letters: size 16
  // at scales 3 and 1.5 is 24 pixels high and stretched by 2. Text that rounds to less than one
  // pixel is skipped.
  int pxSize = int(std::lround(size * view_.sy));
  if (pxSize < 1) return;
  text_.draw(s, SDL_FRect{float(p.left), float(p.top), float(p.width()), float(p.height())}, pxSize,
             float(view_.sx / view_.sy), bold, align, c, 1.0);
}

void AdOverlay::drawCloseButton(const Rect& r) {
  Rect p = px(r);
  mesh_.fillConvex(ellipseOutline(p), SDL_Color{0, 0, 0, 200}, true);
  mesh_.stroke(ellipseOutline(p), true, float(2 * view_.sx), SDL_Color{240, 236, 224, 255});
  // The cross.
  double inset = r.width() * 0.32;
  // Insetting 32% of the width from every side leaves the cross the middle 36% of a square button.
  Rect c = px(Rect{r.left + inset, r.top + inset, r.right - inset, r.bottom - inset});
  float w = float(4 * (view_.sx + view_.sy) / 2);
  SDL_Color white{240, 236, 224, 255};
  mesh_.stroke({{float(c.left), float(c.top)}, {float(c.right), float(c.bottom)}}, false, w, white);
  mesh_.stroke({{float(c.right), float(c.top)}, {float(c.left), float(c.bottom)}}, false, w, white);
}

void AdOverlay::drawBanner(const Rect& r) {
  fillRect(r, kBannerFill);
  fillRect(Rect{r.left, r.top, r.right, r.top + 2}, kGold);
  // A small lantern mark at the left.
  double u = r.height();
  // Everything in the banner is measured in its height u, so the parts keep their proportions. The
  // lamp ends at 0.75 u and the tag starts 0.62 u from the right; the text boxes run from 1 u to
  // 0.7 u from the right and so clear both.
  Rect lamp{r.left + u * 0.25, r.top + u * 0.22, r.left + u * 0.75, r.bottom - u * 0.2};
  roundRect(lamp, u * 0.1, kGold, kGold, 0);
  roundRect(Rect{lamp.left + u * 0.1, lamp.top + u * 0.1, lamp.right - u * 0.1, lamp.bottom - u * 0.1}, u * 0.05,
            SDL_Color{255, 236, 170, 255}, kGold, 0);
  // The "Ad" tag at the right.
  Rect tag{r.right - u * 0.62, r.top + u * 0.12, r.right - u * 0.12, r.top + u * 0.42};
  roundRect(tag, 3, kGold, kGold, 0);
  text("Ad", tag, u * 0.22, true, Color{26, 58, 62, 255});
  text("Kelmoor Hollows", Rect{r.left + u, r.top + u * 0.08, r.right - u * 0.7, r.top + u * 0.55}, u * 0.3, true,
       kGoldText, TextAlign::Left);
  text("Four rooms. One way out.", Rect{r.left + u, r.top + u * 0.5, r.right - u * 0.7, r.bottom - u * 0.06}, u * 0.24,
       false, kWhite, TextAlign::Left);
}

void AdOverlay::drawFullScreen(const SimAdNetwork::View& v, const Runtime& rt) {
  const double W = rt.stageWidth(), H = rt.stageHeight();
  const Rect stage{0, 0, W, H};
  if (v.fullScreen == FullScreenKind::Interstitial) {
    fillRect(stage, kNight);
    Rect card{W * 0.12, H * 0.14, W * 0.88, H * 0.86};
    roundRect(card, 18, kPanel, kGold, 3);
    // A row of four lit windows: the four rooms of every level.
    for (int i = 0; i < 4; ++i) {
      // The offsets -1.5, -0.5, 0.5 and 1.5 centre the row: the windows sit at 32%, 44%, 56% and
      // 68% of the stage width, each 8% wide with 4% between them.
      double x = W * 0.5 + (i - 1.5) * W * 0.12;
      Rect win{x - W * 0.04, H * 0.25, x + W * 0.04, H * 0.42};
      roundRect(win, 10, SDL_Color{255, 226, 150, 255}, kGold, 2);
    }
    text("KELMOOR HOLLOWS", Rect{card.left, H * 0.45, card.right, H * 0.57}, 40, true, kGoldText);
    text("Every room hides its own way out.", Rect{card.left, H * 0.57, card.right, H * 0.66}, 22, false, kWhite);
    text("A house advert", Rect{card.left, H * 0.66, card.right, H * 0.73}, 16, false, kMuted);
    text("Closes by itself in " + std::to_string(v.secondsLeft) + " s", Rect{card.left, H * 0.74, card.right, H * 0.82},
         18, false, kWhite);
  } else {
    // draw() does not call this for None, so any kind other than the interstitial is painted as
    // the rewarded video.
    fillRect(stage, kVideo);
    Rect video{W * 0.1, H * 0.12, W * 0.9, H * 0.74};
    roundRect(video, 8, SDL_Color{24, 40, 32, 255}, SDL_Color{90, 120, 100, 255}, 2);
    // The "video": a lantern that swings across the frame as the seconds go by.
    int total = std::max(1, ads_->options().rewardedCloseMs);
    // The share of the countdown that has passed: with 2000 of 5000 ms left it is 0.6. The lantern
    // and the bar both follow it, so they need no clock of their own. The total is at least 1,
    // which rules out a division by zero.
    double done = std::clamp(1.0 - double(v.msLeft) / total, 0.0, 1.0);
    // Travels from 60 units inside the left edge to 60 inside the right, bobbing up to 14 units up
    // and down, nearly three times in all.
    double lx = video.left + 60 + (video.width() - 120) * done;
    double ly = video.top + video.height() * 0.55 + std::sin(done * 18) * 14;
    fillRect(Rect{video.left + 2, video.bottom - 70, video.right - 2, video.bottom - 2}, SDL_Color{16, 30, 22, 255});
    Rect rope = px(Rect{lx - 1, video.top + 58, lx + 1, ly - 24});
    mesh_.stroke({{float(rope.left), float(rope.top)}, {float(rope.left), float(rope.bottom)}}, false,
                 float(2 * view_.sx), SDL_Color{120, 100, 70, 255});
    Rect glow{lx - 54, ly - 54, lx + 54, ly + 54};
    // Painted after the rope and before the lamp, so the half-clear halo tints the rope's end and
    // the lamp stays solid.
    mesh_.fillConvex(ellipseOutline(px(glow)), SDL_Color{255, 214, 120, 60}, true);
    roundRect(Rect{lx - 16, ly - 24, lx + 16, ly + 24}, 6, kGold, SDL_Color{120, 90, 40, 255}, 2);
    // The level opens whether the video ends or is closed early: the text says just that.
    text("A short video, then your level opens", Rect{video.left, video.top + 14, video.right, video.top + 50}, 22, true,
         kWhite);
    // Progress bar along the bottom of the video.
    Rect bar{video.left + 20, video.bottom - 26, video.right - 20, video.bottom - 16};
    fillRect(bar, SDL_Color{60, 70, 66, 255});
    fillRect(Rect{bar.left, bar.top, bar.left + bar.width() * done, bar.bottom}, kGold);
    text("Ends in " + std::to_string(v.secondsLeft) + " s", Rect{0, H * 0.77, W, H * 0.87}, 30, true, kGoldText);
    text("Closing it now opens the level too", Rect{0, H * 0.87, W, H * 0.94}, 16, false, kMuted);
  }
  // Comes last so that nothing covers it, at the place the network's own view gives.
  drawCloseButton(v.closeButton);
}

void AdOverlay::draw(const Runtime& rt) {
  if (!ads_) return;
  SimAdNetwork::View v = ads_->view();
  if (!v.banner && v.fullScreen == FullScreenKind::None) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  view_ = Transform{w / rt.stageWidth(), h / rt.stageHeight(), 0, 0};
  // A clip rectangle left from drawing the stage would cut the adverts off.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The banner goes first, so a full-screen advert covers it when both show.
  if (v.banner) drawBanner(*v.banner);
  if (v.fullScreen != FullScreenKind::None) drawFullScreen(v, rt);
  // Shapes added after the last text, such as the close button, are still waiting in the mesh.
  flush();
  text_.endFrame();
}

}  // namespace kh::desktop
