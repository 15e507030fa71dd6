#include "services.h"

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

class MemoryStore : public LocalStore {
 public:
  bool hasData() const override { return !values_.empty(); }
  void clear() override { values_ = Json::object(); }
  Json get(const std::string& key) const override { return values_.contains(key) ? values_[key] : Json(); }
  bool has(const std::string& key) const override { return values_.contains(key); }
  void set(const std::string& key, Json value) override { values_[key] = std::move(value); }
  Json all() const override { return values_; }
  bool flush() override { return true; }

 protected:
  Json values_ = Json::object();
};

bool fsyncPath(const std::filesystem::path& p, bool dir) {
  int fd = ::open(p.c_str(), dir ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

class FileStore : public MemoryStore {
 public:
  FileStore(std::filesystem::path file, DebugLog* log, FileStoreProvider* owner, std::string name)
      : file_(std::move(file)), log_(log), owner_(owner), name_(std::move(name)) {}
  void setAside(const std::string& why) override {
    owner_->setAside(name_, why);
    clear();
  }
  void load(FileStoreProvider& owner, const std::string& name) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_);
    std::stringstream buf;
    buf << in.rdbuf();
    Json doc = Json::parse(buf.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      owner.setAside(name, "cannot be read");
      return;
    }
    values_ = std::move(doc);
  }
  bool flush() override {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    auto tmp = file_;
    tmp += ".tmp";
    {
      std::ofstream out(tmp, std::ios::trunc);
      if (!out) return report("cannot write " + tmp.string());
      out << values_.dump(1) << "\n";
      out.flush();
      if (!out) return report("cannot write " + tmp.string());
    }
    if (!fsyncPath(tmp, false)) return report("cannot sync " + tmp.string());
    std::filesystem::rename(tmp, file_, ec);
    if (ec) return report("cannot replace " + file_.string() + ": " + ec.message());
    fsyncPath(file_.parent_path(), true);
    return true;
  }

 private:
  bool report(const std::string& what) {
    if (log_) log_->write("store: " + what);
    return false;
  }
  std::filesystem::path file_;
  DebugLog* log_;
  FileStoreProvider* owner_;
  std::string name_;
};

}  // namespace

std::shared_ptr<LocalStore> MemoryStoreProvider::open(const std::string& name) {
  auto& s = stores_[name];
  if (!s) s = std::make_shared<MemoryStore>();
  return s;
}

FileStoreProvider::FileStoreProvider(std::filesystem::path dir, DebugLog* log) : dir_(std::move(dir)), log_(log) {}

std::filesystem::path FileStoreProvider::fileFor(const std::string& name) const {
  std::string safe;
  for (char c : name) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
  if (safe.empty()) safe = "_";
  return dir_ / (safe + ".json");
}

std::shared_ptr<LocalStore> FileStoreProvider::open(const std::string& name) {
  auto& s = stores_[name];
  if (!s) {
    auto fs = std::make_shared<FileStore>(fileFor(name), log_, this, name);
    fs->load(*this, name);
    s = fs;
  }
  return s;
}

std::filesystem::path FileStoreProvider::setAside(const std::string& name, const std::string& why) {
  auto file = fileFor(name);
  std::error_code ec;
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    aside = file;
    aside += ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(aside, ec)) break;
  }
  std::filesystem::rename(file, aside, ec);
  std::string msg = "store: " + file.string() + " " + why + "; kept it as " + aside.string() + " and started empty";
  if (log_) log_->write(msg);
  if (!log_ || !log_->echoes()) std::cerr << msg << std::endl;
  auto it = stores_.find(name);
  if (it != stores_.end() && it->second) it->second->clear();
  return aside;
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
  if (::getifaddrs(&list) != 0) return out;
  std::set<std::string> seen;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
    bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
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
  if (key(now) != key(last_)) {
    last_ = now;
    changed.emit();
  }
}

// ---- app services ----

bool isSafeLink(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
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
