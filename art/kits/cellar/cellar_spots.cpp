/*
 * Builds the cellar's zoom spots as data plus a dressing function: a spot lists which looks its
 * small picture and its close-up show, and the stored function later adds labels, tap areas, items
 * and flashes to the close-up. The room builder hands such spots on with the cellar's walls and
 * close-up style. Frame numbers in the close-up's look list and in its dressing describe one
 * timeline, so they have to change together.
 */
#include "kits/cellar/cellar_spots.h"

#include <algorithm>
#include <utility>

#include "art_builder.h"
#include "common/palette.h"
#include "kits/cellar/cellar_room.h"
#include "levels/level_frame.h"
#include "puzzles/puzzle_art.h"

namespace art::levels::level2 {

namespace {


// An opened iron compartment behind a puzzle, centred on a stage point.
void compartment(const Pen& p, Pt c) {
  p.add({rrect(c.x - 104, c.y - 78, 208, 156, 12, "#6a747e"), rrect(c.x - 96, c.y - 70, 192, 140, 8, "#1c2126"),
         poly({{c.x - 96, c.y - 70}, {c.x - 80, c.y - 54}, {c.x - 80, c.y + 54}, {c.x - 96, c.y + 70}}, "#101418"),
         poly({{c.x + 96, c.y - 70}, {c.x + 80, c.y - 54}, {c.x + 80, c.y + 54}, {c.x + 96, c.y + 70}}, "#101418"),
         rrect(c.x - 70, c.y - 20, 140, 70, 10, "#2f4a5e")});
}

}  // namespace

// ---------------------------------------------------------------- the room

void buildCellarScene(Doc& d, int level, int scene, Draw extras, const std::vector<CellarSpot>& spots) {
  // The room function holds extras by reference and moves it out, so it can serve one call, made
  // before this function returns.
  buildThingScene(
      d, level, scene,
      [level, scene, &extras](std::vector<Spot> kit) { return cellarScene(level, scene, std::move(extras), std::move(kit)); },
      CloseUpStyle{level, "#0a0e14c8", {"#bfe0ff30", "#dff0ff40", "#ffffff60"}}, spots);
}

// ---------------------------------------------------------------- dressing a close-up

std::string hit1Symbol(Doc& d, const std::string& name, int item, const Draw& socket, double size) {
  // The first call under a name decides the drawing; later ones get that symbol whatever socket or
  // size they pass.
  if (d.has(name)) return name;
  Symbol& s = d.symbol(name);
  s.frames(2).label("a1", 1).label("a2", 2);
  socket(Pen(s));
  s.child("", iconName(2, item)).on(2).scale(size / 56);
  return name;
}

// ---------------------------------------------------------------- kinds

CellarSpot lidSpot(Thing t, Box place, Backing b, LidArt a) {
  constexpr int kOpening = 2, kWaiting = 10, kUsing = 11, kDone = 20;
  CellarSpot s;
  s.thing = std::move(t);
  s.place = place;
  s.backing = b;
  s.pictureLooks = {0, 1, 2};
  if (a.offers) s.pictureItems = {{a.offers, a.inPicture}};
  // Both changes of look happen under a flash: the lid goes at frame 6, within the flash of 2 to
  // 9, and look 2 starts at 18, within that of 15 to 19.
  s.closeLooks = {{1, 5, 0}, {6, 17, 1}, {18, kDone, 2}};
  double tw = s.thing.w, th = s.thing.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.labels({1, kOpening, kWaiting, kUsing, kDone});
    c.tap("a1", c.at(Box{0, 0, tw, th}));
    c.caption("open it", 1, 1);
    c.flash(c.at(tw / 2, th / 2), 100, 2, 9);
    Box hit = c.at(a.hit);
    c.tap("a3", hit);
    c.flyIn(a.needs, hit.centre(), kUsing, 17);
    c.flash(hit.centre(), 90, 15, kDone - 1);
    if (a.clue) c.fadeIn("clue", a.clue, 16, 19, kDone);
    if (a.offers) c.pick(a.offers, c.at(a.pick));
  };
  return s;
}

CellarSpot revealSpot(Thing t, Box place, Backing b, RevealArt a) {
  CellarSpot s;
  s.thing = std::move(t);
  s.place = place;
  s.backing = b;
  // "a1" before, "a2" ... the reveal over twelve frames, "a3" revealed
  s.pictureLooks = {0, 0, 1};
  // The first look stays until frame 14, while the dust plays over it on frames 2 to 13.
  s.pictureFrames = {1, 2, 14};
  s.pictureItems = {{a.offers, a.inPicture}};
  s.pictureExtra = [](Doc& d, Symbol& pic, const Pen& placed) {
    // Cuts the name after the scene, so "L2_S1_m4_2" gives "L2_S1_dust" and the reveal spots of a
    // scene share one cloud.
    const std::string name = pic.name().substr(0, pic.name().find("_m") + 1) + "dust";
    if (!d.has(name)) {
      Pen p(d.symbol(name));
      p.add({circle(0, 0, 30, "#c8c0b060"), circle(-16, 8, 18, "#a8a09080"), circle(18, 6, 16, "#d8d0c070")});
    }
    pic.child("", name, placed.x(40), placed.y(40)).on(2, 13).key(2, placed.x(40), placed.y(40), 0, 0.5).key(8, placed.x(40), placed.y(30), 1, 1.6).key(13, placed.x(40), placed.y(20), 0, 2.2);
  };
  s.closeLooks = {{1, 1, 0}, {2, 2, 1}};
  s.dress = [a](CloseUp& c) {
    c.labels({1, 2});
    c.pick(a.offers, c.at(a.pick));
  };
  return s;
}

void openCompartment(CloseUp& c, Pt at, int first, int done, int reward) {
  art::levels::openCompartment(c, compartment, at, first, done, reward);
}

Draw dialCard(Pt c, int faces, std::vector<int> values, const std::string& title) {
  return [c, faces, values = std::move(values), title](const Pen& p) {
    const double step = 84, n = static_cast<double>(values.size());
    double w = n * step + 60, h = 170;
    p.add({rrect(c.x - w / 2 + 6, c.y - h / 2 + 8, w, h, 12, "#00000060"), rrect(c.x - w / 2, c.y - h / 2, w, h, 12, "#2b3136"),
           rrect(c.x - w / 2, c.y - h / 2, w, h, 12).stroke("#8a9099", 3),
           text(c.x - w / 2, c.y - h / 2 + 6, w, 26, title, 18, "#e8e4d8")});
    // The pen enlarges by 1.3, so the step is divided by 1.3 to keep the faces 84 apart on the
    // stage; four values make a card 396 wide.
    puzzles::dialClue(p.at(c.x, c.y + 14, 1.3), faces, values, step / 1.3);
  };
}

}  // namespace art::levels::level2
