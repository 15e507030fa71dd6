// Saved progress through the whole game: leaving through the home dialog and coming back
// after an app restart, and what a damaged save file does.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <functional>

#include "platform/record_codec.h"

#include "support/temp_dir.h"
#include "shell/script_run.h"

namespace kh::test {
namespace {

// Builds scripts of taps and waits, plays them through runScript on a temporary data directory,
// and judges the outcome by the dump and inspect lines and by the files left on disk. The
// directory carries progress from one run, or one side of a `restart`, to the next; some tests
// write its files by hand in between. On the level's start page, loadbtn at frame 1 means Continue
// is offered and frame 2 means it is not. Results are indexed in script order, across restarts
// too, so a dump added to a script shifts the later indices.
const std::string kLevel = "StartGameMc.MainGameMc1.";

// Stops on the level's start page, so that each test chooses between play_btn and loadbtn.
// kPlayLevel1 would not do here, because it presses Play.
std::string enterLevel1() { return std::string(kToTitle) + kTitleToLevelSelect + "tap L1\nwait 100\n"; }

TEST(SavedProgress, HomeThenRestartOffersContinueAndResumesTheRun) {
  TempDir data;
  std::string script = enterLevel1() + "tap " + kLevel + "play_btn\n" +
                       "tap " + kLevel + "RightBtn\ntap " + kLevel + "RightBtn\n" +  // scene 3
                       "tap " + kLevel + "Clip3.m2\n" +                              // a zoom view open
                       "wait 5000\n"
                       "tap " + kLevel + "HOME_BTN\nwait 2000\n" +                   // paused while asked
                       "tap " + kLevel + "HomeMc.hmeYesBtn\ndump\n"
                       "restart\n" + enterLevel1() + "inspect " + kLevel + "loadbtn\n" +
                       "tap " + kLevel + "loadbtn\ndump\n" +
                       "inspect " + kLevel + "Clip3.m2\ninspect " + kLevel + "DownBtn\ninspect " + kLevel + "LeftBtn\n" +
                       "wait 1000\ndump\n";
  ScriptRun run = runScript(script, driverOptions("none", data.path()));
  ASSERT_EQ(run.status, 0);
  Json left = run.dump(0);
  EXPECT_EQ(left["screen"], "a4") << "home's yes leads to the level select";
  ASSERT_TRUE(std::filesystem::exists(data / "Kelmoor_Hollows-01.json"));
  Json record = readStore(data.path(), "Kelmoor_Hollows-01");
  // Presence is tested before the values are read, because operator[] on a non-const Json adds a
  // missing key as null.
  for (const char* key : {"CFRAME", "GME_TOPCOUNT", "GME_ID", "GAME_Arr", "OBJECTTAKE_ARR", "HIT_ARR", "COMPLETE_ARR1",
                          "COMPLETE_ARR2", "COMPLETE_ARR3", "COMPLETE_ARR4", "Score", "TIMECNT", "GAME_Total",
                          "BTN_Array", "Btn_Nav_Array", "GME_IN_WIN_ARR", "GME_IN_WIN_OBJ_ARR", "ZOOM_COMPLETE_ARR1",
                          "ZOOM_COMPLETE_ARR2", "ZOOM_COMPLETE_ARR3", "ZOOM_COMPLETE_ARR4", "ARROW_BTN_ARRAY",
                          "HIT_CLIP", "HITCOUNT", "SAMEOBJHITVALArr", "pot_CLICK_ARR", "MHitArr", "OBJ_HIT_ARR",
                          "Folwercount"})
    EXPECT_TRUE(record.contains(key)) << key;
  EXPECT_EQ(record["CFRAME"], 3);
  EXPECT_EQ(record["GME_TOPCOUNT"], 2);
  // Five seconds of play at 7 points each make 35, the same rate as the later step from 35 to 42
  // over one second. Had the 2000 ms under the dialog counted, this would be 49.
  EXPECT_EQ(record["Score"], 35);
  EXPECT_EQ(record["TIMECNT"], 475);
  EXPECT_EQ(record["OBJECTTAKE_ARR"][1], Json::array({"", 0}));
  EXPECT_EQ(record["GME_IN_WIN_ARR"], Json::array({"", 8, 11}));

  // The size is asserted first, since indexing an empty vector is undefined behaviour.
  auto load = run.inspections(kLevel + "loadbtn");
  ASSERT_EQ(load.size(), 1u);
  EXPECT_EQ(load[0]["frame"], 1) << "Continue is offered";
  Json resumed = run.dump(1);
  EXPECT_EQ(resumed["level"]["CFRAME"], 3);
  EXPECT_EQ(resumed["level"]["GME_TOPCOUNT"], 2);
  EXPECT_EQ(resumed["level"]["Score"], 35);
  EXPECT_EQ(resumed["texts"]["sizetxt"], "3");
  EXPECT_EQ(run.inspections(kLevel + "Clip3.m2")[0]["label"], "a2") << "the zoom view is open again";
  EXPECT_EQ(run.inspections(kLevel + "DownBtn")[0]["visible"], true);
  EXPECT_EQ(run.inspections(kLevel + "LeftBtn")[0]["visible"], false);
  EXPECT_EQ(run.dump(2)["level"]["Score"], 42) << "the score goes on from where it was";
  EXPECT_EQ(run.dump(2)["level"]["TIMECNT"], 474);
}

TEST(SavedProgress, PlayDiscardsTheRecord) {
  TempDir data;
  // The first visit leaves through the home dialog, so progress exists when Play is pressed on the
  // second. The restart then shows what remains on disk, not just in memory.
  std::string script = enterLevel1() + "tap " + kLevel + "play_btn\nwait 3000\n" + "tap " + kLevel +
                       "HOME_BTN\ntap " + kLevel + "HomeMc.hmeYesBtn\n" + "tap L1\nwait 100\n" + "tap " + kLevel +
                       "play_btn\ndump\n" + "restart\n" + enterLevel1() + "inspect " + kLevel + "loadbtn\n";
  ScriptRun run = runScript(script, driverOptions("none", data.path()));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.dump(0)["level"]["Score"], 0);
  EXPECT_EQ(run.inspections(kLevel + "loadbtn")[0]["frame"], 2) << "no record after Play";
}

TEST(SavedProgress, ADamagedFileIsKeptAsideAndTheLevelStartsFresh) {
  // In turn: text cut off mid-key, valid JSON that is not an object, a value of the wrong type,
  // and a record lacking most of its keys. No .prev copy exists here, so the level has nothing to
  // fall back on.
  const std::string damaged[] = {"{\"CFRAME\": 3, \"GME_TOPC", "[1, 2, 3]", "{\"CFRAME\": \"three\"}",
                                 "{\"CFRAME\": 2, \"Score\": 10}",
                                 // Nested far deeper than any record: refused before it is parsed.
                                 "{\"HIT_ARR\":" + std::string(100000, '[')};
  for (const std::string& text : damaged) {
    TempDir data;
    {
      // The inner scope closes the stream, so the bytes are on disk before the game starts.
      std::ofstream out(data / "Kelmoor_Hollows-01.json");
      out << text;
    }
    std::string script = enterLevel1() + "inspect " + kLevel + "loadbtn\n" + "tap " + kLevel + "play_btn\ndump\n";
    ScriptRun run = runScript(script, driverOptions("none", data.path()));
    ASSERT_EQ(run.status, 0) << text;
    EXPECT_EQ(run.inspections(kLevel + "loadbtn")[0]["frame"], 2) << text;
    EXPECT_EQ(run.dump(0)["level"]["CFRAME"], 1) << text;
    bool kept = false;
    for (auto& e : std::filesystem::directory_iterator(data.path()))
      kept = kept || e.path().filename().string().find(".corrupt-") != std::string::npos;
    EXPECT_TRUE(kept) << "the bad file is still on disk: " << text;
  }
}

// A record of level 1 saved in scene 2 after a few seconds, as the game writes it.
Json savedRecord(const TempDir& data) {
  // The deactivate at the end is what makes the game save, without going through the home dialog.
  std::string script = enterLevel1() + "tap " + kLevel + "play_btn\nwait 3000\ntap " + kLevel + "RightBtn\ndeactivate\n";
  ScriptRun run = runScript(script, driverOptions("none", data.path()));
  // EXPECT, because ASSERT returns without a value and would not compile in a function that
  // returns Json. After a failure the caller may therefore receive null.
  EXPECT_EQ(run.status, 0);
  return readStore(data.path(), "Kelmoor_Hollows-01");
}

TEST(SavedProgress, ARecordThatFailsItsCheckGivesWayToThePreviousCopy) {
  struct Case {
    std::string what;
    // Takes the record by value, so each damage edits its own copy and the good one stays intact
    // for the .prev file and the score check.
    std::function<std::string(Json)> damage;  // the bytes put in place of the current record
  };
  const Case cases[] = {
      {"Score 1e300", [](Json r) { r["Score"] = 1e300; return r.dump(); }},
      {"HIT_ARR nested 1000 deep",
       [](Json r) {
         Json deep = 0;
         // Each pass wraps the value in one more array: 0, [0], [[0]] and so on. The result is
         // still well-formed JSON.
         for (int i = 0; i < 1000; ++i) deep = Json::array({deep});
         r["HIT_ARR"][1] = deep;
         return r.dump();
       }},
      {"a bit flipped in the score",
       [](Json r) {
         std::string b = encodeRecord(r);
         // The searched text is 8 characters long, so this lands on the first digit of the score.
         auto at = b.find("\"Score\":") + 8;
         // Flipping the lowest bit turns a digit into its neighbour, 2 into 3 for instance, so 21
         // would read 31. The text still parses and the score looks plausible, unlike 1e300.
         b[at] = static_cast<char>(b[at] ^ 0x01);
         return b;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir data;
    Json good = savedRecord(data);
    ASSERT_TRUE(good.is_object());
    ASSERT_EQ(good["CFRAME"], 2);
    // These temporary streams close at the end of their statements, so both files are complete
    // before the run. The second replaces the current record savedRecord left.
    std::ofstream(data / "Kelmoor_Hollows-01.json.prev") << encodeRecord(good);
    std::ofstream(data / "Kelmoor_Hollows-01.json") << c.damage(good);
    // The first dump comes before Continue is tapped, because the choice of copy is already made
    // on the start page. The second follows the tap with no wait, so the score has no time to
    // grow.
    std::string script = enterLevel1() + "dump\ninspect " + kLevel + "loadbtn\ntap " + kLevel + "loadbtn\ndump\n";
    ScriptRun run = runScript(script, driverOptions("none", data.path()));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.dump(0)["level"]["store"]["loaded"], "previous");
    EXPECT_EQ(run.inspections(kLevel + "loadbtn")[0]["frame"], 1) << "Continue is offered";
    EXPECT_EQ(run.dump(1)["level"]["CFRAME"], 2);
    EXPECT_EQ(run.dump(1)["level"]["Score"], good["Score"]);
    EXPECT_TRUE(std::filesystem::exists(data / "Kelmoor_Hollows-01.json.corrupt-1")) << "kept aside";
  }
}

TEST(SavedProgress, ARecordWithoutTheKeysThatDriveNothingStillContinues) {
  TempDir data;
  Json good = savedRecord(data);
  // Contrast the damaged record holding only CFRAME and Score, which is refused: these four keys
  // alone may be absent.
  for (const char* k : {"pot_CLICK_ARR", "SAMEOBJHITVALArr", "HIT_CLIP", "Folwercount"}) good.erase(k);
  std::ofstream(data / "Kelmoor_Hollows-01.json") << good.dump();  // as the first version wrote them, untagged
  std::string script = enterLevel1() + "dump\ntap " + kLevel + "loadbtn\ndump\n";
  ScriptRun run = runScript(script, driverOptions("none", data.path()));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.dump(0)["level"]["store"]["loaded"], "current");
  EXPECT_EQ(run.dump(1)["level"]["CFRAME"], 2);
  EXPECT_FALSE(std::filesystem::exists(data / "Kelmoor_Hollows-01.json.corrupt-1"));
}

// The device lets no file grow (as a full disk does) while it lasts.
class NoRoom {
 public:
  // SIGXFSZ is ignored before the limit drops, since its default action ends the process; ignored,
  // it lets the write fail with an error instead. Only the soft limit changes, so the destructor
  // can raise it again without privileges.
  NoRoom() {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &oldAction_);
    rlimit none = old_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  // Undoes the steps in reverse: the limit goes back first, so no write can raise the signal once
  // its old action returns.
  ~NoRoom() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::sigaction(SIGXFSZ, &oldAction_, nullptr);
  }

