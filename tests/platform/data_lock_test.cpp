// One running copy owns a data directory: a second process is refused while the first
// runs, told which process holds it, and none of the first copy's files are touched; once
// the first has gone the directory is free again and its leftovers are cleared.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/data_lock.h"
#include "platform/services.h"
#include "platform/stores.h"
#include "support/temp_dir.h"

namespace kh {
namespace {

// Another copy of the game: a child process that takes the directory's lock as a copy of
// the game does (a fresh process: a forked child would share this one's lock) and holds it
// until released.
class OtherCopy {
 public:
  explicit OtherCopy(const std::filesystem::path& dir) {
    int ready[2], hold[2];
    if (::pipe(ready) != 0 || ::pipe(hold) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(hold[1]);
      std::filesystem::create_directories(dir);
      int fd = ::open((dir / kDataDirLockName).c_str(), O_RDWR | O_CREAT, 0644);
      bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
      if (held) {
        std::string pid = std::to_string(::getpid()) + "\n";
        (void)!::ftruncate(fd, 0);
        (void)!::pwrite(fd, pid.data(), pid.size(), 0);
      }
      char ok = held ? 'y' : 'n';
      (void)!::write(ready[1], &ok, 1);
      char x;
      (void)!::read(hold[0], &x, 1);  // until the parent closes its end
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    release_ = hold[1];
    char ok = 0;
    held_ = ::read(ready[0], &ok, 1) == 1 && ok == 'y';
    ::close(ready[0]);
  }
  ~OtherCopy() { stop(); }
  void stop() {
    if (pid_ <= 0) return;
    ::close(release_);
    int st = 0;
    ::waitpid(pid_, &st, 0);
    pid_ = -1;
  }
  bool held() const { return held_; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool held_ = false;
};

TEST(DataDirLock, ASecondCopyIsRefusedWhileTheFirstRunsAndMayStartOnceItHasGone) {
  test::TempDir dir;
  OtherCopy first(dir.path() / "saves");  // the directory does not exist yet: it is made
  ASSERT_TRUE(first.held());
  // The first copy is in the middle of a save.
  const std::string itsTemp = "Kelmoor_Hollows-01." + std::to_string(first.pid()) + ".json.tmp";
  dir.write("saves/" + itsTemp, "{\"format\":\"kelmoor-record\"");

  DataDirClaim second = claimDataDir(dir.path() / "saves");
  EXPECT_TRUE(second.busy());
  EXPECT_NE(second.why().find("another copy of Kelmoor Hollows (process " + std::to_string(first.pid()) + ")"),
            std::string::npos) << second.why();
  DebugLog log{false};
  EXPECT_THROW(FileStoreProvider(dir.path() / "saves", &log), DataDirBusy);
  EXPECT_TRUE(std::filesystem::exists(dir / ("saves/" + itsTemp))) << "a running copy's save is left alone";

  first.stop();
  FileStoreProvider now(dir.path() / "saves", &log);
  EXPECT_FALSE(std::filesystem::exists(dir / ("saves/" + itsTemp))) << "a stopped copy's unfinished save is cleared";
  auto s = now.open("Kelmoor_Hollows-01");
  s->set("Score", 5);
  EXPECT_TRUE(s->flush());
  // And now this process owns it: another one is refused.
  OtherCopy third(dir.path() / "saves");
  EXPECT_FALSE(third.held());
}

TEST(DataDirLock, ClaimsOfOneProcessShareTheLockUntilTheLastGoes) {
  test::TempDir dir;
  {
    DataDirClaim a = claimDataDir(dir.path());
    DataDirClaim b = claimDataDir(dir.path() / "." );  // the same directory by another name
    EXPECT_TRUE(a.held());
    EXPECT_TRUE(b.held());
    EXPECT_EQ(test::TempDir::read(dir / kDataDirLockName), std::to_string(::getpid()) + "\n");
    OtherCopy other(dir.path());
    EXPECT_FALSE(other.held());
  }
  OtherCopy other(dir.path());
  EXPECT_TRUE(other.held()) << "released with the last claim";
}

TEST(DataDirLock, NoLockWhereNoneCanBeTakenAndThePlayGoesOn) {
  test::TempDir dir;
  dir.write("file", "x");
  DataDirClaim c = claimDataDir(dir / "file");  // a file where the directory should be
  EXPECT_EQ(c.state(), DataDirClaim::State::Unavailable);
  EXPECT_FALSE(c.why().empty());
}

}  // namespace
}  // namespace kh
