// What the two puzzle mechanisms share: the tables of an instance (indexed from 1 like
// every table of the levels), glows written the way the designers give them, and where
// a puzzle's pieces sit in a close-up.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/clip.h"

namespace kh {

// The child of a close-up that shows a puzzle's own picture (the symbols
// puz_L<level>_<instance>: a swap's tray, a lock's plate and the cover that lifts away);
// the pieces themselves (tiles m<i>, dials c<i>) are children of the close-up.
inline constexpr const char* kPuzzleChild = "puz";

// A table 1..N: entry 0 is the unused first place.
inline std::vector<int> table(std::initializer_list<int> values) {
  std::vector<int> t{0};
  t.insert(t.end(), values);
  return t;
}

// A glow from a 0xRRGGBB colour and the usual glow numbers.
inline Glow glowOf(std::uint32_t rgb, double alpha, double blurX, double blurY, double strength, int quality,
                   bool inner = false, bool knockout = false) {
  Glow g;
  g.color = Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb), 255};
  g.alpha = alpha;
  g.blurX = blurX;
  g.blurY = blurY;
  g.strength = strength;
  g.quality = quality;
  g.inner = inner;
  g.knockout = knockout;
  return g;
}

namespace puzzle {

// The clip that holds a close-up's puzzle pieces: the close-up itself.
inline ClipPtr pieces(const ClipPtr& closeUp) { return closeUp; }

// A named clip in a view or anywhere below it (pictures are usually direct children).
inline ClipPtr findBelow(const ClipPtr& view, const std::string& name) {
  if (!view) return nullptr;
  if (ClipPtr c = view->child(name)) return c;
  for (const ClipPtr& k : view->children())
    if (ClipPtr c = findBelow(k, name)) return c;
  return nullptr;
}

// Gives a clip exactly one glow.
inline void onlyGlow(const ClipPtr& c, const Glow& g) {
  if (!c) return;
  c->clearGlows();
  c->addGlow(g);
}

// True while a close-up hangs on stage and shows the frame of a label.
inline bool shows(const ClipPtr& closeUp, const std::string& label) {
  if (!closeUp || !closeUp->onStage()) return false;
  auto f = closeUp->frameOf(label);
  return f && closeUp->currentFrame() == *f;
}

}  // namespace puzzle
}  // namespace kh
