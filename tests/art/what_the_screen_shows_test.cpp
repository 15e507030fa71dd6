// What the screen shows tells the truth: a thing that opened looks open and not shut under
// a patch, an opened lock shows no dials, an emptied compartment holds no light, and the
// screens' pieces lie whole on the stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/art_loader.h"
#include "support/level_files.h"
#include "support/test_stage.h"

namespace kh {
namespace {

std::string num(int n) { return std::to_string(n); }

// The art of the game's levels, or of the folder a test level is drawn into, read once.
std::shared_ptr<const SymbolLibrary> art(const std::filesystem::path& dir = KH_TEST_ART_DIR) {
  static std::map<std::string, std::shared_ptr<const SymbolLibrary>> libs;
  auto& lib = libs[dir.string()];
  if (!lib) lib = loadArtDir(dir, true);
  return lib;
}

const Symbol& sym(const SymbolLibrary& lib, const std::string& name) {
  const Symbol* s = lib.find(name);
  if (!s) throw std::runtime_error("no symbol " + name);
  return *s;
}

const Symbol* childSym(const SymbolLibrary& lib, const Symbol& parent, int frame, const std::string& child) {
  const ChildDef* c = childOnFrame(parent, frame, child);
  return c ? lib.find(c->symbolName) : nullptr;
}

std::string str(const Rect& r) {
  return "[" + num(int(r.left)) + ", " + num(int(r.top)) + ", " + num(int(r.right)) + ", " + num(int(r.bottom)) + "]";
}

// A light laid over a picture: a see-through fill of a bright colour (a lit oval, a glow
// in a compartment). Dark see-through fills are shadows.
bool isLight(const Shape& s) {
  if (!s.fill || s.fill->a == 255 || s.fill->a == 0) return false;
  const Color& c = *s.fill;
  double luma = (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255;
  return luma >= 0.55;
}

struct OpeningSpot {
  int level, scene, spot;
  bool lock;  // a dial lock or buttons pressed in order (else a swap behind a compartment)
  std::shared_ptr<const SymbolLibrary> art;  // the art its level is drawn in
};

// The spots that open when solved, from the level files: the game's levels', the test
// levels' and the kits' test levels'.
std::vector<OpeningSpot> openingSpots() {
  std::vector<OpeningSpot> out;
  for (const test::LevelFile& f : test::levelFiles()) {
    const int n = f.n;
    const nlohmann::json& j = f.json;
    for (std::size_t s = 0; s < j.at("scenes").size(); ++s) {
      const auto& spots = j["scenes"][s].at("spots");
      for (std::size_t k = 0; k < spots.size(); ++k) {
        std::string kind = spots[k].at("kind");
        std::string build = spots[k].contains("art") ? spots[k]["art"].value("build", "") : "";
        bool lock = (kind == "dials" || kind == "ordered") && build == "lock";
        bool swap = kind == "swap" || kind == "itemSwap" || kind == "tapUseSwap";
        if (lock || swap) out.push_back({n, int(s) + 1, int(k) + 1, lock, art(f.artDir)});
      }
    }
  }
  return out;
}

std::string where(const OpeningSpot& o) {
  return "level " + num(o.level) + " scene " + num(o.scene) + " spot " + num(o.spot);
}

const Symbol& spotSym(const OpeningSpot& o) {
  const Symbol* s = childSym(*o.art, sym(*o.art, "L" + num(o.level) + "_Clip" + num(o.scene)), 1, "m" + num(o.spot));
  if (!s) throw std::runtime_error("no spot at " + where(o));
  return *s;
}

// An opened lock's close-up, on its open label, shows no dial, switch or button: its pieces
// c1, c2, ... go with the face, and its compartment holds no light once the reward is taken.
TEST(WhatTheScreenShows, AnOpenedLockShowsNoDialsAndAnEmptiedCompartmentNoLight) {
  int locks = 0, emptied = 0;
  for (const OpeningSpot& o : openingSpots()) {
    const std::string m = "m" + num(o.spot);
    const Symbol* close = childSym(*o.art, spotSym(o), 2, m + "_1");
    ASSERT_TRUE(close) << where(o);
    std::optional<int> done = o.lock ? close->frameOf("a4") : std::optional<int>(close->frames);
    ASSERT_TRUE(done) << where(o) << ": no open label";
    if (o.lock) {
      ++locks;
      for (const ChildDef& c : close->children)
        if (c.frames.contains(*done) && c.name.size() > 1 && c.name[0] == 'c' &&
            c.name.find_first_not_of("0123456789", 1) == std::string::npos)
          ADD_FAILURE() << where(o) << ": the opened lock still shows its piece " << c.name;
    }
    // what is left once the offered item is taken: the compartment, a lock's on its picture's
    // open frame, a swap's the compartment that fades in over its puzzle
    for (const ChildDef& c : close->children) {
      if (!c.frames.contains(*done) || !c.visible) continue;
      const Symbol* k = o.art->find(c.symbolName);
      if (!k) continue;
      std::optional<int> frame = c.name == "puz" ? k->frameOf("open") : std::nullopt;
      if (!frame && k->name.ends_with("_compartment")) frame = 1;
      if (!frame) continue;
      ++emptied;
      for (const Shape& sh : k->shapes)
        if (sh.frames.contains(*frame) && isLight(sh)) ADD_FAILURE() << where(o) << ": a light in the emptied " << k->name;
    }
  }
  EXPECT_GE(locks, 10) << "the levels' dial locks were all found";
  EXPECT_GE(emptied, 15) << "the compartments of the locks and the swaps were all found";
}

// The scene picture of a thing that opened draws its opened look: its shut look does not
// go on under something laid over it. A spot that is one picture has no state to show
// and is left alone.
TEST(WhatTheScreenShows, AnOpenedThingLooksOpenInItsRoom) {
  int checked = 0;
  for (const OpeningSpot& o : openingSpots()) {
    const Symbol* picture = childSym(*o.art, spotSym(o), 1, "m" + num(o.spot) + "_2");
    ASSERT_TRUE(picture) << where(o);
    if (picture->frames < 2) continue;
    std::optional<int> shut = picture->frameOf("a1"), open = picture->frameOf("a2");
    if (!shut || !open) continue;
    ++checked;
    int kept = 0, shutShapes = 0;
    for (const Shape& sh : picture->shapes) {
      if (!sh.frames.contains(*shut)) continue;
      ++shutShapes;
      if (sh.frames.contains(*open)) ++kept;
    }
    EXPECT_TRUE(shutShapes == 0 || kept < shutShapes)
        << where(o) << ": the opened picture is the shut one with something laid over it (" << kept << " of " << shutShapes
        << " shapes kept)";
  }
  EXPECT_GE(checked, 10);
}

// Every clip of the shell's screens, and the arrows and buttons every room shares, lies
// whole on the 800 x 480 stage: nothing is cut at its edge.
void expectOnStage(const ClipPtr& c, const std::string& path, const std::string& screen) {
  if (!c->visible()) return;
  Rect r = c->stageBounds();
  if (!r.empty()) {
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 800 && r.bottom <= 480)
        << screen << ": " << (path.empty() ? "the screen" : path) << " " << str(r) << " runs off the stage";
  }
  for (const ClipPtr& k : c->children()) {
    if (k->name().empty()) {
      expectOnStage(k, path, screen);
    } else {
      expectOnStage(k, path.empty() ? k->name() : path + "." + k->name(), screen);
    }
  }
}

TEST(WhatTheScreenShows, ShellScreensLieWholeOnTheStage) {
  test::Stage stage(art(), "Main");
  for (auto [frame, screen] : {std::pair{1, "loading"}, {2, "title"}, {3, "how to play"}, {4, "level select"}}) {
    stage.root->gotoAndStop(frame);
    for (const ClipPtr& k : stage.root->children()) {
      if (k->name() == "level_ad" || k->name() == "ext_level") continue;  // waiting off the stage
      expectOnStage(k, k->name(), screen);
    }
  }
  stage.root->gotoAndStop(4);
  stage.root->child("level_ad")->setPosition(0, 0);
  expectOnStage(stage.root->child("level_ad"), "level_ad", "unlock dialog");
  stage.root->child("ext_level")->setPosition(0, 0);
  expectOnStage(stage.root->child("ext_level"), "ext_level", "exit dialog");

  for (int n = 1; n <= 3; ++n) {
    test::Stage level(art(), "Level" + num(n));
    level.root->gotoAndStop(2);
    for (const char* b : {"LeftBtn", "RightBtn", "UpBtn", "DownBtn", "MUTE_BTN", "HINT_BTN", "HOME_BTN", "TimeTxt", "Scoretxt", "sizetxt"})
      expectOnStage(level.root->child(b), b, "level " + num(n) + " room");
  }
}

}  // namespace
}  // namespace kh
