// How often a front end presents a frame of the real game: it polls the runtime's stage
// mark every 16 ms of the virtual clock, as the desktop loop does, and presents when it
// is set. A still screen presents nothing, a running room once a second (its countdown),
// an animation at the art's rate.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/services.h"
#include "platform/stores.h"
#include "platform/sim_ads.h"
#include "shell/game_host.h"
#include "shell/script_run.h"

namespace kh::test {
namespace {

const std::string kLevel = "StartGameMc.MainGameMc1.";

class Presents : public ::testing::TestWithParam<std::string> {
 protected:
  Presents() {
    HostOptions o = driverOptions(GetParam());
    if (o.ads == "sim") ads = std::make_unique<SimAdNetwork>(o.simAds);
    host = std::make_unique<GameHost>(o, Services{&sound, &stores, &network, &app, &log, ads.get()});
    if (ads) ads->attach(host->runtime());
    host->start();
  }
  ~Presents() override { host.reset(); }

  Runtime& rt() { return host->runtime(); }
  // Frames presented over ms of the virtual clock, polled every 16 ms.
  int presents(int ms) {
    int n = 0;
    for (int t = 0; t < ms; t += 16) {
      rt().advance(16);
      n += rt().takeStageChanged() ? 1 : 0;
    }
    return n;
  }
  // A tap on the centre of a clip, through hit testing (the advert takes it while it shows).
  void tap(const std::string& path) {
    ClipPtr c = rt().root()->find(path);
    ASSERT_TRUE(c) << "no clip at " << path;
    Point p = c->stageBounds().centre();
    if (!ads || !ads->tap(p)) rt().tap(p);
  }
  void toTitle() {
    rt().advance(4500);
    if (ads) ads->closeFullScreen();
    presents(500);  // the title settles (the banner loads)
  }
  void intoLevel1() {
    toTitle();
    tap("play_btn");
    tap("next_btns");
    tap("L1");
    rt().advance(100);
    tap(kLevel + "play_btn");
    presents(1500);
  }

  RecordingSound sound;
  MemoryStoreProvider stores;
  ScriptedNetwork network;
  ScriptedApp app;
  DebugLog log{false};
  std::unique_ptr<SimAdNetwork> ads;
  std::unique_ptr<GameHost> host;
};

INSTANTIATE_TEST_SUITE_P(Ads, Presents, ::testing::Values("none", "sim"));

TEST_P(Presents, TheStillTitlePagePresentsNoFrame) {
  toTitle();
  EXPECT_EQ(host->screen(), "a2");
  EXPECT_EQ(presents(4000), 0);
}

TEST_P(Presents, ARunningRoomPresentsOnceASecondAsItsCountdownTicks) {
  intoLevel1();
  ClipPtr time = rt().root()->find(kLevel + "TimeTxt");
  ASSERT_TRUE(time);
  int changes = 0, frames = 0;
  std::string shown = time->text();
  for (int t = 0; t < 5000; t += 16) {
    rt().advance(16);
    bool presented = rt().takeStageChanged();
    frames += presented ? 1 : 0;
    if (time->text() != shown) {
      ++changes;
      shown = time->text();
      EXPECT_TRUE(presented) << "the new countdown " << shown << " is shown at once";
    }
  }
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(frames, changes);
}

TEST_P(Presents, TheSoundPanelStopsTheClockAndTheFrames) {
  intoLevel1();
  tap(kLevel + "MUTE_BTN");
  presents(1000);  // the panel opens
  std::string before = rt().root()->find(kLevel + "TimeTxt")->text();
  EXPECT_EQ(presents(3000), 0);
  EXPECT_EQ(rt().root()->find(kLevel + "TimeTxt")->text(), before);
}

class PresentsWithAdverts : public Presents {};
INSTANTIATE_TEST_SUITE_P(Ads, PresentsWithAdverts, ::testing::Values("sim"));

TEST_P(PresentsWithAdverts, TheHouseAdvertPresentsItsCountdownAndItsClosing) {
  rt().advance(4500);  // the loading screen's interstitial shows over the title page
  ASSERT_EQ(ads->view().fullScreen, FullScreenKind::Interstitial);
  presents(100);
  int seconds = ads->view().secondsLeft;
  EXPECT_EQ(presents(2000), 2) << "one frame per second of its countdown";
  EXPECT_EQ(ads->view().secondsLeft, seconds - 2);
  ads->closeFullScreen();
  EXPECT_GE(presents(100), 1) << "the advert goes off the screen";
  EXPECT_EQ(presents(2000), 0);
}

TEST_P(Presents, AnAnimationPresentsAtItsRate) {
  // The loading screen waits a second, then plays its lantern and bar: every timeline
  // tick is a new picture, 30 a second, and a poll every 16 ms sees each one.
  presents(1100);
  int n = presents(1000);
  EXPECT_GE(n, 29);
  EXPECT_LE(n, 31);
}

}  // namespace
}  // namespace kh
