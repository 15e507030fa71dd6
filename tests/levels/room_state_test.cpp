// The level's state as one value: it reads back from its own JSON unchanged, the saved
// record and the driver's dump carry it under the same keys, and a record the game wrote
// before the state was one value still loads and is written back byte for byte the same.
#include <gtest/gtest.h>

#include <string>

#include "levels/level_host.h"
#include "model/record_schema.h"

namespace kh::test {
namespace {

class RoomStateOfEachLevel : public ::testing::TestWithParam<int> {};

TEST_P(RoomStateOfEachLevel, RoundTripsAndIsWhatTheRecordAndTheDumpCarry) {
  LevelOnArtHost h(GetParam());
  h.play();
  h.give(2);
  h.give(1);
  h.stage.rt.dispatch([&] { h.lc().room().setFlag(3); });
  h.wait(2000);
  h.goTo(2);
  const Json state = h.lc().state().toJson();
  ASSERT_EQ(state["CFRAME"], 2);
  ASSERT_EQ(state["GAME_Arr"], Json::array({1, 2}));

  RoomState copy;
  ASSERT_EQ(RoomState::fromJson(state, shapeOf(h.lc().def()), copy), "");
  EXPECT_EQ(copy.toJson(), state);

  h.lc().SAVE_FUN();
  const Json rec = h.lc().saves().store().all();
  const Json dump = h.lc().dumpState();
  for (const std::string& key : RoomState::keys()) {
    EXPECT_EQ(rec[key], state[key]) << "record " << key;
    EXPECT_EQ(dump[key], state[key]) << "dump " << key;
  }

  // Another run of the level takes the record and stands where this one stood.
  LevelOnArtHost other(GetParam());
  other.play();
  ASSERT_EQ(other.lc().readRecord(rec), "");
  EXPECT_EQ(other.lc().state().toJson(), state);
}

INSTANTIATE_TEST_SUITE_P(Levels, RoomStateOfEachLevel, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

// Level 1 after the lamp, the chimes and the low cupboard, saved in scene 3 by the game as
// it was before its state became one value.
const char* const kEarlierLevel1Record = R"({"ARROW_BTN_ARRAY":["LeftBtn","RightBtn","UpBtn","DownBtn"],"BTN_Array":["",[0,1,0,0],[1,1,0,0],
[1,1,0,0],[1,0,0,0]],"Btn_Nav_Array":["",[0,"a2",0,0],["a1","a3",0,0],["a2","a4",0,0],["a3",0,0,
0]],"CFRAME":3,"COMPLETE_ARR1":["",0,0,0,0,0],"COMPLETE_ARR2":["",0,0,0,0,0,0],
"COMPLETE_ARR3":["",0,0,0,0,0],"COMPLETE_ARR4":["",0,0,0,0,0,1],"Folwercount":0,"GAME_Arr":[],
"GAME_Total":17,"GME_ID":0,"GME_IN_WIN_ARR":["",8,11],"GME_IN_WIN_OBJ_ARR":["",[[1],[0]],[[0],
[12]]],"GME_TOPCOUNT":0,"HITCOUNT":0,"HIT_ARR":["",0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,1],"HIT_CLIP":null,"MHitArr":[""],"OBJECTTAKE_ARR":["",["",1],["",0],
["",0],["",0],["",0],["",0],["",0],["",0],["",0],["",0],["",0],["",0],["",0],["",0],["",0],["",
0],["",0]],"OBJ_HIT_ARR":[""],"SAMEOBJHITVALArr":[""],"Score":119,"TIMECNT":463,
"ZOOM_COMPLETE_ARR1":["",[0],[0],[0],[0],[0]],"ZOOM_COMPLETE_ARR2":["",[0],[0],[0],[0],[0],[0]],
"ZOOM_COMPLETE_ARR3":["",[0],[0],[0],[0],[0]],"ZOOM_COMPLETE_ARR4":["",[0],[0],[0],[0],[0],[0]],
"pot_CLICK_ARR":[""]})";

TEST(RoomState, AnEarlierRecordLoadsAndIsWrittenBackTheSame) {
  const Json earlier = Json::parse(kEarlierLevel1Record);
  Level1Host h;
  h.play();
  ASSERT_EQ(h.lc().readRecord(earlier), "");
  const RoomState& s = h.lc().state();
  EXPECT_EQ(s.CFRAME, 3);
  EXPECT_EQ(s.GME_TOPCOUNT, 0);
  EXPECT_TRUE(s.HIT_ARR.on(2) && s.HIT_ARR.on(3) && s.HIT_ARR.on(38));
  EXPECT_FALSE(s.HIT_ARR.on(1));
  EXPECT_TRUE(s.OBJECTTAKE_ARR.taken(1));
  EXPECT_TRUE(s.GAME_Arr.empty()) << "item 1 went into the low cupboard";
  EXPECT_TRUE(s.COMPLETE_ARR4.on(6));
  EXPECT_EQ(s.Score, 119);
  EXPECT_EQ(s.TIMECNT, 463);

  h.lc().SAVE_FUN();
  EXPECT_EQ(h.lc().saves().store().all(), earlier);
}

}  // namespace
}  // namespace kh::test
