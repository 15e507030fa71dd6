// The timeline's children: which are kept, removed or made anew when the parent changes
// frame; key-framed placement; and code winning over the key frames.
#include <gtest/gtest.h>

#include "support/test_stage.h"

namespace kh {
namespace {

const char* kArt = R"({
  "symbols": {
    "Root": { "frames": 1, "children": [ {"name": "scene", "symbol": "Scene"} ] },
    "Scene": { "frames": 4, "labels": {"a1": 1, "a2": 2, "a3": 3, "a4": 4},
               "children": [ {"name": "always", "symbol": "Five", "frames": [1, 4], "at": [5, 5]},
                             {"name": "early", "symbol": "Five", "frames": [1, 2]},
                             {"name": "late", "symbol": "Five", "frames": [3, 4], "visible": false},
                             {"name": "mover", "symbol": "Five", "frames": [1, 4],
                              "keys": [ {"frame": 1, "at": [0, 0]}, {"frame": 4, "at": [30, 60], "scale": 2} ]},
                             {"name": "lid", "symbol": "Five", "frames": [2, 4],
                              "keys": [ {"frame": 2, "at": [300, 150]}, {"frame": 4, "at": [300, 20], "alpha": 0.2} ]} ] },
    "Five": { "frames": 5, "shapes": [ {"rect": [0, 0, 10, 10], "fill": "#abc"} ] }
  } })";

class Timeline : public ::testing::Test {
 protected:
  test::Stage stage{kArt};
  ClipPtr scene = stage.at("scene");

  void go(int frame) {
    stage.rt.dispatch([&] { scene->gotoAndStop(frame); });
  }
};

TEST_F(Timeline, ChildrenAreKeptRemovedOrMadeAnewByTheirSpans) {
  ClipPtr always = scene->child("always");
  ClipPtr early = scene->child("early");
  ASSERT_TRUE(always && early);
  EXPECT_EQ(scene->child("late"), nullptr);
  // State that must survive: frame, playing, a script, a property, a position by code.
  int alwaysRuns = 0;
  always->gotoAndStop(4);
  always->play();
  always->addFrameScript(2, [&] { ++alwaysRuns; }, Owner::none());
  always->setProp("num", 7);
  early->gotoAndStop(3);

  go(2);  // early and always are on both frames
  EXPECT_EQ(scene->child("always"), always);
  EXPECT_EQ(scene->child("early"), early);
  EXPECT_EQ(early->currentFrame(), 3);

  go(3);  // early's span ends, late's begins
  EXPECT_EQ(scene->child("early"), nullptr);
  EXPECT_EQ(early->parent(), nullptr);
  EXPECT_FALSE(early->onStage());
  ClipPtr late = scene->child("late");
  ASSERT_TRUE(late);
  EXPECT_EQ(late->currentFrame(), 1);
  EXPECT_FALSE(late->isPlaying());
  EXPECT_FALSE(late->visible()) << "made anew with its placement's visibility";
  EXPECT_EQ(scene->child("always"), always);
  EXPECT_EQ(always->currentFrame(), 4);
  EXPECT_TRUE(always->isPlaying());
  EXPECT_TRUE(always->hasFrameScript(2));
  EXPECT_EQ(always->prop("num"), 7);
  EXPECT_EQ(alwaysRuns, 0);

  late->gotoAndPlay(4);
  late->addFrameScript(1, [] {}, Owner::none());
  go(1);  // a jump back: late goes, early is made anew
  EXPECT_EQ(scene->child("late"), nullptr);
  ClipPtr early2 = scene->child("early");
  ASSERT_TRUE(early2);
  EXPECT_NE(early2, early);
  EXPECT_EQ(early2->currentFrame(), 1);

  go(4);  // and forward again: a new late, stopped on frame 1, without scripts
  ClipPtr late2 = scene->child("late");
  ASSERT_TRUE(late2);
  EXPECT_NE(late2, late);
  EXPECT_EQ(late2->currentFrame(), 1);
  EXPECT_FALSE(late2->isPlaying());
  EXPECT_FALSE(late2->hasFrameScript(1));
  // Timeline order among siblings is kept for children made anew.
  EXPECT_LT(scene->childIndex(scene->child("always").get()), scene->childIndex(late2.get()));
  EXPECT_LT(scene->childIndex(late2.get()), scene->childIndex(scene->child("mover").get()));
}

