// Kill test: plays level 1 through the driver binary, saving often (the app sent to the
// background), and kills it with SIGKILL at random moments, some in the middle of a save.
// After every kill it checks what a phone user would find on the next start:
//   - the record reads as a whole, checked record (no fallback, nothing set aside);
//   - it holds the last save that completed, or the one under way: nothing older;
//   - no temporary file is left once the store has started;
//   - Continue on the next start gives back exactly the record.
//
//   kh_kill_test KELMOOR WORK_DIR KILLS SEED
// Prints one summary line; exits 1 when any check failed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services.h"
#include "platform/stores.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const char* kStore = "Kelmoor_Hollows-01";
const std::string kLevel = "StartGameMc.MainGameMc1.";

// The game under a pipe: commands in, JSON lines out.
class Game {
 public:
  Game(const std::string& exe, const fs::path& data) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t a;
    posix_spawn_file_actions_init(&a);
    posix_spawn_file_actions_adddup2(&a, in[0], 0);
    posix_spawn_file_actions_adddup2(&a, out[1], 1);
    posix_spawn_file_actions_addopen(&a, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&a, in[1]);
    posix_spawn_file_actions_addclose(&a, out[0]);
    std::string d = data.string();
    std::vector<std::string> args = {exe, "--headless", "--script", "-", "--data-dir", d, "--ads", "none"};
    std::vector<char*> argv;
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, exe.c_str(), &a, nullptr, argv.data(), environ) != 0) throw std::runtime_error("spawn");
    posix_spawn_file_actions_destroy(&a);
    ::close(in[0]);
    ::close(out[1]);
    to_ = in[1];
    from_ = ::fdopen(out[0], "r");
  }
  ~Game() {
    kill();
    if (from_) std::fclose(from_);
  }
  void send(const std::string& line) {
    std::string l = line + "\n";
    if (::write(to_, l.data(), l.size()) != static_cast<long>(l.size())) throw std::runtime_error("write");
  }
  // The next output line that is a JSON object holding `key`.
  json next(const char* key) {
    char buf[1 << 16];
    while (std::fgets(buf, sizeof buf, from_)) {
      json j = json::parse(buf, nullptr, false);
      if (j.is_object() && j.contains("error")) throw std::runtime_error("driver error: " + std::string(buf));
      if (j.is_object() && j.contains(key)) return j;
    }
    throw std::runtime_error("the game stopped answering");
  }
  json dump() {
    send("dump");
    return next("screen");
  }
  void kill() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      int st = 0;
      ::waitpid(pid_, &st, 0);
      pid_ = -1;
    }
    if (to_ >= 0) ::close(to_);
    to_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int to_ = -1;
  FILE* from_ = nullptr;
};

