// The art generator: writes every registered art file into the given directory.
#include <algorithm>
#include <iostream>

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
    for (auto& f : files) {
      art::Doc doc(f.file);
      f.build(doc);
      doc.write(argv[1]);
    }
  } catch (const std::exception& e) {
    std::cerr << "kelmoor_artgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
