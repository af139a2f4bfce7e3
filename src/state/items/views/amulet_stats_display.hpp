#pragma once

#include "core/game.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

/// What an amulet does as it is set now: its gains, its losses, and one line for the state of its
/// bonus or its curse.
class amuletStatsDisplay : public Component {
 public:
  /// Gives the bonus lines their variables. `BuildAmuletStatsDisplay` has already done so.
  void InitSet();

  void SetDisplay(const AmuletInfo& info);

  Ref<Label> statsText;
  /// Says in words what the dashes of an amulet without stat changes mean.
  Ref<Node> noStatsOb;
  // The names in these four are links.
  Ref<Label> bonusInactiveTextEncha;
  Ref<Label> bonusInactiveTextTotem;
  Ref<Label> bonusEnchaText;
  Ref<Label> bonusTotemText;
  Ref<Image> bonusTotemImg;
  Ref<Label> noEffectText;
  Ref<Node> curseEffectOb;
  Ref<Node> purifyIconOb;

 private:
  /// Each fills the line that fits the bonus's state and returns it.
  Label& FillTotemLine(const AmuletInfo& info);
  Label& FillEnchantLine(const AmuletInfo& info);
  Node& FillBonusLine(const AmuletInfo& info);
};

}  // namespace game
