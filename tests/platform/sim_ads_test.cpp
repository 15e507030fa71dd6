// The simulated ad network on the virtual clock: support tests, initialisation, loads and
// their failures, the banner's place, full-screen adverts that send the app to the
// background and take every tap while they show, rewards, and destroyed adverts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim_ads.h"
#include "support/test_stage.h"

namespace kh {
namespace {

// Drives the simulated ad network through a runtime whose clock moves when a test calls advance,
// so each delay can be checked to the millisecond. The fixture attaches the network to the runtime
// and appends advert events and app activation changes to one list, so one comparison checks both
// their content and their order. Its helpers hand over an advert that is already loaded, with the
// list emptied. The tests outside the fixture build their own network, to vary its options or to
// end it before the runtime.
const char* kArt = R"({ "stage": [800, 480],
  "symbols": { "Root": { "frames": 1, "shapes": [ {"rect": [0, 0, 800, 480], "fill": "#223"} ] } } })";

// A runtime on recording services with the simulated network attached, and a record of
// every advert event and app (de)activation in the order they arrived.
class SimAds : public ::testing::Test {
 protected:
  // The body attaches the network before a test can load an advert, because load() on an
  // unattached network throws std::logic_error. The default argument lets TEST_F construct the
  // fixture without options.
  explicit SimAds(SimAdOptions o = {}) : ads(std::move(o)) {
    ads.attach(rt);
    rt.setRoot(rt.make("Root", "root"));
    rt.appActivated.subscribe("test", [this] { events.push_back("app activated"); }, Owner::none());
    rt.appDeactivated.subscribe("test", [this] { events.push_back("app deactivated"); }, Owner::none());
  }

  // Subscribes the record to an advert's events under a name.
  void watch(Ad& ad, const std::string& name) {
    // The name is captured by value: these callbacks run on later advances, when the caller's
    // string may already be gone.
    ad.loaded.subscribe("t", [this, name] { events.push_back(name + " loaded"); }, Owner::none());
    // A load error records its code and message, as in "bad error 3 No fill", while a refused show
    // records the code alone, as in "unloaded showFailed 4".
    ad.error.subscribe("t", [this, name](const AdError& e) {
      events.push_back(name + " error " + std::to_string(e.code) + " " + e.message);
    }, Owner::none());
    ad.shown.subscribe("t", [this, name] { events.push_back(name + " shown"); }, Owner::none());
    ad.showFailed.subscribe("t", [this, name](const AdError& e) {
      events.push_back(name + " showFailed " + std::to_string(e.code));
    }, Owner::none());
    ad.dismissed.subscribe("t", [this, name] { events.push_back(name + " dismissed"); }, Owner::none());
  }
  // Clearing the list drops the "loaded" entry and anything recorded earlier, so take the advert
  // before causing events the test means to compare. The delay is read from the current options,
  // and advancing by exactly that much is enough for the load to complete.
  std::shared_ptr<InterstitialAd> loadedInterstitial() {
    auto ad = ads.createInterstitial();
    watch(*ad, "interstitial");
    ad->load();
    rt.advance(ads.options().loadDelayMs);
    events.clear();
    return ad;
  }
  std::shared_ptr<RewardedAd> loadedRewarded() {
    auto ad = ads.createRewarded();
    watch(*ad, "rewarded");
    // Rewards go into the same list as the advert's other events, which lets a test see that the
    // reward comes before the dismissal.
    ad->rewarded.subscribe("t", [this](int amount, const std::string& type) {
      events.push_back("reward " + std::to_string(amount) + " " + type);
    }, Owner::none());
    ad->load();
    rt.advance(ads.options().loadDelayMs);
    events.clear();
    return ad;
  }
  Point closeButton() const { return ads.view().closeButton.centre(); }

  // Members are built in declaration order and destroyed in reverse. The services and the network
  // must stay above rt, which is built from their addresses and so goes before they do.
  RecordingSound sound;
  MemoryStoreProvider stores;
  ScriptedNetwork network;
  ScriptedApp app;
  DebugLog log{false};
  SimAdNetwork ads;
  Runtime rt{test::artFrom(kArt), Services{&sound, &stores, &network, &app, &log, &ads}};
  std::vector<std::string> events;
};

