// The file-backed local store: what a flush leaves on disk, how a crash or a damaged
// file is survived; and which links may be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services.h"
#include "support/temp_dir.h"

namespace kh {
namespace {

namespace fs = std::filesystem;

const char* kStore = "Kelmoor_Hollows-01";

class FileStore : public ::testing::Test {
 protected:
  test::TempDir dir;
  DebugLog log{false};

  // A provider as the game makes one at start-up: a fresh one per app run.
  FileStoreProvider provider() { return FileStoreProvider(dir.path(), &log); }
  fs::path file() { return provider().fileFor(kStore); }
  std::vector<fs::path> filesOnDisk() {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir.path())) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(FileStore, FlushWritesTheValuesAndTheNextRunReadsThem) {
  const Json values = {{"Score", 21}, {"TIMECNT", 477}, {"name", "lamp"}, {"none", nullptr},
                       {"HIT_ARR", {"", 0, 1, {2, {3, nullptr}}}}};
  {
    auto p = provider();
    auto s = p.open(kStore);
    EXPECT_FALSE(s->hasData());
    for (auto& [k, v] : values.items()) s->set(k, v);
    EXPECT_FALSE(fs::exists(file())) << "nothing is written before a flush";
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(Json::parse(test::TempDir::read(file())), values);
    EXPECT_EQ(filesOnDisk(), std::vector<fs::path>{file().filename()}) << "no temporary file left behind";

    // A second flush replaces the file as a whole.
    s->clear();
    s->set("Score", 3);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(Json::parse(test::TempDir::read(file())), (Json{{"Score", 3}}));
  }
  auto s = provider().open(kStore);
  EXPECT_TRUE(s->hasData());
  EXPECT_EQ(s->get("Score"), 3);
  EXPECT_TRUE(s->get("HIT_ARR").is_null());
  EXPECT_TRUE(log.all().empty());
}

TEST_F(FileStore, LeftoverTemporaryFileFromACrashDoesNotBreakTheNextRun) {
  {
    auto p = provider();
    auto s = p.open(kStore);
    s->set("Score", 40);
    ASSERT_TRUE(s->flush());
  }
  // The app died while writing its next save: half a temporary file beside the good one.
  fs::path tmp = file();
  tmp += ".tmp";
  dir.write(tmp.filename().string(), "{\"Score\": 41, \"HIT_A");

  auto p = provider();
  auto s = p.open(kStore);
  EXPECT_EQ(s->get("Score"), 40) << "the last complete save counts";
  EXPECT_TRUE(log.all().empty()) << log.all().front();
  s->set("Score", 42);
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(provider().open(kStore)->get("Score"), 42);
  EXPECT_FALSE(fs::exists(tmp));
}

TEST_F(FileStore, DamagedFileIsMovedAsideReportedAndTheStoreStartsEmpty) {
  struct Case {
    const char* what;
    const char* content;
  };
  const Case cases[] = {
      {"truncated", "{\"Score\": 21, \"HIT_ARR\": [\"\", 0, 1"},
      {"not JSON", "Score=21\n"},
      {"not an object", "[\"\", 0, 1]"},
      {"empty", ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ++n;
    dir.write(file().filename().string(), c.content);
    std::size_t logged = log.all().size();

    auto p = provider();
    auto s = p.open(kStore);
    EXPECT_FALSE(s->hasData());
    EXPECT_EQ(s->all(), Json::object());

    // Kept, not deleted, under a name that does not overwrite an earlier one.
    fs::path aside = file();
    aside += ".corrupt-" + std::to_string(n);
    EXPECT_FALSE(fs::exists(file()));
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(test::TempDir::read(aside), c.content);

    ASSERT_EQ(log.all().size(), logged + 1) << "reported once";
    EXPECT_NE(log.all().back().find(file().string()), std::string::npos) << log.all().back();
    EXPECT_NE(log.all().back().find(aside.string()), std::string::npos) << log.all().back();

    // The game goes on and saves again.
    s->set("Score", n);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(provider().open(kStore)->get("Score"), n);
    fs::remove(file());
  }
}

TEST_F(FileStore, StoresAreSeparateFilesAndNamesStayInsideTheDirectory) {
  auto p = provider();
  p.open("Kelmoor_Hollows-01")->set("n", 1);
  p.open("Kelmoor_Hollows-02")->set("n", 2);
  EXPECT_EQ(p.open("Kelmoor_Hollows-01"), p.open("Kelmoor_Hollows-01")) << "the same name gives the same store";
  ASSERT_TRUE(p.open("Kelmoor_Hollows-01")->flush());
  ASSERT_TRUE(p.open("Kelmoor_Hollows-02")->flush());
  EXPECT_EQ(provider().open("Kelmoor_Hollows-02")->get("n"), 2);
  for (const char* name : {"../escape", "a/b", ""}) EXPECT_EQ(p.fileFor(name).parent_path(), dir.path()) << name;
}

TEST(SafeLink, OnlyPlainHttpAndHttpsLinks) {
  struct Case {
    std::string url;
    bool ok;
  };
  const Case cases[] = {
      {"https://example.org/walkthrough?level=2", true},
      {"http://example.org/privacy", true},
      {"ftp://example.org/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.org", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--help", false},
      {"https://example.org/\t", false},
      {std::string("https://example.org/\0x", 22), false},
      {"https://example.org/\x7f", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSafeLink(c.url), c.ok) << c.url;

  // The scripted app records only what it accepts.
  ScriptedApp app;
  EXPECT_FALSE(app.openUrl("file:///etc/passwd"));
  EXPECT_TRUE(app.openUrl("https://example.org/"));
  EXPECT_EQ(app.take(), std::vector<std::string>{"https://example.org/"});
}

}  // namespace
}  // namespace kh
