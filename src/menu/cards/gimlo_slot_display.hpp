#pragma once

#include "core/game.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class gimloCostComponent;
class GimloRankView;
class GimloView;

/// The card of one gimlo, in its list and wherever else a menu shows one.
class gimloSlotDisplay : public Component {
 public:
  Ref<GimloView> gimloImage;
  Ref<GimloRankView> stars;
  Ref<Label> atkText;
  Ref<game::gimloCostComponent> gimloCostComponent;
  Ref<Label> enchaText;
  Ref<Node> equipOb;
  Ref<Label> equipText;
  /// The name of a preset that holds the gimlo, on a badge which is its parent. May be empty.
  Ref<Label> mysetText;

  void UpdateDisplay(const GimloInfo& info);
};

}  // namespace game
