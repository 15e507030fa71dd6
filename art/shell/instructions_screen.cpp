// The how-to-play page: a parchment card with one line per thing the player does, each
// beside a small picture.
#include <string>
#include <vector>

#include "common/icons.h"
#include "common/palette.h"
#include "common/pen.h"
#include "common/ui.h"
#include "registry.h"
#include "shell/scenery.h"

namespace {
using namespace art;

void build(Doc& d) {
  Symbol& s = d.symbol("Sh_HowTo");
  Pen p(s);
  shell::nightScene(p, false);
  ui::card(p.at(400, 212), 680, 400, "How to play", 26);

  // One row of the page: its lines of text, and the number that picks its picture in the switch
  // below. A number without a case of its own gets the padlock, as 5 does.
  struct Step {
    std::vector<std::string> text;
    int pic;
  };
  const std::vector<Step> steps = {
      {{"Walk from wall to wall with the arrows."}, 0},
      {{"Tap things to look closer."}, 1},
      {{"Tap an item to pick it up."}, 2},
      {{"Press an item in the left panel to select it,", "then tap the place where it belongs."}, 3},
      {{"Some items open in a window: look inside them."}, 4},
      {{"Solve the locks and puzzles to open the exit door."}, 5},
  };
  double y = 112;
  for (const Step& st : steps) {
    // 36 units per line matches the spacing given to ui::lines, so the picture stays level with
    // the middle of its text. The two-line row is 72 high and moves the next one down by 76; the
    // last row ends at 384.
    double h = 36.0 * st.text.size();
    double cy = y + h / 2;
    Pen icon = p.at(138, cy, 0.62);
    switch (st.pic) {
      case 0: ui::chevron(p.at(126, cy), 11, "left", pal::woodMid); ui::chevron(p.at(150, cy), 11, "right", pal::woodMid); break;
      case 1: icons::lens(icon); break;
      case 2: icons::key(icon); break;
      case 3:
        // An item slot in its selected look: the gold outline is 2 units larger on each side, and
        // both are centred on x 138 like the coin.
        p.add({rrect(118, cy - 20, 40, 40, 8, pal::woodMid), rrect(116, cy - 22, 44, 44, 10).stroke(pal::gold, 3)});
        icons::coin(p.at(138, cy, 0.5));
        break;
      case 4: icons::puzzleBox(icon, icons::oak, true); break;
      default: ui::padlock(p.at(138, cy), 15, pal::gold, "#8a8a8a"); break;
    }
    ui::lines(p, 176, y + 18, 520, 36, st.text, 19, pal::ink, false, true);
    y += h + 4;
  }
}

Register reg("shell_instructions.json", build);
}  // namespace
