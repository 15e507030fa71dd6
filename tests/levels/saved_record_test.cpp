// A saved record of each level against damage: every truncation and every single-bit flip
// of its bytes is detected and the previous copy loads instead; and the level's own check
// refuses what play cannot produce (numbers out of range or of the wrong kind, tables of
// another shape) while it takes records without the keys that drive nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level_host.h"
#include "platform/record_codec.h"
#include "platform/record_store.h"

namespace kh::test {
namespace {

// A record of a run under way: items held, flags set, time gone, scene 2.
Json recordOfARun(LevelOnArtHost& h, int seconds) {
  h.play();
  h.give(2);
  h.give(1);
  h.stage.rt.dispatch([&] { h.lc().room().setFlag(3); });
  h.wait(seconds * 1000);
  h.goTo(2);
  h.lc().SAVE_FUN();
  return h.lc().saves().store().all();
}

class SavedRecord : public ::testing::TestWithParam<int> {};

TEST_P(SavedRecord, EveryTruncationAndBitFlipIsDetectedAndThePreviousCopyLoads) {
  LevelOnArtHost before(GetParam()), h(GetParam());
  Json older = recordOfARun(before, 1);
  Json rec = recordOfARun(h, 3);
  ASSERT_NE(older, rec);
  ASSERT_EQ(h.lc().readRecord(rec), "");
  const std::string good = encodeRecord(rec), previous = encodeRecord(older);

  // What a store opened on damaged bytes, with a good previous copy, gives the game.
  auto opened = [&](const std::string& damaged) {
    auto backend = std::make_unique<MemoryRecordBackend>();
    backend->current = damaged;
    backend->previous = previous;
    CheckedStore store(std::move(backend), nullptr);
    return std::pair{store.status().loaded, store.all()};
  };
  auto check = [&](const std::string& damaged, const std::string& what) {
    DecodedRecord d = decodeRecord(damaged);
    if (d.ok) {
      // Only a change that leaves the values as they were may pass (the final newline).
      EXPECT_EQ(d.values, rec) << what;
      return;
    }
    auto [loaded, values] = opened(damaged);
    EXPECT_EQ(loaded, "previous") << what;
    EXPECT_EQ(values, older) << what;
  };
  int passed = 0;
  // Every damage is tried against the codec; a spread of them also through a whole store.
  for (std::size_t n = 0; n < good.size(); ++n) {
    DecodedRecord d = decodeRecord(good.substr(0, n));
    passed += d.ok;
    if (d.ok || n % 17 == 0) check(good.substr(0, n), "cut to " + std::to_string(n) + " bytes");
  }
  EXPECT_LE(passed, 1) << "only the record without its final newline reads";
  for (std::size_t i = 0; i < good.size(); ++i)
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = good;
      flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
      DecodedRecord d = decodeRecord(flipped);
      EXPECT_FALSE(d.ok) << "byte " << i << " bit " << bit;
      if (!d.ok && (i * 8 + bit) % 67 == 0) check(flipped, "byte " + std::to_string(i) + " bit " + std::to_string(bit));
    }
}

TEST_P(SavedRecord, TheLevelRefusesWhatPlayCannotProduceAndTakesWhatDrivesNothingMissing) {
  LevelOnArtHost h(GetParam());
  const Json rec = recordOfARun(h, 2);
  const LevelDef& def = h.lc().def();
  auto deep = [](int n) {
    Json j = 0;
    for (int i = 0; i < n; ++i) j = Json::array({j});
    return j;
  };
  struct Case {
    std::string what;
    std::function<void(Json&)> change;
    bool loads;
  };
  std::vector<Case> cases = {
      {"Score 1e300", [](Json& r) { r["Score"] = 1e300; }, false},
      {"Score 1.5", [](Json& r) { r["Score"] = 1.5; }, false},
      {"Score -7", [](Json& r) { r["Score"] = -7; }, false},
      {"Score 2^31", [](Json& r) { r["Score"] = 2147483648LL; }, false},
      {"Score 2^64-1", [](Json& r) { r["Score"] = 18446744073709551615ULL; }, false},
      {"Score as text", [](Json& r) { r["Score"] = "21"; }, false},
      {"TIMECNT 0", [](Json& r) { r["TIMECNT"] = 0; }, false},
      {"TIMECNT 481", [](Json& r) { r["TIMECNT"] = 481; }, false},
      {"CFRAME 5", [](Json& r) { r["CFRAME"] = 5; }, false},
      {"CFRAME 2.0", [](Json& r) { r["CFRAME"] = 2.0; }, false},
      {"GME_TOPCOUNT past the scene's spots", [&](Json& r) { r["GME_TOPCOUNT"] = def.spots[1] + 1; }, false},
      {"a view open with no scene", [](Json& r) { r["CFRAME"] = 0; r["GME_TOPCOUNT"] = 1; }, false},
      {"HIT_ARR nested 1000 deep", [&](Json& r) { r["HIT_ARR"] = Json::array({"", deep(1000)}); }, false},
      {"HIT_ARR a flag of 2", [](Json& r) { r["HIT_ARR"][1] = 2; }, false},
      {"HIT_ARR one short", [](Json& r) { r["HIT_ARR"].erase(r["HIT_ARR"].size() - 1); }, false},
      {"HIT_ARR two long", [](Json& r) { r["HIT_ARR"].push_back(0); r["HIT_ARR"].push_back(0); }, false},
      {"HIT_ARR without its \"\"", [](Json& r) { r["HIT_ARR"][0] = 0; }, false},
      {"a taken mark of 1.0", [](Json& r) { r["OBJECTTAKE_ARR"][1][1] = 1.0; }, false},
      {"OBJECTTAKE_ARR one short", [](Json& r) { r["OBJECTTAKE_ARR"].erase(1); }, false},
      {"an item the level has not", [&](Json& r) { r["GAME_Arr"].push_back(def.items + 1); }, false},
      {"an item held twice", [](Json& r) { r["GAME_Arr"].push_back(r["GAME_Arr"][0]); }, false},
      {"an item held but not taken", [](Json& r) { r["OBJECTTAKE_ARR"][2][1] = 0; }, false},
      {"a completion mark of 3", [](Json& r) { r["COMPLETE_ARR2"][1] = 3; }, false},
      {"COMPLETE_ARR4 one long", [](Json& r) { r["COMPLETE_ARR4"].push_back(0); }, false},
      {"another corridor", [](Json& r) { r["BTN_Array"][1][0] = 1; }, false},
      {"another item count", [](Json& r) { r["GAME_Total"] = 3; }, false},
      {"an unknown key", [](Json& r) { r["Cheat"] = 1; }, false},
      {"no Score", [](Json& r) { r.erase("Score"); }, false},
      {"no HIT_ARR", [](Json& r) { r.erase("HIT_ARR"); }, false},
      {"no pot_CLICK_ARR", [](Json& r) { r.erase("pot_CLICK_ARR"); }, true},
      {"none of the keys that drive nothing",
       [](Json& r) {
         for (const char* k : {"ZOOM_COMPLETE_ARR1", "ZOOM_COMPLETE_ARR2", "ZOOM_COMPLETE_ARR3", "ZOOM_COMPLETE_ARR4",
                               "ARROW_BTN_ARRAY", "HIT_CLIP", "HITCOUNT", "SAMEOBJHITVALArr", "pot_CLICK_ARR",
                               "MHitArr", "OBJ_HIT_ARR", "Folwercount", "GAME_Total", "BTN_Array", "Btn_Nav_Array",
                               "GME_IN_WIN_ARR", "GME_IN_WIN_OBJ_ARR"})
           r.erase(k);
       },
       true},
      {"a run never started (scene 0)", [](Json& r) { r["CFRAME"] = 0; r["GME_TOPCOUNT"] = 0; }, true},
      {"the largest score", [](Json& r) { r["Score"] = 2147483647; }, true},
  };
  if (GetParam() == 1) cases.push_back({"level 1's late flag 38", [](Json& r) { r["HIT_ARR"].push_back(1); }, true});
  for (const Case& c : cases) {
    Json r = rec;
    c.change(r);
    // As a record of the first version, which carries no checksum, straight to the level.
    std::string why = h.lc().readRecord(r);
    EXPECT_EQ(why.empty(), c.loads) << c.what << ": " << why;
  }
  // A refused record changed nothing of the level.
  ASSERT_EQ(h.lc().readRecord(rec), "");
  Json r = rec;
  r["Score"] = 1e300;
  r["TIMECNT"] = 5;
  EXPECT_NE(h.lc().readRecord(r), "");
  EXPECT_EQ(h.lc().state().TIMECNT, rec["TIMECNT"]);
}

INSTANTIATE_TEST_SUITE_P(Levels, SavedRecord, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
}  // namespace kh::test
