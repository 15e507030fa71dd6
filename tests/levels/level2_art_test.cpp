// What the cellar's spot kinds drive in its art: for every one of the 23 spots, the
// labels of its close-up and scene picture, the frames that must follow one another (an
// item used plays the close-up on from the next frame), and the children each label must
// hold: tap areas, use targets, offered items, puzzles with their pieces, the seats that
// show an item is in, and the storeroom's lights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art_loader.h"

namespace kh {
namespace {

std::string num(int n) { return std::to_string(n); }

// The library is loaded on the first call and kept by the static for the whole run, so the symbol
// pointers found in it stay valid through every case.
std::shared_ptr<const SymbolLibrary> art() {
  static std::shared_ptr<const SymbolLibrary> lib = loadArtDir(KH_TEST_ART_DIR, true);  // what the checks ask for
  return lib;
}

enum Kind { Use, Swap, BehindItem, Lock, Lid, Reveal, Switch, Look, Replay, Door };

struct SpotCase {
  int scene, spot;
  Kind kind;
  // Item 14 is looked for as the child obj14_0; an empty list makes the offered check pass over
  // the spot.
  std::vector<int> offers;  // the items offered in the close-up
  // Zero for the kinds whose case never calls pieces.
  int pieces;               // tiles or dials of its puzzle
};

// The row {1, 2, Swap, {1}, 12} reads: L2_S1_m2_1 must hold tiles m1 to m12 in its puzzle on a2
// and obj1_0 on a4, and L2_S1_m2_2 must hold obj1_0 on a2.
const SpotCase kSpots[] = {
    {1, 1, Use, {14}, 0},  {1, 2, Swap, {1}, 12},       {1, 3, Lock, {10}, 3},  {1, 4, BehindItem, {4}, 6},
    {1, 5, Use, {6}, 0},   {2, 1, Use, {}, 0},          {2, 2, Lid, {8}, 0},    {2, 3, Lid, {}, 0},
    {2, 4, Switch, {}, 0}, {2, 5, Look, {}, 0},         {2, 6, Reveal, {11}, 0}, {3, 1, Use, {13}, 0},
    {3, 2, Replay, {}, 0}, {3, 3, Lid, {}, 0},          {3, 4, Reveal, {2}, 0}, {4, 1, Use, {15, 16}, 0},
    {4, 2, Use, {12}, 0},  {4, 3, Use, {17}, 0},        {4, 4, Use, {18}, 0},   {4, 5, Lock, {3}, 2},
    {4, 6, Use, {9}, 0},   {4, 7, Door, {}, 4},         {4, 8, Lock, {5}, 4},
};

std::vector<std::string> labels(int n) {
  std::vector<std::string> l;
  for (int i = 1; i <= n; ++i) l.push_back("a" + num(i));
  return l;
}

class Level2SpotArt : public ::testing::TestWithParam<SpotCase> {};

TEST_P(Level2SpotArt, CarriesWhatItsKindDrives) {
  const SpotCase& sc = GetParam();
  const std::string m = "m" + num(sc.spot);
  const std::string close = "L2_S" + num(sc.scene) + "_" + m + "_1";
  const std::string pic = "L2_S" + num(sc.scene) + "_" + m + "_2";
  const Symbol* cs = art()->find(close);
  // Fatal, because the lambdas and cases below read frames through cs.
  ASSERT_TRUE(cs) << close;
  ArtCheck c(*art());
  auto has = [&](int count) {
    for (const auto& l : labels(count)) c.labels(close, {l});
  };
  // Strictly the next frame: with the wait on frame 10, the next label must sit on 11. A missing
  // label fails here too, before either frame is read.
  auto follows = [&](const std::string& wait, const std::string& next) {
    auto w = cs->frameOf(wait), n = cs->frameOf(next);
    EXPECT_TRUE(w && n && *n == *w + 1) << close << ": " << next << " right after " << wait;
  };
  auto offered = [&](const std::string& closeLabel, const std::string& picLabel) {
    for (int k : sc.offers) {
      c.child(close, closeLabel, "obj" + num(k) + "_0");
      if (!picLabel.empty()) c.child(pic, picLabel, "obj" + num(k) + "_0");
    }
  };
  // Goes from the close-up's frame at the label to its child puz, then into that child's own
  // symbol, where a piece may stand on frame 1 or 2. The prefix is m for tiles and c for dials. A
  // failed ASSERT leaves only this lambda, so the rest of the case still runs.
  auto pieces = [&](const std::string& label, const std::string& prefix) {
    auto f = cs->frameOf(label);
    ASSERT_TRUE(f);
    const ChildDef* puz = childOnFrame(*cs, *f, "puz");
    ASSERT_TRUE(puz) << close << ": the puzzle on " << label;
    for (int k = 1; k <= sc.pieces; ++k)
      EXPECT_TRUE(childOnFrame(*art()->find(puz->symbolName), 1, prefix + num(k)) ||
                  childOnFrame(*art()->find(puz->symbolName), 2, prefix + num(k)))
          << close << ": " << prefix << k;
  };
  switch (sc.kind) {
    case Use:
      has(3);
      follows("a1", "a2");
      c.child(close, "a1", "hitMc").labels(pic, {"a1", "a2"});
      offered("a3", "a2");
      break;
    case Swap:
      has(4);
      // No hitMc is asked for, since a tap on clickmc leads to the tiles without an item.
      c.child(close, "a1", "clickmc").labels(pic, {"a1", "a2"});
      offered("a4", "a2");
      pieces("a2", "m");
      break;
    case BehindItem:
      has(6);
      // The item is awaited on a2, not a1, because a tap on clickmc comes first. The seat hit1 is
      // needed in both pictures, as each shows on a1 whether the item is in.
      follows("a2", "a3");
      c.child(close, "a1", "clickmc").child(close, "a1", "hit1").child(close, "a2", "hitMc");
      c.labels(pic, {"a1", "a2"}).child(pic, "a1", "hit1");
      offered("a6", "a2");
      pieces("a4", "m");
      break;
    case Lock:
      has(4);
      // With a3 on frame 10, a4 may come no earlier than frame 26.
      EXPECT_GE(*cs->frameOf("a4") - *cs->frameOf("a3"), 16) << close << ": room for the cover to lift";
      c.child(close, "a1", "clickmc").labels(pic, {"a1", "a2"});
      offered("a4", "a2");
      pieces("a2", "c");
      break;
    case Lid:
      has(5);
      // The lid comes off between a1 and a3, so the wait for the item is on a3 and play resumes
      // from a4.
      follows("a3", "a4");
      c.child(close, "a1", "clickmc").child(close, "a3", "hitMc").labels(pic, {"a1", "a2", "a3"});
      offered("a5", "a3");
      break;
    case Reveal:
      has(2);
      c.labels(pic, {"a1", "a2", "a3"});
      offered("a2", "a3");
      // The difference must exceed 1, so at least one frame lies between a2 and a3 of the scene
      // picture; adjacent labels would leave nothing to play.
      EXPECT_GT(*art()->find(pic)->frameOf("a3") - *art()->find(pic)->frameOf("a2"), 1) << pic << ": the reveal plays";
      break;
    case Switch:
      has(5);
      follows("a1", "a2");
      c.child(close, "a1", "hitMc").child(close, "a3", "clickmc").labels(pic, {"a1", "a2", "a3"});
      // The lights are a symbol apart from the spot's two pictures, placed in the scene's clip.
      // Their names are written out for scene 2, where the table's one Switch row is.
      c.labels("L2_S2_LightMc", {"a1", "a2", "a3"}).child("L2_Clip2", "1", "LightMc");
      break;
    case Look:
      // The scene picture goes unchecked, as this spot has no done look of its own.
      c.labels(close, {"a1"});
      break;
    case Replay:
      has(5);
      follows("a1", "a2");
      c.child(close, "a1", "hitMc").child(close, "a3", "clickmc").labels(pic, {"a1", "a2", "a3"});
      break;
    case Door:
      has(6);
      follows("a2", "a3");
      EXPECT_GE(*cs->frameOf("a6") - *cs->frameOf("a5"), 16) << close << ": room for the cover to lift";
      c.child(close, "a1", "clickmc").child(close, "a1", "hit1").child(close, "a2", "hitMc");
      c.labels(pic, {"a1", "a2"}).child(pic, "a1", "hit1").child(pic, "a2", "door");
      // The dials are on a4, and a5 to a6 is the cover's stretch. Nothing is offered here; the
      // scene picture needs its door child on a2 instead.
      pieces("a4", "c");
      break;
  }
  EXPECT_TRUE(c.ok()) << c.report();
}

// Test names must be unique, so a scene and spot pair may appear only once in the table; {4, 7}
// becomes Scene4Spot7.
INSTANTIATE_TEST_SUITE_P(All, Level2SpotArt, ::testing::ValuesIn(kSpots), [](const auto& info) {
  return "Scene" + num(info.param.scene) + "Spot" + num(info.param.spot);
});

}  // namespace
}  // namespace kh
