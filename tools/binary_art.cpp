// kelmoor_binary_art DIR: writes name.cbor beside every name.json art file of DIR, the same
// documents in CBOR, which the game reads about four times faster than the JSON text.
#include <iostream>
#include <string>

#include "art/art_loader.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kelmoor_binary_art ART_DIR\n";
    return 64;
  }
  std::string why;
  if (!kh::writeBinaryArt(argv[1], why)) {
    std::cerr << "kelmoor_binary_art: " << why << "\n";
    return 1;
  }
  return 0;
}
