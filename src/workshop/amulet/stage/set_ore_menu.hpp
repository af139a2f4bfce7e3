#pragma once

#include "core/data/amulet/amulet_chip.hpp"
#include "core/game.hpp"
#include "state/items/item_fwd.hpp"

namespace game::AmuletMenu {

class amuletStage;
class oreBag;

/// The screen on which chips are set. Every change goes straight into the amulet in the bag.
class setOreMenu final : public Component {
 public:
  Ref<AmuletMenu::amuletStage> amuletStage;
  Ref<AmuletMenu::oreBag> oreBag;

  void InitSet();
  void OpenMenu(AmuletPtr targetInfo);
  void CloseMenu();

  /// The amulet being worked on. Ask for these two only once the screen has been opened.
  AmuletInfo& targetAmuletInfo() const { return *targetAmuletInfo_; }
  /// The stat that help chips lower on it.
  AmuletStat MinusStat() const;

 private:
  AmuletPtr targetAmuletInfo_;
};

}  // namespace game::AmuletMenu
