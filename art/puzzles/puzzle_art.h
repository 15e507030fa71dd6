// The pictures of the two puzzle kinds: swap tiles, dials, switches and the buttons of
// the ordered lock, and one picture per puzzle instance (puz_L<level>_<instance>) that a
// level's close-up places as its child `puz`, centred on the close-up (about 450, 260).
//
// A swap picture holds the tiles m1 ... m<N> (with lock on match also the markers c<i>
// and their seats s<i>; with correct marks the hidden corner ticks ok<i>, one per tile).
// A lock picture holds the dials (or buttons) c1 ... c<N> and follows the close-up
// through its labels:
//   "shut"     the cover closed, with the tap area clickmc over it;
//   "face"     the dials;
//   "opening"  the cover lifts away (kOpeningFrames frames; give the close-up's opening
//              label at least as many frames before its open label);
//   "open"     the empty compartment; the level puts the item picture over it.
//
// The drawing helpers let a room draw a clue in the same faces as the puzzle it solves.
#pragma once

#include <string>
#include <vector>

#include "common/pen.h"

namespace art::puzzles {

inline constexpr int kOpeningFrames = 16;

// The face sets of swap tiles. Shapes: 1 red disc, 2 blue square, 3 green triangle,
// 4 gold diamond, 5 violet star, 6 orange hexagon. Numerals: 1 ... 6 on six colours.
// Bloom: 1 pink blossom, 2 green leaf. SunMoon: 1 moon, 2 sun. Locking: shapes 1 ... 4
// and on 5 the locked look.
enum class TileSet { Shapes, Numerals, Bloom, SunMoon, Locking };

// One tile face, centred, `size` across.
void tileFace(const Pen& p, TileSet set, int face, double size = 84);
// One face of a dial of `faces` faces: the drum 60 x 100 with its numeral, centred.
void dialFace(const Pen& p, int faces, int face);
// A two-face dial, drawn as a switch 44 x 100: 1 lever down and lamp dark, 2 lever up and lit.
void switchFace(const Pen& p, int face);
// A button of the ordered lock, radius 44: 1 crescent moon, 2 star, 3 sun.
void pressButton(const Pen& p, int k);
// A row of faces as a clue: the faces of a dial (or switches for two faces) side by side.
void dialClue(const Pen& p, int faces, const std::vector<int>& values, double step = 70);
// A row of tile faces as a clue.
void tileClue(const Pen& p, TileSet set, const std::vector<int>& faces, double step = 60, double size = 52);

// The symbol of a puzzle instance's picture, "puz_L1_Z_4_CLIP1".
std::string pictureName(int level, const std::string& instance);

// A piece of a puzzle instance (a tile, a dial or button, a marker and its seat, a tick)
// in its picture's units and frames. The close-up holds the pieces as its own children
// (m<n>_1.m1, m<n>_1.c1), over the picture it shows as `puz`.
struct Piece {
  std::string name, symbol;
  double x = 0, y = 0, scale = 1;
  int first = 1, last = 1;
  bool hidden = false;
};
struct PuzzlePieces {
  std::vector<Piece> pieces;
  int shownFrame = 1;  // the picture's frame when its close-up first shows it ("face" for a lock)
  bool still = false;  // a picture of one frame: its pieces show as long as it does
};
// The pieces of an instance of a level read by the generator.
PuzzlePieces piecesOf(int level, const std::string& instance);

// An instance placed in a close-up: its picture `puz` at (x, y) over the close-up's frames
// first..last, and its pieces beside it. Keys move, scale and fade the picture; the pieces
// fade with it where they lie.
struct PieceAt {
  double x = 0, y = 0;
};
struct PlacedPuzzle {
  Child& puz;
  std::vector<Child*> pieces;
  std::vector<PieceAt> at;
  PlacedPuzzle& key(int frame, double x, double y, double alpha = -1, double scale = -1);
};
PlacedPuzzle placePuzzle(Symbol& close, int level, const std::string& instance, double x, double y, int first, int last,
                         double scale = 1);

// Writes the pieces (tiles, dials, switches, buttons, gems) into an art file.
void buildPieces(Doc& d);
// Symbol names of the pieces.
std::string tileSymbol(TileSet set);
std::string dialSymbol(int faces);    // a switch for two faces
std::string buttonSymbol(int k);
std::string gemSymbol(int i);         // marker of lock on match
std::string seatSymbol(int i);        // the marker set in its seat
std::string tickSymbol();             // the corner tick of a tile that is right

}  // namespace art::puzzles
