#pragma once

#include "menu/filters/filter_sections.hpp"
#include "menu/framework/building_menu_sub_window.hpp"

namespace game {

/// The bonus enchants whose cases the bulk trash takes.
class typeDetailList final : public filterSectionEnchant {
 public:
  Ref<CustomButton> reverseButton;

  /// "All" stands only for the enchants that the player has met.
  bool IsChosen(int enchantID) const;
  int ChosenCount() const;

  void InitSet() override;
  void CheckUnlock() override;

 protected:
  void UpdateCountText() override;

 private:
  int UnlockedDataSum() const;
  void Reverse();
};

class typeConditionDetail final : public BuildingMenuSubWindow {
 public:
  Ref<CustomButton> closeButton;
  Ref<game::typeDetailList> typeDetailList;
  Event<> OnCloseListener;

  void InitSet() override;
  void Open();
  void Close();
};

}  // namespace game
