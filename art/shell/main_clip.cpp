// The outermost clip `Main`: one frame per screen (loading, title, how to play, level
// select, game) and the exit dialog above them all.
#include "levels/data/level_file.h"
#include "levels/data/level_kits.h"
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
  // A page of the level select holds three cards; the places mark where they stand.
  const double cardX[] = {210, 400, 590}, cardY = 262;
  constexpr int kPlaces = 3;
  for (int i = 0; i < kPlaces; ++i) m.child("slot" + std::to_string(i + 1), "Sh_CardPlace", cardX[i], cardY).on(4);
  // One card per level file, in order, the first page's in its places; the shell shows
  // the cards of the page it shows, in these places, and hides the rest.
  const auto& levels = levels::levelFiles();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string n = std::to_string(levels[i]->number());
    Child& card = m.child("L" + n, "Sh_LevelCard" + n, cardX[i % kPlaces], cardY).on(4);
    if (i >= kPlaces) card.hidden();
  }
  // the mark of a finished level, on its card's top right corner; the shell shows it
  for (std::size_t i = 0; i < levels.size(); ++i)
    m.child("done" + std::to_string(levels[i]->number()), "Sh_FinishedMark", cardX[i % kPlaces] + 66, 170).on(4).hidden();
  // the page arrows, shown only when there are more levels than places
  m.child("pagePrev", "UI_ArrowLeft", 56, cardY).on(4).hidden();
  m.child("pageNext", "UI_ArrowRight", 744, cardY).on(4).hidden();
  m.child("level_ad", "Sh_UnlockDialog", 0, -800).on(4);

  m.child("Loadpan_mc", "Sh_GameBackdrop").on(5);
  m.child("StartGameMc", "Sh_LevelHolder").on(5);
  m.child("nMc", "Sh_EndClip").on(5);

  m.child("ext_level", "Sh_ExitDialog", 0, -800).on(1, 5);
}

Register reg("shell_main.json", build);
}  // namespace
