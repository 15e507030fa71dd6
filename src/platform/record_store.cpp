/*
 * Loads the record from whichever of two copies decodes and saves changed values so that the last
 * good bytes survive as the previous copy. The constructor tries current, then previous, through
 * load(), and fallBack() goes the same way when the game rejects values that did decode. onDisk_
 * links reading to writing: flush() compares new bytes with it and copies it into the previous
 * slot before replacing the current one. status_.loaded tells fallBack() which copy to move aside.
 */
#include "record_store.h"

#include <iostream>

#include "record_codec.h"

namespace kh {

RecordBackend::Read MemoryRecordBackend::read(RecordCopy copy) {
  const std::string& b = copy == RecordCopy::Current ? current : previous;
  // A default Read has the kind Missing, so an empty string means no copy rather than a damaged
  // one.
  if (b.empty()) return {};
  if (b.size() > RecordLimits::kMaxBytes) return {Read::Refused, {}, "is larger than 64 KB"};
  return {Read::Ok, b, {}};
}

bool MemoryRecordBackend::write(RecordCopy copy, const std::string& bytes, std::string&) {
  (copy == RecordCopy::Current ? current : previous) = bytes;
  return true;
}

bool MemoryRecordBackend::remove(RecordCopy copy, std::string&) {
  (copy == RecordCopy::Current ? current : previous).clear();
  return true;
}

std::string MemoryRecordBackend::keepAside(RecordCopy copy) {
  std::string& b = copy == RecordCopy::Current ? current : previous;
  keptAside.push_back(b);
  b.clear();
  return "aside-" + std::to_string(keptAside.size());
}

CheckedStore::CheckedStore(std::unique_ptr<RecordBackend> backend, DebugLog* log)
    : backend_(std::move(backend)), log_(log) {
  Json values;
  std::string bytes;
  if (load(RecordCopy::Current, values, bytes)) {
    values_ = std::move(values);
    onDisk_ = std::move(bytes);
    status_.loaded = "current";
  } else if (load(RecordCopy::Previous, values, bytes)) {
    // onDisk_ stays empty on this path, so the next flush writes the current copy even if nothing
    // changed, and leaves the previous copy alone.
    values_ = std::move(values);
    status_.loaded = "previous";
    report("store: using the previous copy " + backend_->describe(RecordCopy::Previous));
  }
}

void CheckedStore::report(const std::string& line) {
  // On the debug log, and on stderr even when the log does not echo there (null: silent).
  if (!log_) return;
  log_->write(line);
  if (!log_->echoes()) std::cerr << line << std::endl;
}

bool CheckedStore::load(RecordCopy copy, Json& values, std::string& bytes) {
  RecordBackend::Read r = backend_->read(copy);
  std::string what = backend_->describe(copy);
  if (r.kind == RecordBackend::Read::Missing) return false;
  // An I/O error proves nothing about the bytes, so the copy stays in place; only refused or
  // undecodable copies are moved aside.
  if (r.kind == RecordBackend::Read::Failed) {
    report("store: cannot read " + what + ": " + r.why);
    return false;
  }
  std::string why = r.why;
  if (r.kind == RecordBackend::Read::Ok) {
    DecodedRecord d = decodeRecord(r.bytes);
    if (d.ok && d.values.empty()) return false;  // an empty record holds nothing
    if (d.ok) {
      values = std::move(d.values);
      bytes = std::move(r.bytes);
      return true;
    }
    why = d.why;
  }
  std::string aside = backend_->keepAside(copy);
  report("store: " + what + " " + why + "; kept it as " + aside);
  return false;
}

bool CheckedStore::fallBack(const std::string& why) {
  if (status_.loaded == "current") {
    std::string aside = backend_->keepAside(RecordCopy::Current);
    report("store: " + backend_->describe(RecordCopy::Current) + " " + why + "; kept it as " + aside);
    // If the rejected bytes stayed here, the next flush would copy them over the previous copy.
    onDisk_.clear();
    Json values;
    std::string bytes;
    if (load(RecordCopy::Previous, values, bytes)) {
      values_ = std::move(values);
      status_.loaded = "previous";
      report("store: using the previous copy " + backend_->describe(RecordCopy::Previous));
      return true;
    }
  } else if (status_.loaded == "previous") {
    std::string aside = backend_->keepAside(RecordCopy::Previous);
    report("store: " + backend_->describe(RecordCopy::Previous) + " " + why + "; kept it as " + aside);
  }
  values_ = Json::object();
  status_.loaded = "new";
  return false;
}

void CheckedStore::setAside(const std::string& why) {
  // From "current" this takes at most two rounds: the first may land on "previous", the second
  // ends at "new" with empty values.
  while (fallBack(why)) {
  }
}

bool CheckedStore::flush() {
  std::string why;
  // Reads why by reference, so the backend call must have filled it before this runs.
  auto failed = [&](const std::string& what) {
    status_.writeFailed = true;
    status_.lastError = what + ": " + why;
    ++status_.failedWrites;
    report("store: cannot save " + backend_->describe(RecordCopy::Current) + " (" + status_.lastError +
           "); the next save tries again");
    return false;
  };
  if (values_.empty()) {
    // Clearing the store clears both copies: the previous one first, so that a stop in
    // between never brings back an older record than the one being cleared.
    if (!backend_->remove(RecordCopy::Previous, why)) return failed("removing the previous copy");
    if (!backend_->remove(RecordCopy::Current, why)) return failed("removing the record");
    onDisk_.clear();
  } else {
    std::string bytes = encodeRecord(values_);
    // Keys are written in order, so equal values give equal bytes and an unchanged record costs no
    // write.
    if (bytes != onDisk_) {
      // The record on the device becomes the previous copy before the new one replaces it;
      // at every moment the current copy is a whole record.
      if (!onDisk_.empty() && !backend_->write(RecordCopy::Previous, onDisk_, why))
        return failed("keeping the previous copy");
      if (!backend_->write(RecordCopy::Current, bytes, why)) return failed("writing the record");
      // Updated only after the write succeeded; after a failure the comparison above still
      // differs, so the next flush retries.
      onDisk_ = std::move(bytes);
    }
  }
  if (status_.writeFailed) report("store: " + backend_->describe(RecordCopy::Current) + " saved again");
  status_.writeFailed = false;
  ++status_.writes;
  return true;
}

}  // namespace kh
