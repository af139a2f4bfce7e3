#pragma once

#include <vector>

#include "core/game.hpp"

namespace game {

class CustomButton;
class equipWindowSlot;

/// The buttons that choose what the cards of the equip sets show below their gimlos.
class equipDetailButtons : public Component {
 public:
  std::vector<Ref<equipWindowSlot>> cards;
  /// Switches the cards between enchants and stats.
  Ref<CustomButton> switchDetailButton;
  /// Replays the tutorial that explains the stats.
  Ref<CustomButton> statsMarkButton;
  Ref<CustomButton> enchantOrderButton;

  bool orderEnchaByGroup = false;
  /// The owner draws its cards again.
  Event<> OnChangeOrderListener;

  /// Call it whenever the cards are drawn.
  void UpdateDisplay();

  void OnCreate() override;

 private:
  void SwitchDetail();
  void SwitchOrder();
};

}  // namespace game
