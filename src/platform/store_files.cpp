/*
 * Keeps each named store as a .json file in one data directory, with a .prev file beside it for
 * the previous copy. FileSystem wraps the system calls and reports failure as a negated errno,
 * which FileRecordBackend turns into text for its caller. A save goes to a temporary file that is
 * synced and then renamed over the real one, so a reader finds either the old bytes or the new
 * ones, whole. FileStoreProvider claims the directory before anything else, clears out unfinished
 * saves only when it holds that claim, and then hands out one store per name.
 */
#include "store_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "data_lock.h"
#include "record_codec.h"

namespace kh {

// ---- file-system calls ----

int FileSystem::open(const std::string& path, int flags, mode_t mode) {
  // O_CLOEXEC is added to whatever the caller asks for, so a program started by this process does
  // not inherit the descriptor.
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  return fd < 0 ? -errno : fd;
}
long FileSystem::read(int fd, void* buf, std::size_t n) {
  long r = ::read(fd, buf, n);
  return r < 0 ? -errno : r;
}
long FileSystem::write(int fd, const void* buf, std::size_t n) {
  long r = ::write(fd, buf, n);
  return r < 0 ? -errno : r;
}
int FileSystem::fsync(int fd) { return ::fsync(fd) == 0 ? 0 : -errno; }
int FileSystem::close(int fd) { return ::close(fd) == 0 ? 0 : -errno; }
int FileSystem::fstat(int fd, struct stat* st) { return ::fstat(fd, st) == 0 ? 0 : -errno; }
int FileSystem::lstat(const std::string& path, struct stat* st) { return ::lstat(path.c_str(), st) == 0 ? 0 : -errno; }
int FileSystem::rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : -errno;
}
int FileSystem::unlink(const std::string& path) { return ::unlink(path.c_str()) == 0 ? 0 : -errno; }
int FileSystem::removeTree(const std::string& path) {
  // The error_code overload reports failure without throwing; a path that does not exist is no
  // error and gives 0.
  std::error_code ec;
  std::filesystem::remove_all(path, ec);  // a link inside is removed, never followed
  return ec ? -ec.value() : 0;
}
int FileSystem::makeDirs(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return ec ? -ec.value() : 0;
}
// A directory that cannot be opened gives an empty list, the same as an empty one. The names are
// collected before returning, so a caller may delete entries while walking the result.
std::vector<std::string> FileSystem::list(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
  ::closedir(d);
  return names;
}

// ---- one store's files ----

namespace {

std::string errText(int negErrno) { return std::strerror(-negErrno); }

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The temporary file a save of one copy writes first: named for this process, so that no
// two processes ever write, rename or remove each other's (<name>.<pid>.json.tmp and
// <name>.<pid>.json.prev.tmp).
std::filesystem::path tempFor(const std::filesystem::path& file, RecordCopy copy) {
  std::string name = file.filename().string();
  // With process id 4321, scores.json becomes scores.4321.json.tmp, or scores.4321.json.prev.tmp
  // for the previous copy. removeLeftoverTemps finds these files by their endings, so the two must
  // change together. Staying in the same directory keeps the later rename within one file system.
  if (endsWith(name, ".json")) name.resize(name.size() - 5);
  name += "." + std::to_string(::getpid()) + (copy == RecordCopy::Previous ? ".json.prev.tmp" : ".json.tmp");
  return file.parent_path() / name;
}

// True when a path lies inside a directory (both made canonical).
bool inside(const std::filesystem::path& p, const std::filesystem::path& dir) {
  std::error_code ec;
  // The weak form also accepts a path whose last parts do not exist, so a dangling link can still
  // be judged.
  auto cp = std::filesystem::weakly_canonical(p, ec);
  if (ec) return false;
  auto cd = std::filesystem::weakly_canonical(dir, ec);
  if (ec) return false;
  // Compares whole path components, not characters: for the directory /d/a, the path /d/ab/x
  // differs at "ab" and is outside, while /d/a/x runs through all of the directory's parts and is
  // inside.
  auto [d, pi] = std::mismatch(cd.begin(), cd.end(), cp.begin(), cp.end());
  return d == cd.end();
}

}  // namespace

FileRecordBackend::FileRecordBackend(std::filesystem::path dir, std::filesystem::path file,
                                     std::shared_ptr<FileSystem> fs)
    : dir_(std::move(dir)), file_(std::move(file)), files_(std::move(fs)), fs_(*files_) {}

std::filesystem::path FileRecordBackend::pathOf(RecordCopy copy) const {
  auto p = file_;
  if (copy == RecordCopy::Previous) p += ".prev";
  return p;
}

