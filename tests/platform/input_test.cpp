// Pointer input on loaded art: what a tap hits, where its event goes, and what switches
// input off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_stage.h"

namespace kh {
namespace {

// A scene with two spots (each a red square with a round picture on it), an inventory
// panel whose mask shows only its top 100 units, and a close-up that covers the scene.
const char* kArt = R"({
  "symbols": {
    "Root": { "frames": 1,
              "children": [ {"name": "scene", "symbol": "Scene"},
                            {"name": "closeup", "symbol": "Closeup", "visible": false} ] },
    "Scene": { "frames": 1, "shapes": [ {"rect": [0, 0, 800, 480], "fill": "#223"} ],
               "children": [ {"name": "spot", "symbol": "Spot", "at": [100, 100]},
                             {"name": "other", "symbol": "Spot", "at": [300, 100]},
                             {"name": "panel", "symbol": "Panel", "at": [0, 300]} ] },
    "Spot": { "frames": 1, "shapes": [ {"rect": [0, 0, 50, 50], "fill": "#f00"} ],
              "children": [ {"name": "pic", "symbol": "Pic", "at": [10, 10]} ] },
    "Pic": { "frames": 1, "shapes": [ {"ellipse": [0, 0, 30, 30], "fill": "#0f0"} ] },
    "Panel": { "frames": 1, "mask": [0, 0, 90, 100],
               "children": [ {"name": "slot", "symbol": "Spot", "at": [20, 80]} ] },
    "Closeup": { "frames": 1, "shapes": [ {"rect": [100, 40, 700, 440], "fill": "#000"} ] }
  } })";

// Stage points, worked out from the placements above.
constexpr Point kOnPic{125, 125};        // centre of spot's picture
constexpr Point kOnSpotEdge{145, 145};   // spot's square, outside the round picture
constexpr Point kOnOther{345, 145};      // the other spot's square
constexpr Point kOnBackground{600, 50};  // the scene's own rectangle only
constexpr Point kOnSlotShown{25, 385};   // slot inside the panel's mask
constexpr Point kOnSlotMasked{25, 420};  // slot below the mask

class Input : public ::testing::Test {
 protected:
  test::Stage stage{kArt};
  std::vector<std::string> events;

  // Records taps on a clip as "<clip>:<target>".
  void listen(const std::string& path, const std::string& handler = "TAP_FUN", Owner owner = {}) {
    ClipPtr c = path == "root" ? stage.root : stage.at(path);
    c->onTap(handler, [this, c](const PointerEvent& ev) {
      events.push_back(c->name() + ":" + ev.target->name());
      EXPECT_EQ(ev.currentTarget, c);
    }, owner);
  }
  std::string hitName(Point p) const {
    ClipPtr c = stage.rt.hitTest(p);
    return c ? c->name() : "<nothing>";
  }
};

TEST_F(Input, TopmostVisibleObjectIsHitEvenWithoutListeners) {
  struct Case {
    Point at;
    const char* hit;
  };
  for (Case c : {Case{kOnPic, "pic"}, {kOnSpotEdge, "spot"}, {kOnOther, "other"}, {kOnBackground, "scene"},
                 {kOnSlotShown, "slot"}, {{900, 900}, "<nothing>"}})
    EXPECT_EQ(hitName(c.at), c.hit) << "at " << c.at.x << "," << c.at.y;

  // The spot listens, its picture does not: the picture is still the target.
  listen("scene.spot");
  stage.rt.tap(kOnPic);
  EXPECT_EQ(events, std::vector<std::string>{"spot:pic"});
}

TEST_F(Input, ACloseUpCoveringTheSceneHidesIt) {
  listen("scene.spot");
  listen("scene");
  stage.at("closeup")->setVisible(true);
  stage.rt.tap(kOnPic);
  EXPECT_EQ(hitName(kOnPic), "closeup");
  EXPECT_TRUE(events.empty()) << events.front();
  // Outside the close-up the scene is still there.
  stage.rt.tap({50, 200});
  EXPECT_EQ(events, std::vector<std::string>{"scene:scene"});
}

TEST_F(Input, TapBubblesFromTheTargetThroughEveryParent) {
  listen("root");
  listen("scene");
  listen("scene.spot");
  listen("scene.spot.pic");
  listen("scene.other");
  stage.tapOn("scene.spot.pic");
  EXPECT_EQ(events, (std::vector<std::string>{"pic:pic", "spot:pic", "scene:pic", "root:pic"}));
}

