#pragma once

#include "engine/audio/audio_clip.hpp"
#include "menu/lists/item_lists.hpp"
#include "workshop/ore_tree/ore_tree_menu.hpp"

namespace game {

/// Shows the blessings of the selected case, one at a time.
class selectBlessMenuDetail : public Component {
 public:
  /// Its bottom edge makes way for the detail.
  Ref<Node> listParent;
  Ref<CustomButton> nextButton;
  Ref<Node> fullSetOb;
  Ref<Node> noTargetOb;
  Ref<Label> nameLvLocStrEvent;
  Ref<Label> targetText;
  Ref<Label> effectText;

  void SetActive(OreTreeCasePtr caseInfo);
  void SetDeactive();
  void SetBlessInfo();

  void OnFirstFrame() override;

 private:
  void SetListBottom(float y);

  OreTreeCasePtr caseInfo_;
  size_t showBlessIndex_ = 0;
};

/// The screen on which the case to take along is chosen.
class selectBlessMenu : public OreTreeMenuSub {
 public:
  Ref<game::bagOreTreeCaseList> bagOreTreeCaseList;
  Ref<Node> listParent;
  Ref<CustomButton> decideButton;
  Ref<game::selectBlessMenuDetail> selectBlessMenuDetail;
  AudioClip setBlessSound;

  void InitSet(game::buildingMenu_OreTree& menu) override;
  void OpenMenu() override;
  void CloseMenu() override;

  void UpdateState();
  void SlotSelected() { UpdateState(); }
  void SlotUnselected() { UpdateState(); }
  /// Equips the selected case and returns to the hub.
  void OnClickDecide();

 private:
  void ScrollTo(const OreTreeCasePtr& caseInfo);
};

}  // namespace game
