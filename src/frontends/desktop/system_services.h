// The desktop machine's own services: its network interfaces (getifaddrs) and the link
// opener (xdg-open). Only the desktop front end uses them; the browser supplies its own
// and the headless driver scripts both.
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

namespace kh {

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

}  // namespace kh
