// The title page: the manor on its hill under the moon and the game's name.
#include "common/palette.h"
#include "common/pen.h"
#include "common/ui.h"
#include "registry.h"
#include "shell/scenery.h"

namespace {
using namespace art;

void build(Doc& d) {
  Symbol& s = d.symbol("Sh_Title");
  Pen p(s);
  shell::nightScene(p, true);
  p.add(rrect(150, 22, 500, 96, 30, "#0b0d1880"));
  shell::titleLettering(p, 400, 62, 52);
  p.add(text(150, 92, 500, 26, "A room-escape mystery", 20, "#e8dcc0").bold());
  ui::lantern(p.at(120, 250), 40, true);
  p.add(line(120, 160, 120, 206, "#3a2a20", 3));
}

Register reg("shell_title.json", build);
}  // namespace
