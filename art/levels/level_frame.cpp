#include "levels/level_frame.h"

#include <string>

#include "art_builder.h"
#include "common/icons.h"
#include "common/palette.h"
#include "common/ui.h"

namespace art::levels {

namespace {

std::string L(int n) { return "L" + std::to_string(n) + "_"; }
std::string num(int k) { return std::to_string(k); }

// Where things sit on the stage.
constexpr double kSlotStep = 85, kFirstSlotY = 95;
constexpr int kMarkers = 20;

// ---------------------------------------------------------------- item pictures

void slotTile(const Pen& p, bool selected) {
  p.add({rrect(-35, -33, 70, 70, 11, "#00000050"),
         rrect(-35, -35, 70, 70, 11, selected ? "#ffe9a8" : pal::parchment),
         rrect(-35, -35, 70, 70, 11).stroke(selected ? pal::goldDeep : pal::parchmentEdge, 2),
         rrect(-29, -29, 58, 58, 8, selected ? "#fff6d0" : "#fbf0d6")});
}

void itemPictures(Doc& d, const LevelArt& a) {
  const int total = int(a.items.size());
  for (int k = 1; k <= total; ++k) {
    const ItemArt& it = a.items[k - 1];
    Symbol& icon = d.symbol(iconName(a.n, k));
    it.icon(Pen(icon));

    // the picture offered in a close-up: larger, on a soft glow so it reads as takeable
    Symbol& pick = d.symbol(pickName(a.n, k));
    Pen(pick).add({circle(0, 4, 52, "#fff4dc22"), circle(0, 4, 40, "#fff4dc2a")});
    it.icon(Pen(pick).at(0, 0, 1.9));

    Symbol& slot = d.symbol(L(a.n) + "md" + num(k)).frames(2);
    slotTile(Pen(slot).during(1), false);
    slotTile(Pen(slot).during(2), true);
    if (it.changed) {
      // this item can look opened: the slot shows it through hit1 (frame 1 as found,
      // frame 2 opened), and so does the fly-in picture
      Symbol& look = d.symbol(L(a.n) + "hit1_" + num(k)).frames(2);
      it.icon(Pen(look).during(1));
      it.changed(Pen(look).during(2));
      slot.child("hit1", look.name());
      Symbol& fly = d.symbol(L(a.n) + "fly" + num(k));
      fly.child("hit1", look.name());
    } else {
      it.icon(Pen(slot));
    }
    slot.child("", "UI_SlotSelect").on(2);
  }

  Symbol& called = d.symbol(L(a.n) + "called").frames(total);
  for (int k = 1; k <= total; ++k) {
    if (a.items[k - 1].changed) called.child("md" + num(k), L(a.n) + "fly" + num(k)).on(k);
    else called.child("", iconName(a.n, k)).on(k);
  }
}

// ---------------------------------------------------------------- inventory column

void inventoryColumn(Doc& d, const LevelArt& a) {
  Symbol& items = d.symbol(L(a.n) + "CONT_MC").mask(0, 55, 90, 380);
  for (int k = 1; k <= int(a.items.size()); ++k) items.child("md" + num(k), L(a.n) + "md" + num(k), 45, -400);
  for (int i = 0; i < kMarkers; ++i) items.child("nn" + num(i), "UI_Marker", 45, kFirstSlotY + kSlotStep * i);

  Symbol& pan = d.symbol(L(a.n) + "PAN_MC");
  Pen p(pan);
  p.add({rect(0, 0, 90, 480, pal::wood), rect(0, 0, 6, 480, pal::woodDeep), rect(84, 0, 6, 480, pal::woodDeep),
         rect(86, 0, 2, 480, pal::goldDeep)});
  for (double x : {18.0, 34.0, 57.0, 71.0}) p.add(line(x, 0, x + 3, 480, pal::woodGrain, 1.5));
  p.add({rect(6, 55, 78, 380, "#00000040")});
  for (int i = 0; i < 4; ++i) {
    double y = kFirstSlotY + kSlotStep * i;
    p.add({rrect(9, y - 36, 72, 72, 12, "#1c110a"), rrect(9, y - 36, 72, 72, 12).stroke("#7a5532", 1.5),
           rrect(14, y - 31, 62, 62, 9, "#2a1b11")});
  }
  pan.child("CONT_MC", items.name(), 0, 0);
  pan.child("Up_Arr", "UI_PanUp", 45, 30);
  pan.child("Down_Arr", "UI_PanDown", 45, 455);
}

// ---------------------------------------------------------------- top bar

void topBar(Doc& d, const LevelArt& a) {
  Symbol& s = d.symbol(L(a.n) + "TopBar");
  Pen p(s);
  p.add({rect(88, 0, 12, 480, pal::woodDeep), rect(100, 0, 700, 40, pal::wood), rect(100, 36, 700, 4, pal::woodDeep), rect(100, 38, 700, 2, pal::goldDeep),
         line(100, 12, 800, 14, pal::woodGrain, 1.2), line(100, 27, 800, 25, pal::woodGrain, 1.2)});
  // recesses behind the clock, the score and the room number
  p.add({rrect(108, 4, 126, 32, 10, "#1c110acc"), rrect(246, 4, 150, 32, 10, "#1c110acc"),
         rrect(414, 5, 112, 30, 10, pal::parchment)});
  ui::clockFace(p.at(126, 20), 12);
  ui::star(p.at(266, 20), 12, pal::gold, pal::goldDeep);
  p.add(text(420, 7, 62, 26, "Room", 17, pal::ink).bold());
}

// ---------------------------------------------------------------- inspect window

void inspectWindow(Doc& d, const LevelArt& a) {
  const int w = int(a.windows.size());
  Symbol& s = d.symbol(L(a.n) + "InWind").frames(w + 1);
  for (int i = 1; i <= w; ++i) s.label("a" + num(i), i);
  s.label("empty", w + 1);
  if (w == 0) return;  // a level without inspect windows: only "empty"
  Pen p = Pen(s).during(1, w);
  const Theme& t = a.theme;
  // The backdrop covers the scene, but steps down under the round Sound, Hint and Home
  // buttons (x 600-800), whose lower rims hang below the top bar, so it never slices them.
  p.add({rect(100, 40, 500, 440, t.clothDeep), rect(600, 54, 200, 426, t.clothDeep), rrect(116, 54, 668, 412, 24, t.cloth),
         rrect(116, 54, 668, 412, 24).stroke(pal::goldDeep, 3), rrect(126, 64, 648, 392, 20).stroke("#ffffff22", 2),
         ellipse(220, 120, 460, 300, "#ffffff10")});
  for (int i = 1; i <= w; ++i) {
    const WindowArt& win = a.windows[i - 1];
    s.child(win.openable ? "in_" + num(i) : "", win.symbol).on(i);
  }
}

// ---------------------------------------------------------------- start and final pages

// A room wall with a doorway of light: the backdrop of the start and final pages.
void pageBackdrop(const Pen& p, const Theme& t) {
  p.add({rect(0, 0, 800, 480, t.wall), rect(0, 330, 800, 150, t.floor), rect(0, 322, 800, 12, t.trim),
         rect(0, 0, 800, 18, t.wallDeep)});
  for (int i = 0; i < 9; ++i) p.add(line(i * 100.0, 334, i * 100.0 - 40, 480, t.floorDeep, 2));
  for (int i = 0; i < 8; ++i) p.add(rect(50 + i * 100.0, 18, 4, 304, t.wallLight));
  p.add({rect(0, 0, 800, 480, "#00000030")});
}

void startPage(Doc& d, const LevelArt& a) {
  Symbol& s = d.symbol(L(a.n) + "StartPage");
  Pen p(s);
  pageBackdrop(p, a.theme);
  ui::card(p.at(400, 132), 460, 210, "");
  p.add({text(170, 44, 460, 80, "Level " + num(a.n), 54, pal::ink).bold(),
         text(170, 118, 460, 40, a.theme.name, 28, pal::woodMid).bold(),
         text(170, 160, 460, 30, a.theme.tagline, 18, pal::inkSoft)});
}

void finalPage(Doc& d, const LevelArt& a) {
  Symbol& s = d.symbol(L(a.n) + "FinalPage");
  Pen p(s);
  pageBackdrop(p, a.theme);
  p.add({rect(0, 0, 800, 40, pal::wood), rect(0, 38, 800, 2, pal::goldDeep)});
  ui::card(p.at(400, 226), 520, 364, "You escaped!", 30);
  p.add({text(140, 120, 520, 30, a.theme.name + " lies behind you.", 20, pal::inkSoft),
         text(140, 150, 520, 30, "Score", 22, pal::woodMid).bold(), rrect(240, 180, 320, 74, 16, "#d9c08e66")});
  for (int i = 0; i < 3; ++i) ui::star(p.at(330 + i * 70, 284, 1), 20, pal::gold, pal::goldDeep);
}

}  // namespace

std::string iconName(int level, int item) { return L(level) + "Icon" + num(item); }
std::string pickName(int level, int item) { return L(level) + "obj" + num(item); }

Symbol& openingWindow(Doc& d, const std::string& name, int level, const OpeningArt& a) {
  constexpr int kOpen = 12;
  Symbol& s = d.symbol(name).frames(kOpen).label("a1", 1).label("a2", 2).label("a3", kOpen);
  Pen p(s);
  if (a.openBody) {
    a.body(p.during(1, kOpen - 1));
    a.openBody(p.during(kOpen));
  } else {
    a.body(p);
  }
  if (a.inside) {
    Symbol& in = d.symbol(name + "_inside");
    a.inside(Pen(in));
    s.child("", in.name()).on(2, kOpen).key(2, 0, 0, 0).key(7, 0, 0, 0.2).key(kOpen - 1, 0, 0, 1);
  }
  Symbol& lid = d.symbol(name + "_lid");
  a.lid(Pen(lid));
  s.child("", lid.name(), a.fromX, a.fromY).on(1, kOpen - 1).key(2, a.fromX, a.fromY, 1, 1)
      .key(kOpen - 1, a.toX, a.toY, 0.35, a.toScale);
  if (a.pickItem)
    s.child("obj" + num(a.pickItem) + "_0", pickName(level, a.pickItem), a.pickX, a.pickY).on(kOpen);
  Symbol& click = d.symbol(name + "_click");
  click.add(tapArea(0, 0, a.clickW, a.clickH));
  s.child("clickmc", click.name(), a.clickX, a.clickY).on(1);
  return s;
}

void buildLevelFrame(Doc& d, const LevelArt& a) {
  itemPictures(d, a);
  inventoryColumn(d, a);
  topBar(d, a);
  inspectWindow(d, a);
  startPage(d, a);
  finalPage(d, a);

  // frame 1 the start page, frame s + 1 scene s, then the final page
  const int last = a.scenes + 1, finalPage = a.scenes + 2;
  Symbol& s = d.symbol("Level" + num(a.n)).frames(finalPage).label("StartPage", 1);
  for (int i = 1; i <= a.scenes; ++i) s.label("a" + num(i), i + 1);
  s.label("FinalPage", finalPage);

  // start page
  s.child("", L(a.n) + "StartPage").on(1);
  s.child("play_btn", "UI_PlayBig", 400, 290).on(1);
  s.child("loadbtn", "UI_Continue", 400, 380).on(1);
  s.child("rateBtn", "UI_Rate", 720, 442).on(1);

  // the scenes, each on its own frame
  for (int sc = 1; sc <= a.scenes; ++sc) s.child("Clip" + num(sc), L(a.n) + "Clip" + num(sc)).on(sc + 1);

  // final page, under the home button and dialog that it shares with the scenes
  s.child("", L(a.n) + "FinalPage").on(finalPage);
  s.child("total_txt", "UI_TxtTotal", 240, 182).on(finalPage);
  s.child("again_btn", "UI_BtnAgain", 282, 350).on(finalPage);
  s.child("NextLevel", "UI_BtnNextLevel", 518, 350).on(finalPage);
  s.child("rateBtn", "UI_Rate", 720, 442).on(finalPage);  // clear of the advert banner, as on the start page

  // what every scene shares
  s.child("LeftBtn", "UI_ArrowLeft", 132, 260).on(2, last);
  s.child("RightBtn", "UI_ArrowRight", 768, 260).on(2, last);
  s.child("UpBtn", "UI_ArrowUp", 450, 76).on(2, last);
  // The way back out of a close-up sits right of the advert banner (bottom centre), never under it.
  s.child("DownBtn", "UI_ArrowDown", 680, 446).on(2, last);
  s.child("PAN_MC", L(a.n) + "PAN_MC").on(2, last);
  s.child("", L(a.n) + "TopBar").on(2, last);
  s.child("TimeTxt", "UI_TxtTime", 146, 5).on(2, last);
  s.child("Scoretxt", "UI_TxtScore", 284, 5).on(2, last);
  s.child("sizetxt", "UI_TxtScene", 484, 7).on(2, last);
  s.child("MUTE_BTN", "UI_BtnMute", 636, 25).on(2, last);
  s.child("HINT_BTN", "UI_BtnHint", 696, 25).on(2, last);
  s.child("HOME_BTN", "UI_BtnHome", 756, 25).on(2, finalPage);
  for (const TopBarExtra& e : a.topBar) s.child(e.name, e.symbol, e.x, e.y).on(e.first, e.last);

  // windows and dialogs on top
  s.child("InWind", L(a.n) + "InWind").on(2, last);
  s.child("CloseBtn", "UI_CloseX", 752, 88).on(2, last).hidden();
  s.child("called", L(a.n) + "called", 1000, 800).on(2, last);
  s.child("MuteMc", "UI_SoundPanel").on(2, last).hidden();
  s.child("HomeMc", "UI_HomeDialog").on(2, finalPage).hidden();
  s.child("popUp", "UI_Offline").on(2, last).hidden();
  s.child("watch_vid", "UI_Walkthrough", 590, 112).on(2, last).hidden();
}

}  // namespace art::levels
