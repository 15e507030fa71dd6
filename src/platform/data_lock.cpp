/*
 * Takes an flock on a lock file in the data directory and shares it among the claims of this
 * process. A static map, guarded by one mutex, holds a weak pointer to the lock of each directory,
 * while each successful claim holds a strong one. When the last claim goes, HeldLock closes the
 * descriptor and the kernel drops the lock.
 */
#include "data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace kh {

namespace {

// The lock on one directory, open for as long as some claim in this process holds it.
struct HeldLock {
  int fd = -1;
  ~HeldLock() {
    if (fd >= 0) ::close(fd);
  }
};

std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, std::weak_ptr<HeldLock>>& registry() {
  static std::map<std::string, std::weak_ptr<HeldLock>> held;
  return held;
}

// The process id the owner wrote into the lock file, or 0.
long ownerOf(int fd) {
  // One byte less than the buffer is read, so strtol finds a terminating zero. "4312\n" gives
  // 4312, an empty file 0.
  char buf[32] = {};
  long n = ::pread(fd, buf, sizeof buf - 1, 0);
  if (n <= 0) return 0;
  char* end = nullptr;
  long pid = std::strtol(buf, &end, 10);
  return end != buf && pid > 0 ? pid : 0;
}

}  // namespace

DataDirClaim claimDataDir(const std::filesystem::path& dir) {
  DataDirClaim c;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    c.why_ = "cannot make " + dir.string() + ": " + ec.message();
    return c;
  }
  // Different spellings of one directory must give one key. Otherwise a second claim here would
  // open the file anew, and its flock would conflict with this process's own lock.
  std::filesystem::path canonical = std::filesystem::canonical(dir, ec);
  if (ec) canonical = std::filesystem::absolute(dir, ec);
  const std::string key = canonical.string();

  std::lock_guard<std::mutex> guard(registryMutex());
  auto& held = registry();
  if (auto it = held.find(key); it != held.end()) {
    if (auto lock = it->second.lock()) {
      c.state_ = DataDirClaim::State::Held;
      c.hold_ = std::move(lock);
      return c;
    }
    held.erase(it);
  }
  const std::string path = (canonical / kDataDirLockName).string();
  auto lock = std::make_shared<HeldLock>();
  // O_CLOEXEC keeps an executed child from inheriting the descriptor, which would hold the lock
  // after this process ends.
  lock->fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0644);
  if (lock->fd < 0) {
    c.why_ = "cannot open " + path + ": " + std::strerror(errno);
    return c;
  }
  int rc;
  do rc = ::flock(lock->fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    if (errno == EWOULDBLOCK) {
      long pid = ownerOf(lock->fd);
      c.state_ = DataDirClaim::State::Busy;
      c.why_ = "another copy of Kelmoor Hollows" + (pid ? " (process " + std::to_string(pid) + ")" : std::string()) +
               " is already running on the saved progress in " + canonical.string() +
               "; close it first, then start the game again";
    } else {
      c.why_ = "cannot lock " + path + ": " + std::strerror(errno);
    }
    return c;
  }
  // Who holds it, for the message a second copy shows.
  std::string pid = std::to_string(::getpid()) + "\n";
  // Written only once the lock is won, so a refused copy does not overwrite the owner's id.
  if (::ftruncate(lock->fd, 0) == 0) (void)!::pwrite(lock->fd, pid.data(), pid.size(), 0);
  held[key] = lock;
  c.state_ = DataDirClaim::State::Held;
  c.hold_ = std::move(lock);
  return c;
}

}  // namespace kh
