#pragma once

#include <array>

#include "base/smith/ore_pick_list.hpp"
#include "base/smith/smith_menu_base.hpp"
#include "core/data/ore/ore_group_data.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"

namespace game {

class CustomButton;

/// One side of the exchange. Its node carries the `Button` that opens the list.
class alchemyOreDisplay final : public Component {
 public:
  enum class DisplayStats { Disable, Empty, SetOre };

  /// One for each state.
  std::array<Ref<Node>, 3> statsObs;
  Ref<Image> oreImage;
  Ref<Label> groupText;
  Ref<Label> countText;

  DisplayStats Stats() const { return stats_; }
  /// Null unless the state is `SetOre`.
  const OreData* SetOreData() const { return setOreData_; }

  void SetDisable() { ChangeStats(DisplayStats::Disable, nullptr); }
  void SetEmpty() { ChangeStats(DisplayStats::Empty, nullptr); }
  void SetOre(const OreData* oreData);
  void UpdateCount();

 private:
  void ChangeStats(DisplayStats stats, const OreData* oreData);

  DisplayStats stats_ = DisplayStats::Disable;
  const OreData* setOreData_ = nullptr;
};

/// The metals or the gems that the player has ever got.
class alchemyOreList final : public Component {
 public:
  Ref<OrePickList> slots;
  /// By `OreType`.
  std::array<Ref<CustomButton>, 2> sortButtons;
  Sprite tabOnSprite;
  Sprite tabOffSprite;

  void InitSet();
  /// Without `sortActive` the list stays on the type that it showed last.
  void OpenList(OrePickList::Judge slotInteractableJudge, bool sortActive);

 private:
  void UpdateList();

  OreType sortOreType_ = OreType::Metal;
  OrePickList::Judge slotInteractableJudge_;
};

/// Turns ores, one for one, into a lower kind of the same type.
class alchemyOreMenu final : public smithMenuBase {
 public:
  /// Hidden while the list is open.
  Ref<Node> homeWindow;
  Ref<alchemyOreDisplay> fromOreDisplay;
  Ref<alchemyOreDisplay> toOreDisplay;
  Ref<CustomButton> actionButton;
  Ref<game::alchemyOreList> alchemyOreList;
  AudioClip actionSound;

  void InitSet(buildingMenu_Smith& menu) override;
  void OpenMenu() override;

 private:
  void OnClickFrom();
  void OnClickTo();
  void OpenList(alchemyOreDisplay& target, OrePickList::Judge judge, bool sortActive);
  void CloseList();
  void OnClickOreSlot(const OreData* oreData);
  bool CheckActionable() const;
  void UpdateInteractable();
  void OnClickAction();

  Ref<alchemyOreDisplay> targetDisplay_;
};

}  // namespace game
