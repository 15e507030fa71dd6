// Frame scripts: when a go-to runs them, when a registration for the shown frame runs,
// whom they belong to, and how a playing clip runs them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/test_stage.h"

namespace kh {
namespace {

const char* kArt = R"({
  "symbols": {
    "Root": { "frames": 3,
              "children": [ {"name": "mc", "symbol": "Five"},
                            {"name": "other", "symbol": "Five", "at": [100, 0]},
                            {"name": "kid", "symbol": "Five", "frames": [1, 1], "at": [200, 0]} ] },
    "Five": { "frames": 5, "labels": {"start": 1, "mid": 3, "end": 5},
              "shapes": [ {"rect": [0, 0, 20, 20], "fill": "#abc"} ] }
  } })";

class FrameScripts : public ::testing::Test {
 protected:
  test::Stage stage{kArt};
  ClipPtr mc = stage.at("mc");
  ClipPtr other = stage.at("other");
  std::vector<std::string> log;

  // Gives every frame of a clip a script that records "<name>@<frame>".
  void recordAllFrames(const ClipPtr& c, const std::string& name) {
    for (int f = 1; f <= c->totalFrames(); ++f)
      c->addFrameScript(f, [this, c, name] { log.push_back(name + "@" + std::to_string(c->currentFrame())); }, Owner::none());
    stage.rt.drain();
    log.clear();
  }
};

TEST_F(FrameScripts, GoToAnotherFrameRunsItsScriptBeforeReturning) {
  struct Case {
    const char* what;
    std::function<void(Clip&)> go;
    bool playsOn;
  };
  const Case cases[] = {
      {"gotoAndStop(3)", [](Clip& c) { c.gotoAndStop(3); }, false},
      {"gotoAndStop(\"mid\")", [](Clip& c) { c.gotoAndStop("mid"); }, false},
      {"gotoAndPlay(3)", [](Clip& c) { c.gotoAndPlay(3); }, true},
      {"gotoAndPlay(\"mid\")", [](Clip& c) { c.gotoAndPlay("mid"); }, true},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    mc->gotoAndStop(1);
    int ranOnFrame = 0;
    mc->addFrameScript(3, [&] { ranOnFrame = mc->currentFrame(); }, Owner::none());
    stage.rt.dispatch([&] {
      tc.go(*mc);
      // Still inside the handler: the script has already run, on its own frame.
      EXPECT_EQ(ranOnFrame, 3);
    });
    EXPECT_EQ(mc->currentFrame(), 3);
    EXPECT_EQ(mc->isPlaying(), tc.playsOn);
    EXPECT_EQ(stage.rt.pendingCount(), 0u);
  }
}

TEST_F(FrameScripts, GoToTheFrameAlreadyShownRunsNothing) {
  mc->gotoAndStop(3);
  recordAllFrames(mc, "mc");
  stage.rt.dispatch([&] {
    mc->gotoAndStop(3);
    mc->gotoAndStop("mid");
    mc->gotoAndPlay(3);
  });
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_EQ(stage.rt.pendingCount(), 0u);
}

TEST_F(FrameScripts, ScriptForTheShownFrameRunsAfterTheHandlerInRegistrationOrder) {
  auto note = [this](const ClipPtr& c, const std::string& name) {
    return [this, c, name] { log.push_back(name + "@" + std::to_string(c->currentFrame())); };
  };
  stage.rt.dispatch([&] {
    other->addFrameScript(1, [&, note] {
      note(other, "other")();
      // Registered while the queue drains: joins the queue and runs in the same drain.
      stage.root->addFrameScript(1, note(stage.root, "root"), Owner::none());
    }, Owner::none());
    mc->addFrameScript(1, note(mc, "mc"), Owner::none());
    EXPECT_TRUE(log.empty()) << "ran inside the handler: " << log.front();
    EXPECT_EQ(stage.rt.pendingCount(), 2u);
  });
  EXPECT_EQ(log, (std::vector<std::string>{"other@1", "mc@1", "root@1"}));
  EXPECT_EQ(stage.rt.pendingCount(), 0u);
}

TEST_F(FrameScripts, PendingScriptIsSkippedWhenItsClipLeftTheFrame) {
  stage.rt.dispatch([&] {
    mc->addFrameScript(1, [&] { log.push_back("mc@1"); }, Owner::none());
    mc->gotoAndStop(2);
  });
  EXPECT_TRUE(log.empty());
  // Coming back later runs it as a go-to would, once.
  stage.rt.dispatch([&] { mc->gotoAndStop(1); });
  EXPECT_EQ(log, std::vector<std::string>{"mc@1"});
}

