// The local store: one named record of values (numbers, strings, null, nested lists) per
// store, held as JSON; the in-memory stores and the record files in a data directory.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace kh {

using Json = nlohmann::json;

class DebugLog;

// What became of a store's record: where the values came from when it was opened
// ("current", "previous" copy, or "new": nothing usable), and whether the last write failed.
struct StoreStatus {
  std::string loaded = "new";
  bool writeFailed = false;
  std::string lastError;
  int failedWrites = 0;
  int writes = 0;
  Json toJson() const {
    return Json{{"loaded", loaded}, {"writeFailed", writeFailed}, {"lastError", lastError},
                {"failedWrites", failedWrites}, {"writes", writes}};
  }
};

class FileSystem;
class DataDirClaim;

// One named record of values (numbers, strings, null, nested lists).
class LocalStore {
 public:
  virtual ~LocalStore() = default;
  // True when the store holds at least one value.
  virtual bool hasData() const = 0;
  // Removes every value (in memory; flush writes it out).
  virtual void clear() = 0;
  // A value, or null when absent.
  virtual Json get(const std::string& key) const = 0;
  virtual bool has(const std::string& key) const = 0;
  virtual void set(const std::string& key, Json value) = 0;
  // All values as one object.
  virtual Json all() const = 0;
  // Writes the store to the device now; false when that failed.
  virtual bool flush() = 0;
  // Keeps the stored data aside (a damaged record), reports it, and empties the store.
  virtual void setAside(const std::string& why) { clear(); }
  // The values loaded are refused (why): keeps them aside and loads the previous good
  // copy when there is one (true), else empties the store (false).
  virtual bool fallBack(const std::string& why) {
    setAside(why);
    return false;
  }
  // Where the values came from and how the last write went.
  virtual StoreStatus status() const { return {}; }
};

// The values of a store held in memory as one JSON object; stores build on it and add how
// (and whether) they reach the device.
class ValueStore : public LocalStore {
 public:
  bool hasData() const override { return !values_.empty(); }
  void clear() override { values_ = Json::object(); }
  Json get(const std::string& key) const override { return values_.contains(key) ? values_[key] : Json(); }
  bool has(const std::string& key) const override { return values_.contains(key); }
  void set(const std::string& key, Json value) override { values_[key] = std::move(value); }
  Json all() const override { return values_; }

 protected:
  Json values_ = Json::object();
};

class StoreProvider {
 public:
  virtual ~StoreProvider() = default;
  // Opens a store by name; the same name gives the same store.
  virtual std::shared_ptr<LocalStore> open(const std::string& name) = 0;
};

// Stores kept in memory only.
class MemoryStoreProvider : public StoreProvider {
 public:
  std::shared_ptr<LocalStore> open(const std::string& name) override;

 private:
  std::map<std::string, std::shared_ptr<LocalStore>> stores_;
};

// One checked record file per store in a data directory (platform/store_files.h): the
// record and its previous copy, replaced crash-safely on flush; leftover temporary files
// are removed when the provider starts. A damaged file is moved aside (".corrupt-N").
// The provider holds the directory's lock (platform/data_lock.h) while it lives; on a
// directory another running copy holds it throws DataDirBusy.
class FileStoreProvider : public StoreProvider {
 public:
  // files: the file-system calls to use (null: the real ones); tests make them fail.
  FileStoreProvider(std::filesystem::path dir, DebugLog* log, FileSystem* files = nullptr);
  ~FileStoreProvider() override;
  std::shared_ptr<LocalStore> open(const std::string& name) override;
  const std::filesystem::path& dir() const { return dir_; }
  // The file that holds a store; names are limited to letters, digits, '-' and '_'.
  std::filesystem::path fileFor(const std::string& name) const;
  // Moves a store's files aside (keeping them) and empties the store.
  void setAside(const std::string& name, const std::string& why);

 private:
  std::filesystem::path dir_;
  DebugLog* log_;
  std::shared_ptr<FileSystem> files_;  // shared with the stores, which may outlive the provider
  std::unique_ptr<DataDirClaim> claim_;
  std::map<std::string, std::shared_ptr<LocalStore>> stores_;
};

// The default data directory: $XDG_DATA_HOME/kelmoor-hollows or ~/.local/share/kelmoor-hollows.
std::filesystem::path defaultDataDir();

}  // namespace kh
