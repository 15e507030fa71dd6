// The level select: a card per level file, bright when open, grey with a padlock when
// locked, three to a page, and the dialog that offers a short video to unlock a level.
#include <string>

#include <nlohmann/json.hpp>

#include "common/palette.h"
#include "common/pen.h"
#include "common/ui.h"
#include "levels/data/level_file.h"
#include "levels/data/level_kits.h"
#include "registry.h"
#include "shell/scenery.h"

namespace {
using namespace art;

// A card's colours and the name it gives its place, by the kit the level is drawn with.
struct CardLook {
  const char* kit;
  const char* name;
  const char* face;
  const char* deep;
  const char* light;
};
const CardLook kCards[] = {{"study", "The Old Study", "#c98a3e", "#6e4216", "#f6d49a"},
                           {"cellar", "The Cellar", "#5f7f9e", "#2a3e55", "#bcd3e8"},
                           {"glasshouse", "The Glasshouse", "#5c9e4e", "#2a5222", "#c4e8a8"}};

// The card of a level file: its kit's look, its number, and the name its top "art" gives
// as "card" (else its kit's place).
void levelCard(Doc& d, const levels::LevelFile& f) {
  const int n = f.number();
  const nlohmann::json& art = f.top().value().contains("art") ? f.top().value()["art"] : nlohmann::json::object();
  const std::string kit = art.is_object() && art.contains("kit") && art["kit"].is_string() ? art["kit"].get<std::string>() : "";
  const CardLook* look = &kCards[0];
  for (const CardLook& l : kCards)
    if (kit == l.kit) look = &l;
  const CardLook& c = *look;
  const std::string name = art.is_object() && art.contains("card") && art["card"].is_string() ? art["card"].get<std::string>() : c.name;
  Symbol& s = d.symbol("Sh_LevelCard" + std::to_string(n)).frames(2);
  Pen open = Pen(s).during(1), locked = Pen(s).during(2);
  const double w = 170, h = 220, x = -w / 2, y = -h / 2;
  Pen(s).add(rrect(x + 4, y + 8, w, h, 22, "#00000070"));
  open.add({rrect(x, y, w, h, 22, c.deep), rrect(x + 6, y + 6, w - 12, h - 12, 18, c.face),
            rrect(x + 14, y + 14, w - 28, 120, 14, c.light), rrect(x + 14, y + 14, w - 28, 120, 14).stroke(c.deep, 2),
            text(x + 14, y + 14, w - 28, 120, std::to_string(n), 84, c.deep).bold(),
            text(x + 8, y + 144, w - 16, 30, "Level " + std::to_string(n), 22, pal::cream).bold(),
            text(x + 8, y + 174, w - 16, 26, name, 17, pal::cream)});
  locked.add({rrect(x, y, w, h, 22, pal::lockedDark), rrect(x + 6, y + 6, w - 12, h - 12, 18, pal::lockedFace),
              rrect(x + 14, y + 14, w - 28, 120, 14, "#a9a49e"),
              text(x + 14, y + 14, w - 28, 120, std::to_string(n), 84, "#8d8883").bold(),
              text(x + 8, y + 144, w - 16, 30, "Level " + std::to_string(n), 22, pal::lockedText).bold(),
              text(x + 8, y + 174, w - 16, 26, "Locked", 17, pal::lockedText)});
  ui::padlock(locked.at(0, y + 78), 32, "#d9a441", "#c4cbd3");
}

// A round gold seal with a tick and "Done" under it: the card's level has been finished.
void finishedMark(Doc& d) {
  // Drawn around the seal's centre. The two strokes of the tick share the point (-3, 9), which
  // joins them, and the "Done" plate starts at y 26 to overlap the seal's lower edge at 30.
  Symbol& s = d.symbol("Sh_FinishedMark").frames(1);
  Pen p(s);
  p.add({circle(2, 4, 30, "#00000066"), circle(0, 0, 30, pal::goldDeep), circle(0, 0, 26, pal::gold),
         circle(0, 0, 21).stroke(pal::goldDeep, 2), line(-11, 0, -3, 9, pal::ink, 6), line(-3, 9, 13, -10, pal::ink, 6),
         rrect(-30, 26, 60, 22, 8, pal::goldDeep), text(-30, 26, 60, 22, "Done", 16, pal::cream).bold()});
}

void build(Doc& d) {
  finishedMark(d);
  {
    Symbol& s = d.symbol("Sh_LevelSelect");
    Pen p(s);
    shell::nightScene(p, true);
    p.add({rect(0, 0, 800, 480, "#0b0d1866"), rrect(220, 24, 360, 64, 20, pal::woodMid),
           rrect(226, 30, 348, 52, 16, pal::wood).stroke(pal::goldDeep, 2),
           text(226, 30, 348, 52, "Choose a level", 30, pal::goldLight).bold()});
  }
  for (const levels::LevelFile* f : levels::levelFiles()) levelCard(d, *f);
  d.symbol("Sh_CardPlace");  // where a card of a page stands: draws nothing
  {  // drawn in stage units: the code moves it from (0, -800) to (0, 0)
    Symbol& s = d.symbol("Sh_UnlockDialog");
    Pen p(s);
    ui::veil(p);
    ui::card(p.at(400, 240), 520, 356, "Level locked");
    ui::padlock(p.at(400, 166), 20, pal::gold, "#a0a0a0");
    ui::lines(p, 160, 208, 480, 28, {"A short video unlocks this level.", "Watch it now to play on?"}, 20, pal::ink);
    s.child("levelYes", "UI_BtnWatch", 400, 290);
    s.child("levelNo", "UI_BtnNotNow", 400, 360);
  }
}

Register reg("shell_level_select.json", build);
}  // namespace
