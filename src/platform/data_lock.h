// One running copy of the game owns a data directory. Two copies saving into the same
// files would each overwrite the other's progress, so the first copy takes an advisory
// lock on "kelmoor.lock" in the directory (flock) and holds it for as long as it runs;
// the kernel lets go of it however the process ends. A second copy finds the lock held
// and refuses to start (`kDataDirBusyStatus`), naming the copy that holds it.
//
// Within one process the lock is shared: every claim on the same directory holds the same
// lock, which is released when the last claim goes (the game's stores and a front end's
// start-up both hold one).
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace kh {

// The exit status of a copy of the game that found its data directory in use.
constexpr int kDataDirBusyStatus = 75;

// The lock file's name inside the data directory.
inline constexpr const char* kDataDirLockName = "kelmoor.lock";

class DataDirClaim {
 public:
  enum class State {
    Held,         // this process owns the directory
    Busy,         // another running copy owns it
    Unavailable,  // no lock could be taken (cannot make the directory or the lock file)
  };
  State state() const { return state_; }
  bool held() const { return state_ == State::Held; }
  bool busy() const { return state_ == State::Busy; }
  // Why it is not held: a sentence for the player ("another copy of ... (process 123) ...").
  const std::string& why() const { return why_; }

 private:
  friend DataDirClaim claimDataDir(const std::filesystem::path& dir);
  State state_ = State::Unavailable;
  std::string why_;
  std::shared_ptr<void> hold_;  // the shared lock while held
};

// Makes the directory if needed and takes (or shares) the lock on it.
DataDirClaim claimDataDir(const std::filesystem::path& dir);

// Thrown when a store is opened on a directory another copy owns.
class DataDirBusy : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kh
