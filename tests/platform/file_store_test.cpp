// The file-backed local store: what a flush leaves on disk, how a crash, a damaged file
// or a failing disk is survived; and which links may be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>

#include "platform/data_lock.h"
#include "platform/record_codec.h"
#include "platform/services.h"
#include "platform/stores.h"
#include "platform/store_files.h"
#include "support/temp_dir.h"

namespace kh {
namespace {

namespace fs = std::filesystem;

// The record's file name is this plus ".json". The same name with the process id added, as in
// Kelmoor_Hollows-01.<pid>.json.tmp, is where a save is first written.
const char* kStore = "Kelmoor_Hollows-01";

// Each test gets its own empty directory and log. Providers made here hold a pointer to that log,
// and several may be alive at once because claims on a directory are shared within one process.
class FileStore : public ::testing::Test {
 protected:
  test::TempDir dir;
  DebugLog log{false};

  // A provider as the game makes one at start-up: a fresh one per app run.
  FileStoreProvider provider() { return FileStoreProvider(dir.path(), &log); }
  // This is more than a lookup: it constructs a provider, which clears leftover temporary files in
  // the directory. A test that plants such files must take its path before planting them, or the
  // call sweeps them away early.
  fs::path file() { return provider().fileFor(kStore); }
  // The lock file is left out because a provider puts it there whether or not anything is saved.
  // Directory order is unspecified, so the names are sorted to compare with a fixed list; "x.json"
  // sorts before "x.json.prev".
  std::vector<fs::path> filesOnDisk() {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir.path()))
      if (e.path().filename() != kDataDirLockName) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
};

// Reads the bytes without going through a store, so a test sees what was really written. A record
// that does not decode comes back as null, which equals none of the expected objects.
Json onDisk(const fs::path& p) {
  DecodedRecord r = decodeRecord(test::TempDir::read(p));
  return r.ok ? r.values : Json(nullptr);
}

// Appends to the file name itself with no separator, unlike operator/: "x.json" and ".prev" give
// "x.json.prev".
fs::path withSuffix(fs::path p, const std::string& suffix) {
  p += suffix;
  return p;
}

TEST_F(FileStore, FlushWritesACheckedRecordKeepsThePreviousOneAndTheNextRunReadsIt) {
  // Holds a null, an empty string and nested arrays so that each must survive the encoding. The
  // comparison is made on the whole object, because get() also answers null for a key that is
  // missing and could not show that "none" was kept.
  const Json values = {{"Score", 21}, {"TIMECNT", 477}, {"name", "lamp"}, {"none", nullptr},
                       {"HIT_ARR", {"", 0, 1, {2, {3, nullptr}}}}};
  {
    auto p = provider();
    auto s = p.open(kStore);
    EXPECT_FALSE(s->hasData());
    EXPECT_EQ(s->status().loaded, "new");
    for (auto& [k, v] : values.items()) s->set(k, v);
    EXPECT_FALSE(fs::exists(file())) << "nothing is written before a flush";
    ASSERT_TRUE(s->flush());
    std::string bytes = test::TempDir::read(file());
    // rfind with position 0 matches at the start or not at all, so this pins the header's fields
    // and their order while leaving the checksum's value open.
    EXPECT_EQ(bytes.rfind("{\"format\":\"kelmoor-record\",\"version\":2,\"crc32\":\"", 0), 0u) << bytes;
    EXPECT_EQ(onDisk(file()), values);
    EXPECT_EQ(filesOnDisk(), std::vector<fs::path>{file().filename()}) << "no temporary file left behind";

    // A second flush replaces the file as a whole; the first record becomes the previous copy.
    s->clear();
    s->set("Score", 3);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(onDisk(file()), (Json{{"Score", 3}}));
    EXPECT_EQ(onDisk(withSuffix(file(), ".prev")), values);
    EXPECT_EQ(filesOnDisk(), (std::vector<fs::path>{file().filename(), withSuffix(file(), ".prev").filename()}));
  }
  // The provider is a temporary that is gone after this statement, yet the store is cleared and
  // flushed further down. A store therefore has to keep working once its provider has been
  // destroyed.
  auto s = provider().open(kStore);
  EXPECT_EQ(s->status().loaded, "current");
  EXPECT_EQ(s->get("Score"), 3);
  // The second record was saved after a clear, so a key found here would mean that values of the
  // previous copy had been mixed in.
  EXPECT_TRUE(s->get("HIT_ARR").is_null());
  EXPECT_TRUE(log.all().empty());

  // Clearing the store clears both copies.
  s->clear();
  ASSERT_TRUE(s->flush());
  EXPECT_TRUE(filesOnDisk().empty());
  EXPECT_FALSE(provider().open(kStore)->hasData());
}

TEST_F(FileStore, RecordsOfTheFirstVersionStillLoad) {
  // The first version is a bare object of values, with no format, version or checksum around it.
  // It must load as "current" with an empty log, not be set aside as damaged.
  dir.write(file().filename().string(), "{\"Score\": 40, \"HIT_ARR\": [\"\", 0, 1]}\n");
  auto s = provider().open(kStore);
  EXPECT_EQ(s->status().loaded, "current");
  EXPECT_EQ(s->get("Score"), 40);
  EXPECT_TRUE(log.all().empty());
}

TEST_F(FileStore, LeftoverTemporaryFilesFromAStopAreRemovedAtStart) {
  {
    auto p = provider();
    auto s = p.open(kStore);
    s->set("Score", 40);
    ASSERT_TRUE(s->flush());
  }
  // The app died while writing its next save: half temporary files beside the good one.
  fs::path tmp = withSuffix(file(), ".tmp"), prevTmp = withSuffix(file(), ".prev.tmp");
  // The path was worked out before this write, since asking file() for it afterwards would already
  // remove the planted file.
  dir.write(tmp.filename().string(), "{\"format\":\"kelmoor-record\",\"version\":2,\"crc");
  dir.write(prevTmp.filename().string(), "");
  // Belongs to a store this test never opens, so its removal shows that the clearing goes by
  // directory and not by the store being opened.
  dir.write("Kelmoor_Hollows-02.json.tmp", "{");
  dir.write("notes.tmp", "not ours");

  // Constructing the provider does the clearing; the checks come before open() to show that no
  // store is needed for it.
  auto p = provider();
  EXPECT_FALSE(fs::exists(tmp));
  EXPECT_FALSE(fs::exists(prevTmp));
  EXPECT_FALSE(fs::exists(dir / "Kelmoor_Hollows-02.json.tmp"));
  EXPECT_TRUE(fs::exists(dir / "notes.tmp")) << "only the store's own temporary files go";
  auto s = p.open(kStore);
  EXPECT_EQ(s->get("Score"), 40) << "the last complete save counts";
  s->set("Score", 42);
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(provider().open(kStore)->get("Score"), 42);
}

TEST_F(FileStore, DirectoriesWhereTemporaryFilesGoAreClearedAtStartAndSavingWorks) {
  // Left by hand or by an old copy: directories under every temporary name a save uses.
  const std::string ours = std::string(kStore) + "." + std::to_string(::getpid());
  // Covers the names without a process id and the ones this process will use itself. If one of the
  // latter stayed a directory, the save could not create its temporary file there.
  for (std::string name : {std::string(kStore) + ".json.tmp", std::string(kStore) + ".json.prev.tmp",
                           ours + ".json.tmp", ours + ".json.prev.tmp"}) {
    // The directories are not empty, so removing them takes a recursive delete; a plain unlink or
    // rmdir would fail.
    fs::create_directories(dir / (name + "/inner"));
    dir.write(name + "/inner/file", "x");
  }
  auto p = provider();
  auto s = p.open(kStore);
  // Two saves are needed to reach both names: the first has no earlier record to copy, so
  // ".prev.tmp" comes into use with the second.
  for (int score : {7, 8}) {
    s->set("Score", score);
    ASSERT_TRUE(s->flush()) << s->status().lastError;
  }
  EXPECT_EQ(filesOnDisk(), (std::vector<fs::path>{file().filename(), withSuffix(file(), ".prev").filename()}));
  EXPECT_EQ(provider().open(kStore)->get("Score"), 8);
}

// Where each save's temporary file went.
class WatchedFiles : public FileSystem {
 public:
  int open(const std::string& path, int flags, mode_t mode) override {
    // Opens without O_CREAT, such as those for reading, are passed on unrecorded, which leaves
    // just the files a save makes.
    if (flags & O_CREAT) created.push_back(fs::path(path).filename().string());
    return FileSystem::open(path, flags, mode);
  }
  std::vector<std::string> created;
};

TEST_F(FileStore, TemporaryFilesAreNamedForTheProcessThatWritesThem) {
  WatchedFiles files;
  // The provider keeps a pointer to files, which is declared first so that it is destroyed last.
  FileStoreProvider p(dir.path(), &log, &files);
  auto s = p.open(kStore);
  s->set("Score", 1);
  ASSERT_TRUE(s->flush());
  s->set("Score", 2);
  ASSERT_TRUE(s->flush());
  const std::string ours = std::string(kStore) + "." + std::to_string(::getpid());
  // The order counts: the first save makes one file, while the second writes the previous copy
  // before the new record, giving three names in all.
  EXPECT_EQ(files.created, (std::vector<std::string>{ours + ".json.tmp", ours + ".json.prev.tmp", ours + ".json.tmp"}));
}

// What the game may find where its record should be.
struct Damage {
  const char* what;
  // Puts the damage at the given path, which must still be free: the link, FIFO and directory
  // cases create a new entry there.
  std::function<void(test::TempDir&, const fs::path&)> make;
};

std::vector<Damage> damages() {
  // The text is captured by value because the returned function is called after damages() and its
  // local strings have gone.
  auto text = [](std::string t) {
    return [t](test::TempDir& d, const fs::path& f) { d.write(f.filename().string(), t); };
  };
  std::string good = encodeRecord(Json{{"Score", 99}});
  std::string flipped = good;
  // Flipping the lowest bit turns '9' (0x39) into '8' (0x38), so the text is still well-formed
  // JSON with a plausible score, and it takes the checksum to notice. The offset counts from the
  // end, so it depends on how the encoder closes a record.
  flipped[flipped.size() - 5] ^= 0x01;  // a digit of the score
  std::string deep(100000, '[');
  return {
      {"truncated", text(good.substr(0, good.size() / 2))},
      {"a bit flipped", text(flipped)},
      {"not JSON", text("Score=21\n")},
      {"not an object", text("[\"\", 0, 1]")},
      {"empty", text("")},
      {"another version", text("{\"format\":\"kelmoor-record\",\"version\":3,\"crc32\":\"0\",\"values\":{}}")},
      {"duplicate keys", text("{\"Score\": 1, \"Score\": 2}")},
      {"nested 100000 deep", text("{\"HIT_ARR\":" + deep + "}")},
      {"larger than 64 KB", text("{\"pad\":\"" + std::string(70000, 'x') + "\"}")},
      {"a link to /dev/zero", [](test::TempDir&, const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
      {"a link out of the data directory",
       [](test::TempDir& d, const fs::path& f) {
         fs::path outside = d.path().parent_path() / (d.path().filename().string() + "-outside.json");
         // The content is a valid first-version record, so the refusal has to come from where the
         // link leads and not from what it holds.
         std::ofstream(outside) << "{\"Score\": 5}";
         fs::create_symlink(outside, f);
       }},
      {"a FIFO", [](test::TempDir&, const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a directory", [](test::TempDir&, const fs::path& f) { fs::create_directory(f); }},
  };
}

TEST_F(FileStore, DamagedRecordIsKeptAsideReportedAndThePreviousCopyOrNothingLoads) {
  for (bool withPrevious : {false, true}) {
    for (const Damage& d : damages()) {
      SCOPED_TRACE(std::string(d.what) + (withPrevious ? ", with a previous copy" : ", alone"));
      test::TempDir fresh;
      DebugLog flog{false};
      // This provider supplies the path and is built before the damage is done; the one named
      // again stands for the next start, which finds it.
      FileStoreProvider p(fresh.path(), &flog);
      fs::path f = p.fileFor(kStore);
      if (withPrevious) fresh.write(withSuffix(f, ".prev").filename().string(), encodeRecord(Json{{"Score", 14}}));
      d.make(fresh, f);

      FileStoreProvider again(fresh.path(), &flog);
      auto s = again.open(kStore);
      if (withPrevious) {
        EXPECT_EQ(s->status().loaded, "previous");
        // Compares all the values, so anything carried over from the damaged record would show.
        EXPECT_EQ(s->all(), (Json{{"Score", 14}}));
      } else {
        EXPECT_EQ(s->status().loaded, "new");
        EXPECT_FALSE(s->hasData());
      }
      // Kept, not deleted, and reported with both names.
      fs::path aside = withSuffix(f, ".corrupt-1");
      // symlink_status looks at the entry itself without following it. For the link cases it is
      // the link that must have moved aside, whatever its target.
      EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
      EXPECT_FALSE(fs::exists(fs::symlink_status(f)));
      ASSERT_FALSE(flog.all().empty());
      EXPECT_NE(flog.all().front().find(f.string()), std::string::npos) << flog.all().front();
      EXPECT_NE(flog.all().front().find(aside.string()), std::string::npos) << flog.all().front();

      // The game goes on and saves again.
      s->set("Score", 77);
      ASSERT_TRUE(s->flush());
      EXPECT_EQ(FileStoreProvider(fresh.path(), &flog).open(kStore)->get("Score"), 77);
    }
  }
}

TEST_F(FileStore, ALinkInsideTheDataDirectoryIsFollowed) {
  dir.write("real.json", encodeRecord(Json{{"Score", 8}}));
  // A relative target is resolved from the link's own directory, so this stays inside the data
  // directory, unlike the outside link among the damages.
  fs::create_symlink("real.json", file());
  EXPECT_EQ(provider().open(kStore)->get("Score"), 8);
}

TEST_F(FileStore, TheGameCanRefuseALoadedRecordAndFallBackToThePreviousThenToNothing) {
  {
    auto p = provider();
    auto s = p.open(kStore);
    s->set("Score", 1);
    ASSERT_TRUE(s->flush());
    s->set("Score", 2);
    ASSERT_TRUE(s->flush());
  }
  auto p = provider();
  auto s = p.open(kStore);
  EXPECT_EQ(s->get("Score"), 2);
  // The result tells whether a record is left to play from. With 2 as current and 1 as previous,
  // the first refusal sets 2 aside and loads 1; the second sets 1 aside too and returns false with
  // an empty store.
  EXPECT_TRUE(s->fallBack("is damaged (bad Score)"));
  EXPECT_EQ(s->status().loaded, "previous");
  EXPECT_EQ(s->get("Score"), 1);
  EXPECT_FALSE(s->fallBack("is damaged (bad Score)"));
  EXPECT_EQ(s->status().loaded, "new");
  EXPECT_FALSE(s->hasData());
  EXPECT_TRUE(fs::exists(withSuffix(file(), ".corrupt-1")));
  EXPECT_TRUE(fs::exists(withSuffix(file(), ".prev.corrupt-1")));
}

// File-system calls that fail on demand: the n-th call of an operation, on paths ending in
// a given tail, returns an error (or writes only part of what it was given).
class FaultyFiles : public FileSystem {
 public:
  // One operation fails at a time. "short" and "dirsync" are not calls of their own: they are a
  // write that stops halfway and an fsync of the directory.
  std::string op;          // "open", "write", "short", "fsync", "close", "rename", "dirsync", "unlink"
  std::string tail;        // the path must end so ("" any)
  int err = ENOSPC;
  bool armed = false;
  int open(const std::string& path, int flags, mode_t mode) override {
    // Failures are returned as a negative errno value, and the real call is not made, so a failed
    // open leaves no file behind.
    if (hit("open", path)) return -err;
    int fd = FileSystem::open(path, flags, mode);
    // write, fsync and close are given just a descriptor, so its path is remembered here for
    // matching against the tail.
    if (fd >= 0) paths_[fd] = path;
    return fd;
  }
  long write(int fd, const void* buf, std::size_t n) override {
    if (hit("write", paths_[fd])) return -err;
    if (hit("short", paths_[fd])) {
      // Writes half, say 50 of 100 bytes, and reports that count as a real short write would.
      // Switching op makes the call for the remainder fail, so a writer that took the first count
      // for success would be caught with half a record.
      long w = FileSystem::write(fd, buf, n / 2);
      op = "write";  // the rest fails
      return w;
    }
    return FileSystem::write(fd, buf, n);
  }
  int fsync(int fd) override {
    // Files and the directory are synced through the same call; telling them apart by path lets
    // each fail separately. dirName must be set for this.
    bool dir = paths_[fd] == dirName;
    if (hit(dir ? "dirsync" : "fsync", paths_[fd])) return -err;
    return FileSystem::fsync(fd);
  }
  int close(int fd) override {
    std::string p = paths_[fd];
    // Descriptor numbers are reused, so a stale entry would give a later file the wrong path. The
    // real close is still made before an error is reported, so no descriptor leaks.
    paths_.erase(fd);
    int rc = FileSystem::close(fd);
    return hit("close", p) ? -err : rc;
  }
  int rename(const std::string& from, const std::string& to) override {
    // Matched on the destination: ".json" stops the replacing of the current record, ".prev" that
    // of the previous copy.
    return hit("rename", to) ? -err : FileSystem::rename(from, to);
  }
  int unlink(const std::string& path) override { return hit("unlink", path) ? -err : FileSystem::unlink(path); }
  std::string dirName;

 private:
  bool hit(const char* what, const std::string& path) {
    // The length test keeps the subtraction from wrapping when the path is shorter than the tail.
    // A name ending in ".json.prev.tmp" does not match ".json.tmp", so the two temporary files can
    // be failed independently.
    return armed && op == what && (tail.empty() || (path.size() >= tail.size() &&
                                                    path.compare(path.size() - tail.size(), tail.size(), tail) == 0));
  }
  std::map<int, std::string> paths_;
};

TEST_F(FileStore, AFailedWriteKeepsBothCopiesIsReportedAndTheNextSaveTriesAgain) {
  struct Case {
    const char* op;
    const char* tail;
    int err;
  };
  const Case cases[] = {
      {"open", ".json.tmp", ENOSPC},     {"open", ".json.tmp", EROFS},  {"write", ".json.tmp", ENOSPC},
      {"short", ".json.tmp", EIO},       {"fsync", ".json.tmp", EIO},   {"close", ".json.tmp", EIO},
      {"rename", ".json", EIO},          {"open", ".prev.tmp", ENOSPC}, {"write", ".prev.tmp", EIO},
      {"rename", ".prev", EIO},          {"dirsync", "", EIO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " " + c.tail + " " + std::strerror(c.err));
    test::TempDir fresh;
    DebugLog flog{false};
    FaultyFiles files;
    files.dirName = fresh.path().string();
    FileStoreProvider p(fresh.path(), &flog, &files);
    auto s = p.open(kStore);
    // Two good saves first, so that a current record (2) and a previous one (1) both exist to be
    // lost when the third fails.
    s->set("Score", 1);
    ASSERT_TRUE(s->flush());
    s->set("Score", 2);
    ASSERT_TRUE(s->flush());
    fs::path f = p.fileFor(kStore);

    files.op = c.op;
    files.tail = c.tail;
    files.err = c.err;
    // Armed only now, so the saves above went through untouched.
    files.armed = true;
    s->set("Score", 3);
    EXPECT_FALSE(s->flush());
    EXPECT_TRUE(s->status().writeFailed);
    EXPECT_EQ(s->status().failedWrites, 1);
    ASSERT_FALSE(flog.all().empty());
    EXPECT_NE(flog.all().back().find("cannot save"), std::string::npos) << flog.all().back();
    EXPECT_NE(flog.all().back().find(std::strerror(c.err)), std::string::npos) << flog.all().back();
    files.armed = false;

    // Nothing half-written is left, and the record on disk is the last good one, with a
    // whole previous copy beside it.
    for (auto& e : fs::directory_iterator(fresh.path()))
      EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
    {
      // Uses the real file system. It must come after the search for ".tmp" names, because
      // constructing a provider clears such files and would hide what the failed save left.
      FileStoreProvider reread(fresh.path(), &flog);
      auto r = reread.open(kStore);
      EXPECT_EQ(r->status().loaded, "current");
      EXPECT_EQ(r->get("Score"), 2);
    }
    // Either score is right, depending on how far the save got: a failure on ".prev.tmp" leaves 1,
    // while a later one may come when the current 2 has already been copied. The default 0 fails
    // the check if there is no score.
    int previous = onDisk(withSuffix(f, ".prev")).value("Score", 0);
    EXPECT_TRUE(previous == 1 || previous == 2) << previous;

    // The next save tries again and succeeds.
    ASSERT_TRUE(s->flush());
    EXPECT_FALSE(s->status().writeFailed);
    EXPECT_EQ(onDisk(f)["Score"], 3);
  }
}

TEST_F(FileStore, StoresAreSeparateFilesAndNamesStayInsideTheDirectory) {
  auto p = provider();
  // The returned store is not kept, so the flush below saves this value only because open() hands
  // back the same store for the same name.
  p.open("Kelmoor_Hollows-01")->set("n", 1);
  p.open("Kelmoor_Hollows-02")->set("n", 2);
  EXPECT_EQ(p.open("Kelmoor_Hollows-01"), p.open("Kelmoor_Hollows-01")) << "the same name gives the same store";
  ASSERT_TRUE(p.open("Kelmoor_Hollows-01")->flush());
  ASSERT_TRUE(p.open("Kelmoor_Hollows-02")->flush());
  EXPECT_EQ(provider().open("Kelmoor_Hollows-02")->get("n"), 2);
  // Comparing the parent catches a name used unchanged: "../escape" would give a parent ending in
  // "..", and "a/b" one ending in "a".
  for (const char* name : {"../escape", "a/b", ""}) EXPECT_EQ(p.fileFor(name).parent_path(), dir.path()) << name;
}

TEST(SafeLink, OnlyPlainHttpAndHttpsLinks) {
  struct Case {
    // A std::string and not a char pointer, because one case has a NUL inside it: 20 characters of
    // address, the NUL and an x make the length 22 given there.
    std::string url;
    bool ok;
  };
  // Refused are other schemes, a missing scheme, and a blank or control character at any place,
  // DEL (0x7f) included.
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
  // The refused file link must be absent from the record as well as having returned false.
  EXPECT_EQ(app.take(), std::vector<std::string>{"https://example.org/"});
}

}  // namespace
}  // namespace kh
