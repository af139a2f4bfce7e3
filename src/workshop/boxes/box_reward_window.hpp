#pragma once

#include "menu/framework/building_menu_sub_window.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class CaseView;
class CustomButton;
class gimlocaseFavButton;
class gimloCostComponent;

/// The details of a gimlo case that has just come out of a box.
class boxRewardWindow final : public BuildingMenuSubWindow {
 public:
  Ref<CaseView> caseImage;
  Ref<game::gimloCostComponent> gimloCostComponent;
  Ref<Label> priceText;
  /// Its variable "Value" is an `EnchantVar`.
  Ref<Label> enchaLocStrEvent;
  Ref<CustomButton> closeButton;
  Ref<game::gimlocaseFavButton> gimlocaseFavButton;

  void InitSet() override;
  void Open(const GimloCasePtr& gimloCase);
};

}  // namespace game
