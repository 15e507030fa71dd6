// The phone services the game uses, as small interfaces. Each has a real implementation
// (for the desktop) and a scripted or in-memory one (for the headless driver and tests).
//
// Sections: debug log; sound; local store; network; app services; named signals.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lifetime.h"

namespace kh {

using Json = nlohmann::json;

// ---- debug log ----
// One call writes one line; lines go to stderr (when echo is on) and are kept for the driver.
class DebugLog {
 public:
  explicit DebugLog(bool echoToStderr = true) : echo_(echoToStderr) {}
  // Writes one line.
  void write(const std::string& line);
  // Lines written since the last take, oldest first.
  std::vector<std::string> take();
  // Every line written so far.
  const std::vector<std::string>& all() const { return all_; }
  // True when lines also go to stderr.
  bool echoes() const { return echo_; }

 private:
  bool echo_;
  std::vector<std::string> all_;
  std::size_t taken_ = 0;
};

// ---- sound ----
class Sound {
 public:
  virtual ~Sound() = default;
  // Plays a named asset; loops is the number of times it plays in a row.
  virtual void play(const std::string& name, long loops = 1) = 0;
  // Stops every sound, the music too.
  virtual void stopAll() = 0;
};

// Remembers what was played; used by the headless driver and tests.
class RecordingSound : public Sound {
 public:
  struct Played {
    std::string name;
    long loops;
  };
  void play(const std::string& name, long loops = 1) override { played_.push_back({name, loops}); }
  void stopAll() override { ++stops_; played_.push_back({"<stop>", 0}); }
  // Everything played since the last take ("<stop>" marks a stop-all).
  std::vector<Played> take();
  int stops() const { return stops_; }

 private:
  std::vector<Played> played_;
  std::size_t taken_ = 0;
  int stops_ = 0;
};

// ---- local store ----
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
  std::map<std::string, std::shared_ptr<LocalStore>> stores_;
};

// The default data directory: $XDG_DATA_HOME/kelmoor-hollows or ~/.local/share/kelmoor-hollows.
std::filesystem::path defaultDataDir();

// ---- named signals ----
// A list of handlers by name and owner; subscribing the same name twice has no effect.
template <typename... Args>
class Signal {
 public:
  void subscribe(const std::string& name, std::function<void(Args...)> fn, Owner owner = {}) {
    prune();
    for (auto& h : handlers_)
      if (h.name == name && h.ownerId == owner.id()) return;
    handlers_.push_back({name, owner.id(), owner, std::move(fn)});
  }
  void unsubscribe(const std::string& name, Owner owner = {}) {
    std::erase_if(handlers_, [&](const H& h) { return h.name == name && h.ownerId == owner.id(); });
  }
  bool subscribed(const std::string& name, Owner owner = {}) const {
    for (auto& h : handlers_)
      if (h.name == name && h.ownerId == owner.id() && h.owner.alive()) return true;
    return false;
  }
  // Calls every live handler, in subscription order.
  void emit(Args... args) {
    auto copy = handlers_;
    for (auto& h : copy) {
      if (!h.owner.alive() || !subscribed(h.name, h.owner)) continue;
      h.fn(args...);
    }
  }
  std::size_t size() const { return handlers_.size(); }

 private:
  struct H {
    std::string name;
    const void* ownerId;
    Owner owner;
    std::function<void(Args...)> fn;
  };
  void prune() {
    std::erase_if(handlers_, [](const H& h) { return !h.owner.alive(); });
  }
  std::vector<H> handlers_;
};

// ---- network ----
struct NetInterface {
  std::string name;
  bool active = false;
};

class Network {
 public:
  virtual ~Network() = default;
  // Whether the device can list its interfaces.
  virtual bool supported() const = 0;
  // The interfaces, loopback excluded, with their active state.
  virtual std::vector<NetInterface> interfaces() const = 0;
  // Emitted when the network changes.
  Signal<> changed;
};

// The machine's interfaces through getifaddrs; poll() emits `changed` when the set of
// active interfaces differs from the last poll.
class SystemNetwork : public Network {
 public:
  SystemNetwork();
  bool supported() const override { return true; }
  std::vector<NetInterface> interfaces() const override;
  void poll();

 private:
  std::vector<NetInterface> last_;
};

// Interfaces set by a script: one interface "net0", up or down.
class ScriptedNetwork : public Network {
 public:
  explicit ScriptedNetwork(bool up = true) : up_(up) {}
  bool supported() const override { return true; }
  std::vector<NetInterface> interfaces() const override { return {{"net0", up_}}; }
  // Sets the state and emits a change.
  void set(bool up) {
    up_ = up;
    changed.emit();
  }
  bool up() const { return up_; }

 private:
  bool up_;
};

// ---- app services ----
class AppServices {
 public:
  virtual ~AppServices() = default;
  // Keeps the screen from sleeping while the app runs.
  virtual void keepAwake(bool on) = 0;
  // Asks the app to quit; the front end ends its loop.
  virtual void quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  // Opens an http or https link in the external browser; false when refused or failed.
  virtual bool openUrl(const std::string& url) = 0;
  // Stage scaling: stretch both axes to the window, aligned top-left.
  virtual void setStageScaling() { scaled_ = true; }
  bool stageScaled() const { return scaled_; }
  // Touch input mode: gestures.
  virtual void setGestureMode() { gestures_ = true; }
  bool gestureMode() const { return gestures_; }

 private:
  bool quit_ = false;
  bool scaled_ = false;
  bool gestures_ = false;
};

// True for an http or https link without spaces or control characters.
bool isSafeLink(const std::string& url);

// Opens links with xdg-open, started directly with an argument vector (no shell).
class SystemApp : public AppServices {
 public:
  void keepAwake(bool on) override { awake_ = on; }
  bool openUrl(const std::string& url) override;
  bool awake() const { return awake_; }
  // Collects the link openers that have ended, so none stays behind as a defunct process.
  void reapChildren();

 private:
  bool awake_ = false;
  std::vector<int> children_;  // link openers not yet collected
};

// Records the links asked for; used by the headless driver and tests.
class ScriptedApp : public AppServices {
 public:
  void keepAwake(bool on) override { awake_ = on; }
  bool openUrl(const std::string& url) override;
  // Links opened since the last take.
  std::vector<std::string> take();
  bool awake() const { return awake_; }

 private:
  bool awake_ = false;
  std::vector<std::string> urls_;
  std::size_t taken_ = 0;
};

}  // namespace kh
