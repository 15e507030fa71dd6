// The glasshouse's kit: its props by the names its level file uses, the usual spots built
// from a spot's game keys (the item it needs, the item it offers, its puzzle) and its
// "art" object (the prop, its place, the parts of it that matter), the clue cards drawn
// from the locks they name, and the room placed scene by scene from the file.
#include <string>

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

const KitCatalogue<ClueDrawing>& glassClues() {
  static const KitCatalogue<ClueDrawing> c = std::move(KitCatalogue<ClueDrawing>("clue of the glasshouse").add("combo", combo).add("tiles", tiles));
  return c;
}

namespace {

GlassSpot use(const Entry& spot) {
  Entry a = spot.at("art");
  Prop p = propOf(spot);
  UseArt u;
  u.needs = spot.integer("needs");
  u.hit = partOf(p, a, "hit");
  u.offers = offeredItem(spot);
  if (u.offers) {
    u.pick = pointOf(p, a, "pick");
    u.inPicture = pointOf(p, a, "inPicture");
  }
  u.clue = clueOf(a);
  return useSpot(p, a.box("place"), backingOf(a), u);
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

GlassSpot itemSwap(const Entry& spot) {
  Entry a = spot.at("art");
  Prop p = openingPropOf(spot);
  return itemSwapSpot(p, a.box("place"), backingOf(a), {.needs = spot.integer("needs"), .hit = partOf(p, a, "hit"), .swap = swapArt(spot, p)});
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
  glassSpots().add("use", use).add("lock", lock).add("swap", swap).add("itemSwap", itemSwap).add("door", door);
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
           {"rockingHorse", rockingHorse}, {"flowerPainting", flowerPainting}})
    glassProps().add(name, make);
  return true;
}();

RegisterKit kit("glasshouse", {buildGlassLevel, buildScene});

}  // namespace

Draw clueOf(const Entry& art, const std::string& key) { return clueFrom(glassClues(), art, key); }

}  // namespace art::levels::level3
