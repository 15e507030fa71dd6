// Named signals: a list of handlers by name and owner, called in subscription order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lifetime.h"

namespace kh {

// A list of handlers by name and owner; subscribing the same name twice has no effect. A
// handler runs while its owner lives (Owner::none(): as long as the signal).
template <typename... Args>
class Signal {
 public:
  void subscribe(const std::string& name, std::function<void(Args...)> fn, Owner owner) {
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

}  // namespace kh
