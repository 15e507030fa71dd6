// AdOverlay: the simulated network's house adverts in the window. The banner is a strip
// drawn at the bottom centre over the stage (taps pass through it to the game); the
// interstitial and the rewarded video cover the whole stage, with a close button, and
// the rewarded video with its countdown. While a full-screen advert shows it takes the
// pointer and the device keys (its back key closes it), as on a phone.
#pragma once

#include <SDL.h>

#include "frontends/desktop/mesh.h"
#include "frontends/desktop/text.h"
#include "platform/runtime.h"
#include "platform/sim_ads.h"

namespace kh::desktop {

class AdOverlay {
 public:
  // `ads` may be null (no advert network): then the overlay does nothing.
  AdOverlay(SimAdNetwork* ads, SDL_Renderer* renderer, SDL_Window* window);

  // Gives a window event to the full-screen advert that shows; true when it took it and
  // the game must not see it.
  bool handle(const SDL_Event& e, const Runtime& rt);
  // Draws the adverts over the stage; call after the stage is drawn, before presenting.
  void draw(const Runtime& rt);

 private:
  Point toStage(double x, double y, const Runtime& rt) const;
  void drawBanner(const Rect& r);
  void drawFullScreen(const SimAdNetwork::View& v, const Runtime& rt);
  void drawCloseButton(const Rect& r);
  // Text in a box given in stage units; `size` in stage units too.
  void text(const std::string& s, const Rect& box, double size, bool bold, Color c, TextAlign align = TextAlign::Centre);
  void fillRect(const Rect& r, SDL_Color c);
  void roundRect(const Rect& r, double radius, SDL_Color fill, SDL_Color edge, double edgeWidth);
  void flush();
  Rect px(const Rect& stage) const;

  SimAdNetwork* ads_;
  SDL_Renderer* renderer_;
  SDL_Window* window_;
  Mesh mesh_;
  TextPainter text_;
  Transform view_;  // stage units to output pixels
};

}  // namespace kh::desktop
