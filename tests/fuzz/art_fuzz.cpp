// Fuzz target: the art loader, on one art document and the checks that finish a library.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "art/art_loader.h"
#include "platform/record_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    // The bytes as the game reads an art file: through the event reader, then the checks.
    kh::SymbolLibrary lib;
    kh::addArtText(lib, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    kh::finishArt(lib);
  } catch (const kh::ArtError&) {
    // A broken art file is refused with a message: that is the loader's answer.
  }
  return 0;
}
