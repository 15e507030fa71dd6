// Timers and tweens on the virtual clock, and the lifetimes that end what an owner
// registered.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "support/test_stage.h"

namespace kh {
namespace {

const char* kArt = R"({
  "symbols": {
    "Root": { "frames": 1, "children": [ {"name": "mc", "symbol": "Three", "at": [0, 0]} ] },
    "Three": { "frames": 3, "shapes": [ {"rect": [0, 0, 40, 40], "fill": "#abc"} ] }
  } })";

class Scheduler : public ::testing::Test {
 protected:
  test::Stage stage{kArt};
  Runtime& rt = stage.rt;
  ClipPtr mc = stage.at("mc");
  std::vector<std::string> log;

  // A callback that records "<name>@<time>".
  std::function<void()> note(const std::string& name) {
    return [this, name] { log.push_back(name + "@" + std::to_string(rt.now())); };
  }
};

TEST_F(Scheduler, OneShotTimersFireInTimeOrderThenRegistrationOrder) {
  // Nobody keeps the handles: a timer runs whether or not its handle is held.
  rt.after(30, note("a"), Owner::none());
  rt.after(10, note("b"), Owner::none());
  rt.after(10, note("c"), Owner::none());
  rt.after(0, note("d"), Owner::none());
  rt.advance(9);
  EXPECT_EQ(log, std::vector<std::string>{"d@0"});
  rt.advance(41);
  EXPECT_EQ(log, (std::vector<std::string>{"d@0", "b@10", "c@10", "a@30"}));
  EXPECT_EQ(rt.now(), 50);
  rt.advance(1000);
  EXPECT_EQ(log.size(), 4u) << "one-shot timers fire once";
}

TEST_F(Scheduler, RepeatingTimerKeepsItsPeriodUntilCancelled) {
  TimerHandle t = rt.every(25, note("tick"), Owner::none());
  rt.advance(60);
  rt.advance(40);
  EXPECT_EQ(log, (std::vector<std::string>{"tick@25", "tick@50", "tick@75", "tick@100"}));
  EXPECT_TRUE(t->running());
  t->cancel();
  rt.advance(100);
  EXPECT_EQ(log.size(), 4u);
  EXPECT_FALSE(t->running());

  // Restarted, it counts its period from now.
  t->restart();
  rt.advance(60);
  EXPECT_EQ(log, (std::vector<std::string>{"tick@25", "tick@50", "tick@75", "tick@100", "tick@225", "tick@250"}));
}

TEST_F(Scheduler, CancelAndRestartAOneShot) {
  TimerHandle t = rt.after(50, note("once"), Owner::none());
  rt.advance(20);
  t->cancel();
  rt.advance(10);
  t->restart();  // now 30: due at 80, and the cancelled 50 never fires
  rt.advance(100);
  EXPECT_EQ(log, std::vector<std::string>{"once@80"});

  t->restart();  // a fired timer can run again
  rt.advance(50);
  EXPECT_EQ(log, (std::vector<std::string>{"once@80", "once@180"}));

  // Restarting twice leaves one run, from the second restart.
  t->restart();
  rt.advance(20);
  t->restart();
  rt.advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"once@80", "once@180", "once@250"}));
}

TEST_F(Scheduler, TimerScheduledFromInsideATimerRunsInTheSameAdvance) {
  rt.after(10, [&] {
    note("outer")();
    rt.after(5, note("inner"), Owner::none());
    rt.after(0, note("now"), Owner::none());
    rt.after(500, note("later"), Owner::none());
  }, Owner::none());
  rt.advance(20);
  EXPECT_EQ(log, (std::vector<std::string>{"outer@10", "now@10", "inner@15"}));
  rt.advance(500);
  EXPECT_EQ(log, (std::vector<std::string>{"outer@10", "now@10", "inner@15", "later@510"}));

  // A repeating timer restarting itself from its own callback runs once per restart.
  log.clear();
  TimerHandle t;
  t = rt.every(10, [&] {
    note("self")();
    t->restart();
  }, Owner::none());
  rt.advance(35);
  EXPECT_EQ(log, (std::vector<std::string>{"self@530", "self@540", "self@550"}));
}

