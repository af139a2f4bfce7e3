#pragma once

#include <array>
#include <vector>

#include "core/util/direction.hpp"
#include "engine/render/sprite.hpp"
#include "menu/placing/piece_strip.hpp"

namespace game {
class CustomButton;
}

namespace game::AmuletMenu {

class oreBagMiniSlot;
class oreBagSlot;
class oreBagSlotHelp;
class oreCarrier;
class setOreMenu;

/// The strip that offers the chips: the amulet's ores on one page and the help chips on another.
/// Chips are never used up.
class oreBag final : public PieceStrip {
 public:
  std::vector<Ref<oreBagSlot>> oreBagSlots;
  std::vector<Ref<oreBagSlotHelp>> oreBagSlotsHelp;
  Ref<CustomButton> rotButton;
  Ref<CustomButton> switchChipButton;
  Ref<Image> switchButtonImg;
  /// The ore page and the help page, each with a `ManualHorizontalLayout`.
  std::array<Ref<Node>, 2> slotParents;
  std::array<Sprite, 2> switchButtonSprites;
  Ref<AmuletMenu::oreBagMiniSlot> oreBagMiniSlot;
  /// Enabled while the help page is shown.
  Ref<CanvasGroup> miniSlotCGroup;
  Ref<AmuletMenu::oreCarrier> oreCarrier;

  void InitSet(setOreMenu& menu);
  void OpenMenu();
  void SetMinislotCGroup();

  /// The turn of every chip on offer. It is kept from one opening to the next.
  Direction oreDir() const { return oreDir_; }
  void Offer(int dataID, bool isOre);

  void OnUpdate() override;

 private:
  enum Page { kOrePage, kHelpPage };

  void Rotate();
  void ShowPage(Page page);

  Ref<setOreMenu> setOreMenu_;
  Direction oreDir_ = Direction::Up;
  Page page_ = kOrePage;
};

}  // namespace game::AmuletMenu
