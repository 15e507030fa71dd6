// The shell's adverts through the headless driver, with and without the simulated network:
// the loading screen's way to the title page, the unlock dialog without a rewarded video,
// disposing of the interstitial, and the banner's moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/art_loader.h"
#include "platform/sim_ads.h"
#include "shell/main_class.h"
#include "shell/script_run.h"
#include "support/test_stage.h"

namespace kh::test {
namespace {

// The frames of one label of the loading clip, from the art.
int loaderFrame(const std::string& label) {
  auto art = loadArtDir(KH_TEST_ART_DIR, true);
  const Symbol* main = art->find("Main");
  for (const ChildDef& c : main->children)
    if (c.name == "mainloadmc") return art->find(c.symbolName)->frameOf(label).value_or(0);
  ADD_FAILURE() << "Main has no mainloadmc";
  return 0;
}

class Adverts : public ::testing::TestWithParam<std::string> {
 protected:
  bool sim() const { return GetParam() == "sim"; }
  HostOptions options() const { return driverOptions(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Ads, Adverts, ::testing::Values("none", "sim"));

TEST_P(Adverts, LoadingScreenReachesTheTitlePage) {
  // A state line and the loading clip every 50 ms.
  ScriptRun run = runScript(repeat("wait 50\ndump\ninspect mainloadmc\n", 120), options());
  auto dumps = run.dumps();
  auto loader = run.inspections("mainloadmc");
  ASSERT_EQ(dumps.size(), loader.size());
  std::int64_t atA3 = -1, atTitle = -1;
  std::string lastLoaderLabel;
  for (std::size_t i = 0; i < dumps.size(); ++i) {
    if (dumps[i]["screen"] == "a1") {
      ASSERT_TRUE(loader[i]["exists"]);
      lastLoaderLabel = loader[i]["label"];
      if (atA3 < 0 && lastLoaderLabel == "a3") atA3 = dumps[i]["t"];
    } else if (atTitle < 0 && dumps[i]["screen"] == "a2") {
      atTitle = dumps[i]["t"];
    }
  }
  ASSERT_GE(atA3, 0) << "the loading clip never reached a3";
  ASSERT_GE(atTitle, 0) << "the title page never came";
  auto log = run.log();
  if (sim()) {
    // 700 ms after the interstitial was asked for at a3, before the clip reaches a4.
    EXPECT_TRUE(contains(log, "interstitial_showHandler"));
    EXPECT_GE(atTitle - atA3, 650);
    EXPECT_LE(atTitle - atA3, 750);
    EXPECT_EQ(lastLoaderLabel, "a3");
  } else {
    // The loading clip plays on to a4, which goes to the title page itself.
    EXPECT_TRUE(contains(log, "Ads not supported on this platform"));
    EXPECT_FALSE(contains(log, "interstitial_showHandler"));
    int span = (loaderFrame("a4") - loaderFrame("a3")) * 1000 / 30;
    EXPECT_GE(atTitle - atA3, span - 50);
  }
  EXPECT_TRUE(run.dumps().back()["input"]);
}

TEST(AdvertsUnlock, YesWithoutALoadedRewardedVideoLogsNotLoadedAndStillUnlocks) {
  struct Case {
    const char* what;
    std::string ads;
    std::optional<int> rewardedLoadError;
    bool videoShows;
  };
  const Case cases[] = {
      {"no adverts", "none", std::nullopt, false},
      {"the video failed to load", "sim", sim_ad_error::NoFill, false},
      {"a video is loaded", "sim", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostOptions o = driverOptions(c.ads);
    o.simAds.rewardedLoadError = c.rewardedLoadError;
    std::string script = std::string(kToTitle) + kTitleToLevelSelect +
                         "wait 1000\ntap L2\ninspect level_ad\nwait 1000\ntap level_ad.levelYes\ndump\ninspect level_ad\n"
                         "wait 300\ndump\ninspect L2\nad close\ntap L2\ndump\n";
    ScriptRun run = runScript(script, o);
    auto dialog = run.inspections("level_ad");
    ASSERT_EQ(dialog.size(), 2u);
    EXPECT_EQ(dialog[0]["y"], 0) << "a locked level opens the unlock dialog";
    EXPECT_EQ(dialog[1]["y"], -800) << "yes closes it";
    Json pressed = run.dump(0), later = run.dump(1);
    EXPECT_FALSE(pressed["shell"]["LevelAdShow2"]);
    EXPECT_FALSE(pressed["input"]) << "no tap can start the level before it is open";
    EXPECT_TRUE(later["shell"]["LevelAdShow2"]);
    EXPECT_EQ(run.inspections("L2").at(0)["frame"], 1);
    EXPECT_EQ(contains(run.log(), "Not loaded"), !c.videoShows);
    if (c.rewardedLoadError) {
      EXPECT_TRUE(contains(run.log(), "error::3::No fill"));
    }
    EXPECT_EQ(later["ads"]["fullScreen"], c.videoShows ? Json("rewarded") : Json(nullptr));
    EXPECT_EQ(run.dump(2)["screen"], "a5") << "the open level can be played";
  }
}

TEST(AdvertsInterstitial, TwoDisposesInARowDestroyOnce) {
  // The interstitial shown by the loading screen sends the app away: the deactivation
  // disposes of it twice (it was asked for), and the title page once more.
  ScriptRun run = runScript(std::string(kToTitle) + "dump\n", driverOptions("sim"));
  auto log = run.log();
  auto shown = std::find(log.begin(), log.end(), "interstitial_showHandler");
  ASSERT_NE(shown, log.end());
  ASSERT_GE(log.end() - shown, 4);
  EXPECT_EQ(std::vector<std::string>(shown + 1, shown + 4), (std::vector<std::string>{"dispose", "dispose", "dispose"}));
  Json d = run.dump(0);
  EXPECT_EQ(d["screen"], "a2");
  EXPECT_EQ(d["ads"]["made"]["interstitial"], 1);
  EXPECT_EQ(d["ads"]["destroyed"]["interstitial"], 1);
  EXPECT_FALSE(d["shell"]["interstitial"]);
  EXPECT_TRUE(d["shell"]["addisposed"]);
}

TEST(AdvertsBanner, CreatedOnTheFirstLevelSelectVisitAndBackOnlyAtItsMoments) {
  const std::string level = "StartGameMc.MainGameMc1.";
  std::string script = std::string(kToTitle) + "dump\n" + kTitleToLevelSelect +
                       "wait 1000\ndump\n"  // 1: first visit
                       + kPlayLevel1 + "wait 1000\ntap " + level + "HOME_BTN\ntap " + level +
                       "HomeMc.hmeYesBtn\nwait 1000\ndump\n"           // 2: second visit
                       "key back\ndump\n"                             // 3: the exit flow destroys it
                       "tap ext_level.exNo\nwait 1000\ndump\n"        // 4: refused on the level select
                       + kPlayLevel1 + "network down\nwait 1500\nnetwork up\nwait 1000\ndump\n";  // 5
  ScriptRun run = runScript(script, driverOptions("sim"));
  struct Want {
    const char* moment;
    bool shown;
    int made, destroyed;
  };
  const Want wants[] = {{"title page", false, 0, 0},
                        {"first level select", true, 1, 0},
                        {"level select again", true, 1, 0},
                        {"back key", false, 1, 1},
                        {"exit dialog refused", true, 2, 1},
                        {"network back", true, 3, 2}};
  for (std::size_t i = 0; i < std::size(wants); ++i) {
    SCOPED_TRACE(wants[i].moment);
    Json ads = run.dump(i)["ads"];
    EXPECT_EQ(ads["banner"], wants[i].shown);
    EXPECT_EQ(ads["made"]["banner"], wants[i].made);
    EXPECT_EQ(ads["destroyed"]["banner"], wants[i].destroyed);
    EXPECT_FALSE(ads.contains("banners")) << "never two banners at once";
  }
  Json rect = run.dump(1)["ads"]["bannerRect"];
  EXPECT_EQ(rect, Json::array({240.0, 430.0, 560.0, 480.0})) << "an adaptive strip at the bottom centre";
  auto log = run.log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "baneer"), 3);
}

}  // namespace
}  // namespace kh::test

namespace kh {
namespace {

// A loading clip whose "a4" comes sooner than the 700 ms that follow the interstitial at
// its "a3": the title page comes by "a4", and the late timer must not pull the player
// back from the page they have moved on to.
TEST(AdvertsLoaderTimer, ALateTimerLeavesAScreenThePlayerMovedOnTo) {
  const char* art = R"({ "stage": [800, 480], "symbols": {
    "Btn": { "frames": 1, "shapes": [ {"rect": [-40, -20, 40, 20], "fill": "#888"} ] },
    "Loader": { "frames": 10, "labels": {"a1": 1, "a2": 2, "a3": 5, "a4": 8} },
    "Main": { "frames": 5, "labels": {"a1": 1, "a2": 2, "a3": 3, "a4": 4, "a5": 5},
      "children": [ {"name": "mainloadmc", "symbol": "Loader", "frames": [1, 1]},
                    {"name": "play_btn", "symbol": "Btn", "frames": [2, 2], "at": [400, 300]} ] } } })";
  RecordingSound sound;
  MemoryStoreProvider stores;
  ScriptedNetwork network;
  ScriptedApp app;
  DebugLog log{false};
  SimAdNetwork ads;
  Runtime rt(test::artFrom(art), Services{&sound, &stores, &network, &app, &log, &ads});
  ads.attach(rt);
  MainClass shell(rt, ShellConfig{});
  rt.dispatch([&] { shell.addToStage(); });
  rt.advance(1500);  // the loader has run from "a2" through "a3" to "a4"
  ASSERT_EQ(rt.root()->currentLabel(), "a2");
  ads.closeFullScreen();
  rt.tap(rt.root()->find("play_btn")->stageBounds().centre());
  ASSERT_EQ(rt.root()->currentLabel(), "a3");
  rt.advance(1000);
  EXPECT_EQ(rt.root()->currentLabel(), "a3");
}

}  // namespace
}  // namespace kh
