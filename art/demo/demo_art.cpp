// A small demo stage shown while the game's screens are not in the art: a title, a lamp
// that lights when tapped and a box whose lid opens.
#include "registry.h"

namespace {
using namespace art;

void build(Doc& d) {
  d.symbol("DemoLamp").frames(2).label("off", 1).label("on", 2).add({
      rect(-6, 0, 12, 80, "#5a4632"),
      ellipse(-40, -50, 80, 60, "#40403a").on(1),
      ellipse(-40, -50, 80, 60, "#ffe27a").on(2),
      ellipse(-60, -70, 120, 100, "#fff3b044").on(2),
  });
  d.symbol("DemoLid").frames(1).add(rrect(-60, -10, 120, 20, 4, "#8b5a2b").stroke("#3b2410"));
  auto& box = d.symbol("DemoBox").frames(12).label("closed", 1).label("opening", 2).label("open", 12);
  box.add(rrect(-60, 0, 120, 70, 6, "#a0662f").stroke("#3b2410"));
  box.add(text(-60, 10, 120, 50, "tap me", 18, "#fff1d6").on(1));
  box.add(circle(0, 20, 14, "#e3c04a").on(12));
  box.child("lid", "DemoLid", 0, 0).key(2, 0, 0, 1).key(12, 0, -60, 0.3);
  auto& root = d.symbol("Demo").frames(1);
  root.add({rect(0, 0, 800, 480, "#2c3440"), rect(0, 380, 800, 100, "#4b3b2e"),
            text(0, 30, 800, 50, "Kelmoor Hollows", 36, "#f4e6c8").bold(),
            text(0, 80, 800, 30, "The rooms are being built. Tap the lamp and the box.", 18, "#c9d1da")});
  root.child("lamp", "DemoLamp", 250, 260);
  root.child("box", "DemoBox", 540, 330);
}

Register reg("demo.json", build);
}  // namespace
