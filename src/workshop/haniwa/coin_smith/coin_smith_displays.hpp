#pragma once

#include "core/game.hpp"
#include "engine/locale/locale.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

// The three displays of the coin smith. Each takes null for no haniwa.

class CustomButtonLongPress;
class haniwaSlotDisplay;
class longPressButtonText;
class ValueAnimText;

class coinSmithHaniwaTarget final : public Component {
 public:
  /// Lies over the card.
  Ref<Node> notSetOb;
  Ref<game::haniwaSlotDisplay> haniwaSlotDisplay;
  /// Its variable "Count" is the changes made so far.
  Ref<Label> changeCountLocStrEvent;

  void SetDisplay(const HaniwaPtr& haniwa);
};

/// The ore groups of the bonus enchant, and what it may become.
class coinSmithHaniwaEnchaList final : public Component {
 public:
  Ref<Label> groupsText;
  Ref<Label> enchasText;

  void SetDisplay(HaniwaPtr haniwa);

 protected:
  void OnEnable() override;
  void OnDisable() override { Locale::changed.Unsubscribe(this); }

 private:
  HaniwaPtr haniwaInfo_;
};

/// The player's ruin coins, and the button with the price.
class coinSmithHaniwaAction final : public Component {
 public:
  Ref<ValueAnimText> coinText;
  /// Its node's parent is what grows and shrinks.
  Ref<CustomButtonLongPress> actionButton;
  Ref<longPressButtonText> buttonText;

  void SetDisplay(const HaniwaPtr& haniwa);
  void SetButtonActive(bool active);

 protected:
  void OnFirstFrame() override;
};

}  // namespace game