TEST_F(Timeline, ChildrenAddedByCodeStayThroughFrameChanges) {
  ClipPtr extra = stage.rt.make("Five", "extra");
  scene->addChild(extra);
  for (int f : {3, 1, 4, 2}) {
    go(f);
    EXPECT_EQ(scene->child("extra"), extra) << "frame " << f;
  }
  EXPECT_EQ(scene->childIndex(extra.get()), scene->numChildren() - 1) << "code-added children stay on top";
}

TEST_F(Timeline, KeyFramesPlaceAChildBetweenThem) {
  struct Expect {
    int frame;
    double x, y, scale;
  };
  // Position and scale run from the key on frame 1 to the key on frame 4; scale has no
  // key on frame 1, so it starts from the placement's own scale.
  for (Expect e : {Expect{1, 0, 0, 1}, {2, 10, 20, 4.0 / 3}, {3, 20, 40, 5.0 / 3}, {4, 30, 60, 2}, {2, 10, 20, 4.0 / 3}}) {
    go(e.frame);
    ClipPtr mover = scene->child("mover");
    SCOPED_TRACE("frame " + std::to_string(e.frame));
    EXPECT_DOUBLE_EQ(mover->x(), e.x);
    EXPECT_DOUBLE_EQ(mover->y(), e.y);
    EXPECT_DOUBLE_EQ(mover->scaleX(), e.scale);
    EXPECT_DOUBLE_EQ(mover->scaleY(), e.scale);
  }
  // Without keys a child sits where it was placed.
  EXPECT_DOUBLE_EQ(scene->child("always")->x(), 5);
}

TEST_F(Timeline, AKeyedValueFadesFromThePlacementWhenItsFirstKeyComesLater) {
  // The lid rises from frame 2 to 4 and fades on the way: alpha is keyed only at the end.
  go(2);
  ClipPtr lid = scene->child("lid");
  ASSERT_TRUE(lid);
  EXPECT_DOUBLE_EQ(lid->y(), 150);
  EXPECT_DOUBLE_EQ(lid->alpha(), 1) << "a lid that has not moved yet is not faded";
  go(3);
  EXPECT_DOUBLE_EQ(lid->y(), 85);
  EXPECT_DOUBLE_EQ(lid->alpha(), 0.6);
  go(4);
  EXPECT_DOUBLE_EQ(lid->alpha(), 0.2);
}

TEST_F(Timeline, PlayingParentMovesItsKeyedChildEachTick) {
  scene->play();
  ClipPtr mover = scene->child("mover");
  stage.rt.advance(34);  // one tick
  EXPECT_EQ(scene->currentFrame(), 2);
  EXPECT_DOUBLE_EQ(mover->x(), 10);
  EXPECT_EQ(scene->child("mover"), mover);
}

TEST_F(Timeline, CodeWinsOverTheTimeline) {
  ClipPtr mover = scene->child("mover");
  // Moved by code: the key frames no longer move it, but its unkeyed-by-code scale follows.
  mover->setPosition(0, -800);
  go(3);
  EXPECT_DOUBLE_EQ(mover->x(), 0);
  EXPECT_DOUBLE_EQ(mover->y(), -800);
  EXPECT_DOUBLE_EQ(mover->scaleX(), 5.0 / 3);

  // Scale and alpha set by code stay too.
  mover->setScale(0.5, 0.5);
  go(4);
  EXPECT_DOUBLE_EQ(mover->scaleX(), 0.5);
  go(2);
  ClipPtr lid = scene->child("lid");
  lid->setAlpha(0.9);
  go(4);
  EXPECT_DOUBLE_EQ(lid->alpha(), 0.9);
  EXPECT_DOUBLE_EQ(lid->y(), 20) << "position is still the timeline's";

  // A tween counts as code: once it ends, the key frames do not pull the child back.
  go(1);
  ClipPtr always = scene->child("always");
  stage.rt.tween(always, 400, 300, 0.1, Ease::Linear);
  stage.rt.advance(200);
  go(3);
  EXPECT_DOUBLE_EQ(always->x(), 400);
  EXPECT_DOUBLE_EQ(always->y(), 300);

  // Hidden by code stays hidden while the parent plays on.
  always->setVisible(false);
  scene->play();
  stage.rt.advance(200);
  EXPECT_FALSE(always->visible());
}

}  // namespace
}  // namespace kh
