// The phone services the game uses, as small interfaces, each with a scripted or in-memory
// implementation for the headless driver and tests. The machine's own ones (the desktop's
// network list and link opener) live with their front end (frontends/desktop/system_services.h).
// The local store, whose values are JSON, has a header of its own (platform/stores.h), so
// that this one, which the runtime and most of the game include, stays light.
//
// Sections: debug log; sound; network; app services.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "signal.h"

namespace kh {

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
