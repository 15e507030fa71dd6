// Study, scene 3: the library wall of bookshelves.
#include "art_builder.h"
#include "levels/level1/study_props.h"
#include "levels/level1/study_room.h"
#include "registry.h"

namespace art::levels::level1 {
namespace {

void shelves(const Pen& p) {
  // one tall bookcase across the wall; books in rows of colours
  p.add({rect(176, 64, 548, 292, "#352011"), rect(184, 72, 532, 276, "#2a1a10")});
  const char* spines[] = {"#6b1f24", "#23461a", "#1d3b66", "#7a5219", "#4a2c14", "#8c2a30", "#2f5a2a", "#5a3719"};
  const double rows[] = {72, 164, 256};
  int n = 0;
  for (double y : rows) {
    p.add(rect(184, y + 82, 532, 10, "#5a3719"));
    for (double x = 188; x < 708; x += 13) {
      double h = 58 + (n * 7) % 20;
      p.add({rect(x, y + 82 - h, 11, h, spines[n % 8]), rect(x + 2, y + 82 - h + 8, 7, 2, "#d9a44188")});
      ++n;
    }
  }
  p.add({rect(176, 56, 548, 12, "#4a2c14"), rect(176, 54, 548, 3, "#b07a48")});
}

void build(Doc& d) {
  buildScene(d, studyScene(3, shelves,
                           {
                               {bookBox(), 214, 104, 110, 80, Backing::Table},            // m1 book box of two dials
                               {mosaicPicture(), 386, 118, 140, 110, Backing::Wall},     // m2 mosaic of seven tiles
                               {typewriterTable(), 566, 250, 152, 132, Backing::Floor},  // m3 typewriter of sixteen keys
                               {lowCupboard(), 196, 296, 152, 100, Backing::Floor},      // m4 locked cupboard
                               {chessTable(), 384, 272, 142, 122, Backing::Floor},       // m5 chess table of five squares
                           }));
}

Register reg("level1_scene3.json", build);

}  // namespace
}  // namespace art::levels::level1
