/*
 * Implements the in-memory and scripted services, the default data directory and the link check.
 * The three take() methods share one scheme: entries are only appended, and taken_ counts those
 * already handed out.
 */
#include "services.h"
#include "stores.h"

#include <cstdlib>
#include <iostream>

namespace kh {

// ---- debug log ----

void DebugLog::write(const std::string& line) {
  if (echo_) std::cerr << line << std::endl;
  all_.push_back(line);
}

std::vector<std::string> DebugLog::take() {
  // With five lines and taken_ at 3, this returns the last two; all_ stays complete for all().
  std::vector<std::string> out(all_.begin() + static_cast<long>(taken_), all_.end());
  taken_ = all_.size();
  return out;
}

std::vector<RecordingSound::Played> RecordingSound::take() {
  std::vector<Played> out(played_.begin() + static_cast<long>(taken_), played_.end());
  taken_ = played_.size();
  return out;
}

// ---- local store ----

namespace {

class MemoryStore : public ValueStore {
 public:
  bool flush() override { return true; }
};

}  // namespace

std::shared_ptr<LocalStore> MemoryStoreProvider::open(const std::string& name) {
  // A new name inserts a null pointer, filled below; opening the name again returns the same
  // store.
  auto& s = stores_[name];
  if (!s) s = std::make_shared<MemoryStore>();
  return s;
}

std::filesystem::path defaultDataDir() {
  // An empty variable counts as unset.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "kelmoor-hollows";
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/kelmoor-hollows";
  return std::filesystem::current_path() / "kelmoor-hollows-data";
}

// ---- app services ----

bool isSafeLink(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  // With a signed char, UTF-8 bytes from 0x80 up would be negative and refused as control
  // characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

bool ScriptedApp::openUrl(const std::string& url) {
  if (!isSafeLink(url)) return false;
  urls_.push_back(url);
  return true;
}

std::vector<std::string> ScriptedApp::take() {
  std::vector<std::string> out(urls_.begin() + static_cast<long>(taken_), urls_.end());
  taken_ = urls_.size();
  return out;
}

}  // namespace kh
