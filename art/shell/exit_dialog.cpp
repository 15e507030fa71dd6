// The dialog of the back key: leave the game or stay. Drawn in stage units; parked at
// (0, -800) until the code brings it down.
#include "common/palette.h"
#include "common/pen.h"
#include "common/ui.h"
#include "registry.h"

namespace {
using namespace art;

void build(Doc& d) {
  Symbol& s = d.symbol("Sh_ExitDialog");
  Pen p(s);
  ui::veil(p);
  ui::card(p.at(400, 240), 480, 270, "Leave the game?");
  ui::lines(p, 180, 214, 440, 30, {"The lanterns will stay lit for you."}, 20, pal::ink);
  s.child("exYes", "UI_BtnQuit", 300, 298);
  s.child("exNo", "UI_BtnStay", 500, 298);
}

Register reg("shell_exit_dialog.json", build);
}  // namespace
