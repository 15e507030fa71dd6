// Fuzz target: the art loader, on one art document and the checks that finish a library.
#include <cstddef>
#include <cstdint>

#include "art/art_loader.h"
#include "platform/record_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  try {
    kh::SymbolLibrary lib;
    kh::addArt(lib, doc, "fuzz");
    kh::finishArt(lib);
  } catch (const kh::ArtError&) {
    // A broken art file is refused with a message: that is the loader's answer.
  }
  return 0;
}
