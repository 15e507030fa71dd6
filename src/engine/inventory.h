// The inventory panel and the items in it: slots md<k> in the scrolling content CONT_MC,
// placed at the markers nn<i> in the order of GAME_Arr (newest first), selection by
// pressing a slot, scrolling; taking items from views (with the fly-in to the panel) and
// using the selected item on the view's waiting use target.
#pragma once

#include <vector>

#include "engine/level_context.h"

namespace kh {

class ExamineWindow;

class Inventory {
 public:
  explicit Inventory(const LevelContext& ctx) : ctx_(ctx) {}
  // The inspect window a pressed slot may open, and that takes items out of the panel.
  void connect(ExamineWindow& window) { window_ = &window; }

  // Forgets the selection and the use target (a new game).
  void reset();
  // The slot md<k> of item k, and the panel's scrolling content (null when not shown).
  ClipPtr slot(int item) const;
  ClipPtr CONT_MC() const;
  ClipPtr PAN_MC() const;
  // The item selected in the panel, or 0.
  int selectedItem() const;

  // SCROLL_FUN: the panel's arrows scroll it a page. Inventrys_Fun: every slot answers a press.
  void SCROLL_FUN();
  void Inventrys_Fun();
  // No slot answers a press any more (the end of a run).
  void releaseSlots();
  // OBJECT_PROC_FUN: the panel holds the taken items again. OBJ_ARRANGE_FUN: the slots go
  // to their markers in GAME_Arr's order, unselected.
  void OBJECT_PROC_FUN();
  void OBJ_ARRANGE_FUN();
  // OBJECT_SPLICE_FUN: item k leaves the panel for good; nothing when it is not there.
  void OBJECT_SPLICE_FUN(int item);

  // SINGLE_OBJECT_PROC_FUN: offers the pick-ups obj<k>_0 of a view.
  void offerItems(const ClipPtr& view, const std::vector<int>& items);
  // Makes hitMc the view's use target for `item`, playing `playOn` on when it is used.
  void armUseTarget(const ClipPtr& hitMc, int item, const ClipPtr& playOn);
  // The use target waiting (HIT_PARENT_CLIP) and its item (HIT_ID); cleared on a view change.
  const ClipPtr& useTarget() const { return HIT_PARENT_CLIP; }
  int useTargetItem() const { return HIT_ID; }
  void clearUseTarget();
  // The inspect window keeps the waiting target while it shows and gives it back on close.
  void holdUseTarget();
  void restoreUseTarget();
  // ObjectClickInventry: the enlarged picture of the pressed item closes.
  void ObjectClickInventry();
  // ObjectTakenOuterFun: an item whose look changed shows its new look.
  void ObjectTakenOuterFun();

 private:
  void Up_ARR_FUN();
  void Down_ARR_FUN();
  void pannalscontentclicks(const PointerEvent& ev);
  void S_CLIP_FUN(const PointerEvent& ev);
  void zoomfun1(const ClipPtr& called);
  void HitProcessFun(int item, const ClipPtr& clip);
  int items() const { return ctx_.def().items; }  // GAME_Total

  const LevelContext& ctx_;
  ExamineWindow* window_ = nullptr;
  ClipPtr DUMMY_CLIP;             // the slot pressed last
  int HIT_ID = 0;                 // the item the use target waits for
  ClipPtr HIT_PARENT_CLIP;        // the clip the use target plays on
  ClipPtr TEMP_HIT_PARENT_CLIP;   // the target held while the inspect window shows
};

}  // namespace kh
