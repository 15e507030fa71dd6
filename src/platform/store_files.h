// The file side of saved progress: the few file-system calls the store makes, behind an
// interface so that tests can make any of them fail (no space, an I/O error, a short
// write), and the record files of one store with their write discipline:
//
//   write  <name>.<pid>.json.tmp, fsync it, rename it over <name>.json, fsync the directory
//
// (the temporary name carries the process id, so no two processes share one).
// The previous good record is kept the same way as <name>.json.prev. Only regular files
// are read (no FIFO, device or directory, no symbolic link leading out of the data
// directory), never more than 64 KB.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "record_store.h"

namespace kh {

// POSIX calls, each returning its result or -errno.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // open(2): a descriptor or -errno.
  virtual int open(const std::string& path, int flags, mode_t mode = 0);
  // read(2) / write(2): bytes moved or -errno.
  virtual long read(int fd, void* buf, std::size_t n);
  virtual long write(int fd, const void* buf, std::size_t n);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int fstat(int fd, struct stat* st);
  virtual int lstat(const std::string& path, struct stat* st);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int unlink(const std::string& path);
  // Removes a directory and everything in it (links inside are not followed); 0 or -errno.
  virtual int removeTree(const std::string& path);
  // Creates a directory and its parents; 0 or -errno.
  virtual int makeDirs(const std::string& path);
  // The names in a directory (empty when it cannot be read).
  virtual std::vector<std::string> list(const std::string& dir);
};

// One store's two record files in a data directory.
class FileRecordBackend : public RecordBackend {
 public:
  FileRecordBackend(std::filesystem::path dir, std::filesystem::path file, std::shared_ptr<FileSystem> fs);
  Read read(RecordCopy copy) override;
  bool write(RecordCopy copy, const std::string& bytes, std::string& why) override;
  bool remove(RecordCopy copy, std::string& why) override;
  std::string keepAside(RecordCopy copy) override;
  std::string describe(RecordCopy copy) const override { return pathOf(copy).string(); }
  std::filesystem::path pathOf(RecordCopy copy) const;

 private:
  std::filesystem::path dir_, file_;
  std::shared_ptr<FileSystem> files_;
  FileSystem& fs_;
};

// Removes the temporary files (and directories in their place) a stopped save left in a
// data directory; returns how many. Only for a directory this process holds the lock of.
int removeLeftoverTemps(const std::filesystem::path& dir, FileSystem& fs);

}  // namespace kh