TEST_F(Scheduler, TweenReachesItsTargetExactlyAtItsEndTime) {
  mc->setPosition(0.1, 0.7);
  bool done = false;
  rt.tween(mc, 123.4, -56.7, 0.5, Ease::Default, [&] {
    done = true;
    EXPECT_EQ(rt.now(), 500);
    EXPECT_EQ(mc->x(), 123.4) << "the completion sees the exact target";
    EXPECT_EQ(mc->y(), -56.7);
  }, Owner::none());
  rt.advance(250);
  EXPECT_GT(mc->x(), 0.1);
  EXPECT_LT(mc->x(), 123.4);
  EXPECT_EQ(rt.activeTweens(), 1u);
  rt.advance(249);
  EXPECT_FALSE(done);
  EXPECT_NE(mc->x(), 123.4);
  rt.advance(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(mc->x(), 123.4);
  EXPECT_EQ(mc->y(), -56.7);
  EXPECT_EQ(rt.activeTweens(), 0u);
}

TEST_F(Scheduler, SineEaseInStartsSlowly) {
  rt.tween(mc, 100, 0, 1.0, Ease::SineIn);
  // Positions are sampled on timeline ticks; 200 ms and 500 ms fall on ticks.
  auto expected = [](double t) { return 100 * (1 - std::cos(t * std::numbers::pi / 2)); };
  rt.advance(200);
  EXPECT_NEAR(mc->x(), expected(0.2), 1e-9);
  EXPECT_LT(mc->x(), 20) << "slower than linear at the start";
  rt.advance(300);
  EXPECT_NEAR(mc->x(), expected(0.5), 1e-9);
  rt.advance(500);
  EXPECT_EQ(mc->x(), 100);
}

TEST_F(Scheduler, ANewTweenOfTheSameClipReplacesTheOld) {
  bool firstDone = false;
  rt.tween(mc, 100, 0, 0.5, Ease::Linear, [&] { firstDone = true; }, Owner::none());
  rt.advance(100);
  rt.tween(mc, -50, 0, 0.2, Ease::Linear);
  rt.advance(1000);
  EXPECT_FALSE(firstDone);
  EXPECT_EQ(mc->x(), -50);
}

// Something that registers work tied to its own lifetime, as a level controller does.
struct Controller {
  explicit Controller(Runtime& rt) : rt(rt) {}
  Runtime& rt;
  Lifetime life;
  int runs = 0;
};

TEST_F(Scheduler, NothingADroppedOwnerRegisteredRunsAgain) {
  auto ctl = std::make_unique<Controller>(rt);
  Owner owner = ctl->life.owner();
  int* runs = &ctl->runs;
  auto bump = [runs] { ++*runs; };

  TimerHandle once = rt.after(50, bump, owner);
  TimerHandle rep = rt.every(20, bump, owner);
  rt.tween(mc, 10, 10, 0.1, Ease::Linear, bump, owner);
  mc->addFrameScript(2, bump, owner);
  mc->onTap("MC_FUN", [runs](const PointerEvent&) { ++*runs; }, owner);
  // Unowned registrations of the same kinds keep running.
  int unowned = 0;
  rt.after(50, [&] { ++unowned; }, Owner::none());
  mc->onTap("MC_FUN", [&](const PointerEvent&) { ++unowned; }, Owner::none());

  rt.advance(19);
  EXPECT_EQ(ctl->runs, 0);
  ctl.reset();  // the counter went with it: any late run is a use after free

  rt.advance(200);
  rt.tap({20, 20});
  rt.dispatch([&] { mc->gotoAndStop(2); });
  EXPECT_FALSE(mc->hasTap("MC_FUN", owner));
  EXPECT_FALSE(once->running());
  EXPECT_FALSE(rep->running());
  EXPECT_EQ(unowned, 2);
}

TEST_F(Scheduler, EndingALifetimeStopsAPendingScriptToo) {
  Lifetime life;
  bool ran = false;
  rt.dispatch([&] {
    mc->addFrameScript(1, [&] { ran = true; }, life.owner());
    life.end();
  });
  EXPECT_FALSE(ran);
  // Registrations made after the end belong to the new lifetime and run.
  rt.dispatch([&] { mc->addFrameScript(1, [&] { ran = true; }, life.owner()); });
  EXPECT_TRUE(ran);
}

TEST_F(Scheduler, ReleaseLaterKeepsAnOwnerAliveUntilTheEventEnds) {
  // The controller drops itself from its own tap handler, then carries on.
  struct SelfDropping {
    Lifetime life;
    bool* destroyed;
    ~SelfDropping() { *destroyed = true; }
  };
  bool destroyed = false;
  auto holder = std::make_shared<SelfDropping>();
  holder->destroyed = &destroyed;
  std::weak_ptr<SelfDropping> watch = holder;
  std::vector<std::string> steps;
  SelfDropping* self = holder.get();
  mc->onTap("NEXT_FUN", [&, self](const PointerEvent&) {
    rt.releaseLater(std::move(holder));
    steps.push_back(destroyed ? "gone in handler" : "alive in handler");
    // Still alive, so what it registers now runs at the end of this event.
    rt.root()->addFrameScript(1, [&] { steps.push_back(destroyed ? "gone in script" : "alive in script"); },
                              self->life.owner());
  }, self->life.owner());

  rt.tap({20, 20});
  EXPECT_EQ(steps, (std::vector<std::string>{"alive in handler", "alive in script"}));
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(watch.expired());
  rt.tap({20, 20});
  EXPECT_EQ(steps.size(), 2u) << "its tap listener died with it";
}

}  // namespace
}  // namespace kh
