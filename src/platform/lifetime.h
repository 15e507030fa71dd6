// Lifetimes: whatever an owner registers (timers, tweens, frame scripts, listeners)
// carries a weak token of the owner and is skipped once the owner is gone.
#pragma once

#include <memory>

namespace kh {

// A weak reference to an owner. Every registration (timer, tween, frame script, listener,
// signal handler) names its owner; one that must outlive every owner says so with
// Owner::none(), which is always alive.
class Owner {
 public:
  Owner() = default;
  // Owned by nobody: runs for as long as whatever holds it.
  static Owner none() { return Owner(); }
  explicit Owner(std::weak_ptr<void> token, const void* id) : token_(std::move(token)), id_(id), owned_(true) {}

  // True while the owner exists (always true when nobody owns).
  bool alive() const { return !owned_ || !token_.expired(); }
  // Stable identity of the owner, used to tell two owners' handlers of the same name apart.
  const void* id() const { return id_; }

 private:
  std::weak_ptr<void> token_;
  const void* id_ = nullptr;
  bool owned_ = false;
};

// Held by value in an owning object; when the object dies the token dies with it.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  // A weak reference for registrations made by the owning object.
  Owner owner() const { return Owner(token_, token_.get()); }
  // Ends the lifetime early: nothing registered so far runs again.
  void end() { token_ = std::make_shared<char>(0); }

 private:
  std::shared_ptr<char> token_;
};

}  // namespace kh
