#pragma once

#include <vector>

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"

namespace game {

/// One blessing in the list, with its level and the price of the next.
class devoteOreSlot : public Component {
 public:
  Ref<Image> oreImage;
  Ref<Label> lvLocStrEvent;
  Ref<Label> targetText;
  Ref<Label> requiredCountText;
  Ref<Label> bagCountText;
  Ref<Node> checkOb;
  Ref<Node> selectedOb;

  /// Takes the id of its ore.
  void InitSet(int index);
  void UpdateSlot();
  void SetSelected(bool selected);
  void AnimLvText();

 private:
  int index_ = 0;
  MonoTweenComplete lvTextTween_;
};

class devoteOreList : public Component {
 public:
  Template<devoteOreSlot> slotTemplate;
  Ref<Node> slotParent;
  Ref<Node> titleOb;

  /// With the ore's id.
  Event<int> OnClickSlotListener;

  void InitSet();
  void UpdateList();
  devoteOreSlot& GetSlot(int index) const { return *slots_.at(index - 1); }
  /// Moves up over the title to make room for the detail, and back.
  void SetPos(bool detailActive);
  /// Scrolls to a slot that the detail has come to cover.
  void KeepInView(int index);

 private:
  std::vector<Ref<devoteOreSlot>> slots_;
};

}  // namespace game
