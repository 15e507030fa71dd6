// Writes, or checks, what comes from the spot kinds' declarations (spots/kind_decl.h):
//   levels/level.schema.json  the level file's schema
//   levels/kinds.json         the declarations as data (the level editor's forms)
//   docs/levels.md            its kinds reference, between its marks
//
//   kelmoor_level_schema REPO           checks: exit 1 naming each file that differs
//   kelmoor_level_schema REPO --write   writes them
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "levels/level_schema.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (argc == 3 && std::string(argv[2]) != "--write") || argc > 3) {
    std::cerr << "usage: kelmoor_level_schema REPO [--write]\n";
    return 64;
  }
  const fs::path repo = argv[1];
  const bool write = argc == 3;
  const fs::path docs = repo / "docs" / "levels.md";
  const std::string doc = kh::withKindsReference(readAll(docs), kh::kindsReference());
  if (doc.empty()) {
    std::cerr << docs.string() << ": the marks of the kinds reference are missing (" << kh::kKindsBegin << " ... "
              << kh::kKindsEnd << ")\n";
    return 1;
  }
  const std::pair<fs::path, std::string> files[] = {
      {repo / "levels" / "level.schema.json", kh::levelSchema().dump(2) + "\n"},
      {repo / "levels" / "kinds.json", kh::kindsData().dump(2) + "\n"},
      {docs, doc},
  };
  int stale = 0;
  for (const auto& [path, text] : files) {
    if (readAll(path) == text) continue;
    if (write) {
      std::ofstream out(path, std::ios::binary);
      out << text;
      if (!out) {
        std::cerr << path.string() << ": cannot write\n";
        return 1;
      }
      std::cout << "wrote " << path.string() << "\n";
    } else {
      std::cerr << path.string()
                << ": differs from what the kinds' declarations write; run kelmoor_level_schema " << repo.string()
                << " --write\n";
      ++stale;
    }
  }
  return stale ? 1 : 0;
}