// These networks are not attached to a runtime: asking what is supported and creating adverts work
// without one.
TEST(SimAdSupport, EachServiceAnswersByItsOptions) {
  struct Case {
    const char* what;
    SimAdOptions options;
    bool supported, admob, banner, interstitial, rewarded;
  };
  // Starts from the default options and applies one change, so each row differs from "everything"
  // by a single setting.
  auto with = [](auto change) {
    SimAdOptions o;
    change(o);
    return o;
  };
  const Case cases[] = {
      {"everything", {}, true, true, true, true, true},
      {"no adverts at all", with([](SimAdOptions& o) { o.supported = false; }), false, false, false, false, false},
      {"another network only", with([](SimAdOptions& o) { o.networks = {"other"}; }), true, false, true, true, true},
      {"no banners", with([](SimAdOptions& o) { o.banners = false; }), true, true, false, true, true},
      {"no interstitials", with([](SimAdOptions& o) { o.interstitials = false; }), true, true, true, false, true},
      {"no rewarded videos", with([](SimAdOptions& o) { o.rewarded = false; }), true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimAdNetwork ads(c.options);
    EXPECT_EQ(ads.isSupported(), c.supported);
    EXPECT_EQ(ads.supportsNetwork("admob"), c.admob);
    // A kind that is switched off yields a null pointer, not an advert that later fails. The list
    // of networks does not affect creation: with {"other"}, "admob" is unsupported, yet all three
    // kinds are still created.
    EXPECT_EQ(ads.createBanner() != nullptr, c.banner);
    EXPECT_EQ(ads.interstitialSupported(), c.interstitial);
    EXPECT_EQ(ads.createInterstitial() != nullptr, c.interstitial);
    EXPECT_EQ(ads.rewardedSupported(), c.rewarded);
    EXPECT_EQ(ads.createRewarded() != nullptr, c.rewarded);
  }
}

TEST_F(SimAds, InitialisedArrivesAfterItsDelay) {
  ads.initialised.subscribe("t", [this] { events.push_back("initialised at " + std::to_string(rt.now())); }, Owner::none());
  ads.options().initialiseDelayMs = 250;
  ads.initialise();
  // 249 ms and then 1 ms pin the event to exactly 250; a single advance of 250 would also pass if
  // it came early.
  rt.advance(249);
  EXPECT_TRUE(events.empty());
  rt.advance(1);
  EXPECT_EQ(events, std::vector<std::string>{"initialised at 250"});
}

TEST_F(SimAds, LoadsCompleteAfterTheDelayOrFailWithTheGivenCode) {
  struct Case {
    SimAdKind kind;
    const char* name;
    // A pointer to member, so that one loop can set the load error belonging to each kind through
    // options().*c.failure.
    std::optional<int> SimAdOptions::*failure;
  };
  const Case cases[] = {{SimAdKind::Banner, "banner", &SimAdOptions::bannerLoadError},
                        {SimAdKind::Interstitial, "interstitial", &SimAdOptions::interstitialLoadError},
                        {SimAdKind::Rewarded, "rewarded", &SimAdOptions::rewardedLoadError}};
  // The return type is spelled out because the branches return pointers to different advert
  // classes, which a lambda cannot deduce as one type.
  auto make = [this](SimAdKind k) -> std::shared_ptr<Ad> {
    switch (k) {
      case SimAdKind::Banner: return ads.createBanner();
      case SimAdKind::Interstitial: return ads.createInterstitial();
      case SimAdKind::Rewarded: return ads.createRewarded();
    }
    return nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    // Each round starts from default options, whose load delay is the 800 ms stepped through below
    // as 799 and 1. The tallies are not reset, but they are kept by kind, so each round reads
    // fresh counts.
    ads.options() = SimAdOptions{};
    auto good = make(c.kind);
    watch(*good, "good");
    good->load();
    rt.advance(799);
    EXPECT_FALSE(good->isLoaded());
    EXPECT_TRUE(events.empty());
    rt.advance(1);
    EXPECT_TRUE(good->isLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"good loaded"});

    // A failure set after a request leaves that request alone; the next one fails.
    events.clear();
    auto bad = make(c.kind);
    watch(*bad, "bad");
    bad->load();
    ads.options().*c.failure = sim_ad_error::NoFill;
    rt.advance(800);
    bad->load();
    rt.advance(800);
    EXPECT_EQ(events, (std::vector<std::string>{"bad loaded", "bad error 3 No fill"}));
    EXPECT_EQ(ads.tally(c.kind).created, 2);
    // One load of the good advert and two of the bad one make three: a load that ends in an error
    // is counted too.
    EXPECT_EQ(ads.tally(c.kind).loads, 3);
  }
}

