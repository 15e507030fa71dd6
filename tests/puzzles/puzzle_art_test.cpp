// The puzzle pictures carry what the mechanisms and the levels' tables rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "art/art_loader.h"
#include "puzzles/instances.h"

namespace kh::test {
namespace {

std::shared_ptr<SymbolLibrary> puzzleArt() {
  auto lib = std::make_shared<SymbolLibrary>();
  addArtFile(*lib, std::filesystem::path(KH_TEST_ART_DIR) / "puzzles.json");
  finishArt(*lib);
  return lib;
}

template <class Def>
std::string pictureOf(const Def& d) {
  return "puz_L" + std::to_string(d.level) + "_" + d.name;
}

TEST(PuzzleArt, EverySwapPictureHoldsItsTilesWithEveryFaceTheTablesUse) {
  auto lib = puzzleArt();
  for (const SwapCase& c : swapCases()) {
    const SwapDef& d = *c.def;
    SCOPED_TRACE(pictureOf(d));
    const Symbol* pic = lib->find(pictureOf(d));
    ASSERT_TRUE(pic);
    int faces = d.lockOnMatch ? swap::kLockedFace : 0;
    for (int i = 1; i <= d.tiles; ++i) faces = std::max({faces, d.initial[i], d.target[i]});
    for (int i = 1; i <= d.tiles; ++i) {
      const ChildDef* tile = childOnFrame(*pic, 1, "m" + std::to_string(i));
      ASSERT_TRUE(tile) << "tile " << i;
      EXPECT_GE(tile->symbol->frames, faces) << "tile " << i;
      if (d.lockOnMatch) {
        const ChildDef* marker = childOnFrame(*pic, 1, "c" + std::to_string(i));
        const ChildDef* seat = childOnFrame(*pic, 1, "s" + std::to_string(i));
        ASSERT_TRUE(marker && seat) << "marker and seat " << i;
        EXPECT_FALSE(marker->visible);
        EXPECT_FALSE(seat->visible);
      }
    }
    EXPECT_FALSE(childOnFrame(*pic, 1, "m" + std::to_string(d.tiles + 1))) << "no tile beyond N";
  }
}

TEST(PuzzleArt, EveryLockPictureHasItsLabelsCoverDialsAndOpening) {
  auto lib = puzzleArt();
  for (const DialCase& c : dialCases()) {
    const DialDef& d = *c.def;
    std::string name = pictureOf(d);
    SCOPED_TRACE(name);
    ArtCheck check(*lib);
    check.labels(name, {"shut", "face", "opening", "open"}).child(name, "shut", "clickmc");
    for (int k = 1; k <= d.count; ++k) check.child(name, "face", "c" + std::to_string(k));
    EXPECT_TRUE(check.ok()) << check.report();
    const Symbol* pic = lib->find(name);
    ASSERT_TRUE(pic);
    EXPECT_EQ(*pic->frameOf("open") - *pic->frameOf("opening"), 16) << "the opening lasts 16 frames";
    EXPECT_FALSE(childOnFrame(*pic, *pic->frameOf("face"), "c" + std::to_string(d.count + 1)));
    if (d.mode == DialDef::Dials)
      for (int k = 1; k <= d.count; ++k) {
        const ChildDef* dial = childOnFrame(*pic, *pic->frameOf("face"), "c" + std::to_string(k));
        ASSERT_TRUE(dial);
        EXPECT_EQ(dial->symbol->frames, d.faces) << "dial " << k << " shows one frame per face";
      }
  }
}

}  // namespace
}  // namespace kh::test
