// The art generator: writes every registered art file into the given directory, and
// beside them the index of the art the game reads only when it needs it ("groups.index",
// JSON): each level's files (level<N>*.json) and the puzzles' file, with their symbols.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <regex>

#include <nlohmann/json.hpp>

#include "registry.h"

namespace art {
std::vector<FileBuilder>& registry() {
  static std::vector<FileBuilder> r;
  return r;
}
}  // namespace art

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kelmoor_artgen OUTPUT_DIR\n";
    return 64;
  }
  auto files = art::registry();
  std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.file < b.file; });
  try {
    nlohmann::json groups = nlohmann::json::object();
    static const std::regex level(R"(^(level[0-9]+)[_.].*)");
    for (auto& f : files) {
      art::Doc doc(f.file);
      f.build(doc);
      doc.write(argv[1]);
      std::smatch m;
      std::string group = std::regex_match(f.file, m, level) ? m[1].str() : f.file == "puzzles.json" ? "puzzles" : "";
      if (group.empty()) continue;
      groups[group]["files"].push_back(f.file);
      for (auto& name : doc.symbolNames()) groups[group]["symbols"].push_back(name);
    }
    std::ofstream index(std::filesystem::path(argv[1]) / "groups.index");
    index << nlohmann::json{{"deferred", groups}}.dump() << "\n";
    if (!index) throw std::runtime_error("cannot write groups.index");
  } catch (const std::exception& e) {
    std::cerr << "kelmoor_artgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
