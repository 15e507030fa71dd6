// Scenario runner: runs one scenario folder through the headless driver and checks its
// output.
//
//   kh_scenario_runner DRIVER SCENARIO_DIR WORK_DIR [NAME=VALUE]...
//
// A scenario folder holds:
//   script.txt  the driver's commands, fed to `DRIVER --headless --script -` on standard
//               input, with a fresh data directory under WORK_DIR.
//   expect.txt  what the output must contain, one expectation per line:
//                 - blank lines and lines starting with '#' are ignored;
//                 - a line starting with '{' is a JSON object; it matches an output line
//                   that is a JSON object holding every member given with an equal value.
//                   Members not given are ignored, also inside nested objects; lists and
//                   other values must be equal: {"path":"lamp","frame":2}
//                 - any other line is text that must occur in an output line as written.
//               Expectations match in order: each is looked for in the lines after the
//               one that matched the expectation before it.
//   args.txt    optional: more driver arguments, separated by white space
//               (for instance --network down); ${NAME} stands for a VALUE given to the
//               runner (the build passes DEMO_ART_DIR, the art of the demo stage alone).
// The driver must exit with status 0, i.e. every command of the script could run.
// On failure the runner says which expectation was not met and prints the output.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<std::string> readLines(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// True when `actual` holds everything `want` gives (objects by member, the rest equal).
bool holds(const json& actual, const json& want) {
  if (!want.is_object()) return actual == want;
  if (!actual.is_object()) return false;
  for (auto it = want.begin(); it != want.end(); ++it)
    if (!actual.contains(it.key()) || !holds(actual[it.key()], it.value())) return false;
  return true;
}

// Replaces every ${NAME} in a word by its value; false when a name has none.
bool expand(std::string& word, const std::map<std::string, std::string>& vars) {
  for (auto at = word.find("${"); at != std::string::npos; at = word.find("${", at)) {
    auto end = word.find('}', at);
    if (end == std::string::npos) return false;
    auto it = vars.find(word.substr(at + 2, end - at - 2));
    if (it == vars.end()) return false;
    word.replace(at, end - at + 1, it->second);
    at += it->second.size();
  }
  return true;
}

// Runs the driver with stdin from `script` and stdout to `output`; returns its exit status.
int runDriver(const std::vector<std::string>& args, const fs::path& script, const fs::path& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, script.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    std::cerr << "cannot start " << args[0] << ": " << std::strerror(rc) << "\n";
    return -1;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  if (WIFSIGNALED(status)) {
    std::cerr << "the driver died of signal " << WTERMSIG(status) << "\n";
    return -1;
  }
  return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: " << argv[0] << " DRIVER SCENARIO_DIR WORK_DIR [NAME=VALUE]...\n";
    return 64;
  }
  std::map<std::string, std::string> vars;
  for (int i = 4; i < argc; ++i) {
    std::string v = argv[i];
    auto eq = v.find('=');
    if (eq == std::string::npos) {
      std::cerr << "not NAME=VALUE: " << v << "\n";
      return 64;
    }
    vars[v.substr(0, eq)] = v.substr(eq + 1);
  }
  const fs::path dir = argv[2], work = argv[3];
  const std::string name = dir.filename().string();
  for (const char* f : {"script.txt", "expect.txt"})
    if (!fs::exists(dir / f)) {
      std::cerr << name << ": no " << f << "\n";
      return 1;
    }
  fs::remove_all(work);
  fs::create_directories(work / "data");

  std::vector<std::string> args{argv[1], "--headless", "--script", "-", "--data-dir", (work / "data").string()};
  if (fs::exists(dir / "args.txt")) {
    std::ifstream in(dir / "args.txt");
    for (std::string a; in >> a;) {
      if (!expand(a, vars)) {
        std::cerr << name << ": args.txt: no value for " << a << "\n";
        return 1;
      }
      args.push_back(a);
    }
  }
  const fs::path output = work / "output.jsonl";
  const int status = runDriver(args, dir / "script.txt", output);
  const std::vector<std::string> out = readLines(output);

  auto dumpOutput = [&] {
    std::cerr << "driver output:\n";
    for (std::size_t i = 0; i < out.size(); ++i) std::cerr << "  " << i + 1 << ": " << out[i] << "\n";
  };
  if (status != 0) {
    std::cerr << name << ": the driver exited with status " << status << "\n";
    dumpOutput();
    return 1;
  }

  std::vector<json> parsed;
  for (auto& l : out) parsed.push_back(json::parse(l, nullptr, false));

  std::size_t from = 0;  // first output line the next expectation may match
  const auto expect = readLines(dir / "expect.txt");
  for (std::size_t n = 0; n < expect.size(); ++n) {
    const std::string& e = expect[n];
    auto first = e.find_first_not_of(" \t");
    if (first == std::string::npos || e[first] == '#') continue;
    std::string want = e.substr(first);
    bool isJson = want[0] == '{';
    json wantJson;
    if (isJson) {
      wantJson = json::parse(want, nullptr, false);
      if (wantJson.is_discarded()) {
        std::cerr << name << ": expect.txt line " << n + 1 << " is not valid JSON: " << want << "\n";
        return 1;
      }
    }
    std::size_t i = from;
    for (; i < out.size(); ++i)
      if (isJson ? holds(parsed[i], wantJson) : out[i].find(want) != std::string::npos) break;
    if (i == out.size()) {
      std::cerr << name << ": expect.txt line " << n + 1 << " not met after output line " << from << ":\n  " << want
                << "\n";
      dumpOutput();
      return 1;
    }
    from = i + 1;
  }
  std::cout << name << ": " << out.size() << " output lines, every expectation met\n";
  return 0;
}
