#pragma once

#include "base/smith/smith_menu_base.hpp"

namespace game {

class bagGimloCaseList;
class CustomButtonLongPress;
class recycleMeter;

/// Grinds unwanted gimlo cases down, favourites included, to fill the recycle meter.
class recycleGimloCaseMenu final : public smithMenuBase {
 public:
  Ref<Node> listParent;
  Ref<game::bagGimloCaseList> bagGimloCaseList;
  Ref<game::recycleMeter> recycleMeter;
  Ref<CustomButtonLongPress> decideButton;

  void InitSet(buildingMenu_Smith& menu) override;
  void OpenMenu() override;
  void CloseMenu() override;

 private:
  void OpenList(bool resetPos);
  void OnClickDecide();
};

}  // namespace game
