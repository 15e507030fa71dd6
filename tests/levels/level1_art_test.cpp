// What the old study's spot kinds drive in its art: for every one of the 22 spots, the
// labels of its close-up and scene picture, the frames that must follow one another (an
// item used plays the close-up on from the next frame), and the children each label must
// hold: tap areas, use targets, offered items, puzzles and their pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art_loader.h"

namespace kh {
namespace {

std::string num(int n) { return std::to_string(n); }

std::shared_ptr<const SymbolLibrary> art() {
  static std::shared_ptr<const SymbolLibrary> lib = loadArtDir(KH_TEST_ART_DIR, true);  // what the checks ask for
  return lib;
}

enum Kind { Use, Swap, Lock, Order, Ball, Clue, Replay, Door };

struct SpotCase {
  int scene, spot;
  Kind kind;
  int offers;   // the item offered in the close-up, 0 for none
  int pieces;   // tiles, dials or buttons of its puzzle
};

const SpotCase kSpots[] = {
    {1, 1, Use, 14, 0},   {1, 2, Use, 11, 0},   {1, 3, Use, 3, 0},    {1, 4, Swap, 16, 6},  {1, 5, Clue, 0, 0},
    {2, 1, Door, 0, 0},   {2, 2, Lock, 9, 4},   {2, 3, Lock, 2, 3},   {2, 4, Lock, 10, 4},  {2, 5, Use, 7, 0},
    {2, 6, Use, 15, 0},   {3, 1, Lock, 13, 2},  {3, 2, Swap, 6, 7},   {3, 3, Order, 8, 16}, {3, 4, Use, 0, 0},
    {3, 5, Swap, 4, 5},   {4, 1, Ball, 17, 24}, {4, 2, Replay, 0, 0}, {4, 3, Use, 0, 0},    {4, 4, Use, 0, 0},
    {4, 5, Use, 5, 0},    {4, 6, Order, 1, 4},
};

std::vector<std::string> labels(int n) {
  std::vector<std::string> l;
  for (int i = 1; i <= n; ++i) l.push_back("a" + num(i));
  return l;
}

class Level1SpotArt : public ::testing::TestWithParam<SpotCase> {};

TEST_P(Level1SpotArt, CarriesWhatItsKindDrives) {
  const SpotCase& sc = GetParam();
  const std::string m = "m" + num(sc.spot);
  const std::string close = "L1_S" + num(sc.scene) + "_" + m + "_1";
  const std::string pic = "L1_S" + num(sc.scene) + "_" + m + "_2";
  const Symbol* cs = art()->find(close);
  ASSERT_TRUE(cs) << close;
  ArtCheck c(*art());
  auto has = [&](int count) {
    for (const auto& l : labels(count)) c.labels(close, {l});
  };
  // A use target plays its clip on from the frame after the one it waits on.
  auto follows = [&](const std::string& wait, const std::string& next) {
    auto w = cs->frameOf(wait), n = cs->frameOf(next);
    EXPECT_TRUE(w && n && *n == *w + 1) << close << ": " << next << " right after " << wait;
  };
  const std::string obj = "obj" + num(sc.offers) + "_0";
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
      if (sc.offers) c.child(close, "a3", obj).child(pic, "a2", obj);
      break;
    case Swap:
      has(6);
      follows("a2", "a3");
      c.child(close, "a1", "clickmc").child(close, "a2", "hitMc").child(close, "a6", obj);
      c.labels(pic, {"a1", "a2", "a3"}).child(pic, "a3", obj);
      pieces("a4", "m");
      break;
    case Lock:
      has(4);
      EXPECT_GE(*cs->frameOf("a4") - *cs->frameOf("a3"), 16) << close << ": room for the cover to lift";
      c.child(close, "a1", "clickmc").child(close, "a4", obj).labels(pic, {"a1", "a2"}).child(pic, "a2", obj);
      pieces("a2", "c");
      break;
    case Order:
      has(4);
      c.child(close, "a1", "clickmc").child(close, "a4", obj).labels(pic, {"a1", "a2"}).child(pic, "a2", obj);
      for (int k = 1; k <= sc.pieces; ++k) c.child(close, "a2", "c" + num(k));
      if (sc.scene == 3) c.child(close, "a2", "trymc");
      break;
    case Ball:
      has(6);
      follows("a2", "a3");
      c.child(close, "a1", "clickmc").child(close, "a2", "hitMc").child(close, "a6", obj);
      c.labels(pic, {"a1", "a2", "a3"}).child(pic, "a3", obj);
      for (int k = 1; k <= 24; ++k) c.child(close, "a4", "c" + num(k));
      for (int i = 1; i <= 4; ++i) {
        c.child(close, "a4", "b" + num(i)).child(close, "a4", "d" + num(i));
        const ChildDef* arrow = childOnFrame(*cs, *cs->frameOf("a4"), "d" + num(i));
        if (arrow) EXPECT_TRUE(childOnFrame(*art()->find(arrow->symbolName), 1, "aa")) << "arrow " << i;
      }
      break;
    case Clue:
      has(9);
      for (const char* rest : {"a1", "a3", "a5", "a7"}) c.child(close, rest, "clickmc");
      c.labels(pic, {"a1"});
      break;
    case Replay:
      has(5);
      follows("a1", "a2");
      c.child(close, "a1", "hitMc");
      break;
    case Door:
      has(5);
      follows("a3", "a4");
      c.child(close, "a1", "clickmc").child(close, "a3", "hitMc");
      break;
  }
  EXPECT_TRUE(c.ok()) << c.report();
}

INSTANTIATE_TEST_SUITE_P(All, Level1SpotArt, ::testing::ValuesIn(kSpots), [](const auto& info) {
  return "Scene" + num(info.param.scene) + "Spot" + num(info.param.spot);
});

}  // namespace
}  // namespace kh
