#pragma once

#include <array>

#include "engine/audio/audio_clip.hpp"
#include "engine/locale/loc_string.hpp"
#include "menu/framework/building_menu_base.hpp"

namespace game {

class boxOpenBigChestMenu;
class boxOpenSlot;
class boxRewardWindow;
class CustomButton;
struct HeldItems;

/// Opens the carried treasure boxes, six at a time, or all at once when there are many. The first
/// tap of a batch takes all its boxes out of the bag, and the way back stays shut until they are
/// open.
class buildingMenu_BoxOpen final : public BuildingMenuBase {
 public:
  static constexpr int BigBoxCount = 25;
  static constexpr int kSlotCount = 6;

  std::array<Ref<boxOpenSlot>, kSlotCount> slots;
  Ref<boxRewardWindow> BoxRewardWindow;
  Ref<boxOpenBigChestMenu> BoxOpenBigChestMenu;
  Ref<Node> normalOb;
  Ref<Node> bigChestOb;
  Ref<Node> noBoxOb;
  Ref<CustomButton> nextButton;
  /// Says that a won case can be tapped.
  Ref<Node> checkCaseTextOb;
  /// Says that the bag has no room for more cases; it has the variable "Value".
  Ref<Label> cantGetCaseText;
  Ref<Label> explaLocStrEvent;
  LocString openLocString;
  LocString noLocString;
  AudioClip boxOpenSound;

  static bool IsBigBoxMode();

  std::string LocTableLabelBase() const override { return "BoxOpen"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void CloseMenu() override;

  /// Lays out the next batch.
  void ActiveSlots();
  /// A box of the batch starts to open.
  void OnOpenTapChest();
  /// A box of the batch has shown its reward.
  void OpenChest(bool wasCase);
  void OnClickNext();

 private:
  void CountHeldBoxes(HeldItems& held) const;

  int unopenChestCount_ = 0;
  bool firstOpen_ = true;
};

}  // namespace game