TEST_F(FrameScripts, PendingScriptRunsBeforeTheNextFrameIsDrawn) {
  // Registered from a timer while the clip plays: it runs when the timer's event ends,
  // before the next timeline tick moves the clip on.
  mc->play();
  stage.rt.after(10, [&] { mc->addFrameScript(1, [&] { log.push_back("mc@" + std::to_string(mc->currentFrame())); }, Owner::none()); }, Owner::none());
  stage.rt.advance(40);
  EXPECT_EQ(log, std::vector<std::string>{"mc@1"});
  EXPECT_EQ(mc->currentFrame(), 2);

  // Registered outside any handler (at start-up): it still runs before the clip moves on.
  log.clear();
  other->play();
  other->addFrameScript(1, [&] { log.push_back("other@" + std::to_string(other->currentFrame())); }, Owner::none());
  stage.rt.advance(40);
  EXPECT_EQ(log, std::vector<std::string>{"other@1"});
}

TEST_F(FrameScripts, ScriptsBelongToTheClipObjectAndChildrenMadeAnewHaveNone) {
  ClipPtr oldKid = stage.at("kid");
  int oldRuns = 0;
  oldKid->addFrameScript(2, [&] { ++oldRuns; }, Owner::none());
  oldKid->gotoAndPlay(4);

  stage.rt.dispatch([&] { stage.root->gotoAndStop(2); });  // kid's span ends: removed
  EXPECT_EQ(stage.root->find("kid"), nullptr);
  stage.rt.dispatch([&] { stage.root->gotoAndStop(1); });  // back: a new kid

  ClipPtr newKid = stage.at("kid");
  ASSERT_NE(newKid, oldKid);
  EXPECT_EQ(newKid->currentFrame(), 1);
  EXPECT_FALSE(newKid->isPlaying());
  for (int f = 1; f <= newKid->totalFrames(); ++f) EXPECT_FALSE(newKid->hasFrameScript(f)) << "frame " << f;
  stage.rt.dispatch([&] { newKid->gotoAndStop(2); });
  EXPECT_EQ(oldRuns, 0);

  // The detached object keeps its own scripts; running them is harmless.
  EXPECT_TRUE(oldKid->hasFrameScript(2));
  stage.rt.dispatch([&] { oldKid->gotoAndStop(2); });
  EXPECT_EQ(oldRuns, 1);
  EXPECT_FALSE(oldKid->onStage());
}

TEST_F(FrameScripts, PlayingClipRunsEachFrameItEntersAndWrapsToFrameOne) {
  recordAllFrames(mc, "mc");
  mc->gotoAndPlay(3);
  log.clear();
  // 30 ticks a second: ticks at 33, 66, 100, 133 and 166 ms.
  stage.rt.advance(170);
  EXPECT_EQ(log, (std::vector<std::string>{"mc@4", "mc@5", "mc@1", "mc@2", "mc@3"}));
  EXPECT_TRUE(mc->isPlaying());

  // A script that stops the clip holds it on its frame.
  mc->addFrameScript("end", [&] { mc->stop(); }, Owner::none());
  stage.rt.advance(1000);
  EXPECT_EQ(mc->currentFrame(), 5);
  EXPECT_FALSE(mc->isPlaying());
}

TEST_F(FrameScripts, ClipsOffStageDoNotPlay) {
  recordAllFrames(mc, "mc");
  mc->play();
  stage.rt.dispatch([&] { stage.root->removeChild(mc); });
  stage.rt.advance(100);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(mc->currentFrame(), 1);
}

TEST(ClipHandlers, ClipsHoldingThemselvesAreFreedWhenTheRuntimeEnds) {
  // Game code keeps its clips in its handlers: box->addFrameScript(12, [box] { box->stop(); }).
  auto stage = std::make_unique<test::Stage>(kArt);
  std::weak_ptr<Clip> mc = stage->at("mc"), kid = stage->at("kid");
  ClipPtr loose = stage->rt.make("Five", "loose");  // never on stage
  std::weak_ptr<Clip> looseWatch = loose;
  for (ClipPtr c : {mc.lock(), kid.lock(), loose}) {
    c->addFrameScript(2, [c] { c->stop(); }, Owner::none());
    c->onTap("TAP_FUN", [c](const PointerEvent&) { c->play(); }, Owner::none());
    c->onPress("DOWN_FUN", [c](const PointerEvent&) { c->stop(); }, Owner::none());
  }
  stage->rt.every(100, [m = mc.lock()] { m->play(); }, Owner::none());
  loose.reset();
  stage.reset();
  EXPECT_TRUE(mc.expired());
  EXPECT_TRUE(kid.expired());
  EXPECT_TRUE(looseWatch.expired());
}

}  // namespace
}  // namespace kh