TEST_F(SimAds, DestroyForgetsALoadOnItsWay) {
  auto ad = ads.createInterstitial();
  watch(*ad, "interstitial");
  ad->load();
  ad->destroy();
  // Well past the 800 ms at which the load would have completed.
  rt.advance(2000);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_FALSE(ad->show());
  EXPECT_EQ(ads.tally(SimAdKind::Interstitial).destroys, 1);
}

TEST_F(SimAds, BannerIsAnAdaptiveStripAtTheBottomCentreOnceLoadedAndShown) {
  auto banner = ads.createBanner();
  banner->setAdaptiveSize();
  banner->placeBottomCentre();
  banner->load();
  // Showing before the load completes is remembered: the banner appears at 800 ms without a second
  // call.
  banner->show();
  EXPECT_FALSE(ads.view().banner) << "nothing to show before the advert has loaded";
  rt.advance(800);
  ASSERT_TRUE(ads.view().banner);
  // The strip on this 800 by 480 stage is 320 by 50, so left is (800 - 320) / 2 = 240 and top is
  // 480 - 50 = 430.
  Rect r = *ads.view().banner;
  EXPECT_EQ(r.left, 240);
  EXPECT_EQ(r.right, 560);
  EXPECT_EQ(r.top, 430);
  EXPECT_EQ(r.bottom, 480);
  EXPECT_FALSE(ads.fullScreenShowing());
  EXPECT_FALSE(ads.tap(r.centre())) << "a banner leaves taps to the game";

  banner->destroy();
  EXPECT_FALSE(ads.view().banner);
  EXPECT_EQ(ads.view().bannersShowing, 0);
}

TEST(SimAdBanner, AdaptiveSizeFollowsTheStage) {
  struct Case {
    // The width bw is exact, while bh is an upper limit on the height, with 32 as the lower one.
    // The 300 by 200 stage is narrower than 320, so its banner takes the full 300 and must be 32
    // to 33 high.
    double w, h, bw, bh;
  };
  for (Case c : {Case{800, 480, 320, 50}, Case{1920, 1080, 728, 114}, Case{300, 200, 300, 33}}) {
    Rect r = SimAdNetwork::adaptiveBannerSize(c.w, c.h);
    EXPECT_EQ(r.width(), c.bw) << c.w << "x" << c.h;
    EXPECT_LE(r.height(), c.bh) << c.w << "x" << c.h;
    EXPECT_GE(r.height(), 32) << c.w << "x" << c.h;
  }
}

