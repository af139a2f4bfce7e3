#pragma once

#include <vector>

#include "workshop/amulet/stage/chip_rules.hpp"

namespace game::AmuletMenu {

class setOreMenu;

/// Draws the chips that lie on the case. Its node shares the frame of the cells.
class stageOreSetter final : public Component {
 public:
  /// Makes a picture three cells square.
  Template<Image> chipTemplate;
  Ref<AmuletMenu::setOreMenu> setOreMenu;

  /// The chip gets its picture from the next `CheckElectoricOre`.
  void AddOre(const Chip& chip);
  void RemoveOre(const Chip& chip);
  void ResetAll();
  /// Lights the chips that have power, and keeps the plug covers in front.
  void CheckElectoricOre(const AmuletInfo& amulet);

 private:
  struct SetOreInfo {
    Chip setOreStat;
    Ref<Image> oreImg;
    Sprite normalSprite;
    Sprite powerSprite;
  };

  std::vector<SetOreInfo> setOreInfos_;
};

}  // namespace game::AmuletMenu
