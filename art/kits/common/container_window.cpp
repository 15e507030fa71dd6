/*
 * Turns a kit's container drawing into an opening window by filling one OpeningArt for
 * openingWindow. The item the window offers goes in first; failing that, a slip with the lock's
 * numbers, and a container with neither is refused.
 */
#include "kits/common/container_window.h"

#include "levels/data/item_art.h"
#include "levels/data/level_file.h"

namespace art::levels {

void containerWindow(Doc& d, const WindowData& w, const ContainerArt& c) {
  OpeningArt a;
  a.body = c.body;
  if (c.mouth)
    a.openBody = [body = c.body, mouth = c.mouth](const Pen& p) {
      body(p);
      mouth(p);
    };
  a.lid = c.lid;
  a.fromX = c.lidFrom.x;
  a.fromY = c.lidFrom.y;
  a.toX = c.lidTo.x;
  a.toY = c.lidTo.y;
  a.toScale = c.lidScale;
  // Zero means no item. An offered item wins even where the kit can draw a slip.
  if (w.offers) {
    a.pickItem = w.offers;
    a.pickX = c.holds.x;
    a.pickY = c.holds.y;
  } else if (!c.slip) {
    w.art.fail("clueOf", w.art.has("clueOf") ? "this window holds items only: put one in it by \"contains\""
                                             : "the window opens on nothing: put an item in it by \"contains\"");
  } else {
    // without a "clueOf" the window's field says what it lacks
    a.inside = c.slip(clueValues(w.art));
  }
  a.clickX = c.tap.x;
  a.clickY = c.tap.y;
  a.clickW = c.tap.w;
  a.clickH = c.tap.h;
  openingWindow(d, w.symbol, w.level, a);
}

}  // namespace art::levels