TEST_F(SimAds, InterstitialSendsTheAppAwayWhileItShowsAndClosesItselfAfterFiveSeconds) {
  auto ad = loadedInterstitial();
  ASSERT_TRUE(ad->isLoaded());
  ASSERT_TRUE(ad->show());
  EXPECT_FALSE(ad->isLoaded()) << "a shown advert is used up";
  EXPECT_TRUE(ads.fullScreenShowing()) << "it takes the screen at once";
  EXPECT_TRUE(events.empty()) << "its events come as the next event";
  // Advancing by nothing still delivers the events that show() queued.
  rt.advance(0);
  EXPECT_EQ(events, (std::vector<std::string>{"interstitial shown", "app deactivated"}));
  EXPECT_FALSE(rt.active());
  EXPECT_EQ(ads.view().fullScreen, FullScreenKind::Interstitial);
  EXPECT_EQ(ads.view().secondsLeft, 5);
  // The seconds are rounded up: 5000 - 4001 leaves 999 ms, which reads as 1. The next steps reach
  // 4999, where the advert still shows, and then 5000, where it closes.
  rt.advance(4001);
  EXPECT_EQ(ads.view().secondsLeft, 1);
  rt.advance(998);
  EXPECT_TRUE(ads.fullScreenShowing());
  rt.advance(1);
  EXPECT_FALSE(ads.fullScreenShowing());
  EXPECT_TRUE(rt.active());
  EXPECT_EQ(events, (std::vector<std::string>{"interstitial shown", "app deactivated", "interstitial dismissed",
                                              "app activated"}));
}

TEST_F(SimAds, ShowRefusesAnAdvertNotLoadedOrASecondFullScreenAdvert) {
  auto first = loadedInterstitial();
  auto second = loadedRewarded();
  auto unloaded = ads.createInterstitial();
  watch(*unloaded, "unloaded");
  EXPECT_FALSE(unloaded->show());
  ASSERT_TRUE(first->show());
  EXPECT_FALSE(second->show());
  EXPECT_TRUE(second->isLoaded()) << "a refused advert stays ready";
  // Events arrive in the order of the calls that caused them, so the refusal of the unloaded
  // advert comes first. Code 4 answers an advert that is not loaded, 5 one refused because another
  // holds the screen.
  rt.advance(0);
  EXPECT_EQ(events, (std::vector<std::string>{"unloaded showFailed 4", "interstitial shown", "app deactivated",
                                              "rewarded showFailed 5"}));
  EXPECT_EQ(ads.view().fullScreen, FullScreenKind::Interstitial);
}

TEST_F(SimAds, RewardedVideoRewardsOnlyWhenWatchedToItsEnd) {
  ads.options().rewardAmount = 3;
  ads.options().rewardType = "keys";
  auto ad = loadedRewarded();
  ASSERT_TRUE(ad->show());
  rt.advance(0);
  EXPECT_EQ(ads.view().fullScreen, FullScreenKind::Rewarded);
  EXPECT_EQ(ads.view().secondsLeft, 15);
  // One millisecond before the end of the 15 seconds, still shown as 1 second left.
  rt.advance(14999);
  EXPECT_EQ(ads.view().secondsLeft, 1);
  rt.advance(1);
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded shown", "app deactivated", "reward 3 keys",
                                              "rewarded dismissed", "app activated"}));

  // Closed early on its close button: dismissed, no reward.
  ad->load();
  // Showing used the advert up, so the same object has to load again before its second show.
  rt.advance(800);
  events.clear();
  ASSERT_TRUE(ad->show());
  rt.advance(10000);
  // Only 10 of the 15 seconds have passed. Unlike show(), closing delivers its events before the
  // call returns, so no advance is needed before comparing.
  EXPECT_TRUE(ads.tap(closeButton()));
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded shown", "app deactivated", "rewarded dismissed",
                                              "app activated"}));
  // Takes the clock to 20 seconds after the show, past the 15 at which the reward would have come.
  rt.advance(10000);
  EXPECT_EQ(events.size(), 4u) << "nothing more once closed";
}

TEST_F(SimAds, WhileAFullScreenAdvertShowsItTakesEveryTap) {
  auto ad = loadedInterstitial();
  EXPECT_FALSE(ads.tap({400, 240})) << "nothing shows: the tap is the game's";
  ASSERT_TRUE(ad->show());
  rt.advance(0);
  EXPECT_TRUE(ads.tap({400, 240}));
  EXPECT_TRUE(ads.fullScreenShowing()) << "only the close button closes it";
  // Down on the close button, up elsewhere: no close; the pointer is still the advert's.
  EXPECT_TRUE(ads.pointerDown(closeButton()));
  EXPECT_TRUE(ads.pointerUp({400, 240}));
  EXPECT_TRUE(ads.fullScreenShowing());
  // A pointer that went down before the advert opened is the advert's when it lifts.
  ads.closeFullScreen();
  auto again = loadedInterstitial();
  // Nothing shows yet, so the press is left to the game, although its release will go to the
  // advert.
  EXPECT_FALSE(ads.pointerDown({400, 240}));
  ASSERT_TRUE(again->show());
  EXPECT_TRUE(ads.pointerUp({400, 240}));
  EXPECT_TRUE(ads.backKey()) << "the back key closes it";
  EXPECT_FALSE(ads.fullScreenShowing());
  EXPECT_FALSE(ads.backKey());
}

