// A local store whose record is checked: it keeps the record's bytes (record_codec.h) in
// two copies, the current one and the previous good one, on some backend (files on the
// desktop, the browser's storage on the web). Opening it loads the current copy, or the
// previous one when the current fails its check, or nothing (a new game); the game may
// also refuse a record the codec accepted (fallBack). A damaged copy is kept aside, not
// deleted. A write that fails leaves both copies as they were, is reported on the debug
// log and in status(), and the next flush tries again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services.h"
#include "stores.h"

namespace kh {

enum class RecordCopy { Current, Previous };

// Where one store keeps its two copies.
class RecordBackend {
 public:
  virtual ~RecordBackend() = default;
  struct Read {
    enum Kind { Ok, Missing, Refused, Failed } kind = Missing;
    std::string bytes;  // when Ok
    std::string why;    // when Refused (not a record we may read) or Failed (an I/O error)
  };
  // Reads a copy, no more than RecordLimits::kMaxBytes (+1 to see that it is too large).
  virtual Read read(RecordCopy copy) = 0;
  // Replaces a copy with these bytes, whole or not at all; false (with why) when it failed.
  virtual bool write(RecordCopy copy, const std::string& bytes, std::string& why) = 0;
  // Removes a copy; removing a missing copy succeeds.
  virtual bool remove(RecordCopy copy, std::string& why) = 0;
  // Moves a damaged copy out of the way, keeping it; returns a name for the log.
  virtual std::string keepAside(RecordCopy copy) = 0;
  // A name of the copy for the log (a path, a storage key).
  virtual std::string describe(RecordCopy copy) const = 0;
};

// Both copies in memory, with the same checks on reading; for tests and tools.
class MemoryRecordBackend : public RecordBackend {
 public:
  Read read(RecordCopy copy) override;
  bool write(RecordCopy copy, const std::string& bytes, std::string& why) override;
  bool remove(RecordCopy copy, std::string& why) override;
  std::string keepAside(RecordCopy copy) override;
  std::string describe(RecordCopy copy) const override { return copy == RecordCopy::Current ? "record" : "record.prev"; }
  // The bytes of each copy ("" none) and what was kept aside.
  std::string current, previous;
  std::vector<std::string> keptAside;
};

class CheckedStore : public ValueStore {
 public:
  CheckedStore(std::unique_ptr<RecordBackend> backend, DebugLog* log);
  bool flush() override;
  void setAside(const std::string& why) override;
  bool fallBack(const std::string& why) override;
  StoreStatus status() const override { return status_; }

 private:
  // Reads and decodes one copy; a damaged one is kept aside and reported.
  bool load(RecordCopy copy, Json& values, std::string& bytes);
  void report(const std::string& line);
  std::unique_ptr<RecordBackend> backend_;
  DebugLog* log_;
  std::string onDisk_;  // the bytes of the current copy as last read or written ("" none)
  StoreStatus status_;
};

}  // namespace kh
