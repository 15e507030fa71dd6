#include "frontends/desktop/system_services.h"

#include <cerrno>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kh {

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

}  // namespace kh
