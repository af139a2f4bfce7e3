#pragma once

#include <array>

#include "engine/audio/audio_clip.hpp"
#include "engine/locale/loc_string.hpp"
#include "menu/framework/building_menu_base.hpp"
#include "state/inventory/upgrade_info.hpp"

namespace game {

class BuyButton;
class CustomButton;
class groundZoomUI;
class upgradeSlot;
class upgradeToAmulet;

/// Sells the coin upgrades. Once the zoom is bought, its slot turns into the offer of the amulet
/// workshop, under one lock for each of the other upgrades that is not at its maximum.
class buildingMenu_Upgrade final : public BuildingMenuBase {
 public:
  using UpgradeType = UpgradeInfo::UpgradeType;

  static constexpr int OpenAmuletPrice = 5000;
  static constexpr int kLockCount = 3;

  /// By `UpgradeType`.
  std::array<Ref<upgradeSlot>, UpgradeInfo::GetUpgradeTypeCount()> slots;
  Ref<game::groundZoomUI> groundZoomUI;
  /// Built hidden and at scale 0.
  Ref<Node> unlockAmuletSlot;
  /// By `UpgradeType`; each carries an image and a canvas group.
  std::array<Ref<Node>, kLockCount> amuSlotLockObs;
  /// Lies over the button while a lock remains; it carries a canvas group.
  Ref<Node> amuSlotCoverOb;
  Ref<BuyButton> amuletButton;
  LocString openedAmuletLocStr;
  Ref<game::upgradeToAmulet> upgradeToAmulet;
  Ref<CustomButton> whatIsAmuletButton;
  AudioClip openAmuSlotSound;

  std::string LocTableLabelBase() const override { return "Upgrade"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;

  /// With `onUpgrade`, a level of `type` has just been bought.
  void SetAllButtons(bool onUpgrade, UpgradeType type);

 private:
  Node& ZoomSlot() const;
  bool AnyLockShown() const;
  void HideEarnedLocks();
  Routine DropLock(Ref<Node> lock);
  Routine OpenAmuletSlot();
  void UnlockAmulet();
};

}  // namespace game