TEST_F(Input, TapNeedsDownAndUpOnTheSameObjectPressFiresOnDown) {
  ClipPtr spot = stage.at("scene.spot");
  int presses = 0;
  spot->onPress("DOWN_FUN", [&](const PointerEvent&) { ++presses; }, Owner::none());
  listen("scene.spot");
  listen("scene.other");

  stage.rt.pointerDown(kOnSpotEdge);
  EXPECT_EQ(presses, 1) << "a press fires on pointer-down";
  EXPECT_TRUE(events.empty());
  stage.rt.pointerUp(kOnOther);
  EXPECT_TRUE(events.empty()) << "down on one spot, up on another: no tap";

  stage.rt.pointerDown(kOnPic);
  stage.rt.pointerUp(kOnSpotEdge);
  EXPECT_TRUE(events.empty()) << "down on the picture, up on its spot: different objects";

  stage.rt.pointerDown(kOnSpotEdge);
  stage.rt.pointerUp({kOnSpotEdge.x - 30, kOnSpotEdge.y});  // elsewhere on the same square
  EXPECT_EQ(events, std::vector<std::string>{"spot:spot"});

  events.clear();
  stage.rt.pointerUp(kOnSpotEdge);
  EXPECT_TRUE(events.empty()) << "an up without a down is not a tap";
  EXPECT_EQ(presses, 3);
}

TEST_F(Input, SubscribingTwiceHasNoEffectAndUnsubscribingWorks) {
  ClipPtr spot = stage.at("scene.spot");
  int first = 0, second = 0;
  spot->onTap("SPOT_FUN", [&](const PointerEvent&) { ++first; }, Owner::none());
  spot->onTap("SPOT_FUN", [&](const PointerEvent&) { ++second; }, Owner::none());
  stage.rt.tap(kOnSpotEdge);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0) << "the second subscription of the same name is ignored";

  // The same name from another owner is another handler.
  Lifetime controller;
  int owned = 0;
  spot->onTap("SPOT_FUN", [&](const PointerEvent&) { ++owned; }, controller.owner());
  stage.rt.tap(kOnSpotEdge);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(owned, 1);

  spot->offTap("SPOT_FUN");
  EXPECT_FALSE(spot->hasTap("SPOT_FUN"));
  EXPECT_TRUE(spot->hasTap("SPOT_FUN", controller.owner()));
  stage.rt.tap(kOnSpotEdge);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(owned, 2);

  // Unsubscribing from inside a handler stops a handler later in the same event.
  spot->onTap("A", [&](const PointerEvent&) { spot->offTap("B"); }, Owner::none());
  spot->onTap("B", [&](const PointerEvent&) { ADD_FAILURE() << "B was unsubscribed by A"; }, Owner::none());
  stage.rt.tap(kOnSpotEdge);
  EXPECT_FALSE(spot->hasTap("B"));
}

TEST_F(Input, InvisibleClipsAndSubtreesWithInputOffArePassedThrough) {
  listen("scene");  // records what was hit, as every tap bubbles up to the scene
  ClipPtr spot = stage.at("scene.spot");
  ClipPtr pic = stage.at("scene.spot.pic");

  pic->setVisible(false);
  stage.rt.tap(kOnPic);
  pic->setVisible(true);
  spot->setInputEnabled(false);
  stage.rt.tap(kOnPic);
  spot->setInputEnabled(true);
  spot->setVisible(false);
  stage.rt.tap(kOnPic);
  EXPECT_EQ(events, (std::vector<std::string>{
                        "scene:spot",   // hidden picture: the square under it is hit
                        "scene:scene",  // input off on the spot passes through it and its picture
                        "scene:scene",  // hidden spot
                    }));
}

TEST_F(Input, MaskClipsHits) {
  listen("scene");
  stage.rt.tap(kOnSlotShown);
  stage.rt.tap(kOnSlotMasked);
  EXPECT_EQ(events, (std::vector<std::string>{"scene:slot", "scene:scene"}));
}

TEST_F(Input, RootInputSwitchLastCallDecides) {
  listen("scene.spot");
  struct Case {
    std::vector<bool> calls;
    bool on;
  };
  for (const Case& c : {Case{{false}, false}, {{false, true}, true}, {{true, false}, false},
                        {{false, false, true}, true}, {{false, true, false}, false}}) {
    for (bool on : c.calls) stage.root->setInputEnabled(on);
    events.clear();
    stage.rt.tap(kOnSpotEdge);
    EXPECT_EQ(stage.rt.inputEnabled(), c.on);
    EXPECT_EQ(events.size(), c.on ? 1u : 0u) << "after " << c.calls.size() << " calls";
    EXPECT_EQ(hitName(kOnSpotEdge), c.on ? "spot" : "<nothing>");
  }
}

}  // namespace
}  // namespace kh
