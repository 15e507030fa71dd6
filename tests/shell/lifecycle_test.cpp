// The back key, the exit dialog and the app going to the background, through the headless
// driver with and without the simulated ad network.
#include <gtest/gtest.h>

#include <string>

#include "shell/script_run.h"
#include "support/temp_dir.h"

namespace kh::test {
namespace {

// Path prefix of level 1's clip. The final dot lets a test append a child's name, as in kLevel +
// "RightBtn".
const std::string kLevel = "StartGameMc.MainGameMc1.";

Json readRecord(const TempDir& dir, const std::string& store) { return readStore(dir.path(), store); }

// The parameter is the advert mode, "none" or "sim". It selects the driver's options, so each
// TEST_P runs once per mode, and expectations that need a simulated advert are guarded by sim().
class Lifecycle : public ::testing::TestWithParam<std::string> {
 protected:
  bool sim() const { return GetParam() == "sim"; }
  // Tests that read the saved record back from disk pass a directory; the others leave it empty.
  HostOptions options(const std::filesystem::path& dataDir = {}) const { return driverOptions(GetParam(), dataDir); }
};

INSTANTIATE_TEST_SUITE_P(Ads, Lifecycle, ::testing::Values("none", "sim"));

TEST_P(Lifecycle, BackKeyBeforeTheLoaderStartsQuitsAtOnce) {
  // Half a second is still before the loader starts, which the onLoaderStart check confirms. A key
  // pressed at 1500 ms opens the dialog instead, as the loading screen test below shows.
  ScriptRun run = runScript("wait 500\nkey back\ndump\n", options());
  Json d = run.dump(0);
  EXPECT_TRUE(d["quit"]);
  EXPECT_FALSE(d["shell"]["exitDialog"]);
  EXPECT_FALSE(d["shell"]["onLoaderStart"]);
}

TEST_P(Lifecycle, BackKeyOpensTheExitDialogAndNoLeavesTheScreenAsItWas) {
  struct Case {
    const char* where;
    std::string to;
    std::string screen;
    bool delayed;        // during a level the dialog waits 700 ms for the interstitial
    bool bannerOnNo;     // the banner comes back when the dialog is refused here
  };
  const Case cases[] = {
      {"title", kToTitle, "a2", false, false},
      {"instructions", std::string(kToTitle) + "tap play_btn\n", "a3", false, false},
      {"level select", std::string(kToTitle) + kTitleToLevelSelect + "wait 1000\n", "a4", false, true},
      {"during a level", std::string(kToTitle) + kTitleToLevelSelect + kPlayLevel1 + "wait 1000\n", "a5", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // The first three dumps come 0, 600 and 800 ms after the key, so the last two bracket the 700
    // ms delay. The fourth follows a trip to the background and back, the fifth a refusal. Closing
    // the advert first keeps it from standing between the later tap and the dialog.
    std::string script = c.to + "key back\ndump\nwait 600\ndump\nwait 200\ndump\ninspect ext_level\n"
                                "ad close\ndeactivate\nactivate\nwait 1000\ndump\n"
                                "tap ext_level.exNo\nwait 1000\ndump\ninspect ext_level\n";
    ScriptRun run = runScript(script, options());
    Json atOnce = run.dump(0), at600 = run.dump(1), at800 = run.dump(2), back = run.dump(3), no = run.dump(4);
    // With delayed false the dialog must be there in the first dump. With delayed true it must be
    // missing at 0 and 600 ms and present at 800.
    EXPECT_EQ(atOnce["shell"]["exitDialog"], !c.delayed);
    EXPECT_EQ(at600["shell"]["exitDialog"], !c.delayed);
    EXPECT_TRUE(at800["shell"]["exitDialog"]);
    EXPECT_TRUE(at800["shell"]["isBackground"]);
    EXPECT_TRUE(at800["shell"]["GAME_DEACTIVE"]);
    // The dialog stays in place and moves instead: y is 0 while it is open and -800 once it is
    // refused.
    EXPECT_EQ(run.inspections("ext_level").at(0)["y"], 0);
    EXPECT_FALSE(at800["quit"]);
    if (c.delayed && sim())
      EXPECT_EQ(atOnce["ads"]["fullScreen"], "interstitial") << "the exit flow offers an interstitial first";
    // Coming back from the advert, or from the background, leaves the dialog open and the
    // game paused.
    EXPECT_TRUE(back["shell"]["exitDialog"]);
    EXPECT_TRUE(back["shell"]["GAME_DEACTIVE"]);
    EXPECT_EQ(no["screen"], c.screen);
    EXPECT_FALSE(no["shell"]["exitDialog"]);
    EXPECT_FALSE(no["shell"]["GAME_DEACTIVE"]);
    EXPECT_FALSE(no["shell"]["isBackground"]);
    EXPECT_TRUE(no["input"]);
    EXPECT_EQ(run.inspections("ext_level").at(1)["y"], -800);
    if (sim()) EXPECT_EQ(no["ads"]["banner"], c.bannerOnNo);
    if (c.screen == "a5") {
      // At least a second passes between these two dumps, so a timer left running would show up as
      // a higher score.
      EXPECT_EQ(back["level"]["Score"], at800["level"]["Score"]) << "the timers wait for the answer";
      EXPECT_GT(no["level"]["Score"], back["level"]["Score"]) << "and run again after No";
      // The whole list is compared, so an extra sound call or a different order fails too.
      EXPECT_EQ(no["sounds"], Json::array({"stopAll", "bgSound x2147483647"})) << "No brings the music back";
    }
  }
}

TEST_P(Lifecycle, NoOnTheLoadingScreenPlaysTheLoaderOnFromWhereItFroze) {
  std::string script =
      "wait 1500\nkey back\ninspect mainloadmc\nwait 1000\ninspect mainloadmc\ndump\n"
      "tap ext_level.exNo\nwait 100\ninspect mainloadmc\nwait 6000\nad close\ndump\n";
  ScriptRun run = runScript(script, options());
  auto loader = run.inspections("mainloadmc");
  ASSERT_EQ(loader.size(), 3u);
  int frozen = loader[0]["frame"];
  // The clip must have left its first frame before the key; otherwise an unchanged frame would not
  // prove that the dialog froze it.
  EXPECT_GE(frozen, 2);
  EXPECT_EQ(loader[1]["frame"], frozen) << "the dialog freezes the loading clip";
  EXPECT_FALSE(loader[1]["playing"]);
  EXPECT_EQ(run.dump(0)["screen"], "a1");
  EXPECT_TRUE(run.dump(0)["shell"]["LoadOnce"]);
  // The clip runs at 30 frames a second, so the 100 ms after No are 3 frames: frozen at 20, it
  // would show 23.
  EXPECT_EQ(loader[2]["frame"], frozen + 3) << "No plays it on from the same frame";
  EXPECT_TRUE(loader[2]["playing"]);
  EXPECT_EQ(run.dump(1)["screen"], "a2");
}

TEST_P(Lifecycle, YesSavesTheLevelAndQuitsAndContinueIsOfferedAfterARestart) {
  TempDir data;
  // The step to the right makes the saved scene differ from the starting one, and the 800 ms wait
  // outlasts the dialog's delay. The commands after "restart" walk from the loading screen again,
  // and the button is inspected before the tap that uses it.
  std::string script = std::string(kToTitle) + kTitleToLevelSelect + kPlayLevel1 + "wait 2000\ntap " + kLevel +
                       "RightBtn\nwait 1000\nkey back\nwait 800\nad close\ndump\ntap ext_level.exYes\ndump\n"
                       "restart\n" + kToTitle + kTitleToLevelSelect + "tap L1\ninspect " + kLevel + "loadbtn\ntap " +
                       kLevel + "loadbtn\ndump\n";
  ScriptRun run = runScript(script, options(data.path()));
  // Taken with the dialog open, just after Yes, and just after Continue.
  Json before = run.dump(0), quit = run.dump(1), resumed = run.dump(2);
  EXPECT_TRUE(quit["quit"]);
  Json record = readRecord(data, "Kelmoor_Hollows-01");
  ASSERT_TRUE(record.is_object());
  EXPECT_EQ(record["CFRAME"], 2);
  // Exact equality holds because the timers already stand still while the dialog is open.
  EXPECT_EQ(record["Score"], before["level"]["Score"]);
  Json loadbtn = run.inspections(kLevel + "loadbtn").at(0);
  EXPECT_EQ(loadbtn["frame"], 1) << "Continue is offered";
  EXPECT_TRUE(loadbtn["button"]);
  EXPECT_EQ(resumed["level"]["label"], "a2");
  // No wait separates the tap on Continue from the dump, so the restored values are compared
  // before the timers can move them on.
  EXPECT_EQ(resumed["level"]["Score"], before["level"]["Score"]);
  EXPECT_EQ(resumed["level"]["TIMECNT"], before["level"]["TIMECNT"]);
}

TEST_P(Lifecycle, DeactivateDuringALevelSavesThatMomentAndPausesTheTimers) {
  TempDir data;
  // Playing for a while and changing rooms first moves the score, clock and scene off their
  // starting values, so a record of a fresh level would not pass.
  std::string script = std::string(kToTitle) + kTitleToLevelSelect + kPlayLevel1 + "wait 2500\ntap " + kLevel +
                       "RightBtn\nwait 1000\ndeactivate\ndump\nwait 3000\ndump\nactivate\nwait 1000\ndump\n";
  ScriptRun run = runScript(script, options(data.path()));
  Json away = run.dump(0)["level"], stillAway = run.dump(1)["level"], back = run.dump(2)["level"];
  Json record = readRecord(data, "Kelmoor_Hollows-01");
  ASSERT_TRUE(record.is_object());
  // The record and the level's dump use the same key names, so each saved value is compared with
  // the one dumped right after the deactivation.
  for (const char* key : {"CFRAME", "GME_TOPCOUNT", "Score", "TIMECNT", "HIT_ARR", "OBJECTTAKE_ARR", "GAME_Arr",
                          "COMPLETE_ARR1", "COMPLETE_ARR2", "COMPLETE_ARR3", "COMPLETE_ARR4"})
    EXPECT_EQ(record[key], away[key]) << key;
  EXPECT_TRUE(run.dump(0)["shell"]["GAME_DEACTIVE"]);
  EXPECT_EQ(stillAway["Score"], away["Score"]);
  EXPECT_EQ(stillAway["TIMECNT"], away["TIMECNT"]);
  // In play the score rises and TIMECNT falls, so the two checks point in opposite directions.
  EXPECT_GT(back["Score"], away["Score"]);
  EXPECT_LT(back["TIMECNT"], away["TIMECNT"]);
}

TEST(LifecycleMusic, ActivateRestartsTheMusicOnlyWhileALevelIsPlayed) {
  struct Case {
    const char* where;
    std::string to;
    bool music;
  };
  const std::string select = std::string(kToTitle) + kTitleToLevelSelect;
  // The start page case opens level 1 without pressing play. The last case switches the music off
  // in the sound panel and closes the panel before the app goes away.
  const Case cases[] = {
      {"level select", select, false},
      {"a level's start page", select + "tap L1\n", false},
      {"a level in play", select + kPlayLevel1, true},
      {"a level with its music off",
       select + kPlayLevel1 + "tap " + kLevel + "MUTE_BTN\ntap " + kLevel + "MuteMc.bg_snd\ntap " + kLevel +
           "MuteMc.cls\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ScriptRun run = runScript(c.to + "wait 500\ndump\ndeactivate\nwait 500\nactivate\ndump\n", driverOptions("sim"));
    auto sounds = run.dump(1)["sounds"];
    // Looks for the music anywhere in the list dumped after activate, so other sound calls there
    // do not matter.
    EXPECT_EQ(contains(std::vector<Json>(sounds.begin(), sounds.end()), Json("bgSound x2147483647")), c.music)
        << sounds.dump();
  }
}

}  // namespace
}  // namespace kh::test
