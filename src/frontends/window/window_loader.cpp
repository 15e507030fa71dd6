#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <iostream>
#include <string>

#include "frontends/window/window_module.h"

namespace kh {

namespace {
// The directory of the running executable ("" when it cannot be told).
std::string executableDir() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string path(buf, std::size_t(n));
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
}  // namespace

int runWindow(const HostOptions& host, const DesktopOptions& desktop) {
  std::string dir = executableDir();
  std::string file = (dir.empty() ? std::string(".") : dir) + "/kelmoor_window.so";
  // Kept open for the rest of the process: the window's code runs until the game quits.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* why = dlerror();
    std::cerr << "kelmoor: the window cannot be opened (" << (why ? why : file) << "); --headless runs without it\n";
    return 1;
  }
  auto entry = reinterpret_cast<WindowEntry>(dlsym(module, kWindowEntry));
  if (!entry) {
    std::cerr << "kelmoor: " << file << " has no entry " << kWindowEntry << "\n";
    return 1;
  }
  return entry(host, desktop);
}

}  // namespace kh
