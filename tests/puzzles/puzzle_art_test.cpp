// The puzzle pictures and the close-ups that hold their pieces carry what the mechanisms
// and the levels' tables rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "art/art_loader.h"
#include "puzzles/instances.h"

namespace kh::test {
namespace {

// The library is loaded on the first call and kept in a static, so both tests read the same copy
// and the art directory is loaded once per run.
std::shared_ptr<const SymbolLibrary> puzzleArt() {
  static std::shared_ptr<const SymbolLibrary> lib = loadArtDir(KH_TEST_ART_DIR, true);
  return lib;
}

template <class Def>
std::string pictureOf(const Def& d) {
  return "puz_L" + std::to_string(d.level) + "_" + d.name;
}

// The close-up of the instance's spot, which holds its pieces.
template <class Def>
std::string closeUpOf(const Def& d) {
  // Level 3, scene 6, spot 3 gives "L3_S6_m3_1".
  return "L" + std::to_string(d.level) + "_S" + std::to_string(d.scene) + "_m" + std::to_string(d.spot) + "_1";
}

TEST(PuzzleArt, EverySwapPictureHoldsItsTilesWithEveryFaceTheTablesUse) {
  auto lib = puzzleArt();
  for (const SwapCase& c : swapCases()) {
    const SwapDef& d = *c.def;
    SCOPED_TRACE(pictureOf(d));
    ASSERT_TRUE(lib->find(pictureOf(d)));
    const Symbol* pic = lib->find(closeUpOf(d));
    ASSERT_TRUE(pic);
    auto at = pic->frameOf(d.setupLabel);
    ASSERT_TRUE(at) << closeUpOf(d) << " " << d.setupLabel;
    const int frame = *at;
    // A matched tile of a lock-on-match puzzle turns to kLockedFace, a frame its tables need not
    // mention, so the count starts from there.
    int faces = d.lockOnMatch ? swap::kLockedFace : 0;
    // Swaps can carry a face to another tile, so each tile is held to the highest face of the
    // whole puzzle, not just its own. Slot 0 of the tables is unused.
    for (int i = 1; i <= d.tiles; ++i) faces = std::max({faces, d.initial[i], d.target[i]});
    for (int i = 1; i <= d.tiles; ++i) {
      const ChildDef* tile = childOnFrame(*pic, frame, "m" + std::to_string(i));
      ASSERT_TRUE(tile) << "tile " << i;
      EXPECT_GE(tile->symbol->frames, faces) << "tile " << i;
      // Markers and seats must start hidden: a marker appears when its tile locks, the seats only
      // at completion.
      if (d.lockOnMatch) {
        const ChildDef* marker = childOnFrame(*pic, frame, "c" + std::to_string(i));
        const ChildDef* seat = childOnFrame(*pic, frame, "s" + std::to_string(i));
        ASSERT_TRUE(marker && seat) << "marker and seat " << i;
        EXPECT_FALSE(marker->visible);
        EXPECT_FALSE(seat->visible);
      }
    }
    // With six tiles this looks for m7.
    EXPECT_FALSE(childOnFrame(*pic, frame, "m" + std::to_string(d.tiles + 1))) << "no tile beyond N";
  }
}

TEST(PuzzleArt, EveryLockPictureHasItsLabelsCoverDialsAndOpening) {
  auto lib = puzzleArt();
  for (const DialCase& c : dialCases()) {
    const DialDef& d = *c.def;
    std::string name = pictureOf(d);
    SCOPED_TRACE(name);
    ArtCheck check(*lib);
    const std::string close = closeUpOf(d);
    // The stage labels and the cover are looked up in the lock's picture, the dials in the
    // close-up that holds them.
    check.labels(name, {"shut", "face", "opening", "open"}).child(name, "shut", "clickmc");
    for (int k = 1; k <= d.count; ++k) check.child(close, d.faceLabel, "c" + std::to_string(k));
    EXPECT_TRUE(check.ok()) << check.report();
    const Symbol* pic = lib->find(name);
    const Symbol* cs = lib->find(close);
    ASSERT_TRUE(pic && cs);
    // Counted from label to label: "opening" on frame 20 needs "open" on frame 36.
    EXPECT_EQ(*pic->frameOf("open") - *pic->frameOf("opening"), 16) << "the opening lasts 16 frames";
    const int face = *cs->frameOf(d.faceLabel);
    EXPECT_FALSE(childOnFrame(*cs, face, "c" + std::to_string(d.count + 1)));
    if (d.mode == DialDef::Dials)
      for (int k = 1; k <= d.count; ++k) {
        const ChildDef* dial = childOnFrame(*cs, face, "c" + std::to_string(k));
        ASSERT_TRUE(dial);
        // Exact, unlike the tiles' lower bound: a dial steps one frame per tap and returns to
        // frame 1 after its last face.
        EXPECT_EQ(dial->symbol->frames, d.faces) << "dial " << k << " shows one frame per face";
      }
  }
}

}  // namespace
}  // namespace kh::test
