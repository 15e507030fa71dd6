// The stage-change mark that front ends draw by: every change to what the stage shows
// sets it, changes nobody can see (off stage, under a hidden parent, to the same value)
// leave it clear, and a timeline only marks the frames that look different.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/test_stage.h"

namespace kh {
namespace {

// Reads the stage's change mark with takeStageChanged(), which returns the mark and clears it. Two
// tests run a table of small changes through dispatch and expect the mark to be set or left clear
// after each one. The cases of a table share one stage and run in order, so the effects of one
// carry over to the next. The last test counts marks over playing clips and a tween.
const char* kArt = R"({
  "symbols": {
    "Root": { "frames": 1, "children": [ {"name": "box", "symbol": "Box", "at": [10, 10]},
                                         {"name": "shut", "symbol": "Box", "visible": false},
                                         {"name": "label", "symbol": "Label"},
                                         {"name": "film", "symbol": "Film"},
                                         {"name": "held", "symbol": "Held"},
                                         {"name": "slide", "symbol": "Slide"} ] },
    "Box": { "frames": 1, "shapes": [ {"rect": [0, 0, 10, 10], "fill": "#abc"} ],
             "children": [ {"name": "inner", "symbol": "Dot"} ] },
    "Dot": { "frames": 1, "shapes": [ {"ellipse": [0, 0, 4, 4], "fill": "#fff"} ] },
    "Label": { "frames": 1, "textField": {"box": [0, 0, 80, 20], "text": "21"} },
    "Film": { "frames": 4, "shapes": [ {"frames": [1, 2], "rect": [0, 0, 5, 5], "fill": "#f00"},
                                       {"frames": [3, 4], "rect": [0, 0, 5, 5], "fill": "#0f0"} ] },
    "Held": { "frames": 4, "shapes": [ {"frames": [1, 4], "rect": [0, 0, 5, 5], "fill": "#00f"} ] },
    "Slide": { "frames": 3, "children": [ {"name": "puck", "symbol": "Dot", "frames": [1, 3],
                                           "keys": [ {"frame": 1, "at": [0, 0]}, {"frame": 3, "at": [20, 0]} ]} ] }
  } })";

class StageChanges : public ::testing::Test {
 protected:
  StageChanges() { stage.rt.takeStageChanged(); }  // the first frame is drawn anyway
  // Must stay above rt, which is bound to the runtime inside it.
  test::Stage stage{kArt};
  Runtime& rt = stage.rt;
  ClipPtr at(const std::string& path) { return stage.at(path); }
};

TEST_F(StageChanges, EveryVisibleChangeMarksTheStage) {
  // Made off stage before the loop, so the first check that the mark is clear also covers making a
  // clip.
  ClipPtr spare = rt.make("Dot", "spare");
  // The order matters. Glows are cleared after one is added, the inner dot moves before it is
  // removed, and the box is hidden after its other cases, since changes under a hidden clip leave
  // no mark. The new root comes last because it replaces all the clips used before it.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"moved", [&] { at("box")->setPosition(20, 10); }},
      {"child moved", [&] { at("box.inner")->setX(3); }},
      {"scaled", [&] { at("box")->setScale(2, 2); }},
      {"faded", [&] { at("box")->setAlpha(0.5); }},
      {"text set", [&] { at("label")->setText("22"); }},
      {"glow added", [&] { at("box")->addGlow(Glow{}); }},
      {"glows cleared", [&] { at("box")->clearGlows(); }},
      {"child added", [&] { at("box")->addChild(spare); }},
      {"child removed", [&] { at("box")->removeChild(at("box.inner")); }},
      {"raised", [&] { stage.root->raiseToTop(at("box")); }},
      {"frame with other shapes", [&] { at("film")->gotoAndStop(3); }},
      {"keyed child moves", [&] { at("slide")->gotoAndStop(2); }},
      {"hidden", [&] { at("box")->setVisible(false); }},
      {"shown", [&] { at("shut")->setVisible(true); }},
      {"new root", [&] { rt.setRoot(rt.make("Root", "root2")); }},
  };
  for (const auto& [what, change] : cases) {
    SCOPED_TRACE(what);
    // Shows that the mark read below comes from this case and was not left by the one before.
    EXPECT_FALSE(rt.takeStageChanged());
    rt.dispatch(change);
    EXPECT_TRUE(rt.takeStageChanged());
    EXPECT_FALSE(rt.takeStageChanged()) << "taking the mark clears it";
  }
}

