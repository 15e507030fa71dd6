// Fuzz target: the art loader on an art file's binary copy (CBOR), as the game reads the
// copy the build writes beside each art file, and the checks that finish a library.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "art/art_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    kh::SymbolLibrary lib;
    kh::addArtBinary(lib, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.cbor");
    kh::finishArt(lib);
  } catch (const kh::ArtError&) {
    // A broken binary copy is refused with a message: that is the loader's answer.
  }
  return 0;
}
