// The game screen: the backdrop under the level, the level holder with one frame per
// level, and the end-of-level celebration that the code plays over the stage.
#include <cmath>
#include <string>

#include "common/palette.h"
#include "common/pen.h"
#include "common/ui.h"
#include "levels/data/level_file.h"
#include "levels/data/level_kits.h"
#include "registry.h"

namespace {
using namespace art;

// Sh_Celebration's length: its children stay until this frame and the confetti's last keys are
// capped at it.
constexpr int kCelebLast = 75;

// Draws the parts as symbols of their own, then places and keys them in Sh_Celebration. Except for
// the stage-sized veil, the parts lie around their own origin, so a scale key grows them from the
// middle.
void celebration(Doc& d) {
  d.symbol("Sh_CelebVeil").add(rect(0, 0, 800, 480, "#140c06"));
  {
    Symbol& s = d.symbol("Sh_CelebRays");
    Pen p(s);
    // Twelve rays 30 degrees apart, each 0.16 radians (about 9 degrees) wide.
    for (int i = 0; i < 12; ++i) {
      double a0 = i * 3.14159265 / 6, a1 = a0 + 0.16;
      p.add(poly({{0, 0}, {420 * std::cos(a0), 420 * std::sin(a0)}, {420 * std::cos(a1), 420 * std::sin(a1)}}, "#ffd36a26"));
    }
    p.add({circle(0, 0, 120, "#ffd36a20"), circle(0, 0, 70, "#ffe08a24")});
  }
  {
    Symbol& s = d.symbol("Sh_CelebBanner");
    Pen p(s);
    // The tails come first so that the band, reaching 240 each way, covers their inner ends at
    // 220.
    p.add({poly({{-250, -20}, {-290, -20}, {-270, 8}, {-290, 36}, {-220, 36}}, pal::stopDark),
           poly({{250, -20}, {290, -20}, {270, 8}, {290, 36}, {220, 36}}, pal::stopDark),
           rrect(-240, -44, 480, 80, 16, pal::stop), rrect(-240, -44, 480, 80, 16).stroke(pal::goldLight, 3),
           text(-240, -42, 480, 72, "Level complete!", 44, "#00000055").bold(),
           text(-240, -46, 480, 72, "Level complete!", 44, pal::cream).bold()});
  }
  {
    Symbol& s = d.symbol("Sh_CelebStar");
    Pen p(s);
    p.add(circle(0, 0, 40, "#ffd36a30"));
    ui::star(p, 34, pal::gold, pal::goldDeep);
    ui::star(p.at(-4, -4), 14, "#fff6c8");
  }
  d.symbol("Sh_CelebText").add(text(-250, -16, 500, 32, "The door stands open.", 22, pal::cream).bold());
  const char* colours[] = {"#f2c14e", "#e86a9a", "#7fc3ff", "#8fd16a", "#ff9a4a", "#c9a0ff"};
  for (int c = 0; c < 6; ++c) {
    Symbol& s = d.symbol("Sh_Confetti" + std::to_string(c + 1));
    if (c % 2) s.add(poly({{-6, -3}, {5, -6}, {6, 3}, {-5, 6}}, colours[c]));
    else s.add(rect(-4, -7, 8, 14, colours[c]));
  }

  // Frame 1 stays blank, since the earliest child starts on frame 2.
  Symbol& s = d.symbol("Sh_Celebration").frames(kCelebLast).label("a1", 1).label("a2", 2).label("a3", 30).label("a4", kCelebLast);
  s.child("", "Sh_CelebVeil").on(2, kCelebLast).key(2, 0, 0, 0).key(12, 0, 0, 0.6);
  s.child("", "Sh_CelebRays", 400, 210).on(2, kCelebLast).key(2, 400, 210, 0, 0.2).key(20, 400, 210, 1, 1.1).key(kCelebLast, 400, 210, 1, 1.25);
  // confetti falls across the stage, each piece on its own path
  for (int i = 0; i < 24; ++i) {
    // 137 shares no factor with 720, so the 24 columns all differ: 40, 177, 314 and so on.
    double x = 40 + (i * 137) % 720;
    // Gives each piece its own start from 2 to 25. The latest still gets its full 50 frames, 25 +
    // 50 = 75; a later start would be cut short and fall faster.
    int start = 2 + (i * 7) % 24;
    double drift = (i % 3 - 1) * 60;
    Child& c = s.child("", "Sh_Confetti" + std::to_string(i % 6 + 1), x, -20).on(start, kCelebLast);
    // Falls from 20 to 110 above the stage to 500, just below its 480 height.
    c.key(start, x, -20 - (i % 4) * 30).key(std::min(kCelebLast, start + 50), x + drift, 500);
  }
  s.child("", "Sh_CelebBanner", 400, 180).on(2, kCelebLast).key(2, 400, 180, 0, 0.2).key(11, 400, 180, 1, 1.12).key(15, 400, 180, 1, 1);
  const double starX[] = {310, 400, 490}, starY[] = {300, 284, 300};
  for (int i = 0; i < 3; ++i) {
    // Stars start on 14, 19 and 24, each overshooting to 1.25 before settling 8 frames later, the
    // last on 32.
    int f = 14 + i * 5;
    s.child("", "Sh_CelebStar", starX[i], starY[i]).on(f, kCelebLast).key(f, starX[i], starY[i], 0.3, 0.1)
        .key(f + 5, starX[i], starY[i], 1, 1.25).key(f + 8, starX[i], starY[i], 1, 1);
  }
  // Rises 20 units while it fades in.
  s.child("", "Sh_CelebText", 400, 372).on(30, kCelebLast).key(30, 400, 392, 0).key(38, 400, 372, 1);
}

void build(Doc& d) {
  {  // under everything on the game screen
    Symbol& s = d.symbol("Sh_GameBackdrop").label("a1", 1);
    Pen p(s);
    p.add({rect(0, 0, 800, 480, pal::woodDeep), rect(0, 0, 800, 480, "#00000040")});
  }
  {
    // One frame per level file, "a<n>" holding level n's clip MainGameMc<n>, in order; the
    // last frame "own" is empty: the shell hosts a level run from its own file there.
    const auto& levels = art::levels::levelFiles();
    const int own = static_cast<int>(levels.size()) + 1;
    Symbol& s = d.symbol("Sh_LevelHolder").frames(own).label("own", own);
    // Frames follow list position, labels the level number: files numbered 2 and 5 would take
    // frames 1 and 2, labelled "a2" and "a5".
    for (int f = 1; f < own; ++f) {
      const std::string n = std::to_string(levels[static_cast<std::size_t>(f - 1)]->number());
      s.label("a" + n, f);
      s.child("MainGameMc" + n, "Level" + n).on(f);
    }
  }
  celebration(d);
  {
    // Frame 1 is empty, so the clip can lie over the game unseen until it moves to "a2".
    Symbol& s = d.symbol("Sh_EndClip").frames(2).label("a1", 1).label("a2", 2);
    s.child("ins", "Sh_Celebration").on(2);
  }
}

Register reg("shell_game_screen.json", build);
}  // namespace
