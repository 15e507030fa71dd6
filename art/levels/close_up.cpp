/*
 * Builds a spot's close-up by writing labels and placed children into one symbol, holding the
 * build to what the spot's kind declares. CloseUp::labels comes first: it passes the start frames
 * to layLabels and keeps them in starts_, from which tap and pick find their frame, so those two
 * fail until it has run. The painting methods take explicit frames and do not need the labels. A
 * mismatch ends in failSpot, which throws std::runtime_error. Tap areas also go to noteTap, so an
 * open TapRecorder can collect them for the layout check.
 */
#include "levels/close_up.h"

#include "levels/data/layout_check.h"

#include <algorithm>
#include <stdexcept>

#include "model/spot.h"
#include "spots/kind_decl.h"

#include "art_builder.h"
#include "common/palette.h"
#include "levels/level_frame.h"

namespace art::levels {

namespace {
std::string num(int n) { return std::to_string(n); }
// Where items fly in from: the side of the inventory column.
constexpr Pt kFromPanel{150, 430};

const char* partName(LabelsOf of) { return of == LabelsOf::CloseUp ? "close-up" : "scene picture"; }

// "the kind \"use\"" or "the script \"level1.bust\"".
std::string kindName(const kh::KindDecl& k) { return std::string(k.script ? "the script \"" : "the kind \"") + k.name + "\""; }

// Returns a reference into the kind's own layout, valid as long as that KindDecl is.
const std::vector<kh::LabelDecl>& declared(const kh::KindDecl& k, LabelsOf of) {
  return of == LabelsOf::CloseUp ? k.layout.close : k.layout.picture;
}

std::string labelCount(std::size_t n) { return std::to_string(n) + (n == 1 ? " label" : " labels"); }

// "a1 (hitMc), a2, a3", or "none".
std::string labelList(const std::vector<kh::LabelDecl>& labels) {
  std::string out;
  for (const kh::LabelDecl& l : labels) {
    out += (out.empty() ? "" : ", ") + l.label;
    if (!l.children.empty()) {
      std::string shows;
      for (const std::string& c : l.children) shows += (shows.empty() ? "" : " ") + c;
      out += " (" + shows + ")";
    }
  }
  return out.empty() ? "none" : out;
}

// k.where leads when it is set, with the symbol's name in brackets; otherwise the symbol's name
// stands alone. Being noreturn, it can end a function that returns a value, as in offeredFrame.
[[noreturn]] void failSpot(const DeclaredKind& k, const Symbol& s, const std::string& what) {
  throw std::runtime_error((k.where.empty() ? s.name() : k.where + " (" + s.name() + ")") + ": " + what);
}

// Turns a null kind into an error that names the spot. tap relies on this through frameOf before
// it dereferences kind_.kind.
const kh::KindDecl& kindOf(const DeclaredKind& k, const Symbol& s) {
  if (!k.kind) failSpot(k, s, "the spot's art is built without its kind, so its labels are unknown");
  return *k.kind;
}
}  // namespace

void layLabels(Symbol& s, const DeclaredKind& k, LabelsOf of, const std::vector<int>& starts) {
  const kh::KindDecl& kind = kindOf(k, s);
  const std::vector<kh::LabelDecl>& labels = declared(kind, of);
  // A picture with no declared labels may still be one frame: starts {1} names it a1 and returns
  // before the count check, which would refuse one start against no labels. Starts such as {1, 2}
  // go on to that check and fail.
  if (labels.empty() && of == LabelsOf::Picture && starts == std::vector<int>{1}) {
    s.label("a1", 1);
    return;
  }
  if (starts.size() != labels.size())
    failSpot(k, s, "the build lays out " + labelCount(starts.size()) + " of the " + partName(of) + ", but " + kindName(kind) +
                       " declares " + labelCount(labels.size()) + ": " + labelList(labels));
  // Both lists are empty here, and back() below needs an element.
  if (starts.empty()) return;
  // Starts must be 1 or more and strictly rise: {1, 2, 12} passes, {1, 5, 5} fails on the third
  // label. The check runs before the symbol is touched, so a refused list leaves no labels behind.
  for (std::size_t i = 0; i < starts.size(); ++i)
    if (starts[i] < 1 || (i > 0 && starts[i] <= starts[i - 1]))
      failSpot(k, s, "the " + std::string(partName(of)) + "'s label " + labels[i].label + " starts on frame " + num(starts[i]) +
                         (i > 0 ? ", not after " + labels[i - 1].label + " on " + num(starts[i - 1]) : ""));
  s.frames(starts.back());
  for (std::size_t i = 0; i < starts.size(); ++i) s.label(labels[i].label, starts[i]);
}

int offeredFrame(const Symbol& s, const DeclaredKind& k, LabelsOf of, const std::vector<int>& starts) {
  const kh::KindDecl& kind = kindOf(k, s);
  const std::string& offered = of == LabelsOf::CloseUp ? kind.layout.offeredClose : kind.layout.offeredPicture;
  if (offered.empty()) failSpot(k, s, "the build offers an item, but " + kindName(kind) + " offers none on its " + partName(of));
  const std::vector<kh::LabelDecl>& labels = declared(kind, of);
  // Labels and starts match by position. The second bound lets an empty starts reach the failure
  // below instead of being indexed.
  for (std::size_t i = 0; i < labels.size() && i < starts.size(); ++i)
    if (labels[i].label == offered) return starts[i];
  failSpot(k, s, "the build offers an item before it lays out the " + std::string(partName(of)) + "'s labels");
}

void CloseUp::fail(const std::string& what) const { failSpot(kind_, s_, what); }

CloseUp& CloseUp::labels(const std::vector<int>& starts) {
  layLabels(s_, kind_, LabelsOf::CloseUp, starts);
  // Kept only once layLabels has accepted them, so frameOf can use one index for both the declared
  // labels and starts_.
  starts_ = starts;
  return *this;
}

int CloseUp::frameOf(const std::string& label) const {
  const std::vector<kh::LabelDecl>& labels = declared(kindOf(kind_, s_), LabelsOf::CloseUp);
  if (starts_.empty()) fail("the build asks where " + label + " starts before it lays out the close-up's labels");
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (labels[i].label == label) return starts_[i];
  fail(kindName(*kind_.kind) + " declares no label " + label + " on its close-up (its labels: " + labelList(labels) + ")");
}

Child& CloseUp::tap(const std::string& label, Box b) {
  const int frame = frameOf(label);
  const std::vector<kh::LabelDecl>& labels = declared(*kind_.kind, LabelsOf::CloseUp);
  // Stays empty when neither of the two tap names is among the label's children, which is refused
  // below.
  std::string name;
  for (const kh::LabelDecl& l : labels)
    if (l.label == label)
      for (const std::string& c : l.children)
        if (c == kh::kTapArea || c == kh::kUseTarget) name = c;
  if (name.empty())
    fail("the build puts a tap area on " + label + ", but " + kindName(*kind_.kind) +
         " declares none there (its close-up's labels: " + labelList(labels) + ")");
  // Each side grows to at least 60 about the box's own centre. A 20 x 80 box at (100, 200) has its
  // centre at (110, 240) and becomes 60 x 80 at (80, 200).
  double w = std::max(b.w, 60.0), h = std::max(b.h, 60.0);
  Pt c = b.centre();
  noteTap(s_.name(), name, Box{c.x - w / 2, c.y - h / 2, w, h});
  // The shape is drawn about its own origin and the child is placed at the centre. The frame in
  // the symbol's name tells apart areas of the same name on different labels.
  Symbol& area = d_.symbol(s_.name() + "_" + name + num(frame));
  area.add(tapArea(-w / 2, -h / 2, w, h));
  return s_.child(name, area.name(), c.x, c.y).on(frame, frame);
}

Child& CloseUp::pick(int item, Pt at) {
  return s_.child("obj" + num(item) + "_0", pickName(style_.level, item), at.x, at.y)
      .on(offeredFrame(s_, kind_, LabelsOf::CloseUp, starts_));
}

puzzles::PlacedPuzzle CloseUp::puzzle(const std::string& instance, Pt at, int first, int last, double scale) {
  return puzzles::placePuzzle(s_, style_.level, instance, at.x, at.y, first, last, scale);
}

// Three keys: full size at the panel, 80% on reaching the target two frames before the end, then
// the style's landing alpha and size. Over frames 2..9 with size 2 and landSize 0.5, the keys fall
// on 2, 7 and 9 with sizes 2, 1.6 and 1. The max keeps the middle key from coming before first on
// a short flight.
void CloseUp::flyIn(int item, Pt to, int first, int last, double size) {
  s_.child("", iconName(style_.level, item), kFromPanel.x, kFromPanel.y)
      .on(first, last)
      .key(first, kFromPanel.x, kFromPanel.y, 1, size)
      .key(std::max(first, last - 2), to.x, to.y, 1, size * 0.8)
      .key(last, to.x, to.y, style_.landAlpha, size * style_.landSize);
}

// The 1.2 equals placed's default size, so an item set down there matches its outline.
void CloseUp::ghost(int item, Pt at, int first, int last) {
  s_.child("", iconName(style_.level, item), at.x, at.y).on(first, last).alpha(0.35).scale(1.2);
}

void CloseUp::placed(int item, Pt at, int first, int last, double size) {
  s_.child("", iconName(style_.level, item), at.x, at.y).on(first, last).scale(size);
}

void CloseUp::flash(Pt at, double r, int first, int last) {
  // Cuts the name after the underscore of "_m", so L1_S2_m3_1 gives L1_S2_flash. Close-ups with
  // the same prefix share that symbol, and the has() test keeps the rings from being drawn into it
  // again.
  const std::string name = s_.name().substr(0, s_.name().find("_m") + 1) + "flash";
  if (!d_.has(name)) {
    Pen p(d_.symbol(name));
    p.add({circle(0, 0, 40, style_.flash[0]), circle(0, 0, 28, style_.flash[1]), circle(0, 0, 16, style_.flash[2])});
  }
  // The outer ring is drawn with radius 40, so r / 40 scales it to r at the middle frame. With r
  // 80 over frames 2..9, the scale goes 0.8 on 2, 2 on 5 and 2.4 on 9.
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
  // With fadeEnd at or before first there is no span to fade over, so no alpha keys are set.
  if (fadeEnd > first) c.key(first, 0, 0, 0).key(fadeEnd, 0, 0, 1);
  return c;
}

void CloseUp::veil(int first, int last) { stage(first, last).add(rect(100, 40, 700, 440, style_.veil)); }

void CloseUp::caption(const std::string& words, int first, int last) {
  stage(first, last).add({rrect(330, 440, 240, 30, 10, "#00000090"), text(330, 440, 240, 30, words, 17, pal::parchment)});
}

}  // namespace art::levels
