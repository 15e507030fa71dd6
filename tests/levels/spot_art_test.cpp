// What each spot's kind drives in its art, for every spot of every level file: the labels
// of its close-up and scene picture, the frames that must follow one another (an item
// used plays the close-up on from the next frame), and the children each label must hold:
// tap areas, use targets, offered items, puzzles and their pieces (children of the close-up
// itself, beside the puzzle's picture `puz`). The rules are each kind's declaration
// (spots/kind_decl.h), the same the loader and the schema come from; the numbers (items offered, tiles, dials, keys, balls) come from
// the level file, so a level's spots are checked without a table of their own.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "art/art_loader.h"
#include "levels/level_file.h"
#include "spots/kind_decl.h"
#include "support/level_files.h"

namespace kh {
namespace {

using test::LevelFile;

std::string num(int n) { return std::to_string(n); }

// Each level's art, read once, as the checks ask for its symbols.
std::shared_ptr<const SymbolLibrary> artOf(const LevelFile& level) {
  static std::map<std::string, std::shared_ptr<const SymbolLibrary>> libs;
  auto& lib = libs[level.artDir.string()];
  if (!lib) lib = loadArtDir(level.artDir, true);
  return lib;
}

// A named child of a symbol on any of its frames.
const ChildDef* childAnywhere(const Symbol& s, const std::string& name) {
  for (const ChildDef& c : s.children)
    if (c.name == name) return &c;
  return nullptr;
}

// What a kind of spot shows, from its declaration (spots/kind_decl.h): the labels of its
// close-up and scene picture, the children each label holds, where its items and pieces
// show.
const KindDecl* declarationOf(const std::string& kind) {
  if (kind.rfind("script:", 0) == 0) return findScript(kind.substr(7));
  return findKind(kind);
}

struct SpotCase {
  const LevelFile* level;
  int scene, spot;
};

void PrintTo(const SpotCase& c, std::ostream* os) {
  *os << "level " << c.level->n << " scene " << c.scene << " spot " << c.spot;
}

std::vector<SpotCase> allSpots() {
  std::vector<SpotCase> v;
  for (const LevelFile& l : test::levelFiles())
    for (int s = 1; s <= l.scenes(); ++s)
      for (int k = 1; k <= l.spots(s); ++k) v.push_back({&l, s, k});
  return v;
}

class SpotArt : public ::testing::TestWithParam<SpotCase> {};

TEST_P(SpotArt, CarriesWhatItsKindDrives) {
  const SpotCase& sc = GetParam();
  const LevelFile& level = *sc.level;
  const Json& spot = level.spot(sc.scene, sc.spot);
  const std::string kind = test::kindOf(spot);
  const KindDecl* decl = declarationOf(kind);
  ASSERT_TRUE(decl) << "no declaration of the kind " << kind;
  const LayoutDecl& k = decl->layout;

  // The spot as the room holds it: Level<n> > Clip<s> > m<k> > m<k>_1 (close-up), m<k>_2.
  const auto art = artOf(level);
  const Symbol* lv = art->find("Level" + num(level.n));
  ASSERT_TRUE(lv) << "Level" << level.n;
  const ChildDef* sceneDef = childOnFrame(*lv, sc.scene + 1, "Clip" + num(sc.scene));
  ASSERT_TRUE(sceneDef) << "scene " << sc.scene;
  const Symbol* room = art->find(sceneDef->symbolName);
  ASSERT_TRUE(room) << sceneDef->symbolName;
  const std::string m = "m" + num(sc.spot);
  const ChildDef* spotDef = childOnFrame(*room, 1, m);
  ASSERT_TRUE(spotDef) << m;
  const Symbol* holder = art->find(spotDef->symbolName);
  ASSERT_TRUE(holder) << spotDef->symbolName;
  const ChildDef* closeDef = childOnFrame(*holder, 2, m + "_1");
  const ChildDef* picDef = childOnFrame(*holder, 1, m + "_2");
  ASSERT_TRUE(closeDef && picDef) << m << ": its close-up and scene picture";
  const std::string close = closeDef->symbolName, pic = picDef->symbolName;
  ASSERT_TRUE(art->find(close) && art->find(pic)) << close << ", " << pic;
  const Symbol& cs = *art->find(close);
  SCOPED_TRACE(close + " (" + kind + ")");

  ArtCheck c(*art);
  for (const LabelDecl& l : k.close) {
    c.labels(close, {l.label});
    for (const std::string& child : l.children) c.child(close, l.label, child);
  }
  for (const LabelDecl& l : k.picture) {
    c.labels(pic, {l.label});
    for (const std::string& child : l.children) c.child(pic, l.label, child);
  }
  ASSERT_TRUE(c.ok()) << c.report();
  for (auto [wait, next] : k.follows) {
    auto w = cs.frameOf(wait), n = cs.frameOf(next);
    EXPECT_TRUE(w && n && *n == *w + 1) << next << " right after " << wait;
  }
  if (!k.cover.first.empty()) {
    EXPECT_GE(*cs.frameOf(k.cover.second) - *cs.frameOf(k.cover.first), 16) << "room for the cover to lift";
  }
  for (int item : test::offersOf(spot)) {
    const std::string obj = "obj" + num(item) + "_0";
    EXPECT_TRUE(childAnywhere(cs, obj)) << "the close-up offers item " << item;
    if (!k.offeredClose.empty()) c.child(close, k.offeredClose, obj);
    if (!k.offeredPicture.empty()) c.child(pic, k.offeredPicture, obj);
  }
  // An item the spot takes goes in through a use target.
  if (spot.contains("needs")) {
    EXPECT_TRUE(childAnywhere(cs, kUseTarget)) << "the close-up takes item " << spot.at("needs");
  }

  // A puzzle's pieces are children of the close-up itself (m<n>_1.c1, m<n>_1.m1), over its
  // picture `puz`, which holds none of them.
  if (!k.piecesAt.empty()) {
    const int count = spot.at(k.countKey).get<int>();
    const int f = *cs.frameOf(k.piecesAt);
    const ChildDef* board = childAnywhere(cs, "puz");
    for (int i = 1; i <= count + 1; ++i) {
      const std::string piece = k.piece + num(i);
      if (i <= count) {
        EXPECT_TRUE(childOnFrame(cs, f, piece)) << piece << " on " << k.piecesAt;
      } else {
        EXPECT_FALSE(childAnywhere(cs, piece)) << "only " << count << " pieces";
      }
      if (board && art->find(board->symbolName)) {
        EXPECT_FALSE(childAnywhere(*art->find(board->symbolName), piece)) << "the picture puz holds " << piece;
      }
    }
  }
  if (kind == "order") {
    // Where a wrong key starts the order over, the sign that says so.
    if (spot.at("mode") == "strict") c.child(close, "a2", "trymc");
  }
  if (kind == "balls") {
    const Json& grid = spot.at("grid");
    for (int i = 1; i <= grid.at("cols").get<int>() * grid.at("rows").get<int>(); ++i) c.child(close, "a4", "c" + num(i));
    for (int i = 1; i <= static_cast<int>(spot.at("goal").size()); ++i) c.child(close, "a4", "b" + num(i));
    for (int d = 1; d <= 4; ++d) {  // up, right, down, left
      const ChildDef* arrow = childOnFrame(cs, *cs.frameOf("a4"), "d" + num(d));
      if (arrow) {
        EXPECT_TRUE(childOnFrame(*art->find(arrow->symbolName), 1, "aa")) << "arrow " << d;
      }
    }
  }
  if (kind == "reveal") {
    const Symbol& p = *art->find(pic);
    EXPECT_GT(*p.frameOf("a3") - *p.frameOf("a2"), 1) << pic << ": the reveal plays";
  }
  if (spot.contains("solvedLevelChild")) {
    const std::string child = spot.at("solvedLevelChild").get<std::string>();
    EXPECT_TRUE(childOnFrame(*lv, sc.scene + 1, child)) << "the level shows " << child << " once solved";
  }
  EXPECT_TRUE(c.ok()) << c.report();
}

INSTANTIATE_TEST_SUITE_P(Levels, SpotArt, ::testing::ValuesIn(allSpots()), [](const auto& info) {
  return "Level" + num(info.param.level->n) + "Scene" + num(info.param.scene) + "Spot" + num(info.param.spot);
});

// A kind's declared steps are the steps its code adds to the level model: every step a
// spot of the level files adds is of a kind its declaration names, and each declared tap
// on a close-up label names a child that label shows.
TEST_P(SpotArt, DeclaresTheStepsItsCodeTakes) {
  const SpotCase& sc = GetParam();
  const LevelFile& level = *sc.level;
  const KindDecl* decl = declarationOf(test::kindOf(level.spot(sc.scene, sc.spot)));
  ASSERT_TRUE(decl);
  static std::map<std::string, LevelDef> defs;
  auto it = defs.find(level.path.string());
  if (it == defs.end()) it = defs.emplace(level.path.string(), readLevelFile(level.path.string())).first;
  const LevelDef& def = it->second;
  solver::StepList out;
  def.makeSpot(sc.scene, sc.spot)->steps(def, out);
  for (const solver::Step& step : out.steps) {
    bool declared = false;
    for (const StepDecl& d : decl->steps) declared = declared || d.kind == step.kind;
    EXPECT_TRUE(declared) << decl->name << " takes \"" << step.what << "\", a " << stepName(step.kind)
                          << " step its declaration does not name";
  }
  for (const StepDecl& d : decl->steps) {
    if (d.tap != kUseTarget && d.tap != kTapArea) continue;
    bool shown = false;
    for (const LabelDecl& l : decl->layout.close)
      for (const std::string& child : l.children) shown = shown || (l.label == d.label && child == d.tap);
    EXPECT_TRUE(shown) << decl->name << ": \"" << d.what << "\" is tapped on " << d.tap << " of " << d.label
                       << ", which its layout does not show there";
  }
}

// What the level-wide scripts of a level file drive in its art.
class ScriptArt : public ::testing::TestWithParam<const LevelFile*> {};

TEST_P(ScriptArt, CarriesWhatTheLevelsScriptsDrive) {
  const LevelFile& level = *GetParam();
  const auto art = artOf(level);
  const Symbol* lv = art->find("Level" + num(level.n));
  ASSERT_TRUE(lv);
  ArtCheck c(*art);
  for (const Json& s : level.json.value("scripts", Json::array())) {
    const std::string script = s.at("script").get<std::string>();
    const int scene = s.at("scene").get<int>();
    const ChildDef* sceneDef = childOnFrame(*lv, scene + 1, "Clip" + num(scene));
    ASSERT_TRUE(sceneDef) << script;
    if (script == "level2.lights") {
      // The room's lights, over the scene: dark, coming on, on.
      c.child(sceneDef->symbolName, "1", "LightMc");
      if (const ChildDef* light = childOnFrame(*art->find(sceneDef->symbolName), 1, "LightMc"))
        c.labels(light->symbolName, {"a1", "a2", "a3"});
    } else if (script == "level3.pickupMovesOn") {
      // The item's second picture in the close-up, taken with the first.
      const int item = s.at("item").get<int>();
      const std::string m = "m" + num(s.at("spot").get<int>());
      const ChildDef* spotDef = childOnFrame(*art->find(sceneDef->symbolName), 1, m);
      ASSERT_TRUE(spotDef) << m;
      const ChildDef* closeDef = childOnFrame(*art->find(spotDef->symbolName), 2, m + "_1");
      ASSERT_TRUE(closeDef) << m;
      c.child(closeDef->symbolName, "a3", "obj_" + num(item) + "_0").child(closeDef->symbolName, "a3", "obj" + num(item) + "_0");
    } else {
      ADD_FAILURE() << "no art rules for the script " << script;
    }
  }
  EXPECT_TRUE(c.ok()) << c.report();
}

std::vector<const LevelFile*> allLevels() {
  std::vector<const LevelFile*> v;
  for (const LevelFile& l : test::levelFiles()) v.push_back(&l);
  return v;
}

INSTANTIATE_TEST_SUITE_P(Levels, ScriptArt, ::testing::ValuesIn(allLevels()),
                         [](const auto& info) { return "Level" + num(info.param->n); });

}  // namespace
}  // namespace kh