TEST_F(StageChanges, ChangesNobodyCanSeeLeaveTheStageAlone) {
  ClipPtr box = at("box");
  // The box glows throughout the table, so the case that lets 2000 ms pass covers a glowing clip
  // as well. The next line takes the mark that adding the glow sets.
  box->addGlow(Glow{});
  rt.takeStageChanged();
  ClipPtr loose = rt.make("Box", "loose");
  ClipPtr shut = at("shut");
  // The first three cases set what the art already gives: the box at (10, 10), the text "21" and a
  // visible box.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"same place", [&] { box->setPosition(10, 10); }},
      {"same text", [&] { at("label")->setText("21"); }},
      {"same visibility", [&] { box->setVisible(true); }},
      {"off stage", [&] {
         // This clip was made but not added to a parent, so even real changes to it and its child
         // stay off the stage.
         loose->setPosition(50, 50);
         loose->setText("x");
         loose->child("inner")->setVisible(false);
         loose->addGlow(Glow{});
       }},
      {"under a hidden parent", [&] {
         shut->child("inner")->setPosition(3, 3);
         shut->child("inner")->setVisible(false);
         shut->addChild(rt.make("Dot"));
       }},
      {"frame that looks the same", [&] { at("held")->gotoAndStop(3); }},
      {"input and buttons", [&] {
         // These change how the clip behaves or what it stores, not how it looks.
         box->setInputEnabled(false);
         box->setButtonMode(true);
         box->setProp("num", 3);
       }},
      {"time passing", [&] { rt.advance(2000); }},
  };
  for (const auto& [what, change] : cases) {
    SCOPED_TRACE(what);
    rt.dispatch(change);
    EXPECT_FALSE(rt.takeStageChanged());
  }
  // A detached clip changes nothing on screen either, until it is put back.
  ClipPtr inner = box->child("inner");
  box->removeChild(inner);
  // Removing the visible dot sets the mark, which has to be taken before the detached move is
  // checked.
  rt.takeStageChanged();
  inner->setPosition(7, 7);
  EXPECT_FALSE(rt.takeStageChanged());
  box->addChild(inner);
  EXPECT_TRUE(rt.takeStageChanged());
}

TEST_F(StageChanges, APlayingClipMarksTheFramesThatLookDifferent) {
  // Film changes picture between frames 2 and 3 and between 4 and 1; Held never does.
  at("film")->play();
  at("held")->play();
  int marks = 0;
  for (int tick = 0; tick < 8; ++tick) {
    // One millisecond over the interval makes sure that each step reaches the next tick.
    rt.advance(rt.frameIntervalMs() + 1);
    marks += rt.takeStageChanged() ? 1 : 0;
  }
  // From frame 1, eight ticks take the film through 2, 3, 4, 1, 2, 3, 4, 1. The picture changes on
  // reaching 3 and 1, twice each, which makes four.
  EXPECT_EQ(marks, 4);
  at("film")->stop();
  // A tween moves its clip on every timeline tick until it lands: 200 ms are six ticks.
  rt.tween(at("box"), 100, 10, 0.2, Ease::Linear);
  marks = 0;
  // Steps of 16 ms are shorter than a tick, so two moves cannot merge into one mark. Twenty steps
  // cover 320 ms, leaving 120 ms after the landing in which a further mark would spoil the count.
  for (int i = 0; i < 20; ++i) {
    rt.advance(16);
    marks += rt.takeStageChanged() ? 1 : 0;
  }
  EXPECT_EQ(marks, 6);
  EXPECT_EQ(at("box")->x(), 100);
  // The held clip is still playing here, and its frames look alike, so it adds no mark.
  rt.advance(1000);
  EXPECT_FALSE(rt.takeStageChanged()) << "a landed tween and a stopped film leave the stage still";
}

}  // namespace
}  // namespace kh
