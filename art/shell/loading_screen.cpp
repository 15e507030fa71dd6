// The loading screen (`mainloadmc`): a lantern flickering over the night hollow while the
// bar fills. The code plays it from "a2" and waits for "a3" and "a4"; nothing plays by itself.
#include "common/palette.h"
#include "common/pen.h"
#include "common/ui.h"
#include "registry.h"
#include "shell/scenery.h"

namespace {
using namespace art;

constexpr int kLast = 90;

void build(Doc& d) {
  d.symbol("Sh_LanternGlow").add({circle(0, 0, 90, "#ffc95018"), circle(0, 0, 64, "#ffc95024"), circle(0, 0, 42, "#ffd36a30")});
  {
    Symbol& s = d.symbol("Sh_LanternBody");
    Pen p(s);
    p.add({line(0, -120, 0, -52, "#3a2a20", 3)});
    ui::lantern(p, 56, true);
  }
  d.symbol("Sh_Firefly").add({circle(0, 0, 7, "#fff27a40"), circle(0, 0, 2.5, "#fff8b0")});
  // the bar's fill, drawn from its left end so a scale across grows it to the right
  d.symbol("Sh_LoadFill").add({rrect(0, 0, 396, 20, 10, pal::gold), rrect(4, 2, 388, 7, 4, "#fff0b080")});

  Symbol& s = d.symbol("Sh_Loading").frames(kLast).label("a1", 1).label("a2", 2).label("a3", 45).label("a4", kLast);
  Pen p(s);
  shell::nightScene(p, false);
  shell::titleLettering(p, 400, 60, 40);
  p.add({rrect(196, 378, 408, 32, 16, pal::woodDeep), rrect(200, 382, 400, 24, 12, "#3a2a20")});
  p.add(text(200, 414, 400, 34, "Loading…", 22, pal::cream).bold());

  Child& glow = s.child("", "Sh_LanternGlow", 400, 240);
  const double flicker[] = {0.7, 1, 0.75, 0.95, 0.65, 1, 0.8, 0.9, 0.7, 1};
  for (int i = 0; i < 10; ++i) glow.key(1 + i * 10 > kLast ? kLast : 1 + i * 10, 400, 240, flicker[i]);
  glow.key(kLast, 400, 240, 0.85);
  s.child("", "Sh_LanternBody", 400, 240);

  // three fireflies circling the lantern
  const double paths[3][4][2] = {{{300, 200}, {340, 150}, {460, 170}, {500, 240}},
                                 {{520, 300}, {470, 330}, {330, 320}, {290, 270}},
                                 {{420, 140}, {500, 190}, {480, 300}, {360, 310}}};
  for (auto& path : paths) {
    Child& f = s.child("", "Sh_Firefly", path[0][0], path[0][1]);
    for (int k = 0; k < 4; ++k) f.key(1 + k * 29 + (k == 3 ? 2 : 0), path[k][0], path[k][1], k % 2 ? 0.5 : 1);
  }

  Child& fill = s.child("", "Sh_LoadFill", 202, 384);
  keyScaled(fill, 1, 202, 384, 0.03, 1);
  keyScaled(fill, 45, 202, 384, 0.55, 1);
  keyScaled(fill, kLast, 202, 384, 1, 1);
}

Register reg("shell_loading.json", build);
}  // namespace
