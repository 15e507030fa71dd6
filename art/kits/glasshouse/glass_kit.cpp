// The glasshouse's kit: its props by the names its level file uses, the usual spots built
// from a spot's game keys (the item it needs, the item it offers, its puzzle) and its
// "art" object (the prop, its place, the parts of it that matter), the clue cards drawn
// from the locks they name, and the room placed scene by scene from the file.
#include <cmath>
#include <string>
#include <vector>

#include "common/palette.h"
#include "levels/data/item_art.h"
#include "levels/data/level_kits.h"
#include "kits/glasshouse/glasshouse_props.h"
#include "kits/glasshouse/glasshouse_room.h"
#include "kits/glasshouse/glasshouse_spots.h"

namespace art::levels::level3 {

KitCatalogue<std::function<Prop()>>& glassProps() {
  static KitCatalogue<std::function<Prop()>> c("prop of the glasshouse");
  return c;
}
KitCatalogue<Draw>& glassDrawings() {
  static KitCatalogue<Draw> c("wall or room extra of the glasshouse");
  return c;
}
KitCatalogue<SpotBuilder>& glassSpots() {
  static KitCatalogue<SpotBuilder> c("spot of the glasshouse");
  return c;
}

Prop propOf(const Entry& spot) { return glassProps().find(spot.at("art"), "prop")(); }

namespace {
// The prop of a spot that opens (a lock, a swap): it must have its opened look, or the
// room would show it shut after it opened.
Prop openingPropOf(const Entry& spot) {
  Prop p = propOf(spot);
  if (!p.opened) spot.at("art").fail("prop", "has no opened look, so it cannot be a thing that opens");
  return p;
}
}  // namespace

Box partOf(const Prop& p, const Entry& art, const std::string& key) {
  std::vector<double> f = art.numbers(key);
  if (f.size() == 2) return part(p, f[0], f[1]);
  if (f.size() == 4) return part(p, f[0], f[1], f[2], f[3]);
  art.fail(key, "wants [fx, fy] or [fx, fy, fw, fh], fractions of the prop");
}

Pt pointOf(const Prop& p, const Entry& art, const std::string& key) {
  Pt f = art.point(key);
  return point(p, f.x, f.y);
}

namespace {

// A card of a lock's faces: {"card": "combo", "clueOf": "Z_5_CLIP3", "at": [x, y], "words": "..."};
// a lock without faces (buttons pressed in order) shows its buttons.
Draw combo(const Entry& clue) {
  Entry lock = clue.spotNamed("clueOf");
  return comboCard(clue.point("at"), lock.integer("faces", 0), clueValues(clue), clue.text("words"));
}

const KitCatalogue<puzzles::TileSet>& tileSets() {
  static const KitCatalogue<puzzles::TileSet> c = std::move(KitCatalogue<puzzles::TileSet>("tile set")
                                                             .add("shapes", puzzles::TileSet::Shapes)
                                                             .add("numerals", puzzles::TileSet::Numerals)
                                                             .add("bloom", puzzles::TileSet::Bloom)
                                                             .add("sunMoon", puzzles::TileSet::SunMoon)
                                                             .add("locking", puzzles::TileSet::Locking));
  return c;
}

// A card of a swap's tiles as they must lie: {"card": "tiles", "clueOf": "Z_6_CLIP4",
// "set": "numerals", "at": [x, y], "words": "..."}.
Draw tiles(const Entry& clue) {
  return tileCard(clue.point("at"), tileSets().find(clue, "set"), clueValues(clue), clue.text("words"));
}

}  // namespace

// A card of the pot bells to strike, in order: {"card": "bells", "clueOf": "Z_2_CLIP1",
// "at": [x, y], "words": "..."}: a little clay bell per strike with its number on it.
static Draw bells(const Entry& clue) {
  return bellCard(clue.point("at"), clueValues(clue), clue.text("words"));
}

const KitCatalogue<ClueDrawing>& glassClues() {
  static const KitCatalogue<ClueDrawing> c =
      std::move(KitCatalogue<ClueDrawing>("clue of the glasshouse").add("combo", combo).add("tiles", tiles).add("bells", bells));
  return c;
}

namespace {

// What a spot that takes an item and offers one shows: the item it needs at "hit", the
// item offered at "pick" and "inPicture", a clue.
UseArt useArt(const Entry& spot, const Prop& p) {
  Entry a = spot.at("art");
  UseArt u;
  u.needs = spot.integer("needs");
  u.hit = partOf(p, a, "hit");
  u.offers = offeredItem(spot);
  if (u.offers) {
    u.pick = pointOf(p, a, "pick");
    u.inPicture = pointOf(p, a, "inPicture");
  }
  u.clue = clueOf(a);
  return u;
}

GlassSpot use(const Entry& spot) {
  Entry a = spot.at("art");
  Prop p = propOf(spot);
  return useSpot(p, a.box("place"), backingOf(a), useArt(spot, p));
}

GlassSpot lock(const Entry& spot) {
  Entry a = spot.at("art");
  Prop p = openingPropOf(spot);
  return lockSpot(p, a.box("place"), backingOf(a),
                  {.puzzle = spot.instance(), .reward = offeredItem(spot), .inPicture = pointOf(p, a, "inPicture")});
}

SwapArt swapArt(const Entry& spot, const Prop& p) {
  Entry a = spot.at("art");
  SwapArt s{.puzzle = spot.instance(), .reward = offeredItem(spot), .inPicture = pointOf(p, a, "inPicture"), .target = clueOf(a, "target")};
  s.puzAt = a.point("puzzleAt", s.puzAt);
  s.puzScale = a.number("puzzleScale", 1);
  return s;
}

GlassSpot swap(const Entry& spot) {
  Entry a = spot.at("art");
  Prop p = openingPropOf(spot);
  return swapSpot(p, a.box("place"), backingOf(a), swapArt(spot, p));
}

// {"build": "tapUseSwap", "prop": ..., "hit": [fx, fy], the swap's keys}: the prop's
// opened look is the thing opened by the first tap, its socket at "hit".
GlassSpot tapUseSwap(const Entry& spot) {
  Entry a = spot.at("art");
  Prop p = openingPropOf(spot);
  return tapUseSwapSpot(p, a.box("place"), backingOf(a), {.needs = spot.integer("needs"), .hit = partOf(p, a, "hit"), .swap = swapArt(spot, p)});
}

// {"build": "plain", "prop": ..., "place", "backing"}: the thing close, nothing to do there.
GlassSpot plain(const Entry& spot) {
  Entry a = spot.at("art");
  GlassSpot s;
  s.prop = propOf(spot);
  s.place = a.box("place");
  s.backing = backingOf(a);
  return s;
}

GlassSpot itemSwap(const Entry& spot) {
  Entry a = spot.at("art");
  Prop p = openingPropOf(spot);
  return itemSwapSpot(p, a.box("place"), backingOf(a), {.needs = spot.integer("needs"), .hit = partOf(p, a, "hit"), .swap = swapArt(spot, p)});
}

// {"build": "lid", "prop": ..., "hit": [fx, fy], "pick", "inPicture": [fx, fy] (with an
// offered item), "clue": {...}}: the prop's opened look is the lid lifted.
GlassSpot lid(const Entry& spot) {
  Entry a = spot.at("art");
  Prop p = openingPropOf(spot);
  return lidSpot(p, a.box("place"), backingOf(a), {useArt(spot, p), spot.flag("shutWhenDone", false)});
}

// {"build": "look", "prop": ..., "place", "clue": {"card": ..., "at": [x, y], ...}}: the
// close-up shows the card laid over the thing.
GlassSpot look(const Entry& spot) {
  Entry a = spot.at("art");
  if (!a.has("clue")) a.fail("clue", "a look spot shows what there is to read: give it a clue card");
  return lookSpot(propOf(spot), a.box("place"), backingOf(a), clueOf(a));
}

// {"build": "buds", "place", "backing", "clueOf": "Z_2_CLIP1"}: the pot of four buds
// (budPot); a tap opens the next bud into a flower of as many petals as the value of the
// lock's place it stands for, the value written in its heart. The lock must have four.
GlassSpot buds(const Entry& spot) {
  Entry a = spot.at("art");
  const std::vector<int> values = clueValues(a);
  if (values.size() != 4)
    a.fail("clueOf", "the bud pot opens four buds, one per value: its lock has " + std::to_string(values.size()));
  const Prop p = budPot();
  StagesArt s;
  s.tap = {0, 0, p.w, p.h};
  s.stage = [values](CloseUp& c, int i, int first, int last) {
    static const char* petals[] = {"#e86a9a", "#f0c040", "#9a6ae8", "#f4f0e8"};
    const Pt b = budPositions()[static_cast<std::size_t>(i - 1)];
    const int n = values[static_cast<std::size_t>(i - 1)];
    const std::string colour = petals[i - 1];
    // the bud swells, parts, then opens wide
    c.thing(first, first + 3).add({ellipse(b.x - 7, b.y - 11, 14, 20, "#4f8f3a"), ellipse(b.x - 4, b.y - 12, 8, 10, colour)});
    for (int k = 0; k < 3; ++k) {
      double t = -1.5708 + (k - 1) * 0.7;
      c.thing(first + 4, first + 6).add(ellipse(b.x + 7 * std::cos(t) - 4, b.y + 7 * std::sin(t) - 6, 8, 12, colour));
    }
    for (int k = 0; k < n; ++k) {
      double t = -1.5708 + 6.28318 * k / n;
      c.thing(first + 7, last).add({circle(b.x + 8 * std::cos(t), b.y + 8 * std::sin(t), 5.5, colour),
                                    circle(b.x + 8 * std::cos(t), b.y + 8 * std::sin(t), 5.5).stroke("#00000040", 0.8)});
    }
    c.thing(first + 7, last).add({circle(b.x, b.y, 5, "#f7d04a"), circle(b.x, b.y, 5).stroke("#7a5219", 0.8),
                                  text(b.x - 5, b.y - 4.5, 10, 9, std::to_string(n), 7.5, "#4a2a10").bold()});
    c.flash(c.at(b), 50, first + 5, first + 9);
  };
  return stagesSpot(p, a.box("place"), backingOf(a), s);
}

// {"build": "reveal", "prop": ..., "place", "backing", "pick", "inPicture": [fx, fy]}: the
// prop's opened look is the thing once its flag has changed it.
GlassSpot reveal(const Entry& spot) {
  Entry a = spot.at("art");
  Prop p = openingPropOf(spot);
  RevealArt r{.offers = offeredItem(spot), .pick = pointOf(p, a, "pick"), .inPicture = pointOf(p, a, "inPicture")};
  return revealSpot(p, a.box("place"), backingOf(a), r);
}

// {"build": "switch", "prop": ..., "place", "backing", "hit": [fx, fy], "lever": [fx, fy,
// fw, fh]}: the prop's opened look is the thing switched.
GlassSpot switchBuild(const Entry& spot) {
  Entry a = spot.at("art");
  Prop p = openingPropOf(spot);
  SwitchArt w{.needs = spot.integer("needs"), .hit = partOf(p, a, "hit"), .lever = partOf(p, a, "lever")};
  return switchSpot(p, a.box("place"), backingOf(a), w);
}

// {"build": "zoetrope", "place", "backing", "clueOf": "Z_2_CLIP1"}: the zoetrope mended
// with its crank (at its spindle); a tap spins it and the lock's values come up one by one
// on a card over it. Once that lock is solved, a rosette hangs on its drum.
GlassSpot zoetropeBuild(const Entry& spot) {
  Entry a = spot.at("art");
  const std::vector<int> values = clueValues(a);
  constexpr int kEach = 7;
  ReplayArt r;
  r.needs = spot.integer("needs");
  const Prop p = zoetrope(0);
  r.hit = {p.w - 20, 44, 24, 24};
  r.playFrames = 4 + kEach * static_cast<int>(values.size());
  r.play = [values](CloseUp& c, int first, int last) {
    // the drum spins: its slits and dancers move on frame by frame
    for (int f = first; f < last; ++f) {
      const int turn = (f - first) % 3;
      if (turn) zoetrope(turn).draw(c.thing(f, f));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      const int from = first + 2 + kEach * static_cast<int>(i);
      Pen at = c.stage(from, from + kEach - 2);
      // beside the drum, clear of it
      at.add({rrect(176, 166, 108, 84, 12, "#00000060"), rrect(170, 160, 108, 84, 12, pal::parchment),
              rrect(170, 160, 108, 84, 12).stroke(pal::parchmentEdge, 3),
              text(170, 164, 108, 20, std::to_string(i + 1) + " of " + std::to_string(values.size()), 14, "#23461a"),
              text(170, 182, 108, 60, std::to_string(values[i]), 48, "#23461a").bold()});
    }
  };
  r.solved = [](const Pen& p) {
    p.add({poly({{50, 40}, {46, 62}, {52, 56}, {56, 64}, {56, 40}}, "#b6432f"), circle(53, 38, 8, pal::goldDeep), circle(53, 38, 4, "#f0c040")});
  };
  return replaySpot(p, a.box("place"), backingOf(a), r);
}

// {"build": "potBells", "prop": ..., "place", "backing", "inPicture": [fx, fy]}: clay pots
// hung as bells under a beam, each with its number painted on; struck right, a bell rings
// gold. The prop's opened look is where the reward lay.
GlassSpot potBells(const Entry& spot) {
  Entry a = spot.at("art");
  Prop p = openingPropOf(spot);
  OrderArt o;
  o.keys = spot.integer("buttons");
  o.reward = offeredItem(spot);
  if (o.reward) o.inPicture = pointOf(p, a, "inPicture");
  o.tryAgain = spot.text("mode") == "strict";
  o.board = [](const Pen& p) {
    p.add({rect(150, 120, 600, 18, "#4a3820"), rect(150, 120, 600, 5, "#b8946a"), rect(150, 138, 600, 4, "#00000050")});
  };
  o.key = [](const Pen& p, int k, bool lit) {
    const std::string clay = lit ? "#e8b04a" : "#c0653a", rim = lit ? "#ffe08a" : "#e08a5a", edge = lit ? "#8a5a10" : "#7a3a1c";
    if (lit) p.add(circle(0, 6, 52, "#ffe08a40"));
    p.add({line(0, -110, 0, -34, "#c9a060", 2.5), poly({{-22, -36}, {22, -36}, {34, 30}, {-34, 30}}, clay),
           rect(-38, 26, 76, 12, rim), poly({{-22, -36}, {22, -36}, {34, 30}, {-34, 30}}).stroke(edge, 2.5),
           rect(-38, 26, 76, 12).stroke(edge, 2), ellipse(-14, -26, 10, 40, "#ffffff30"),
           text(-22, -14, 44, 36, std::to_string(k), 28, lit ? "#5a3208" : "#f4ead0").bold(), circle(0, 46, 6, "#4a3820")});
  };
  return orderSpot(p, a.box("place"), backingOf(a), o);
}

// {"build": "balls", "prop": ..., "place", "backing", "hit": [fx, fy], "start": [four
// cells], "inPicture": [fx, fy]}: the tray of four seeds, each to push onto its goal; the
// prop's opened look is the thing once the tray is solved.
GlassSpot balls(const Entry& spot) {
  Entry a = spot.at("art");
  Prop p = openingPropOf(spot);
  BallsArt t;
  t.needs = spot.integer("needs");
  t.hit = partOf(p, a, "hit");
  Entry grid = spot.at("grid");
  t.cols = grid.integer("cols");
  t.rows = grid.integer("rows");
  t.goal = spot.integers("goal");
  t.start = a.integers("start");
  const int cells = t.cols * t.rows;
  if (t.goal.size() != 4) spot.fail("goal", "the tray has four seeds");
  if (t.start.size() != 4) a.fail("start", "the tray has four seeds: give the cell of each");
  for (std::size_t i = 0; i < 4; ++i) {
    if (t.start[i] < 1 || t.start[i] > cells) a.fail("start", "cell " + std::to_string(t.start[i]) + " is not a cell of the tray");
    for (std::size_t j = 0; j < i; ++j)
      if (t.start[j] == t.start[i]) a.fail("start", "two seeds start on cell " + std::to_string(t.start[i]));
  }
  if (t.start == t.goal) a.fail("start", "the seeds would start on their goals");
  t.reward = offeredItem(spot);
  if (t.reward) t.inPicture = pointOf(p, a, "inPicture");
  return ballsSpot(p, a.box("place"), backingOf(a), t);
}

}  // namespace

const KitCatalogue<std::function<DoorArt()>>& glassDoors() {
  static const KitCatalogue<std::function<DoorArt()>> c = std::move(KitCatalogue<std::function<DoorArt()>>("door of the glasshouse").add("glassDoor", glassDoor));
  return c;
}

namespace {

// The way out: {"build": "door", "door": "glassDoor", "place": [...], "keyhole": [x, y]}
// (the keyhole in the door's own units); the key is its "needs".
GlassSpot door(const Entry& spot) {
  Entry a = spot.at("art");
  return doorSpot(glassDoors().find(a, "door")(), a.box("place"), spot.integer("needs"), a.point("keyhole"));
}

void buildScene(Doc& d, const LevelFile& f, int scene) {
  setGlassLevel(f.number());
  Entry art = f.scene(scene).at("art");
  Draw extras = art.has("extras") ? glassDrawings().find(art, "extras") : nullptr;
  std::vector<GlassSpot> spots = sceneSpots(f, scene, glassSpots());
  buildGlassScene(d, scene, glassDrawings().find(art, "wall"), glassDrawings().find(art, "closeWall"), extras, spots);
}

const bool kRegistered = [] {
  glassSpots().add("use", use).add("lock", lock).add("swap", swap).add("itemSwap", itemSwap).add("door", door).add("lid", lid).add("look", look).add("buds", buds).add("reveal", reveal).add("switch", switchBuild).add("zoetrope", zoetropeBuild).add("potBells", potBells).add("balls", balls).add("tapUseSwap", tapUseSwap).add("plain", plain);
  glassDrawings()
      .add("glassWall", glassWall)
      .add("glassCloseWall", glassCloseWall)
      .add("pottingWall", pottingWall)
      .add("pottingCloseWall", pottingCloseWall)
      .add("atticWall", atticWall)
      .add("atticCloseWall", atticCloseWall);
  for (auto [name, make] : std::initializer_list<std::pair<const char*, Prop (*)()>>{
           {"seedCabinet", seedCabinet}, {"pottingBox", pottingBox}, {"stainedPanel", stainedPanel}, {"planterBed", planterBed},
           {"birdBath", birdBath}, {"beehive", beehive}, {"waterPump", waterPump}, {"switchPanel", switchPanel},
           {"flowerPots", flowerPots}, {"fountain", fountain}, {"sundial", sundial}, {"trellis", trellis},
           {"birdhouse", birdhouse}, {"compostBin", compostBin}, {"gardenChest", gardenChest}, {"terrarium", terrarium},
           {"hangingBasket", hangingBasket}, {"seedDrawers", seedDrawers}, {"windowBoxes", windowBoxes},
           {"lanternPanel", lanternPanel}, {"switchTrunk", switchTrunk}, {"telescope", telescope}, {"birdcage", birdcage},
           {"rockingHorse", rockingHorse}, {"flowerPainting", flowerPainting}, {"coldFrame", coldFrame}, {"gardenSlate", gardenSlate}, {"budPot", budPot}, {"sproutTray", sproutTray}, {"mistValve", mistValve}, {"zoetrope", [] { return zoetrope(0); }}, {"potChimes", potChimes}, {"seedSorter", seedSorter}, {"wallCupboard", wallCupboard}, {"fernStand", fernStand}})
    glassProps().add(name, make);
  return true;
}();

RegisterKit kit("glasshouse", {buildGlassLevel, buildScene});

}  // namespace

Draw clueOf(const Entry& art, const std::string& key) { return clueFrom(glassClues(), art, key); }

}  // namespace art::levels::level3