 private:
  rlimit old_{};
  struct sigaction oldAction_ {};
};

TEST(SavedProgress, ASaveThatCannotBeWrittenIsInTheLogAndTheDump) {
  TempDir data;
  // Two deactivates give two save attempts, which is why failedWrites must be exactly 2 at the
  // second dump.
  std::string script = enterLevel1() + "tap " + kLevel + "play_btn\nwait 1000\ndeactivate\ndump\nactivate\n" +
                       "wait 1000\ndeactivate\ndump\n";
  ScriptRun run;
  {
    // The limit holds for the whole process, so it covers the run alone and is lifted before any
    // check reports its result.
    NoRoom full;
    run = runScript(script, driverOptions("none", data.path()));
  }
  ASSERT_EQ(run.status, 0);
  Json first = run.dump(0), second = run.dump(1);
  EXPECT_TRUE(first["level"]["store"]["writeFailed"]);
  bool logged = false;
  for (auto& l : first["log"]) logged = logged || l.get<std::string>().find("cannot save") != std::string::npos;
  EXPECT_TRUE(logged) << first["log"];
  EXPECT_EQ(second["level"]["store"]["failedWrites"], 2) << "the next save tried again";
}

TEST(SavedProgress, ADirectoryWhereTheSaveGoesFirstIsClearedAndTheSaveIsMade) {
  TempDir data;
  // Left where an older copy of the game wrote its temporary file: it used to make every
  // save fail.
  std::filesystem::create_directories(data / "Kelmoor_Hollows-01.json.tmp/inside");
  // The subdirectory makes the .tmp directory non-empty, so a plain remove would fail on it; its
  // contents have to go too.
  std::string script = enterLevel1() + "tap " + kLevel + "play_btn\nwait 1000\ndeactivate\ndump\n";
  ScriptRun run = runScript(script, driverOptions("none", data.path()));
  ASSERT_EQ(run.status, 0);
  EXPECT_FALSE(run.dump(0)["level"]["store"]["writeFailed"]);
  EXPECT_FALSE(std::filesystem::exists(data / "Kelmoor_Hollows-01.json.tmp"));
  EXPECT_TRUE(readStore(data.path(), "Kelmoor_Hollows-01").is_object()) << "the save was made";
}

}  // namespace
}  // namespace kh::test