json savedPart(const json& level) {
  json s = json::object();
  for (const char* k : {"CFRAME", "GME_TOPCOUNT", "HIT_ARR", "OBJECTTAKE_ARR", "GAME_Arr", "COMPLETE_ARR1",
                        "COMPLETE_ARR2", "COMPLETE_ARR3", "COMPLETE_ARR4", "Score", "TIMECNT"})
    s[k] = level.value(k, json());
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: kh_kill_test KELMOOR WORK_DIR KILLS SEED\n";
    return 64;
  }
  std::string exe = argv[1];
  fs::path data = fs::path(argv[2]) / "data";
  long kills = std::stol(argv[3]);
  std::mt19937_64 rng(std::stoull(argv[4]));
  fs::remove_all(argv[2]);
  fs::create_directories(data);

  long midSave = 0, corrupt = 0, losses = 0, tempsLeft = 0, tempsSeen = 0, continues = 0, mismatches = 0;
  std::vector<std::string> problems;
  json expected;  // the record the next start must continue from (null: none)
  auto t0 = std::chrono::steady_clock::now();
  for (long k = 0; k < kills; ++k) {
    json confirmed, pending;
    try {
      Game g(exe, data);
      for (const char* l : {"wait 4500", "tap play_btn", "tap next_btns", "tap L1", "wait 100"}) g.send(l);
      g.send("inspect " + kLevel + "loadbtn");
      bool offered = g.next("path").value("frame", 0) == 1;
      if (offered != !expected.is_null()) {
        ++mismatches;
        problems.push_back("kill " + std::to_string(k) + ": Continue offered " + std::to_string(offered));
      }
      g.send(std::string("tap ") + kLevel + (offered ? "loadbtn" : "play_btn"));
      json d = g.dump();
      if (offered && d["level"].value("label", "") != "FinalPage") {
        ++continues;
        json got = savedPart(d["level"]);
        json want = expected;
        if (want["CFRAME"] == 0) want["CFRAME"] = 1;
        if (got != want) {
          ++mismatches;
          problems.push_back("kill " + std::to_string(k) + ": Continue gave " + got.dump() + ", saved " + want.dump());
        }
      }
      confirmed = savedPart(g.dump()["level"]);
      if (!offered) confirmed = json();  // Play cleared the record; nothing saved yet
      std::uniform_int_distribution<int> steps(1, 12), pct(0, 99);
      int n = steps(rng);
      for (int s = 0; s < n; ++s) {
        int r = pct(rng);
        if (r < 45) {
          g.send("tapxy " + std::to_string(std::uniform_int_distribution<int>(100, 799)(rng)) + " " +
                 std::to_string(std::uniform_int_distribution<int>(60, 479)(rng)));
        } else if (r < 70) {
          g.send("wait " + std::to_string(std::uniform_int_distribution<int>(30, 1500)(rng)));
        } else {
          // A save: what the level holds now is what the record must hold after it.
          pending = savedPart(g.dump()["level"]);
          g.send("deactivate");
          g.dump();
          confirmed = pending;
          pending = json();
          g.send("activate");
        }
      }
      if (pct(rng) < 50) {
        // In the middle of a save: the kill lands somewhere between its first and last call.
        pending = savedPart(g.dump()["level"]);
        g.send("deactivate");
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
        ++midSave;
      }
      g.kill();
    } catch (const std::exception& e) {
      problems.push_back("kill " + std::to_string(k) + ": " + e.what());
      ++mismatches;
      continue;
    }

    // What the next start finds.
    for (auto& e : fs::directory_iterator(data))
      if (e.path().string().find(".tmp") != std::string::npos) ++tempsSeen;
    kh::DebugLog log(false);
    kh::FileStoreProvider stores(data, &log);
    for (auto& e : fs::directory_iterator(data))
      if (e.path().string().find(".tmp") != std::string::npos) ++tempsLeft;
    auto store = stores.open(kStore);
    kh::StoreStatus st = store->status();
    bool any = store->hasData();
    bool setAside = false;
    for (const std::string& l : log.all())
      setAside = setAside || l.find("kept it as") != std::string::npos || l.find("previous copy") != std::string::npos;
    if ((any && st.loaded != "current") || setAside) {
      ++corrupt;
      problems.push_back("kill " + std::to_string(k) + ": record " + st.loaded + ": " +
                         (log.all().empty() ? "" : log.all().back()));
    }
    json now = any ? savedPart(store->all()) : json();
    if (now != confirmed && now != pending) {
      ++losses;
      problems.push_back("kill " + std::to_string(k) + ": the record holds " + now.dump() + ", the last save was " +
                         confirmed.dump());
    }
    expected = now;
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  json summary = {{"kills", kills},         {"midSave", midSave},     {"corruptRecords", corrupt},
                  {"lossesBeyondLastStep", losses}, {"tempFilesSeenAfterKill", tempsSeen},
                  {"tempFilesLeftAfterStart", tempsLeft}, {"continuesChecked", continues},
                  {"otherFaults", mismatches}, {"seconds", secs}};
  std::cout << summary.dump() << std::endl;
  for (std::size_t i = 0; i < problems.size() && i < 20; ++i) std::cout << problems[i] << "\n";
  return corrupt + losses + tempsLeft + mismatches == 0 ? 0 : 1;
}
