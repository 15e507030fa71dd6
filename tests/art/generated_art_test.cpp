// The art the build generates loads, and carries what the code relies on.
#include <gtest/gtest.h>

#include "art/art_loader.h"

namespace kh {
namespace {

TEST(GeneratedArt, LoadsAndHasWhatTheDemoStageUses) {
  std::shared_ptr<SymbolLibrary> lib;
  ASSERT_NO_THROW(lib = loadArtDir(KH_TEST_ART_DIR));
  EXPECT_EQ(lib->stageWidth, 800);
  EXPECT_EQ(lib->stageHeight, 480);

  ArtCheck check(*lib);
  check.children("Demo", "1", {"lamp", "box"})
      .minFrames("DemoLamp", 2)
      .labels("DemoBox", {"opening"})
      .minFrames("DemoBox", 2);
  EXPECT_TRUE(check.ok()) << check.report();
}

}  // namespace
}  // namespace kh
