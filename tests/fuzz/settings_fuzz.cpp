// Fuzz target: the settings file, read as the game reads it at start.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input_files.h"
#include "shell/main_class.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nlohmann::json settings = nlohmann::json::object();
  std::string why;
  kh::parseSettings(std::string_view(reinterpret_cast<const char*>(data), size), settings, why);
  kh::ShellConfig::from(settings);
  return 0;
}
