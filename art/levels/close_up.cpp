#include "levels/close_up.h"

#include "levels/data/layout_check.h"

#include <algorithm>

#include "art_builder.h"
#include "common/palette.h"
#include "levels/level_frame.h"

namespace art::levels {

namespace {
std::string num(int n) { return std::to_string(n); }
// Where items fly in from: the side of the inventory column.
constexpr Pt kFromPanel{150, 430};
}  // namespace

CloseUp& CloseUp::frames(int n) {
  s_.frames(n);
  return *this;
}

CloseUp& CloseUp::label(const std::string& l, int frame) {
  s_.label(l, frame);
  return *this;
}

Child& CloseUp::tap(const std::string& name, Box b, int first, int last) {
  double w = std::max(b.w, 60.0), h = std::max(b.h, 60.0);
  Pt c = b.centre();
  noteTap(s_.name(), name, Box{c.x - w / 2, c.y - h / 2, w, h});
  Symbol& area = d_.symbol(s_.name() + "_" + name + num(first));
  area.add(tapArea(-w / 2, -h / 2, w, h));
  return s_.child(name, area.name(), c.x, c.y).on(first, last);
}

Child& CloseUp::pick(int item, Pt at, int frame) {
  return s_.child("obj" + num(item) + "_0", pickName(style_.level, item), at.x, at.y).on(frame);
}

puzzles::PlacedPuzzle CloseUp::puzzle(const std::string& instance, Pt at, int first, int last, double scale) {
  return puzzles::placePuzzle(s_, style_.level, instance, at.x, at.y, first, last, scale);
}

void CloseUp::flyIn(int item, Pt to, int first, int last, double size) {
  s_.child("", iconName(style_.level, item), kFromPanel.x, kFromPanel.y)
      .on(first, last)
      .key(first, kFromPanel.x, kFromPanel.y, 1, size)
      .key(std::max(first, last - 2), to.x, to.y, 1, size * 0.8)
      .key(last, to.x, to.y, style_.landAlpha, size * style_.landSize);
}

void CloseUp::ghost(int item, Pt at, int first, int last) {
  s_.child("", iconName(style_.level, item), at.x, at.y).on(first, last).alpha(0.35).scale(1.2);
}

void CloseUp::placed(int item, Pt at, int first, int last, double size) {
  s_.child("", iconName(style_.level, item), at.x, at.y).on(first, last).scale(size);
}

void CloseUp::flash(Pt at, double r, int first, int last) {
  const std::string name = s_.name().substr(0, s_.name().find("_m") + 1) + "flash";
  if (!d_.has(name)) {
    Pen p(d_.symbol(name));
    p.add({circle(0, 0, 40, style_.flash[0]), circle(0, 0, 28, style_.flash[1]), circle(0, 0, 16, style_.flash[2])});
  }
  int mid = (first + last) / 2;
  s_.child("", name, at.x, at.y)
      .on(first, last)
      .key(first, at.x, at.y, 0, r / 40 * 0.4)
      .key(mid, at.x, at.y, 1, r / 40)
      .key(last, at.x, at.y, 0, r / 40 * 1.2);
}

Child& CloseUp::fadeIn(const std::string& suffix, const Draw& draw, int first, int fadeEnd, int last) {
  Symbol& sym = d_.symbol(s_.name() + "_" + suffix);
  draw(Pen(sym));
  Child& c = s_.child("", sym.name()).on(first, last);
  if (fadeEnd > first) c.key(first, 0, 0, 0).key(fadeEnd, 0, 0, 1);
  return c;
}

void CloseUp::veil(int first, int last) { stage(first, last).add(rect(100, 40, 700, 440, style_.veil)); }

void CloseUp::caption(const std::string& words, int first, int last) {
  stage(first, last).add({rrect(330, 440, 240, 30, 10, "#00000090"), text(330, 440, 240, 30, words, 17, pal::parchment)});
}

}  // namespace art::levels
