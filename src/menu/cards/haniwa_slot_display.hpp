#pragma once

#include "core/game.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class HaniwaView;

/// The card of one haniwa, in its list and wherever else a menu shows one.
class haniwaSlotDisplay : public Component {
 public:
  Ref<HaniwaView> picture;
  Ref<Label> nameText;
  Ref<Label> levelText;
  /// What the head and the body give.
  Ref<Label> stats0Text;
  Ref<Label> stats1Text;
  Ref<Label> enchaText;

  void UpdateDisplay(const HaniwaInfo& haniwaInfo);
};

}  // namespace game
