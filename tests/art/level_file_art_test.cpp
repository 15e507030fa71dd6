// The art the build writes against the level files it was written from, one table over
// every spot of every level: what the spot's way of being dressed (its kit and "build")
// drives in its close-up and scene picture (labels, the frames that must follow one another,
// tap areas, use targets), the items its game keys offer on the labels that show them, the
// item it needs taken through `hitMc`, and its puzzle's pieces (dials and buttons c<i>,
// tiles m<i>) as children of the close-up itself beside its picture `puz`.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/art_loader.h"

namespace kh {
namespace {

using nlohmann::json;

std::string num(int n) { return std::to_string(n); }

std::shared_ptr<const SymbolLibrary> art() {
  static std::shared_ptr<const SymbolLibrary> lib = loadArtDir(KH_TEST_ART_DIR, true);
  return lib;
}

struct SpotCase {
  int level = 0, scene = 0, spot = 0;
  std::string kind;
  std::string dressing;  // "<kit> <build>"
  std::vector<int> offers;
  int needs = 0;
  int pieces = 0;       // dials or buttons (c<i>), or tiles (m<i>)
  std::string prefix;
};

void PrintTo(const SpotCase& c, std::ostream* os) { *os << "level " << c.level << " scene " << c.scene << " spot " << c.spot; }

// Every spot of the game's level files.
std::vector<SpotCase> spots() {
  std::vector<SpotCase> out;
  std::vector<std::filesystem::path> files;
  static const std::regex levelFile(R"(^level[0-9]+\.json$)");
  for (const auto& e : std::filesystem::directory_iterator(KH_TEST_LEVELS_DIR))
    if (std::regex_match(e.path().filename().string(), levelFile)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path);
    json level = json::parse(in);
    const std::string kit = level.at("art").at("kit");
    int s = 0;
    for (const json& scene : level.at("scenes")) {
      ++s;
      int n = 0;
      for (const json& spot : scene.at("spots")) {
        SpotCase c;
        c.level = level.at("level").get<int>();
        c.scene = s;
        c.spot = ++n;
        c.kind = spot.at("kind").get<std::string>();
        c.dressing = kit + " " + spot.at("art").at("build").get<std::string>();
        if (spot.contains("offers"))
          c.offers = spot["offers"].is_array() ? spot["offers"].get<std::vector<int>>() : std::vector<int>{spot["offers"].get<int>()};
        c.needs = spot.value("needs", 0);
        if (spot.contains("count") || spot.contains("buttons")) {
          c.pieces = spot.contains("count") ? spot["count"].get<int>() : spot["buttons"].get<int>();
          c.prefix = "c";
        } else if (spot.contains("tiles")) {
          c.pieces = spot["tiles"].get<int>();
          c.prefix = "m";
        }
        out.push_back(c);
      }
    }
  }
  return out;
}

// A named child of the symbol on any of its frames.
const ChildDef* childAnywhere(const Symbol& s, const std::string& name) {
  for (const ChildDef& c : s.children)
    if (c.name == name) return &c;
  return nullptr;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;  // label, child

struct Check;
// What a way of dressing a spot drives: the close-up's labels a1 ... a<labels>, the frame
// that follows the one a use target waits on, the children on labels, the scene picture's
// labels and children, where the offered items and the puzzle's pieces show, and the room
// a lifting cover needs between the last two labels.
struct Dressing {
  int labels = 1;
  std::pair<std::string, std::string> follows = {};
  Pairs children = {};
  std::vector<std::string> picLabels = {};
  Pairs picChildren = {};
  std::string offerAt = {}, picOfferAt = {}, piecesAt = {};
  bool cover = false;
  std::function<void(Check&)> more = {};
};

struct Check {
  const SpotCase& sc;
  const std::string close, pic;
  const Symbol& cs;
  ArtCheck& c;
};

const Dressing kUse{3, {"a1", "a2"}, {{"a1", "hitMc"}}, {"a1", "a2"}, {}, "a3", "a2", ""};
const Dressing kLock{4, {}, {{"a1", "clickmc"}}, {"a1", "a2"}, {}, "a4", "a2", "a2", true};
const Dressing kOpenSwap{4, {}, {{"a1", "clickmc"}}, {"a1", "a2"}, {}, "a4", "a2", "a2"};
const Dressing kBehindItem{6, {"a2", "a3"}, {{"a1", "clickmc"}, {"a1", "hit1"}, {"a2", "hitMc"}}, {"a1", "a2"}, {{"a1", "hit1"}},
                           "a6", "a2", "a4"};
const Dressing kOrder{4, {}, {{"a1", "clickmc"}}, {"a1", "a2"}, {}, "a4", "a2", "a2"};

const std::map<std::string, Dressing>& dressings() {
  static const std::map<std::string, Dressing> d = {
      {"study use", kUse},
      {"study swap", {6, {"a2", "a3"}, {{"a1", "clickmc"}, {"a2", "hitMc"}}, {"a1", "a2", "a3"}, {}, "a6", "a3", "a4"}},
      {"study lock", kLock},
      {"study typewriter", {4, {}, {{"a1", "clickmc"}, {"a2", "trymc"}}, {"a1", "a2"}, {}, "a4", "a2", "a2"}},
      {"study chimes", kOrder},
      {"study marbleTable",
       {6, {"a2", "a3"}, {{"a1", "clickmc"}, {"a2", "hitMc"}}, {"a1", "a2", "a3"}, {}, "a6", "a3", "", false,
        [](Check& k) {
          for (int i = 1; i <= 24; ++i) k.c.child(k.close, "a4", "c" + num(i));
          for (int i = 1; i <= 4; ++i) {
            k.c.child(k.close, "a4", "b" + num(i)).child(k.close, "a4", "d" + num(i));
            const ChildDef* arrow = childOnFrame(k.cs, *k.cs.frameOf("a4"), "d" + num(i));
            if (arrow) {
              EXPECT_TRUE(childOnFrame(*art()->find(arrow->symbolName), 1, "aa")) << "arrow " << i;
            }
          }
        }}},
      {"study lamp", {9, {}, {{"a1", "clickmc"}, {"a3", "clickmc"}, {"a5", "clickmc"}, {"a7", "clickmc"}}, {"a1"}}},
      {"study bust", {5, {"a1", "a2"}, {{"a1", "hitMc"}}, {}}},
      {"study wayOut", {5, {"a3", "a4"}, {{"a1", "clickmc"}, {"a3", "hitMc"}}, {}}},
      {"cellar use", kUse},
      {"cellar mosaic", kOpenSwap},
      {"cellar fuseBox", kBehindItem},
      {"cellar lock", kLock},
      {"cellar lid", {5, {"a3", "a4"}, {{"a1", "clickmc"}, {"a3", "hitMc"}}, {"a1", "a2", "a3"}, {}, "a5", "a3", ""}},
      {"cellar reveal",
       {2, {}, {}, {"a1", "a2", "a3"}, {}, "a2", "a3", "", false,
        [](Check& k) {
          const Symbol& p = *art()->find(k.pic);
          EXPECT_GT(*p.frameOf("a3") - *p.frameOf("a2"), 1) << k.pic << ": the reveal plays";
        }}},
      {"cellar lightSwitch",
       {5, {"a1", "a2"}, {{"a1", "hitMc"}, {"a3", "clickmc"}}, {"a1", "a2", "a3"}, {}, "", "", "", false,
        [](Check& k) {
          const std::string lights = "L" + num(k.sc.level) + "_S" + num(k.sc.scene) + "_LightMc";
          k.c.labels(lights, {"a1", "a2", "a3"}).child("L" + num(k.sc.level) + "_Clip" + num(k.sc.scene), "1", "LightMc");
        }}},
      {"cellar chalkboard", {1, {}, {}, {}}},
      {"cellar radio", {5, {"a1", "a2"}, {{"a1", "hitMc"}, {"a3", "clickmc"}}, {"a1", "a2", "a3"}}},
      {"cellar wayOut",
       {6, {"a2", "a3"}, {{"a1", "clickmc"}, {"a1", "hit1"}, {"a2", "hitMc"}}, {"a1", "a2"}, {{"a1", "hit1"}, {"a2", "door"}},
        "", "", "a4", true}},
      {"glasshouse use", kUse},
      {"glasshouse planter", kUse},
      {"glasshouse lock", kLock},
      {"glasshouse swap", kOpenSwap},
      {"glasshouse itemSwap", kBehindItem},
      {"glasshouse door", {3, {"a1", "a2"}, {{"a1", "hitMc"}}, {"a1", "a2"}, {{"a2", "door"}}}},
  };
  return d;
}

class LevelFileArt : public ::testing::TestWithParam<SpotCase> {};

TEST_P(LevelFileArt, SpotShowsWhatItsDressingAndGameKeysSay) {
  const SpotCase& sc = GetParam();
  const std::string base = "L" + num(sc.level) + "_S" + num(sc.scene) + "_m" + num(sc.spot);
  const Symbol* close = art()->find(base + "_1");
  const Symbol* picture = art()->find(base + "_2");
  ASSERT_TRUE(close && picture) << base;
  auto it = dressings().find(sc.dressing);
  ASSERT_NE(it, dressings().end()) << base << ": no checks for \"" << sc.dressing << "\"";
  const Dressing& d = it->second;
  ArtCheck c(*art());
  Check k{sc, base + "_1", base + "_2", *close, c};
  for (int i = 1; i <= d.labels; ++i) c.labels(k.close, {"a" + num(i)});
  if (!d.follows.first.empty()) {
    // a use target plays its clip on from the frame after the one it waits on
    auto w = close->frameOf(d.follows.first), n = close->frameOf(d.follows.second);
    EXPECT_TRUE(w && n && *n == *w + 1) << k.close << ": " << d.follows.second << " right after " << d.follows.first;
  }
  if (d.cover) {
    auto last = close->frameOf("a" + num(d.labels)), before = close->frameOf("a" + num(d.labels - 1));
    ASSERT_TRUE(last && before);
    EXPECT_GE(*last - *before, 16) << k.close << ": room for the cover to lift";
  }
  for (const auto& [label, child] : d.children) c.child(k.close, label, child);
  for (const auto& label : d.picLabels) c.labels(k.pic, {label});
  for (const auto& [label, child] : d.picChildren) c.child(k.pic, label, child);
  for (int item : sc.offers) {
    const std::string obj = "obj" + num(item) + "_0";
    EXPECT_TRUE(childAnywhere(*close, obj)) << k.close << " offers item " << item;
    if (!d.offerAt.empty()) c.child(k.close, d.offerAt, obj);
    if (!d.picOfferAt.empty()) c.child(k.pic, d.picOfferAt, obj);
  }
  if (sc.needs) {
    EXPECT_TRUE(childAnywhere(*close, "hitMc")) << k.close << " takes item " << sc.needs;
  }
  // the pieces are the close-up's own children, over its picture
  const ChildDef* puz = childAnywhere(*close, "puz");
  for (int i = 1; i <= sc.pieces; ++i) {
    const std::string piece = sc.prefix + num(i);
    if (!d.piecesAt.empty()) c.child(k.close, d.piecesAt, piece);
    EXPECT_TRUE(childAnywhere(*close, piece)) << k.close << "." << piece;
    if (puz) {
      EXPECT_FALSE(childAnywhere(*art()->find(puz->symbolName), piece)) << puz->symbolName << " still holds " << piece;
    }
  }
  if (d.more) d.more(k);
  // the scene clip holds the spot as m<n>
  const Symbol* scene = art()->find("L" + num(sc.level) + "_Clip" + num(sc.scene));
  ASSERT_TRUE(scene);
  EXPECT_TRUE(childAnywhere(*scene, "m" + num(sc.spot)));
  EXPECT_TRUE(c.ok()) << c.report();
}

INSTANTIATE_TEST_SUITE_P(All, LevelFileArt, ::testing::ValuesIn(spots()), [](const auto& info) {
  return "Level" + num(info.param.level) + "Scene" + num(info.param.scene) + "Spot" + num(info.param.spot);
});

}  // namespace
}  // namespace kh