TEST_F(SimAds, ClosedBeforeItsFirstEventItStillShowedAndTheAppComesBack) {
  auto ad = loadedInterstitial();
  ASSERT_TRUE(ad->show());
  // Closed before any advance, while the shown and deactivated events are still waiting. They must
  // still come first, so that the app sees a matching pair.
  EXPECT_TRUE(ads.closeFullScreen());
  rt.advance(6000);
  EXPECT_EQ(events, (std::vector<std::string>{"interstitial shown", "app deactivated", "interstitial dismissed",
                                              "app activated"}));
  EXPECT_TRUE(rt.active());
  EXPECT_FALSE(ads.closeFullScreen()) << "nothing left to close";
}

TEST_F(SimAds, DestroyedWhileShowingItFinishesButSendsNoMoreEvents) {
  struct Case {
    const char* what;
    bool rewarded;
    bool closeEarly;
  };
  for (Case c : {Case{"interstitial, runs out", false, false}, Case{"rewarded, watched to its end", true, false},
                 Case{"rewarded, closed", true, true}}) {
    SCOPED_TRACE(c.what);
    events.clear();
    // The two helpers return different pointer types, so one branch is converted to the base type
    // for the conditional to compile.
    std::shared_ptr<Ad> ad = c.rewarded ? std::shared_ptr<Ad>(loadedRewarded()) : loadedInterstitial();
    ASSERT_TRUE(ad->show());
    rt.advance(0);
    ad->destroy();
    ad.reset();  // nobody holds it any more: it shows on all the same
    rt.advance(1000);
    EXPECT_TRUE(ads.fullScreenShowing());
    if (c.closeEarly) EXPECT_TRUE(ads.closeFullScreen());
    rt.advance(20000);
    EXPECT_FALSE(ads.fullScreenShowing());
    std::string name = c.rewarded ? "rewarded" : "interstitial";
    // Destroying silences the advert's own events, here the dismissal and the reward. The app's
    // return is the runtime's event and must still come, or the game would stay inactive.
    EXPECT_EQ(events, (std::vector<std::string>{name + " shown", "app deactivated", "app activated"}));
  }
}

TEST(SimAdLifetime, AdvertsOutlivingTheirNetworkDoNothing) {
  RecordingSound sound;
  MemoryStoreProvider stores;
  ScriptedNetwork network;
  ScriptedApp app;
  DebugLog log{false};
  // Held by pointer so that the network can be destroyed while the runtime and the advert live on.
  auto ads = std::make_unique<SimAdNetwork>();
  Runtime rt(test::artFrom(kArt), Services{&sound, &stores, &network, &app, &log, ads.get()});
  ads->attach(rt);
  auto ad = ads->createInterstitial();
  bool loaded = false;
  ad->loaded.subscribe("t", [&] { loaded = true; }, Owner::none());
  ad->load();
  ads.reset();
  rt.advance(1000);
  EXPECT_FALSE(loaded);
  // With its network gone, load() quietly does nothing, in contrast to the exception before attach
  // in the next test.
  ad->load();
  EXPECT_FALSE(ad->show());
  ad->destroy();
}

TEST(SimAdLifetime, UsingTheNetworkBeforeAttachIsAnError) {
  SimAdNetwork ads;
  auto ad = ads.createInterstitial();
  EXPECT_THROW(ad->load(), std::logic_error);
}

}  // namespace
}  // namespace kh
