/*
 * Implements the desktop services on POSIX calls, along with the recording and in-memory versions
 * that stand in for them. The recorders append to a growing list and remember how much take() has
 * handed out. The network side compares each interface listing with the previous one, starting
 * from the listing made at construction, and signals a difference. Link opening checks the text
 * first, then starts a child process whose id is kept until it can be reaped.
 */
#include "services.h"
#include "stores.h"

#include <cerrno>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

extern char** environ;

namespace kh {

// ---- debug log ----

void DebugLog::write(const std::string& line) {
  if (echo_) std::cerr << line << std::endl;
  all_.push_back(line);
}

std::vector<std::string> DebugLog::take() {
  // Earlier lines stay in all_; taken_ only marks the start of the next batch. With 5 lines and
  // taken_ at 3, this returns the last 2 and a second call returns none.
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
  // A new name first gets a null entry, filled below; later opens of that name share the same
  // store.
  auto& s = stores_[name];
  if (!s) s = std::make_shared<MemoryStore>();
  return s;
}

std::filesystem::path defaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "kelmoor-hollows";
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/kelmoor-hollows";
  return std::filesystem::current_path() / "kelmoor-hollows-data";
}

// ---- network ----

SystemNetwork::SystemNetwork() { last_ = interfaces(); }

std::vector<NetInterface> SystemNetwork::interfaces() const {
  std::vector<NetInterface> out;
  ifaddrs* list = nullptr;
  // A failed listing looks the same as having no interfaces.
  if (::getifaddrs(&list) != 0) return out;
  std::set<std::string> seen;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
    bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
    // getifaddrs gives an entry per address, so a name can recur; it is listed once.
    if (seen.insert(a->ifa_name).second) {
      out.push_back({a->ifa_name, up});
    } else if (up) {
      for (auto& i : out)
        if (i.name == a->ifa_name) i.active = true;
    }
  }
  ::freeifaddrs(list);
  return out;
}

void SystemNetwork::poll() {
  auto now = interfaces();
  auto key = [](const std::vector<NetInterface>& v) {
    std::string k;
    for (auto& i : v) k += i.name + (i.active ? "+" : "-");
    return k;
  };
  // The keys compare names, states and order: "eth0+wlan0-" differs from "eth0+wlan0+".
  if (key(now) != key(last_)) {
    // Stored before emitting, so a handler that polls again compares against the new state.
    last_ = now;
    changed.emit();
  }
}

// ---- app services ----

bool isSafeLink(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  // Unsigned, so that UTF-8 bytes above 0x7f don't turn negative and get refused as control
  // characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

bool SystemApp::openUrl(const std::string& url) {
  if (!isSafeLink(url)) return false;
  std::string prog = "xdg-open";
  std::vector<char*> argv{prog.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  int rc = ::posix_spawnp(&pid, prog.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  // Collected later without waiting for the browser: xdg-open ends once it handed the link
  // on, and every later link and the app's idle poll reap the openers that have ended.
  children_.push_back(pid);
  reapChildren();
  return true;
}

void SystemApp::reapChildren() {
  std::erase_if(children_, [](int pid) {
    int status = 0;
    // WNOHANG returns 0 while the child still runs, which keeps its id for a later pass.
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno != EINTR);  // ended, or not ours to wait for any more
  });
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