RecordBackend::Read FileRecordBackend::read(RecordCopy copy) {
  Read r;
  const std::string path = pathOf(copy).string();
  struct stat st {};
  // lstat looks at the link itself; stat would report its target and the link check below would
  // never match.
  int rc = fs_.lstat(path, &st);
  if (rc == -ENOENT || rc == -ENOTDIR) return r;  // Missing
  if (rc < 0) return {Read::Failed, {}, errText(rc)};
  if (S_ISLNK(st.st_mode)) {
    std::error_code ec;
    auto target = std::filesystem::read_symlink(path, ec);
    if (ec) return {Read::Failed, {}, ec.message()};
    // A relative link target counts from the directory holding the link, not from the process's
    // working directory.
    if (target.is_relative()) target = pathOf(copy).parent_path() / target;
    if (!inside(target, dir_)) return {Read::Refused, {}, "is a link out of the data directory"};
  } else if (!S_ISREG(st.st_mode)) {
    return {Read::Refused, {}, "is not a regular file"};
  }
  // Non-blocking so a FIFO put in place between the check and the open cannot hang us.
  int fd = fs_.open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  // Reached when the file vanished after the lstat, or when a link inside the directory points at
  // nothing; both read as missing.
  if (fd == -ENOENT) return r;
  if (fd < 0) return {Read::Failed, {}, errText(fd)};
  struct stat fst {};
  // Checks the type again on the open descriptor, because the open followed any link and the path
  // may have changed since the lstat.
  rc = fs_.fstat(fd, &fst);
  if (rc < 0 || !S_ISREG(fst.st_mode)) {
    fs_.close(fd);
    return rc < 0 ? Read{Read::Failed, {}, errText(rc)} : Read{Read::Refused, {}, "is not a regular file"};
  }
  if (static_cast<std::size_t>(fst.st_size) > RecordLimits::kMaxBytes) {
    fs_.close(fd);
    return {Read::Refused, {}, "is larger than 64 KB"};
  }
  std::string bytes;
  char buf[8192];
  // The file can grow after the fstat, so the size is bounded here as well. The loop stops once
  // the limit is passed, holding at most one 8192-byte buffer too much, and the check after it
  // refuses the result.
  while (bytes.size() <= RecordLimits::kMaxBytes) {
    long n = fs_.read(fd, buf, sizeof buf);
    if (n == -EINTR) continue;
    if (n < 0) {
      fs_.close(fd);
      return {Read::Failed, {}, errText(static_cast<int>(n))};
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  fs_.close(fd);
  if (bytes.size() > RecordLimits::kMaxBytes) return {Read::Refused, {}, "is larger than 64 KB"};
  return {Read::Ok, std::move(bytes), {}};
}

bool FileRecordBackend::write(RecordCopy copy, const std::string& bytes, std::string& why) {
  const std::string path = pathOf(copy).string();
  const std::string tmp = tempFor(file_, copy).string();
  if (int rc = fs_.makeDirs(dir_.string()); rc < 0) {
    why = "cannot make " + dir_.string() + ": " + errText(rc);
    return false;
  }
  // O_TRUNC reuses a leftover file of the same name; O_NOFOLLOW makes the open fail if a link
  // stands there, so its target is not overwritten.
  int fd = fs_.open(tmp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    why = "cannot create " + tmp + ": " + errText(fd);
    return false;
  }
  // Removes the temporary file on every failure up to the rename and leaves the real copy
  // untouched. It reads fd by reference, so it closes the descriptor only while that is still
  // open.
  auto fail = [&](const std::string& what, long rc) {
    why = what + " " + tmp + ": " + (rc < 0 ? errText(static_cast<int>(rc)) : std::string("nothing written"));
    if (fd >= 0) fs_.close(fd);
    fs_.unlink(tmp);
    return false;
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    long n = fs_.write(fd, bytes.data() + done, bytes.size() - done);
    if (n == -EINTR) continue;
    if (n <= 0) return fail("cannot write", n);
    done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the real name on
  // an empty or partial file.
  if (int rc = fs_.fsync(fd); rc < 0) return fail("cannot sync", rc);
  int rc = fs_.close(fd);
  // Marks the descriptor as gone even if close failed, so that fail does not close the number a
  // second time.
  fd = -1;
  if (rc < 0) return fail("cannot close", rc);
  if (rc = fs_.rename(tmp, path); rc < 0) return fail("cannot rename", rc);
  // The rename is only durable once the directory is: sync it too.
  int dfd = fs_.open(dir_.string(), O_RDONLY | O_DIRECTORY);
  // From here on, false means the new bytes are already in place but may not survive a power loss.
  if (dfd < 0) {
    why = "cannot open " + dir_.string() + ": " + errText(dfd);
    return false;
  }
  rc = fs_.fsync(dfd);
  fs_.close(dfd);
  if (rc < 0) {
    why = "cannot sync " + dir_.string() + ": " + errText(rc);
    return false;
  }
  return true;
}

bool FileRecordBackend::remove(RecordCopy copy, std::string& why) {
  const std::string path = pathOf(copy).string();
  int rc = fs_.unlink(path);
  // A copy that is already absent counts as removed.
  if (rc < 0 && rc != -ENOENT) {
    why = "cannot remove " + path + ": " + errText(rc);
    return false;
  }
  if (rc == 0) {
    // Syncing the directory is best effort; the result reports only the unlink.
    int dfd = fs_.open(dir_.string(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
      fs_.fsync(dfd);
      fs_.close(dfd);
    }
  }
  return true;
}

std::string FileRecordBackend::keepAside(RecordCopy copy) {
  const std::string path = pathOf(copy).string();
  struct stat st {};
  // Takes the first free number, since a rename would replace an older kept file: with .corrupt-1
  // and .corrupt-2 present, the copy becomes .corrupt-3. A failed rename ends the search at once.
  for (int n = 1; n < 1000; ++n) {
    std::string aside = path + ".corrupt-" + std::to_string(n);
    if (fs_.lstat(aside, &st) == 0) continue;
    if (fs_.rename(path, aside) == 0) return aside;
    break;
  }
  // It cannot be moved (a read-only directory): leave it; it is refused again next time.
  return path + " (where it is; it could not be moved)";
}

int removeLeftoverTemps(const std::filesystem::path& dir, FileSystem& fs) {
  int removed = 0;
  for (const std::string& name : fs.list(dir.string())) {
    // Both endings are needed, as a name ending in .json.prev.tmp does not end in .json.tmp.
    if (!endsWith(name, ".json.tmp") && !endsWith(name, ".json.prev.tmp")) continue;
    struct stat st {};
    std::string path = (dir / name).string();
    if (fs.lstat(path, &st) < 0) continue;
    // A directory where a temporary file goes would make every save fail: it goes too.
    if ((S_ISDIR(st.st_mode) ? fs.removeTree(path) : fs.unlink(path)) == 0) ++removed;
  }
  return removed;
}

// ---- the provider ----

FileStoreProvider::FileStoreProvider(std::filesystem::path dir, DebugLog* log, FileSystem* files)
    : dir_(std::move(dir)), log_(log),
      files_(files ? std::shared_ptr<FileSystem>(files, [](FileSystem*) {}) : std::make_shared<FileSystem>()),
      claim_(std::make_unique<DataDirClaim>(claimDataDir(dir_))) {
  // A busy claim throws, so no provider exists beside the one that holds the directory. A claim
  // that is neither busy nor held still lets the stores work, but without the clean-up.
  if (claim_->busy()) throw DataDirBusy(claim_->why());
  // Temporary files are only ever another copy's while it runs; with the directory ours,
  // every one left is from a copy that stopped in the middle of a save.
  if (!claim_->held()) {
    if (log_) log_->write("store: " + claim_->why() + "; unfinished saves are left where they are");
    return;
  }
  int n = removeLeftoverTemps(dir_, *files_);
  if (n > 0 && log_) log_->write("store: removed " + std::to_string(n) + " unfinished save(s) from " + dir_.string());
}

FileStoreProvider::~FileStoreProvider() = default;

std::filesystem::path FileStoreProvider::fileFor(const std::string& name) const {
  std::string safe;
  // Slashes and dots become underscores too, which keeps the file inside dir_: "level 1/a" gives
  // level_1_a.json. The cast matters because isalnum is undefined for negative char values.
  for (char c : name) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
  if (safe.empty()) safe = "_";
  return dir_ / (safe + ".json");
}

std::shared_ptr<LocalStore> FileStoreProvider::open(const std::string& name) {
  auto& s = stores_[name];
  // The backend shares ownership of files_. A FileSystem passed in by pointer has a deleter that
  // does nothing, so its owner must keep it alive as long as any store uses it.
  if (!s) s = std::make_shared<CheckedStore>(std::make_unique<FileRecordBackend>(dir_, fileFor(name), files_), log_);
  return s;
}

void FileStoreProvider::setAside(const std::string& name, const std::string& why) { open(name)->setAside(why); }

}  // namespace kh
