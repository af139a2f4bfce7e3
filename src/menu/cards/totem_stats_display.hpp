#pragma once

#include "core/game.hpp"

namespace game {

class TotemData;

/// The card of one totem: its level, the copies owned, its enchant and what it does.
class totemStatsDisplay : public Component {
 public:
  Ref<Image> totemImage;
  Ref<Image> lvImage;
  Ref<Label> getCountText;
  Ref<Label> nameLocStrEvent;
  Ref<Label> enchaLocStrEvent;
  Ref<Label> detailLocStrEvent;
  Ref<Node> notSetOb;

  /// Null shows an empty slot.
  void SetDisplay(const TotemData* totem);
};

}  // namespace game
