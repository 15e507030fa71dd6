// The phone services of the browser build: Web Audio sounds, localStorage stores, the
// browser's online state, and the page's app services (wake lock, links in a new tab,
// quitting). Each forwards to the page's script (kelmoor.js), which owns the browser side.
//
// Sections: sound; local store; network; app services.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/record_store.h"
#include "platform/services.h"
#include "platform/stores.h"

namespace kh::web {

// ---- sound ----
// Plays the site's sound files through Web Audio; the page unlocks audio on the first touch.
class WebSound : public Sound {
 public:
  // Plays the named sound `loops` times in a row; very large counts loop until stopped.
  void play(const std::string& name, long loops = 1) override;
  // Stops every sound, the music too.
  void stopAll() override;
};

// ---- local store ----
// One store per name in the browser's localStorage, written synchronously on flush, as
// the same checked record (with its previous copy) the desktop keeps in its files. Where
// the browser refuses storage (private mode, a full quota), the game plays on without
// saving, the log says so once, and every later save tries again.
class WebStoreProvider : public StoreProvider {
 public:
  explicit WebStoreProvider(DebugLog* log);
  std::shared_ptr<LocalStore> open(const std::string& name) override;
  // False once the browser has refused to keep a store (or offers no storage at all).
  bool keeping() const { return keeping_; }
  // Why storage is refused, or "" while it is kept.
  const std::string& refusal() const { return refusal_; }
  // Notes a refusal and writes it on the log, once (until storage is kept again).
  void refuse(const std::string& why);
  // Notes that the browser kept a value again.
  void kept();
  DebugLog* log() const { return log_; }

 private:
  DebugLog* log_;
  bool keeping_ = true;
  std::string refusal_;
  std::map<std::string, std::shared_ptr<LocalStore>> stores_;
};

// ---- network ----
// One interface "browser", active while the browser says it is online; the page reports
// changes through the runtime (online and offline events).
class WebNetwork : public Network {
 public:
  bool supported() const override { return true; }
  std::vector<NetInterface> interfaces() const override;
};

// ---- app services ----
class WebApp : public AppServices {
 public:
  // Holds a screen wake lock while on (asked again whenever the page comes back).
  void keepAwake(bool on) override;
  // Opens an http or https link in a new tab; false when refused.
  bool openUrl(const std::string& url) override;
  // Asks the page to close the game: the loop stops and the page says the game has ended.
  void quit() override;
};

}  // namespace kh::web
