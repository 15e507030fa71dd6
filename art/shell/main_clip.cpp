// The outermost clip `Main`: one frame per screen (loading, title, how to play, level
// select, game) and the exit dialog above them all.
#include "registry.h"

namespace {
using namespace art;

void build(Doc& d) {
  Symbol& m = d.symbol("Main").frames(5);
  for (int f = 1; f <= 5; ++f) m.label("a" + std::to_string(f), f);

  m.child("mainloadmc", "Sh_Loading").on(1);

  m.child("", "Sh_Title").on(2);
  m.child("play_btn", "UI_PlayBig", 400, 372).on(2);
  m.child("rateBtn", "UI_Rate", 718, 440).on(2);

  m.child("", "Sh_HowTo").on(3);
  // the bottom row sits high enough that the Next button's shadow stays on the stage
  m.child("next_btns", "UI_Next", 640, 442).on(3);
  m.child("PrivacyClip", "UI_Privacy", 400, 442).on(3);
  m.child("rateBtn", "UI_Rate", 150, 442).on(3);

  m.child("", "Sh_LevelSelect").on(4);
  const double cardX[] = {210, 400, 590};
  for (int n = 1; n <= 3; ++n) m.child("L" + std::to_string(n), "Sh_LevelCard" + std::to_string(n), cardX[n - 1], 262).on(4);
  // the mark of a finished level, on its card's top right corner; the shell shows it
  for (int n = 1; n <= 3; ++n) m.child("done" + std::to_string(n), "Sh_FinishedMark", cardX[n - 1] + 66, 170).on(4).hidden();
  m.child("level_ad", "Sh_UnlockDialog", 0, -800).on(4);

  m.child("Loadpan_mc", "Sh_GameBackdrop").on(5);
  m.child("StartGameMc", "Sh_LevelHolder").on(5);
  m.child("nMc", "Sh_EndClip").on(5);

  m.child("ext_level", "Sh_ExitDialog", 0, -800).on(1, 5);
}

Register reg("shell_main.json", build);
}  // namespace
