// What every spot kind shares: the names of the close-up's tap targets and the next tap of
// a step when the kind says nothing more.
#include "model/spot.h"

namespace kh {

std::string offeredPicture(int item) { return "obj" + std::to_string(item) + "_0"; }

ClipPtr tappableBelow(const ClipPtr& view, const std::string& name) {
  if (!view) return nullptr;
  ClipPtr shown;
  std::vector<ClipPtr> todo{view};
  while (!todo.empty()) {
    ClipPtr c = todo.back();
    todo.pop_back();
    if (c != view && c->name() == name && c->visibleOnStage()) {
      if (c->buttonMode()) return c;
      if (!shown) shown = c;
    }
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) todo.push_back(*it);
  }
  return shown;
}

NextTap Spot::nextTap(Room&, const ClipPtr& closeUp, const solver::Step& step) const {
  if (step.kind == solver::Step::Use)
    if (ClipPtr c = tappableBelow(closeUp, kUseTarget); c && c->buttonMode()) return {{c}, true};
  if (step.kind == solver::Step::Take && !step.gain.empty())
    if (ClipPtr c = tappableBelow(closeUp, offeredPicture(step.gain.front())); c && c->buttonMode()) return {{c}};
  if (ClipPtr c = tappableBelow(closeUp, kTapArea); c && c->buttonMode()) return {{c}};
  return {};
}

}  // namespace kh
