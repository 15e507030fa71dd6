// Each art source registers the files it writes; the generator writes them all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art_builder.h"

namespace art {

struct FileBuilder {
  std::string file;
  std::function<void(Doc&)> build;
};

std::vector<FileBuilder>& registry();

struct Register {
  Register(std::string file, std::function<void(Doc&)> build) { registry().push_back({std::move(file), std::move(build)}); }
};

}  // namespace art
